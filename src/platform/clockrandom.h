#pragma once
// Random numbers for draws: xoshiro256** seeded, and reseeded, from the clock.

#include "services.h"

#include <array>
#include <cstdint>

namespace vz {

class ClockRandom : public RandomSource {
public:
    ClockRandom();
    // A fixed starting state, for reproducing a sequence.
    explicit ClockRandom(std::uint64_t seed);

    float next() override;
    void reseedFromClock() override;
    // reseedFromClock() with the clock readings given.
    void reseed(std::uint64_t wallMs, std::uint64_t monotonicNs);

private:
    std::uint64_t next64();

    std::array<std::uint64_t, 4> m_state{};
};

} // namespace vz
