#include "desktopbrowser.h"

#include "programfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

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

QString handlerType(const QUrl& url)
{
    if (url.isLocalFile())
        return QMimeDatabase().mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension).name();
    return QStringLiteral("x-scheme-handler/") + url.scheme().toLower();
}

std::optional<QString> xdgDefaultHandler(const QString& type)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(program, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    // xdg-mime exits 0 with no output when no program is set; other codes are its own
    // failures (an unknown desktop, a missing tool it calls).
    if (query.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DesktopBrowser::DesktopBrowser()
    : DesktopBrowser(xdgDefaultHandler, [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

DesktopBrowser::DesktopBrowser(HandlerQuery query, Launch launch)
    : m_query(std::move(query)), m_launch(std::move(launch))
{
}

bool DesktopBrowser::open(const QString& address)
{
    const QUrl url = browserUrl(address);
    if (!url.isValid())
        return false;
    if (m_query) {
        const std::optional<QString> handler = m_query(handlerType(url));
        if (handler && handler->isEmpty())
            return false;
    }
    return m_launch && m_launch(url);
}

} // namespace vz
