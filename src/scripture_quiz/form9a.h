#pragma once
// The scripture quiz window: points questions over one scripture volume or all four
// (the Standard Works) for one to four players, and the lesson scriptures with their
// review. One window serves the seven entries; the shared inputs LessonScriptures,
// ReviewMode and ScriptureVolume, set before it is made, choose the variant.

#include "questions/questionbank.h"
#include "scripture_quiz/quizscore.h"
#include "shell/activitywindow.h"

#include <array>
#include <cstdint>

class QAction;
class QMenu;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;

class Form9a : public ActivityWindow {
    Q_OBJECT
public:
    // Loads the window with the shared inputs as they stand.
    explicit Form9a(QWidget* parent = nullptr);
    ~Form9a() override;

    // ---- controls, under their names
    // Question area: heading, question, choices and message.
    Panel3D* Panel3D1 = nullptr;        // main panel
    Panel3D* Panel3D2 = nullptr;        // heading: the book of scripture, or the lesson
    Panel3D* Panel3D3 = nullptr;        // question, or the scripture in the review
    Label* Label2 = nullptr;            // question text inside Panel3D3
    Panel3D* Panel3D7 = nullptr;        // answer panel, under the choices
    std::array<Panel3D*, 4> Panel3D4{}; // choices A to D
    Panel3D* Panel3D5 = nullptr;        // message: right or wrong and the correct answer
    // Score area.
    Panel3D* Panel3D10 = nullptr;       // score panel
    std::array<Panel3D*, 4> Panel3D6{}; // "Player 1" to "Player 4", or the one player's points and percentage
    std::array<Label*, 4> Label1{};     // their scores
    Panel3D* Panel3D15 = nullptr;       // percentage bar inside Panel3D6(2)
    // Options: players, difficulty, level and lesson.
    Panel3D* Panel3D11 = nullptr;             // players box
    Frame3D* Frame3D2 = nullptr;              // "&Players"
    std::array<OptionButton*, 4> Option3D2{}; // 1 to 4 players
    Frame3D* Frame3D6 = nullptr;              // "P&layer Option"
    std::array<OptionButton*, 2> Option3D6{}; // "Until Wrong Ans.", "Next Player"
    Panel3D* Panel3D12 = nullptr;             // difficulty box
    Frame3D* Frame3D3 = nullptr;              // "&Question Difficulty"
    std::array<OptionButton*, 2> Option3D3{}; // "Multiple Choice", "None"
    Panel3D* Panel3D13 = nullptr;             // level box, or the lesson box in the review
    Frame3D* Frame3D1 = nullptr;              // "Question &Level"
    std::array<OptionButton*, 5> Option3D1{}; // "10 Point" to "40 Point", "Computer Generated"
    Frame3D* Frame3D4 = nullptr;              // "&Lesson No."
    std::array<OptionButton*, 7> Option3D4{}; // "One" to "Five", "All"
    Panel3D* Panel3D14 = nullptr;             // the review's principle list
    Frame3D* Frame3D5 = nullptr;              // "Lesson &Principle"
    std::array<OptionButton*, 8> Option3D5{}; // the lesson's principles
    // Buttons.
    CommandButton* Command3 = nullptr;        // "&Start" / "&Next"
    std::array<CommandButton*, 2> Command4{}; // "&Yes", "&No": the player judges the answer
    CommandButton* Command1 = nullptr;        // "E&xit"
    CommandButton* Command2 = nullptr;        // off screen: holds the focus while a question waits
    // Colours and pictures.
    Frame3D* Frame1 = nullptr;  // hidden: the colour of the inner panels
    ImageBox* Image1 = nullptr; // panel picture, behind the main panel
    ImageBox* Image2 = nullptr; // wallpaper
    Label* Label3 = nullptr;    // hidden: the default colour source

    // ---- the Options menu
    QAction* mOBP = nullptr;         // "&Background Picture" (hidden)
    QAction* mOI = nullptr;          // "Panel P&icture"
    QAction* mOPl = nullptr;         // "&Players"
    std::array<QAction*, 4> mOPlN{}; // Players: 1 to 4 (mOPl1 to mOPl4)
    QAction* mOPlO = nullptr;        // "P&layer Option"
    QAction* mOPlOU = nullptr;       // Player Option: Until Wrong Ans.
    QAction* mOPlON = nullptr;       // Player Option: Next Player
    QAction* mO2 = nullptr;          // separator after the player entries, hidden in the review
    QAction* mOQ1 = nullptr;         // "&Question Difficulty"
    QAction* mOQ1M = nullptr;        // Question Difficulty: Multiple Choice
    QAction* mOQ1N = nullptr;        // Question Difficulty: None
    QAction* mOQ2 = nullptr;         // "Question &Level"
    std::array<QAction*, 5> mOQ2N{}; // Question Level: 10, 20, 30, 40 Point, Computer Generated (mOQ210 to mOQ2Com)
    QAction* mON = nullptr;          // "&Discussion No."
    std::array<QAction*, 6> mONN{};  // Discussion No.: 1 to 6 (mON1 to mON6)
    QAction* mOAll = nullptr;        // Discussion No.: All
    QAction* mOS = nullptr;          // "&Start"
    QAction* mONext = nullptr;       // "&Next"
    QAction* mOY = nullptr;          // "&Yes": answer judged right
    QAction* mONo = nullptr;         // "&No": answer judged wrong
    QAction* mOSO = nullptr;         // "So&und" settings
    QAction* mO5 = nullptr;          // separator after Sound, hidden in the review
    QAction* mOExit = nullptr;       // "E&xit"

    // ---- rounds, options and judging
    void AskNextQuestion();
    void SelectPlayers(int index);
    void SelectPlayerOption(int index);
    void SelectDifficulty(int index);
    void SelectLevel(int index);
    void ResetPlayers();
    void CheckAnswer(int index);
    void RevealAnswer();
    void JudgeSelfAnswer(int index);

    // ---- the lesson scriptures
    DrawStatus DrawLessonScripture();
    void ShowLessonPrinciples();
    void ChooseLesson(int index);
    void ChoosePrinciple(int index);
    void ShowReviewPlaceholders();
    void HideReviewMenus();

    // Empties the quiz state (the window's load and unload).
    void ClearQuizState();

    // ---- state, for whoever looks in
    const QuizScore& score() const { return m_score; }
    const QuestionInHand& question() const { return m_question; }
    int questionLevel() const { return m_questionLevel; }
    int questionPoints() const { return m_questionPoints; }
    int drawnVolume() const { return m_drawnVolume; }
    int lessonNumber() const { return m_lessonNumber; }
    int currentPrinciple() const { return m_currentPrinciple; }
    bool selfJudgedMode() const { return m_difficultyOption == 1; }
    const QuestionBank& volumeBank(int volume) const; // 1 to 4
    const QuestionBank& lessonBank() const { return m_lessonBank; }

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;

private:
    void buildControls();
    void buildMenus();
    ActivityFrameParameters makeFrameParameters();
    void loadQuizSteps();
    bool readQuestionFiles();
    void layoutOnActivation();
    void headingFontForSmallerDisplay();

    // Pixels of the current scale for a designed length in twips.

    QuestionBank& bankOfVolume(int volume);
    AllDisplayedState allDisplayedState() const;
    void showQuestion();
    void cancelQuestion();
    void passTurn();
    void updateScoreboard();
    void unlockOptions();
    void setOptionFramesEnabled(bool enabled);
    void focusStartButton();
    void uncheckPlayerMenus();
    void uncheckLevelMenus();
    void uncheckLessonMenus();
    void warnNext();
    void warnYesNo();
    void paintPrinciples();
    void fitPrincipleFont();
    int savedColorRecordNumber() const;

    QuestionBank m_volumeBanks[4];
    QuestionBank m_lessonBank;
    QuestionInHand m_question;
    QuizScore m_score;

    // Whether this window serves the lesson scriptures, and the review among them.
    bool m_lesson = false;
    bool m_review = false;

    std::int16_t m_questionPoints = 0;
    std::int16_t m_questionLevel = 1;
    bool m_computerLevel = false;
    std::int16_t m_drawnVolume = 0;
    std::int16_t m_difficultyOption = 0;
    PlayerOption m_playerOption = PlayerOption::UntilWrongAnswer;
    bool m_questionShown = false;
    bool m_answerGiven = false;
    QString m_pointsText;
    bool m_lessonTitleShown = false;

    std::int16_t m_lessonNumber = 1;
    bool m_allLessons = false;
    std::int16_t m_currentPrinciple = 0;
    std::array<QString, 8> m_principleTitles;
    std::array<bool, 8> m_principleCurrent{};
    bool m_placeholdersShown = false;
    // Depth of nested principle-list runs; the review's modes keep it at three.
    int m_principleDepth = 0;
    bool m_panel13Grown = false;
};

} // namespace vz
