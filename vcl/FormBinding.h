// What a form publishes to its layout: its fields and its handlers, each by name.
#pragma once

#include "vcl/Component.h"
#include "vcl/Events.h"

#include <functional>
#include <map>

class TForm;

class TFormBinding {
public:
    explicit TFormBinding(TForm* form) : form_(form) {}

    // The layout's component `name` goes into `slot`; it must be a T.
    template <class T>
    void Field(const String& name, T*& slot)
    {
        fields_[name] = [&slot](TComponent* component) {
            auto* typed = dynamic_cast<T*>(component);
            if (typed) slot = typed;
            return typed != nullptr;
        };
    }

    template <class F>
    void Handler(const String& name, void (F::*method)(TObject*))
    {
        F* form = static_cast<F*>(form_);
        handlers_[name] = TNotifyEvent([form, method](TObject* sender) { (form->*method)(sender); });
    }

    template <class F>
    void Handler(const String& name, void (F::*method)(TObject*, TMouseButton, TShiftState, int, int))
    {
        F* form = static_cast<F*>(form_);
        handlers_[name] = TMouseEvent([form, method](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                                     int y) { (form->*method)(sender, button, shift, x, y); });
    }

    // For the layout reader.
    bool HasField(const String& name) const { return fields_.count(name) != 0; }
    // False when the component is not of the field's class.
    bool FillField(const String& name, TComponent* component) const { return fields_.at(name)(component); }
    const TEventHandler* FindHandler(const String& name) const
    {
        const auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }
    std::vector<String> FieldNames() const
    {
        std::vector<String> names;
        for (const auto& [name, fill] : fields_) names.push_back(name);
        return names;
    }

private:
    TForm* form_;
    std::map<String, std::function<bool(TComponent*)>> fields_;
    std::map<String, TEventHandler> handlers_;
};
