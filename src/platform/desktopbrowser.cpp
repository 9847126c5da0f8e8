#include "desktopbrowser.h"

#include "programfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace vz {

QUrl browserUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text);
    // One letter before ":" is a drive, not a scheme.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl::fromUserInput(text);
    if (QFileInfo(text).isAbsolute())
        return QUrl::fromLocalFile(text);
    return QUrl::fromLocalFile(ProgramFolder::resolve(QDir::fromNativeSeparators(text)));
}

void DesktopBrowser::open(const QString& address)
{
    const QUrl url = browserUrl(address);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

} // namespace vz
