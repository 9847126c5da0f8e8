#include "clockrandom.h"

#include <QDateTime>
#include <atomic>
#include <chrono>

namespace vz {

namespace {

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t readWallMs()
{
    return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

std::uint64_t readMonotonicNs()
{
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

// Two sources made in the same instant still differ.
std::uint64_t instanceTag()
{
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

} // namespace

ClockRandom::ClockRandom() : ClockRandom(instanceTag())
{
    reseedFromClock();
}

ClockRandom::ClockRandom(std::uint64_t seed)
{
    std::uint64_t x = seed;
    for (auto& word : m_state)
        word = splitmix64(x);
}

std::uint64_t ClockRandom::next64()
{
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

float ClockRandom::next()
{
    // The top 24 bits fill a float's mantissa exactly, so 1.0 can't come out.
    return static_cast<float>(next64() >> 40) * (1.0f / 16777216.0f);
}

void ClockRandom::reseedFromClock()
{
    reseed(readWallMs(), readMonotonicNs());
}

void ClockRandom::reseed(std::uint64_t wallMs, std::uint64_t monotonicNs)
{
    // The clock is folded into the running state (never replacing it), and the state
    // moves on first, so two reseeds in the same tick still lead to new sequences.
    next64();
    std::uint64_t x = wallMs ^ rotl(monotonicNs, 32);
    for (auto& word : m_state)
        word ^= splitmix64(x);
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 0x9E3779B97F4A7C15ull;
}

} // namespace vz
