// A property: a field-like member that reads and writes through its owner's getter and setter,
// so handlers can write `Button1->Enabled = false;` and `Label6->Caption == "20000"`.
#pragma once

#include "vcl/TextAndNumbers.h"

#include <type_traits>
#include <utility>

namespace vcl_detail {
template <class> struct GetterOf;
template <class O, class T> struct GetterOf<T (O::*)() const> {
    using Owner = O;
    using Value = T;
};
}  // namespace vcl_detail

// Read-only: costs one pointer; the getter is a template argument, not stored.
template <auto Get>
class ReadOnlyProperty {
public:
    using Owner = typename vcl_detail::GetterOf<decltype(Get)>::Owner;
    using Value = typename vcl_detail::GetterOf<decltype(Get)>::Value;

    explicit ReadOnlyProperty(Owner* owner) : owner_(owner) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    operator Value() const { return (owner_->*Get)(); }
    Value operator->() const requires std::is_pointer_v<Value> { return (owner_->*Get)(); }

    // std::string's operators are templates and ignore conversions, so text properties need their own.
    friend String operator+(const ReadOnlyProperty& a, const String& b) requires std::is_same_v<Value, String>
    {
        return static_cast<String>(a) + b;
    }
    friend String operator+(const String& a, const ReadOnlyProperty& b) requires std::is_same_v<Value, String>
    {
        return a + static_cast<String>(b);
    }
    friend bool operator==(const ReadOnlyProperty& a, const String& b) requires std::is_same_v<Value, String>
    {
        return static_cast<String>(a) == b;
    }

protected:
    Owner* owner_;
};

template <auto Get, auto Set>
class Property : public ReadOnlyProperty<Get> {
    using Base = ReadOnlyProperty<Get>;

public:
    using typename Base::Owner;
    using typename Base::Value;
    using Base::Base;

    Property& operator=(Value value)
    {
        (this->owner_->*Set)(std::move(value));
        return *this;
    }
    // Assigning one property to another copies the value, not the binding.
    Property& operator=(const Property& other) { return *this = static_cast<Value>(other); }
};
