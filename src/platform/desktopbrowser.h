#pragma once
// Opens an address in the user's browser (or the program that shows such files).

#include "services.h"

#include <QUrl>
#include <functional>
#include <optional>

namespace vz {

// What an address opens: an address with a scheme as it is, "www..." on the web, and
// anything else as a file of the program folder ("help/index.html").
QUrl browserUrl(const QString& address);

// The type whose default program opens url, as the desktop's mime lists name it:
// "x-scheme-handler/https" for a web address, the file's own type ("text/html") for a
// file.
QString handlerType(const QUrl& url);

class DesktopBrowser : public Browser {
public:
    // The desktop's default program for a type (empty when none is set), or nullopt when
    // the desktop cannot be asked; and the launch itself.
    using HandlerQuery = std::function<std::optional<QString>(const QString& type)>;
    using Launch = std::function<bool(const QUrl& url)>;

    // Asks xdg-mime and launches through QDesktopServices.
    DesktopBrowser();
    DesktopBrowser(HandlerQuery query, Launch launch);

    // A desktop that cannot be asked is trusted to open the address; one that answers
    // with no program has no browser set, and nothing is launched.
    bool open(const QString& address) override;

private:
    HandlerQuery m_query;
    Launch m_launch;
};

// `xdg-mime query default <type>`: the desktop file of the default program, empty when
// none is set, nullopt when xdg-mime is missing or fails.
std::optional<QString> xdgDefaultHandler(const QString& type);

} // namespace vz
