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
    ImageBox* Image1 = nullptr;
    Label* Label4 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* SSPanel1 = nullptr;
    MonthCalendar* MonthView1 = nullptr;
    Panel3D* SSPanel2 = nullptr;
    Picker* MonthPicker = nullptr;
    Picker* DayPicker = nullptr;
    Picker* YearPicker = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    PickerList* Combo1 = nullptr;
    PickerList* Combo2 = nullptr;
    PickerList* Combo3 = nullptr;
    Panel3D* SSPanel3 = nullptr;
    Label* Label3 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command1 = nullptr;
    QAction* mOPrint = nullptr;
    QAction* mOExit = nullptr;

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
