#pragma once
// A check box whose value is 0 (clear), 1 (checked) or 2 (grey). It raises its click
// when the user clicks it and when code changes its value, nested in the setting code,
// and only when the value really changes.

#include <QCheckBox>
#include "fonts.h"

#include <functional>

namespace vz {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    CheckBox(const QString& caption, QWidget* parent = nullptr);

    int value() const;
    // Use this, not setChecked, so that the click is raised. Values outside 0 to 2 are
    // ignored.
    void setValue(int value);

    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_onClick;
    FittedFontCache m_captionFit;
};

} // namespace vz
