// A small set of enumerators, as the handlers build them: `TMsgDlgButtons() << mbYes << mbNo`.
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E e : items) *this << e;
    }

    constexpr TSet& operator<<(E e)
    {
        bits_ |= Bit(e);
        return *this;
    }
    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr std::uint32_t Bit(E e) { return std::uint32_t{1} << static_cast<unsigned>(e); }
    std::uint32_t bits_ = 0;
};
