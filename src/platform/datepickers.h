#pragma once
// A picker: a text box lying over the left part of a drop-down list, so that only the
// list's button shows at its right. The box is the one control the focus and the Tab key
// reach; the list is opened by its button, Alt+Down or F4, and opening it first selects
// in it the value the box shows. Choosing an item, or Up and Down in the box, is a pick:
// the box takes the item's text and picked() is raised. A read-only box shows only what
// is picked; an editable box also takes typing (typed() on every change by the user).
// A text too wide for the box is drawn narrowed, so that it shows whole with a blank's
// width clear of the frame; the box's size and its font's size stay as designed.

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace vz {

class PickerList : public QComboBox {
    Q_OBJECT
public:
    explicit PickerList(QWidget* parent = nullptr);
    void setBox(QLineEdit* box) { m_box = box; }
    // Selects the box's value (when the list has it) without raising a pick.
    void selectBoxValue();
    void showPopup() override;

private:
    QLineEdit* m_box = nullptr;
};

class Picker : public QWidget {
    Q_OBJECT
public:
    enum class Kind { PickOnly, Editable };

    // The box and the list both start at the picker's top left corner.
    explicit Picker(Kind kind, QWidget* parent = nullptr);

    QLineEdit* box() const { return m_box; }
    PickerList* list() const { return m_list; }
    Kind kind() const { return m_kind; }

    // Where the box lays out its text: inside its frame, in the box's coordinates.
    QRect textArea() const;

    void setItems(const QStringList& items);
    QString text() const { return m_box->text(); }
    // From code: raises nothing.
    void setText(const QString& text);
    // Twips, each inside the picker.
    void placeParts(double boxWidth, double boxHeight, double listWidth, double listHeight);

    // What the user does, also for tests: choose the item at index / step by one.
    void pick(int index);
    void step(int delta);

signals:
    void picked(const QString& text);
    void typed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box's font, narrowed where its text needs it.
    void fitBoxFont();

    Kind m_kind;
    QLineEdit* m_box = nullptr;
    PickerList* m_list = nullptr;
    // The box's text before the edit being handled.
    QString m_shown;
    bool m_fitting = false;
};

} // namespace vz
