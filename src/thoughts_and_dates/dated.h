#pragma once
// The date utility "Date Function": one date in two linked views (the month, day and
// year pickers and a month calendar), its weekday in large type, and a one-page printout.

#include "platform/printing.h"
#include "shell/activitywindow.h"
#include "thoughts_and_dates/daterules.h"

class QAction;
class QLineEdit;

namespace vz {

class CommandButton;
class ImageBox;
class Label;
class MonthCalendar;
class Panel3D;
class Picker;
class PickerList;

class DateF : public ActivityWindow {
    Q_OBJECT
public:
    explicit DateF(QWidget* parent = nullptr);
    ~DateF() override;

    // Controls under their names.
    // Frame: wallpaper, colour source and the main panel.
    ImageBox* Image1 = nullptr;  // wallpaper
    Label* Label4 = nullptr;     // hidden: default colour of the inner panels
    Panel3D* Panel3D1 = nullptr; // main panel
    // The date: calendar, month, day and year pickers, weekday.
    Panel3D* SSPanel1 = nullptr;         // calendar panel
    MonthCalendar* MonthView1 = nullptr; // month calendar holding the date
    Panel3D* SSPanel2 = nullptr;         // picker panel
    Picker* MonthPicker = nullptr;       // month box over its list
    Picker* DayPicker = nullptr;         // day box over its list
    Picker* YearPicker = nullptr;        // year box over its list
    QLineEdit* Text1 = nullptr;          // month box
    QLineEdit* Text2 = nullptr;          // day box
    QLineEdit* Text3 = nullptr;          // year box, typed or picked
    PickerList* Combo1 = nullptr;        // months "January" to "December"
    PickerList* Combo2 = nullptr;        // days "1" to "31"
    PickerList* Combo3 = nullptr;        // years "1753" to "2500"
    Panel3D* SSPanel3 = nullptr;         // weekday panel
    Label* Label3 = nullptr;             // the weekday's name
    // Buttons and the Options menu.
    CommandButton* Command2 = nullptr; // "&Print" the date
    CommandButton* Command1 = nullptr; // "E&xit"
    QAction* mOPrint = nullptr;        // "&Print"
    QAction* mOExit = nullptr;         // "E&xit"

    // The date and the boxes' texts as the rules keep them.
    const DateSelection& selection() const { return m_selection; }

    // Operations.
    void MonthPicked(const QString& month);
    void DayPicked(const QString& day);
    void YearPicked(const QString& year);
    // A change of the year box by the user.
    void YearTyped();
    void CalendarChanged(const QDate& date);
    void ShowMinimumYear();
    void ShowMaximumYear();
    void PrintDatePage();

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void loadSteps();
    void activationLayout();
    void closeReset();
    // The boxes, the calendar and the weekday from the rules' state.
    void showSelection();
    QDate today() const;
    // The printout's face: the month box's, with the two screen faces replaced and the
    // printer's fallbacks after.
    QString printFaceName() const;
    PageModel datePage() const;

    DateSelection m_selection;
    // The face the month box was designed in.
    QString m_monthBoxFace = QStringLiteral("MS Sans Serif");
};

} // namespace vz
