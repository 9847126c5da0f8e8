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
    ImageBox* Image1 = nullptr;
    Label* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    Panel3D* SSPanel19 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* SSPanel17 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command1 = nullptr;
    Panel3D* SSPanel15 = nullptr;
    Panel3D* Panel3D6 = nullptr;
    Panel3D* SSPanel16 = nullptr;
    std::array<CommandButton*, 26> SSCommand1{};
    std::array<Panel3D*, 13> SSPanel3{};
    Panel3D* Panel3D13 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 6> Option3D1{};
    Panel3D* SSPanel11 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> SSOption1{};
    Panel3D* SSPanel9 = nullptr;
    Panel3D* SSPanel12 = nullptr;
    Panel3D* SSPanel13 = nullptr;
    Panel3D* SSPanel14 = nullptr;
    Panel3D* SSPanel8 = nullptr;
    // The scene.
    Panel3D* SSPanel7 = nullptr;
    Panel3D* SSPanel2_1 = nullptr; // SSPanel2(1)
    Shape* Shape1 = nullptr;
    Shape* Shape2 = nullptr;
    Shape* Shape3 = nullptr;
    Panel3D* SSPanel18 = nullptr;
    Line* Line1 = nullptr;
    Panel3D* SSPanel1 = nullptr;
    std::array<Shape*, 16> ManShapes{}; // Shape5 to Shape20
    Panel3D* SSPanel10 = nullptr;
    Panel3D* SSPanel4 = nullptr;
    Panel3D* SSPanel5 = nullptr;
    Panel3D* SSPanel6 = nullptr;
    Shape* Shape4 = nullptr;
    Line* Line4 = nullptr;
    Line* Line3 = nullptr;
    std::array<Line*, 3> Line2{};

    QMenu* mOF = nullptr;
    QAction* mOFG = nullptr;
    QAction* mOFO = nullptr;
    QMenu* mOW = nullptr;
    std::array<QAction*, 6> mOW1{};
    QMenu* mOH = nullptr;
    QAction* mOHO = nullptr;
    QAction* mOHR = nullptr;
    QAction* mOS = nullptr;
    QAction* mON = nullptr;
    QAction* mOSND = nullptr;
    QAction* mOE = nullptr;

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
    double m_ropeBaseHeight = 0;
    bool m_closing = false;
    bool m_guessRunning = false;
    Qt::KeyboardModifiers m_keyModifiers;
};

} // namespace vz
