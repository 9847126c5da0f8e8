#include "indicatorstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

constexpr double kDesignedPoints = 8.25;
constexpr int kDesignedIndicator = 13;
constexpr int kDesignedGap = 4;

// The control's font size over the designed one.
double fontScale(const QWidget* widget)
{
    const QFont font = widget->font();
    if (font.pointSizeF() > 0)
        return font.pointSizeF() / kDesignedPoints;
    if (font.pixelSize() > 0)
        return font.pixelSize() / (kDesignedPoints * 96.0 / 72.0);
    return 1.0;
}

} // namespace

IndicatorStyle* IndicatorStyle::instance()
{
    // Owned by the application, so that it outlives every button.
    static QPointer<IndicatorStyle> style;
    if (!style) {
        style = new IndicatorStyle;
        style->setParent(qApp);
    }
    return style;
}

int IndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (!widget)
        return QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight: {
        // Options stacked one under the other keep their indicators apart.
        const int size = int(std::lround(kDesignedIndicator * fontScale(widget)));
        return std::clamp(size, 7, std::max(7, widget->height() - 2));
    }
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return std::max(2, int(std::lround(kDesignedGap * fontScale(widget))));
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect IndicatorStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (widget && (element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect))
        return widget->rect();
    return QProxyStyle::subElementRect(element, option, widget);
}

void IndicatorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button && (element == CE_RadioButtonLabel || element == CE_CheckBoxLabel) && button->icon.isNull()) {
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (button->fontMetrics.boundingRect(button->rect, flags, button->text).width() > button->rect.width()) {
            drawItemText(painter, button->rect, flags | Qt::TextWordWrap, button->palette,
                         button->state & State_Enabled, button->text, QPalette::WindowText);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace vz
