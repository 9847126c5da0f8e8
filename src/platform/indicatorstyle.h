#pragma once
// The style option buttons and check boxes draw with: the application's own, with the
// indicator and the gap after it sized from the control's font, so that they grow and
// shrink with the control as the resizer scales it. At the designed 8.25 points the
// indicator is 13 pixels and the gap 4, as the window tables expect; it stays 2 pixels
// lower than the control, so that options stacked one under the other keep apart.

#include <QProxyStyle>

namespace vz {

class IndicatorStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance the buttons share.
    static IndicatorStyle* instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // The whole control takes the click, not only its indicator and caption.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    // A caption too long for one line even at the readable size wraps onto more lines.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    IndicatorStyle() = default;
};

} // namespace vz
