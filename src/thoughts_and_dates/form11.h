#pragma once
// The thoughts reader: short thoughts one at a time in random order without repeat.
// ThoughtKind, set before the window is made, chooses the general reader (search, copy,
// display font and colours, print preview and printing) or the humorous one (each
// thought with the rest of its story in a second panel).

#include "platform/printing.h"
#include "platform/services.h"
#include "shell/activitywindow.h"
#include "thoughts_and_dates/thoughts.h"

#include <QPointer>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;

class Form11 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent = nullptr);
    ~Form11() override;

    // ---- controls, under their names
    // Frame: main panel, wallpaper and colour source.
    Panel3D* SSPanel1 = nullptr;   // main panel
    ImageBox* Image2 = nullptr;    // wallpaper
    Label* Label2 = nullptr;       // hidden: the default colour source
    // Reading area: the thought and the rest of the story.
    Panel3D* Panel3D1 = nullptr;   // frame of the display area (humorous: of the upper panel)
    Panel3D* Panel3D2 = nullptr;   // display area; its caption carries the search messages
    Label* Label1 = nullptr;       // the thought
    Panel3D* Panel3D5 = nullptr;   // frame of the lower panel (humorous)
    Panel3D* Panel3D4 = nullptr;   // lower panel: the rest of the story
    // Buttons and the search box.
    CommandButton* Command1 = nullptr; // "&Start" / "&Next"
    CommandButton* Command4 = nullptr; // "S&earch" / "&The Rest of the Story"
    CommandButton* Command2 = nullptr; // "&Print"
    CommandButton* Command3 = nullptr; // "E&xit"
    Panel3D* SearchBox = nullptr;      // Panel3D3(4): "  Enter Word(s) for Search"
    QLineEdit* Text1 = nullptr;        // the word(s) to search for
    CommandButton* Command5 = nullptr; // New / Begin / Next search
    CommandButton* Command6 = nullptr; // "&Close" the search box

    // The print panel.
    Panel3D* SSPanel80 = nullptr;                // print panel, over the whole window
    std::array<Frame3D*, 2> SSFrame80{};         // "Print Range", "Display Options"
    OptionButton* SSOption81 = nullptr;          // "Entire Thought"
    std::array<OptionButton*, 2> SSOption82{};   // "Do Not Display Guide Lines", "Display Guide Lines"
    std::array<Label*, 3> Label80{};             // "Font Size:", "Printer Font:", "Orientation:"
    std::array<Panel3D*, 3> Panel3D80{};         // font name, size, orientation
    Frame3D* Frame3 = nullptr;                   // "Sample"
    Panel3D* Panel3d82 = nullptr;                // the sample "AaBbYyZz"
    // "Printer &Font", "&Page Setup", "&Cancel", "C&opy Current Page", "&Print"
    std::array<CommandButton*, 5> SSCommand80{};
    PagePreview* VSPrinter1 = nullptr;           // page preview
    CommandButton* SSCommand2 = nullptr;         // "Auto Size" preview
    CommandButton* SSCommand1 = nullptr;         // Enlarge / Normal preview

    // ---- menus
    // Options menu.
    QAction* mODD = nullptr;   // "&Display Font"
    QAction* mOC = nullptr;    // "Display &Area Color"
    QAction* mOUp = nullptr;   // "&Upper Panel Color" (humorous thoughts)
    QAction* mOL = nullptr;    // "&Lower Panel Color" (humorous thoughts)
    QAction* mOSr = nullptr;   // "S&earch"
    QAction* mO5 = nullptr;    // separator before Copy, hidden for humorous thoughts
    QAction* mOCopy = nullptr; // "&Copy"
    QAction* mOP = nullptr;    // "&Print"
    QAction* mORest = nullptr; // "&The Rest of the Story"
    QAction* mOS = nullptr;    // "&Start"
    QAction* mON = nullptr;    // "&Next"
    QAction* mOEx = nullptr;   // "E&xit"
    QAction* mEdit = nullptr;  // "&Edit" menu
    QAction* mOCop = nullptr;  // Edit: "&Copy"

    // ---- reading
    void DrawNextThought();
    void ShowThought(int slot);
    void CentreThought();
    void ShowRestOfStory();
    void ResetThoughtsState();
    // ---- search and copy
    void OpenSearchBox();
    void RunSearchCommand();
    void SearchThoughts();
    void CloseSearchBox();
    void CopyThought();
    // ---- display settings
    void LoadDisplaySettings();
    void SaveDisplaySettings();
    void ChooseDisplayFont();
    void ChooseDisplayColor(int target);
    // ---- printing
    void OpenPrintPanel();
    void BuildPrintPage();
    void AutoSizePrintFont();
    void ChoosePrintFont();
    void RunPageSetup();
    void CopyPrintPage();
    void PrintPage();
    void ClosePrintPanel();
    void TogglePreviewSize();
    void SetGuideLines(int option);

    // ---- state, for whoever looks in
    bool humorous() const { return m_kind == ThoughtKindOf::Humorous; }
    const ThoughtDeck& deck() const { return m_deck; }
    bool searchOpen() const { return m_searchOpen; }
    const PrintFont& printerSettings() const { return m_printer; }
    WinColor printTextColor() const { return m_printTextColor; }
    double displayFontSize() const { return m_displayFont.size; }
    const FontChoice& displayFont() const { return m_displayFont; }
    bool lowerPanelIsDefault() const { return m_lowerIsDefault; }
    bool printPanelShown() const;

    // The measure behind the display font reduction (tests put a fake one in).
    using DisplayMeasure = std::function<FontMeasure(const FontChoice& font, const QString& text)>;
    static void setDisplayMeasure(DisplayMeasure measure);

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildPrintPanel();
    void buildMenus();
    ActivityFrameParameters makeFrameParameters();
    void loadSteps();
    void loadStepsBeforeDock();
    void layOutThoughtsWindow();
    void activationEnd();
    void LoadHumorousThoughts();
    void ShowLoadingError();
    void AnnounceThoughtsRestart();
    void FocusNewSearch();
    void setPrintAndCopyEnabled(bool enabled);
    void setMessage(const QString& text);
    void applyDisplayFont();
    void WarnColorConflict();
    void showPrintBoxes();
    void bringPreviewButtonsToFront();
    void sideButtonBeep();
    void setDisplayFontSize(double points);
    PageSetup currentPageSetup();
    PageSetup portraitPaper() const;
    void showPanelColumn(bool shown);

    ThoughtKindOf m_kind = ThoughtKindOf::General;
    ThoughtDeck m_deck;
    bool m_searchOpen = false;
    int m_colorTarget = 0;
    bool m_lowerIsDefault = false;
    FontChoice m_displayFont;
    WinColor m_printTextColor = 0;
    PrintFont m_printer;
    bool m_printMarginsZero = false;
    std::optional<PageSetup> m_pageSetup; // set by the reader's page set-up
    std::vector<QPointer<QWidget>> m_coveredByPreview;
    bool m_guideLines = false;
    bool m_loadingGuideLines = false; // the loading applies the stored choice
    bool m_enlarged = false;
    double m_previewNormalWidth = 7130;
    double m_previewNormalLeft = 3555;
    // Esc acts on the print panel while it shows; the window's own cancel button after.
    QAbstractButton* m_cancelBeforePanel = nullptr;
};

} // namespace vz
