#pragma once
// The order in which the church-history events are asked: every record number once,
// drawn at random, before any repeats.

#include "church_history/eventfile.h"

#include <array>
#include <cstdint>

namespace vz {

class RandomSource;

class EventOrder {
public:
    // Fills positions 1 to count with the record numbers 1 to count in random order,
    // drawing r = Int(count * u + 1) and drawing again while r was already placed.
    // The used marks are not cleared first: restart() does that.
    void shuffle(int count, RandomSource* random);
    // Forgets the order and every used mark; the next event is position 1 again.
    void restart();
    // Back to nothing at all.
    void clear();

    int recordAt(int position) const; // 0 outside 1 to count
    bool used(int record) const;
    int orderCount() const { return m_orderCount; }

    // The position of the event shown, 0 until the first.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    int currentRecord() const { return recordAt(m_position); }

private:
    std::array<std::int16_t, kEventCapacity + 1> m_order{};
    std::array<std::int8_t, kEventCapacity + 1> m_used{};
    int m_orderCount = 0;
    int m_position = 0;
};

} // namespace vz
