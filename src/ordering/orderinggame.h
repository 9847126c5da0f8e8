#pragma once
// The ordering game without its window: the deal, the name in hand, placing and
// exchanging names on the numbered locations, moves and accuracy, and the check.
// Arrays are indexed as the locations are numbered, from 1.

#include "ordering/namelists.h"

#include <QString>
#include <array>
#include <vector>

namespace vz {

class RandomSource;

// Whole-number accuracy of count names placed in moves moves: the share of moves made
// while fewer moves than names have been made, else names per move; percent rounded
// half up, computed exactly.
int orderingAccuracy(int names, int moves);

enum class LocationMark { None, Correct, Wrong, Blank };

class OrderingGame {
public:
    static constexpr int kSlots = 23;

    // A new game on the list: every location empty, nothing dealt.
    void reset(const NameList& list);

    // Deals the names so that no name lands in the slot of its own position. A draw of
    // the last slot for the last name starts the deal over. Always ends: should the
    // source keep failing, the deal is finished without it.
    void ShuffleNames(RandomSource& random);

    // Starts placing: one name at a time (the first dealt name in hand), or every name
    // on the location of its dealt slot and the hand empty.
    void beginPlacing(bool allNamesMode);

    enum class Choice { WarnContinueFirst, Ignored, Done };
    // A click on location `location` (1 to 16). With no game running (a count-down run
    // out, or the Check command off) it changes nothing: no move, no placing, and the
    // accuracy stays as the game's end or a new start left it.
    Choice ChooseLocation(int location, bool gameRunning);
    // Puts the name in hand at the location, or exchanges it with the one there.
    void PlaceNameAtLocation(int location);

    // Marks every location; true when all are correct (the game is won).
    bool Check();
    // Leaves the checked state (the marks stay on the name panels until a name lands).
    void Continue();

    int nameCount() const { return m_count; }
    const QString& correctName(int k) const { return m_correct[std::size_t(k)]; }
    const QString& detail(int k) const { return m_details[std::size_t(k)]; }
    const QString& shuffledName(int k) const { return m_shuffled[std::size_t(k)]; }
    int namePicture(int k) const { return m_namePicture[std::size_t(k)]; }
    const QString& placedName(int k) const { return m_placed[std::size_t(k)]; }
    int slotPicture(int k) const { return m_slotPicture[std::size_t(k)]; }
    LocationMark mark(int k) const { return m_marks[std::size_t(k)]; }

    // The name in hand ("" when none) and its picture index.
    QString nameInHand() const;
    int pictureInHand() const;
    // Where the name in hand belongs, 1 to nameCount(); 0 with nothing in hand (for
    // tests and tools that play a game through).
    int homeOfNameInHand() const;
    int currentNameIndex() const { return m_current; }
    void setCurrentNameIndex(int index) { m_current = index; }

    int moveCount() const { return m_moves; }
    int accuracy() const { return m_accuracy; }
    void setAccuracy(int accuracy) { m_accuracy = accuracy; }
    int correctCount() const { return m_correctCount; }
    int wrongCount() const { return m_wrongCount; }
    int blankCount() const { return m_blankCount; }
    bool awaitingContinue() const { return m_awaitingContinue; }
    bool won() const { return m_count > 0 && m_correctCount == m_count; }
    // Draws the last deal took (diagnostics and tests).
    int lastDealDraws() const { return m_dealDraws; }

    // Empties the placed and dealt names once a game has ended.
    void clearDeal();

private:
    void finishDealWithoutSource(int from);

    int m_count = 0;
    std::array<QString, kMaxNames + 1> m_correct;
    std::array<QString, kMaxNames + 1> m_details;
    std::array<QString, kSlots> m_shuffled;
    std::array<int, kSlots> m_namePicture{};
    std::array<bool, kSlots> m_dealt{};
    std::array<QString, kSlots> m_placed;
    std::array<int, kSlots> m_slotPicture{};
    std::array<LocationMark, kSlots> m_marks{};
    int m_current = 0;
    int m_moves = 0;
    int m_accuracy = 0;
    int m_correctCount = 0;
    int m_wrongCount = 0;
    int m_blankCount = 0;
    bool m_awaitingContinue = false;
    int m_dealDraws = 0;
};

} // namespace vz
