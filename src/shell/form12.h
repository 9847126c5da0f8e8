#pragma once
// The family names window: eighteen names of at most eight characters for the matching
// game's cards, saved to "FNames.Fil" only as a complete set.

#include "platform/form.h"

#include <QStringList>
#include <array>

class QAction;
class QLineEdit;
class QMenu;

namespace vz {

class AutoResizer;
class CommandButton;
class Label;
class Panel3D;

// The 18 saved names, or none at all when any of them is missing, damaged or empty: a
// partial set would deal cards that show nothing.
QStringList ReadFamilyNames();

class Form12 : public Form {
    Q_OBJECT
public:
    static constexpr int kNameCount = 18;
    static constexpr int kMaxNameLength = 8;
    // The index that highlights no name box.
    static constexpr int kNoField = 19;
    static constexpr int kHelpTopic = 1005;

    // Reads the saved names and places itself on the main window.
    explicit Form12(QWidget* parent = nullptr);

    // The names panel and its buttons.
    Panel3D* Panel3D3 = nullptr;                // panel holding the names
    std::array<QLineEdit*, kNameCount> Text1{}; // the names, 1st to 18th
    std::array<Label*, kNameCount> Label1{};    // captions "1st Name:" to ":18th Name"
    CommandButton* Command1 = nullptr;          // "&Save and Exit"
    CommandButton* Command2 = nullptr;          // "E&xit"
    Label* Label2 = nullptr;                    // hidden: system default colour of the names panel
    QLineEdit* Text2 = nullptr;                 // hidden: the plain back colour of a name box
    AutoResizer* vsElasticLight1 = nullptr;     // resizer

    // Options menu.
    QMenu* mO = nullptr;
    QAction* mOS = nullptr; // "&Save and Exit"
    QAction* mOE = nullptr; // "E&xit"
    QAction* mH = nullptr;  // "&Help"

    void HighlightNameField(int index);
    void SaveFamilyNames();
    // The highlighted name box, or kNoField.
    int highlightedField() const { return m_highlighted; }

protected:
    void onActivate() override;
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpFromMenu();

    int m_highlighted = kNoField;
};

} // namespace vz
