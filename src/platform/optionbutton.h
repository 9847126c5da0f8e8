#pragma once
// An option button that raises its click when the user selects it and when code
// changes its value, at once and nested in the code that set it, and only when the
// value really changes. Options with the same parent widget exclude each other;
// the one that loses its selection raises nothing. Of such a group only the chosen
// option is a Tab stop, and when code changes the choice of a group that holds the
// focus, the focus moves to the new choice.

#include <QRadioButton>
#include "fonts.h"

#include <functional>

namespace vz {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    OptionButton(const QString& caption, QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // Use this, not setChecked, so that the click is raised.
    void setValue(bool selected);

    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

    // The font the caption is drawn in: the smallest that the options beside it (itself
    // included) need to be read whole, never under the readable size.
    QFont captionFont();

protected:
    bool event(QEvent* event) override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveToNeighbour(int step);

    std::function<void()> m_onClick;
    FittedFontCache m_captionFit;
};

} // namespace vz
