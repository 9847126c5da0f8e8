#pragma once
// The sound settings window: what is heard after a right and after a wrong answer, a
// test button for each, and the welcome sounds. While it is open the answer-sound
// procedures play the choice being edited (PendingCorrectSound and so on).

#include "appstate.h"

#include "platform/form.h"

#include <array>

class QAction;
class QMenu;

namespace vz {

class AutoResizer;
class CheckBox;
class CommandButton;
class FileListBox;
class Frame3D;
class Label;
class OptionButton;
class Panel3D;

class Form2 : public Form {
    Q_OBJECT
public:
    // Loads from the saved settings and places itself on the main window.
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    // Index 0 None, 1 Beep, 2 Select Sound:, 3 Select Random Sounds.
    static constexpr int kOptionCount = 4;

    // Sound When Correct, on the left.
    Panel3D* Panel3D1 = nullptr;       // correct-sound panel
    Frame3D* Frame3D1 = nullptr;       // "Sound When &Correct" frame
    std::array<OptionButton*, kOptionCount> Option3D1{}; // None, Beep, Select Sound:, Select Random Sounds
    Label* Label3 = nullptr;           // the chosen correct sound
    FileListBox* File1 = nullptr;      // correct-sound files (*.wav)
    CommandButton* Command3 = nullptr; // "&Test Sound"

    // Sound When Incorrect, on the right.
    Panel3D* Panel3D2 = nullptr;       // incorrect-sound panel
    Frame3D* Frame3D2 = nullptr;       // "Sound When &Incorrect" frame
    std::array<OptionButton*, kOptionCount> Option3D2{}; // None, Beep, Select Sound:, Select Random Sounds
    Label* Label1 = nullptr;           // the chosen incorrect sound
    FileListBox* File2 = nullptr;      // incorrect-sound files (*.waw)
    CommandButton* Command4 = nullptr; // "Test &Sound"

    // Welcome sounds and the buttons.
    CheckBox* SSCheck1 = nullptr;           // "Play Welcome and Exiting Comments/Sounds"
    CommandButton* Command1 = nullptr;      // "Save &New Settings && Exit"
    CommandButton* Command2 = nullptr;      // "E&xit Without Saving"
    Frame3D* Frame1 = nullptr;              // hidden: system default colour of the panels
    AutoResizer* vsElasticLight1 = nullptr; // resizer

    // Options menu.
    QMenu* mO = nullptr;
    QAction* mOSE = nullptr; // "Save &New Settings && Exit"
    QAction* mOE = nullptr;  // "E&xit Without Saving"
    QAction* mH = nullptr;   // "&Help"

    bool CorrectFileOptionChosen() const { return m_correct.fileOptionChosen; }
    bool IncorrectFileOptionChosen() const { return m_incorrect.fileOptionChosen; }

    void SaveSoundSettings();

    static constexpr int kHelpTopic = 1010;
    // What a sound-file record can hold (its 20 bytes less the length).
    static constexpr int kMaxSoundNameLength = 18;

protected:
    void onActivate() override;
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One side of the window: the right-answer or the wrong-answer controls and the
    // settings they edit.
    struct Side {
        QString AppState::*saved = nullptr;
        QString AppState::*pending = nullptr;
        bool AppState::*picked = nullptr;
        bool fileOptionChosen = false;
        // The wrong-answer side leaves its label as it is when "Select Sound:" is chosen
        // over a saved beep or silence.
        bool blankLabelOnFileOption = true;
        std::array<OptionButton*, kOptionCount> options{};
        Label* label = nullptr;
        FileListBox* list = nullptr;
        CommandButton* test = nullptr;
    };

    void buildSide(Side& side, QWidget* area, double top, bool correct);
    void optionAction(Side& side, int index);
    void selectSavedOption(Side& side);
    void listClicked(Side& side);
    void listPicked(Side& side, bool fromKey);
    void welcomeClicked();
    void showHelp();
    void clearWindowState();

    Side m_correct;
    Side m_incorrect;
    bool m_saving = false;
};

// How the save question names a pending choice.
QString describeSoundChoice(const QString& choice);

} // namespace vz
