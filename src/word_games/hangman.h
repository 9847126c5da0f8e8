#pragma once
// The hangman window: one player guesses a word letter by letter, by button or typed,
// while the man is drawn on the gallows; a lost word drops him through to a tombstone,
// a found one sends him walking free. The rules live in HangmanGame.

#include "shell/activitywindow.h"
#include "word_games/hangmangame.h"

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class Line;
class OptionButton;
class Panel3D;
class Shape;

class Hangman : public ActivityWindow {
    Q_OBJECT
public:
    explicit Hangman(QWidget* parent = nullptr);
    ~Hangman() override;

    HangmanGame& game() { return m_game; }
    const HangmanGame& game() const { return m_game; }

    // Controls under their names.
    // Frame: wallpaper, colour sources and the main panel.
    ImageBox* Image1 = nullptr;   // wallpaper
    Label* Label1 = nullptr;      // hidden: the default colour source
    QLineEdit* Text1 = nullptr;   // hidden: colour source of the letter cells
    Panel3D* SSPanel19 = nullptr; // main panel
    Panel3D* Panel3D1 = nullptr;  // play area
    // Play area: word list, buttons, letters and the word.
    Panel3D* SSPanel17 = nullptr;                // name of the loaded word list
    CommandButton* Command2 = nullptr;           // "&Start" / "&Next"
    CommandButton* Command1 = nullptr;           // "E&xit"
    Panel3D* SSPanel15 = nullptr;                // description of the word level; a click hides it
    Panel3D* Panel3D6 = nullptr;                 // letter buttons' panel
    Panel3D* SSPanel16 = nullptr;                // the letter being checked
    std::array<CommandButton*, 26> SSCommand1{}; // letter buttons "A" to "Z"
    std::array<Panel3D*, 13> SSPanel3{};         // letter cells of the word
    // Options and score area.
    Panel3D* Panel3D13 = nullptr;             // word level box
    Frame3D* Frame3D1 = nullptr;              // " &Word Level"
    std::array<OptionButton*, 6> Option3D1{}; // word levels "1" to "5", "C.S."
    Panel3D* SSPanel11 = nullptr;             // display order box
    Frame3D* Frame1 = nullptr;                // " &Hangman Display"
    std::array<OptionButton*, 2> SSOption1{}; // "In Order", "In Random Order"
    Panel3D* SSPanel9 = nullptr;              // "Words Correct" box
    Panel3D* SSPanel12 = nullptr;             // No. of words correct
    Panel3D* SSPanel13 = nullptr;             // "Words Wrong" box
    Panel3D* SSPanel14 = nullptr;             // No. of words wrong
    Panel3D* SSPanel8 = nullptr;              // message panel
    // The scene.
    Panel3D* SSPanel7 = nullptr;        // the scene
    Panel3D* SSPanel2_1 = nullptr;      // SSPanel2(1): base of the gallows
    Shape* Shape1 = nullptr;            // gallows post
    Shape* Shape2 = nullptr;            // gallows beam
    Shape* Shape3 = nullptr;            // short piece hanging from the beam
    Panel3D* SSPanel18 = nullptr;       // the rope's strip
    Line* Line1 = nullptr;              // the rope
    Panel3D* SSPanel1 = nullptr;        // the man
    // Shape5 to Shape20: head, eyes, nose, mouth, body, arms, hands, hips, legs, feet
    std::array<Shape*, 16> ManShapes{};
    Panel3D* SSPanel10 = nullptr;       // "Another Good Person Goes Free" bubble
    Panel3D* SSPanel4 = nullptr;        // the grave
    Panel3D* SSPanel5 = nullptr;        // "R. I. P." stone
    Panel3D* SSPanel6 = nullptr;        // top of the stone
    Shape* Shape4 = nullptr;            // the oval above the stone
    Line* Line4 = nullptr;              // grave's left edge
    Line* Line3 = nullptr;              // grave's bottom edge
    std::array<Line*, 3> Line2{};       // grave's corner strokes

    // Options menu.
    QMenu* mOF = nullptr;           // "&File Options"
    QAction* mOFG = nullptr;        // File Options: Gospel Related Words
    QAction* mOFO = nullptr;        // File Options: Other Words
    QMenu* mOW = nullptr;           // "&Word Level"
    std::array<QAction*, 6> mOW1{}; // Word Level: 1 to 5, Computer Selects
    QMenu* mOH = nullptr;           // "&Hangman Display"
    QAction* mOHO = nullptr;        // Hangman Display: In Order
    QAction* mOHR = nullptr;        // Hangman Display: In Random Order
    QAction* mOS = nullptr;         // "&Start"
    QAction* mON = nullptr;         // "&Next"
    QAction* mOSND = nullptr;       // "So&und" settings
    QAction* mOE = nullptr;         // "&Exit"

    // Shape5 to Shape20 by number.
    Shape* shape(int number) const;
    // The rope's end Y2, in twips from the top of the rope panel.
    double ropeEnd() const { return m_ropeEnd; }
    // Whether a guess, a drop or a walk is running.
    bool guessRunning() const { return m_guessRunning; }

    // Word lists (the loaders put the list into the game and set the board).
    void LoadGospelWords();
    void LoadOtherWords();
    void ShowWordUsageNotice(const QString& levelName);

    // The game.
    void StartNextWord();
    void ResetBoard();
    void GuessLetter(int index);
    void PlayLossSequence();
    void PlayWinSequence();
    void EnableAfterWord();
    void SelectWordLevel(int index);
    void SelectDisplayOrder(int index);
    void UncheckWordLevelMenus();
    void ChooseWordList(WordList list);
    void ClearHangmanState();
    void showStage(int stage);

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool onKeyPress(QChar character) override;

private:
    void buildControls();
    void buildScene();
    void buildMenus();
    void connectControls();
    void loadStepsBeforeDock();
    void hideLetterCells();
    void setMessage(const QString& text, int color);
    void setRopeEnd(double y2);
    void setManLeft(double left);
    void setManTop(double top);
    void setGallowsVisible(bool visible);
    void setLetterButtonState(int index, bool enabled, int color);
    // Moves through steps 0 .. steps - 1 over about durationMs of the clock, one frame
    // at a time; false when the window closed meanwhile.
    bool animate(int steps, int durationMs, const std::function<void(int step)>& applyStep);
    // Lets pending events run, the player's input left out; false when the window has
    // closed, or been asked to close, meanwhile.
    bool pump();
    // WaitOneSecond or WaitTwoSeconds; false when the window has closed, or been asked
    // to close, meanwhile.
    bool wait(int seconds);
    static bool carriesOn(const QPointer<Hangman>& self);
    void handleGuess(int index);
    bool handleMiss();

    HangmanGame m_game;
    WordList m_list = WordList::Gospel;
    double m_ropeEnd = 218;
    bool m_closing = false;
    bool m_guessRunning = false;
    Qt::KeyboardModifiers m_keyModifiers;
};

} // namespace vz
