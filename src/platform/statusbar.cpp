#include "statusbar.h"

#include <QLabel>
#include <QMouseEvent>

namespace vz {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    // The windows have fixed borders.
    setSizeGripEnabled(false);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        // Panel texts are data (names may hold "&"): shown as they are.
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        label->installEventFilter(this);
        addWidget(label, i == 0 ? 1 : 0);
        m_panels[std::size_t(i)] = label;
    }
}

QLabel* StatusBar::panel(int index) const
{
    return index >= 1 && index <= kPanelCount ? m_panels[std::size_t(index - 1)] : nullptr;
}

void StatusBar::setPanelText(int index, const QString& text)
{
    if (QLabel* label = panel(index))
        label->setText(text);
}

QString StatusBar::panelText(int index) const
{
    const QLabel* label = panel(index);
    return label ? label->text() : QString();
}

void StatusBar::setPanelVisible(int index, bool visible)
{
    if (QLabel* label = panel(index))
        label->setVisible(visible);
}

bool StatusBar::panelVisible(int index) const
{
    // isHidden(), so the answer does not depend on the window being on screen.
    const QLabel* label = panel(index);
    return label && !label->isHidden();
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < kPanelCount; ++i) {
            QLabel* label = m_panels[std::size_t(i)];
            if (watched == label && mouse->button() == Qt::LeftButton && !label->isHidden()
                && label->rect().contains(mouse->position().toPoint())) {
                // The handler may close the window: touch nothing after it.
                emit panelClicked(i + 1);
                return false;
            }
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace vz
