#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vz {

namespace {

QClipboard* systemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                         : nullptr;
}

} // namespace

// A clipboard owned by another program or a platform without one can refuse the data;
// reading it back is the only report Qt gives.
bool QtClipboard::setText(const QString& text)
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return clipboard->text() == text;
}

bool QtClipboard::setImage(const QImage& image)
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard || image.isNull())
        return false;
    clipboard->setImage(image);
    return !clipboard->image().isNull();
}

void QtClipboard::clear()
{
    if (QClipboard* clipboard = systemClipboard())
        clipboard->clear();
}

} // namespace vz
