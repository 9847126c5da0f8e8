#pragma once
// What the fuzz targets share: a check that stops the run where it fails and a random
// source that draws alike on every run.

#include "platform/services.h"

#include <cstdint>
#include <cstdlib>

namespace vz::fuzz {

inline void trapUnless(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A fixed sequence, so that every run of an input draws alike.
class SteppingRandom : public RandomSource {
public:
    float next() override
    {
        m_state = m_state * 1103515245u + 12345u;
        return float((m_state >> 8) & 0xFFFFu) / 65536.0f;
    }
    void reseedFromClock() override {}

private:
    std::uint32_t m_state = 1;
};

} // namespace vz::fuzz
