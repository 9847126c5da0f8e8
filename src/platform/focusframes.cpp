#include "focusframes.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace vz {

namespace {

const char* const kFollowed = "vzListFocusFollowed";

bool framesFocus(const QAbstractItemView* view)
{
    return view->hasFocus() && !view->currentIndex().isValid();
}

// The list's items are drawn on its viewport, which is repainted whenever the current
// item changes; the frame lies outside it and is repainted only with the whole list.
class FrameFollower : public QObject {
public:
    explicit FrameFollower(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_view->viewport()) {
            const bool framed = framesFocus(m_view);
            if (framed != m_framed) {
                m_framed = framed;
                m_view->update();
            }
        }
        return false;
    }

private:
    QAbstractItemView* m_view;
    bool m_framed = false;
};

void drawListFrame(const QStyleOption* option, QPainter* painter, const QAbstractItemView* view)
{
    const int width = view->frameWidth();
    if (!framesFocus(view) || width <= 0)
        return;
    const QRect outer = option->rect;
    const QRect inner = outer.adjusted(width, width, -width, -width);
    const QColor colour = option->palette.color(QPalette::Active, QPalette::Highlight);
    painter->fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter->fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter->fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter->fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

void followListFocus(QWidget* widget)
{
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (!view || view->property(kFollowed).toBool())
        return;
    view->setProperty(kFollowed, true);
    new FrameFollower(view);
}

void drawFocusFrame(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget)
{
    if (!option || !widget || !(option->state & QStyle::State_HasFocus))
        return;
    if (element == QStyle::CE_ShapedFrame) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            drawListFrame(option, painter, view);
        return;
    }
    if (element == QStyle::CE_PushButton) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = widget->style()->subElementRect(QStyle::SE_PushButtonFocusRect, option, widget);
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace vz
