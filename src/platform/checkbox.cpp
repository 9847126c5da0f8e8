#include "checkbox.h"

#include "fonts.h"
#include "indicatorstyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "reentry.h"

namespace vz {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setStyle(IndicatorStyle::instance());
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : CheckBox(parent)
{
    setText(caption);
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2 || value == this->value())
        return;
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (m_onClick)
        runGuarded(m_onClick);
}

void CheckBox::nextCheckState()
{
    // A user's click checks a clear box and clears a checked or grey one.
    setValue(value() == 0 ? 1 : 0);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    // A caption too long for the control is drawn smaller, so that it is read whole.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    useButtonCaptionFont(this, painter, option, &m_captionFit);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace vz
