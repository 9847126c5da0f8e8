#pragma once
// The map quiz: each question asks for a place of the Church's early history, answered
// by a click on one of eleven markers on a map of the United States (or its access
// key). The answer reveals the place, shows a picture of it and keeps a running score.

#include "church_history/mapquiz.h"
#include "shell/activitywindow.h"

#include <array>

class QAction;

namespace vz {

class CommandButton;
class ImageBox;
class Label;
class MapPanel;
class Panel3D;

class Form7 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);
    ~Form7() override;

    // ---- controls, under their names
    // Map area: the map, its markers and the bars beside it.
    Panel3D* Panel3D16 = nullptr;                // main panel
    Label* Label2 = nullptr;                     // light-green backdrop round the map
    MapPanel* Panel3D15 = nullptr;               // the map
    std::array<CommandButton*, 11> Command3D1{}; // the markers on the map
    std::array<Label*, 11> Label5{};             // their place labels
    Panel3D* Panel3D17 = nullptr;                // buttons beside the map
    std::array<CommandButton*, 2> Command2{};    // "&Start"/"&Next" below, "&Next" beside the map
    CommandButton* Command3 = nullptr;           // "&Picture"
    Panel3D* Panel3D19 = nullptr;                // the "C" and "W" bars' box
    std::array<Panel3D*, 2> Panel3D20{};         // the "C" and "W" bars
    Label* Label3 = nullptr;                     // "C" under the correct bar
    Label* Label4 = nullptr;                     // "W" under the wrong bar
    // Question, picture and answer area.
    Panel3D* Panel3D1 = nullptr;  // lower panel
    Panel3D* Panel3D9 = nullptr;  // question frame
    Panel3D* Panel3D2 = nullptr;  // question
    Panel3D* Panel3D21 = nullptr; // picture panel
    Panel3D* Panel3D10 = nullptr; // loading notice
    Panel3D* Panel3D23 = nullptr; // no-picture notice
    ImageBox* Image1 = nullptr;   // the place's picture
    Panel3D* Panel3D3 = nullptr;  // verdict: "That  Is Correct", "Sorry  Incorrect"
    Panel3D* Panel3D11 = nullptr; // answer frame
    Panel3D* Panel3D4 = nullptr;  // first answer line
    Panel3D* Panel3D5 = nullptr;  // second answer line
    // Score area.
    Panel3D* Panel3D12 = nullptr; // score box
    Panel3D* Panel3D6 = nullptr;  // "Correct" box
    Panel3D* Panel3D13 = nullptr; // No. correct
    Panel3D* Panel3D7 = nullptr;  // "Wrong" box
    Panel3D* Panel3D22 = nullptr; // No. wrong
    Panel3D* Panel3D8 = nullptr;  // "%" box
    Panel3D* Panel3D18 = nullptr; // percentage correct, a bar
    // Buttons and colours.
    Panel3D* Panel3D14 = nullptr;      // Start and Exit panel
    CommandButton* Command1 = nullptr; // "E&xit"
    Label* Label1 = nullptr;           // hidden: the default colour source
    ImageBox* Image2 = nullptr;        // small picture, top left

    // ---- the Options menu
    QAction* mOM = nullptr;  // "&Map Color"
    QAction* mOP = nullptr;  // "&Picture"
    QAction* mOS = nullptr;  // "&Start"
    QAction* mON = nullptr;  // "&Next"
    QAction* mOSO = nullptr; // "So&und" settings
    QAction* mOE = nullptr;  // "E&xit"

    // ---- the quiz
    void ClearMapState();
    void NextMapQuestion();
    void CheckMapAnswer(int index);
    void ShowLoadingPicture();
    void ShowMapPicture(int place);
    void ShowPictureViewer();
    void ShowPicturePopup();
    void ChooseMapColor();

    const MapQuiz& quiz() const { return m_quiz; }
    int PlaceIndex() const { return m_placeIndex; }
    const QString& MapPictureKey() const { return m_pictureKey; }

    static constexpr double kMainWidth = 10820;
    static constexpr double kMainHeight = 7335;
    static constexpr double kPictureBox = 1860;

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool buttonTakesKeys(const QAbstractButton* button) const override;

private:
    void buildControls();
    void buildMenus();
    ActivityFrameParameters makeFrameParameters();
    void loadQuizSteps();
    void setPictureCommandsEnabled(bool enabled);
    bool takesPicturePopupKey(const QWidget* focused) const;

    MapQuiz m_quiz;
    int m_placeIndex = 0;
    QString m_pictureKey;
};

} // namespace vz
