// The one random source of the game: a 64-bit linear congruential generator, never reseeded,
// so the same sequence of rounds always deals the same boards.
#pragma once

#include <cstdint>

struct RandomSource {
    // The state that seeding with 1 gives: 1 stepped once by x -> x * 22695477 + 1 (mod 2^32).
    static constexpr std::uint64_t InitialState = 22695478u;
    static constexpr std::uint64_t Multiplier = 0x0000015A00004E35ull;  // 346 * 2^32 + 20021

    std::uint64_t State = InitialState;

    // One step; the output is bits 32 to 62 of the new state, 0 to 2^31 - 1.
    std::int32_t NextOutput()
    {
        State = State * Multiplier + 1;
        return static_cast<std::int32_t>((State >> 32) & 0x7FFFFFFFu);
    }

    // 0 to n - 1 (for a negative n, 0 to |n| - 1); 0 for n = 0 without a step.
    std::int32_t Below(std::int32_t n)
    {
        if (n == 0) return 0;
        const std::uint32_t r = static_cast<std::uint32_t>(NextOutput());
        // r < 2^31, so the remainder by |n| equals the signed r % n for either sign of n.
        const std::uint32_t m = n > 0 ? static_cast<std::uint32_t>(n) : 0u - static_cast<std::uint32_t>(n);
        return static_cast<std::int32_t>(r % m);
    }
};

// The process-wide generator that every shuffle draws from.
inline RandomSource RoundGenerator;

inline std::int32_t RandomBelow(std::int32_t n) { return RoundGenerator.Below(n); }
