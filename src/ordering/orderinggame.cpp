/*
 * Deals a list of names into numbered slots so that none keeps its own position, lets the player
 * put them back, and scores the result. A game runs reset, ShuffleNames, beginPlacing, then
 * ChooseLocation and Check, with Continue after a check that did not win. These share m_current,
 * the index into m_shuffled of the name in hand; at m_count + 1 it points to a spare entry that
 * serves as the hand once the dealt names are used up.
 */
#include "orderinggame.h"

#include "platform/services.h"

#include <algorithm>

namespace vz {

namespace {
// A fair source finishes a deal of sixteen in a few hundred draws.
constexpr int kMaxDealDraws = 100000;
} // namespace

int orderingAccuracy(int names, int moves)
{
    if (moves <= 0 || names <= 0)
        return 0;
    // Int((N / M + 0.005) x 100) = (200N + M) div 2M, without floating point.
    const long long n = names;
    const long long m = moves;
    // Adding M before dividing by 2M rounds half up: 16 names in 20 moves give 3220 / 40 = 80.
    // With 10 moves this gives 160, so the ratio is turned over: 2016 / 32 = 63, from 62.5.
    long long a = (200 * n + m) / (2 * m);
    if (a > 100)
        a = (200 * m + n) / (2 * n);
    return int(a);
}

void OrderingGame::reset(const NameList& list)
{
    *this = OrderingGame();
    // The name arrays have kMaxNames + 1 entries, so the clamp keeps index m_count inside them.
    m_count = std::clamp(list.count, 0, kMaxNames);
    m_correct = list.names;
    m_details = list.details;
}

void OrderingGame::ShuffleNames(RandomSource& random)
{
    m_dealDraws = 0;
    const int n = m_count;
    if (n < 2) {
        // Nothing can be deranged; the one name is dealt where it is.
        for (int k = 1; k <= n; ++k) {
            m_shuffled[std::size_t(k)] = m_correct[std::size_t(k)];
            m_namePicture[std::size_t(k)] = k - 1;
        }
        return;
    }
    for (;;) {
        m_dealt.fill(false);
        random.reseedFromClock();
        int p = 1;
        bool restart = false;
        while (p <= n) {
            if (++m_dealDraws > kMaxDealDraws) {
                finishDealWithoutSource(p);
                m_current = n + 1;
                return;
            }
            const int d = drawFrom(random, n);
            // If only slot n is left for name n, no draw could be accepted and the loop would run
            // to its limit. Earlier names have at least two free slots, so one of them is not
            // their own.
            if (d == n && p == n) {
                restart = true;
                break;
            }
            if (d < 1 || d > n || m_dealt[std::size_t(d)] || d == p)
                continue;
            m_dealt[std::size_t(d)] = true;
            m_shuffled[std::size_t(d)] = m_correct[std::size_t(p)];
            m_namePicture[std::size_t(d)] = p - 1;
            ++p;
        }
        if (!restart) {
            m_current = p;
            return;
        }
    }
}

// Gives each name the lowest free slot that is not its own. For three names from the start, name 1
// goes to slot 2, name 2 to slot 1, and name 3 trades, so the slots hold 3, 1, 2.
void OrderingGame::finishDealWithoutSource(int from)
{
    const int n = m_count;
    for (int p = from; p <= n; ++p) {
        int d = 0;
        for (int k = 1; k <= n; ++k) {
            if (!m_dealt[std::size_t(k)] && k != p) {
                d = k;
                break;
            }
        }
        if (d == 0) {
            // Only the last name's own slot is left: it trades with slot 1, whose name
            // is not the last one.
            m_dealt[std::size_t(p)] = true;
            m_shuffled[std::size_t(p)] = m_shuffled[1];
            m_namePicture[std::size_t(p)] = m_namePicture[1];
            m_shuffled[1] = m_correct[std::size_t(p)];
            m_namePicture[1] = p - 1;
            continue;
        }
        m_dealt[std::size_t(d)] = true;
        m_shuffled[std::size_t(d)] = m_correct[std::size_t(p)];
        m_namePicture[std::size_t(d)] = p - 1;
    }
}

void OrderingGame::beginPlacing(bool allNamesMode)
{
    m_current = 1;
    m_correctCount = 0;
    m_placed.fill(QString());
    m_slotPicture.fill(0);
    m_marks.fill(LocationMark::None);
    if (allNamesMode) {
        for (int k = 1; k <= m_count; ++k) {
            m_placed[std::size_t(k)] = m_shuffled[std::size_t(k)];
            m_slotPicture[std::size_t(k)] = m_namePicture[std::size_t(k)];
        }
        m_current = m_count + 1;
    }
}

QString OrderingGame::nameInHand() const
{
    if (m_current < 1 || m_current >= kSlots)
        return {};
    return m_shuffled[std::size_t(m_current)];
}

int OrderingGame::homeOfNameInHand() const
{
    const QString name = nameInHand();
    for (int k = 1; k <= m_count && !name.isEmpty(); ++k) {
        if (m_correct[std::size_t(k)] == name)
            return k;
    }
    return 0;
}

int OrderingGame::pictureInHand() const
{
    if (m_current < 0 || m_current >= kSlots)
        return 0;
    return m_namePicture[std::size_t(m_current)];
}

OrderingGame::Choice OrderingGame::ChooseLocation(int location, bool gameRunning)
{
    if (m_awaitingContinue)
        return Choice::WarnContinueFirst;
    if (!gameRunning || m_correctCount == m_count || location < 1 || location > m_count)
        return Choice::Ignored;
    // Lifting a name with an empty hand costs no move. The test comes before the placing, which
    // changes the hand.
    if (!nameInHand().isEmpty())
        ++m_moves;
    PlaceNameAtLocation(location);
    if (m_moves > 0)
        m_accuracy = orderingAccuracy(m_count, m_moves);
    return Choice::Done;
}

void OrderingGame::PlaceNameAtLocation(int k)
{
    if (k < 1 || k > m_count || m_current < 1 || m_current >= kSlots)
        return;
    const auto at = std::size_t(k);
    const auto hand = std::size_t(m_current);
    m_marks[at] = LocationMark::None;
    // An exchange leaves m_current alone, so the name lifted is the next in hand. Past the last
    // dealt name an empty location is exchanged too, which empties the hand and keeps m_current at
    // m_count + 1.
    if (!m_placed[at].isEmpty() || m_current > m_count) {
        std::swap(m_placed[at], m_shuffled[hand]);
        std::swap(m_slotPicture[at], m_namePicture[hand]);
        return;
    }
    m_placed[at] = m_shuffled[hand];
    m_slotPicture[at] = m_namePicture[hand];
    ++m_current;
}

bool OrderingGame::Check()
{
    m_wrongCount = 0;
    m_blankCount = 0;
    m_correctCount = 0;
    for (int k = 1; k <= m_count; ++k) {
        const auto at = std::size_t(k);
        if (m_placed[at] == m_correct[at]) {
            m_marks[at] = LocationMark::Correct;
            // The count can reach m_count only at the last location, so a win returns with every
            // location marked Correct and without asking for Continue.
            if (++m_correctCount == m_count) {
                if (m_moves > 0)
                    m_accuracy = std::clamp(orderingAccuracy(m_count, m_moves), 0, 100);
                return true;
            }
        } else if (!m_placed[at].isEmpty()) {
            m_marks[at] = LocationMark::Wrong;
            ++m_wrongCount;
        } else {
            m_marks[at] = LocationMark::Blank;
            ++m_blankCount;
        }
    }
    m_awaitingContinue = true;
    return false;
}

void OrderingGame::Continue()
{
    m_wrongCount = 0;
    m_blankCount = 0;
    m_awaitingContinue = false;
}

// m_correctCount and m_moves are kept, so won() and moveCount() still answer after the names are
// gone.
void OrderingGame::clearDeal()
{
    m_placed.fill(QString());
    m_shuffled.fill(QString());
    m_dealt.fill(false);
    m_awaitingContinue = false;
}

} // namespace vz
