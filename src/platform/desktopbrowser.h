#pragma once
// Opens an address in the user's browser (or the program that shows such files).

#include "services.h"

#include <QUrl>

namespace vz {

// What an address opens: an address with a scheme as it is, "www..." on the web, and
// anything else as a file of the program folder ("help/index.html").
QUrl browserUrl(const QString& address);

class DesktopBrowser : public Browser {
public:
    void open(const QString& address) override;
};

} // namespace vz
