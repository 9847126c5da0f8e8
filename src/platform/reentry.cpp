#include "reentry.h"

#include <QDebug>
#include <exception>

namespace vz {

void runGuarded(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        qWarning() << "handler failed:" << error.what();
    } catch (...) {
        qWarning() << "handler failed";
    }
}

} // namespace vz
