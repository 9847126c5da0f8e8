#include "church_history/eventorder.h"

#include "platform/services.h"

#include <algorithm>

namespace vz {

namespace {
// Redraws of one position before the next free number is taken instead: a source that
// keeps giving used numbers must not hold the window for ever.
constexpr int kRedrawLimit = 100000;
} // namespace

void EventOrder::shuffle(int count, RandomSource* random)
{
    count = std::clamp(count, 0, kEventCapacity);
    m_orderCount = 0;
    if (random)
        random->reseedFromClock();
    while (m_orderCount < count) {
        int r = 0;
        for (int attempt = 0; attempt < kRedrawLimit; ++attempt) {
            const float u = random ? random->next() : 0.0f;
            r = std::clamp(int(float(count) * u + 1.0f), 1, count);
            if (!m_used[std::size_t(r)])
                break;
        }
        for (int step = 0; step < count && m_used[std::size_t(r)]; ++step)
            r = r % count + 1;
        if (m_used[std::size_t(r)])
            break; // every number already placed
        m_used[std::size_t(r)] = 1;
        ++m_orderCount;
        m_order[std::size_t(m_orderCount)] = std::int16_t(r);
    }
}

void EventOrder::restart()
{
    m_orderCount = 0;
    m_used.fill(0);
    m_position = 0;
}

void EventOrder::clear()
{
    restart();
    m_order.fill(0);
}

int EventOrder::recordAt(int position) const
{
    if (position < 1 || position > m_orderCount)
        return 0;
    return m_order[std::size_t(position)];
}

bool EventOrder::used(int record) const
{
    return record >= 1 && record <= kEventCapacity && m_used[std::size_t(record)] != 0;
}

} // namespace vz
