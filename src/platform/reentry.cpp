#include "reentry.h"

#include <QDebug>
#include <exception>
#include <utility>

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

std::function<void()> guardedSlot(std::function<void()> handler)
{
    return [handler = std::move(handler)] { runGuarded(handler); };
}

} // namespace vz
