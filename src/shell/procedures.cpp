#include "procedures.h"

#include "platform/services.h"
#include "platform/waits.h"

#include <QTime>
#include <algorithm>

namespace vz {

namespace {

void setPointer(PointerShape shape)
{
    if (services().pointer)
        services().pointer->set(shape);
}

void beep()
{
    if (services().sound)
        services().sound->beep();
}

void showRestart(const QString& items)
{
    showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Activity Information"),
                QStringLiteral("All ") + items + QStringLiteral(" have been displayed!\r")
                    + QStringLiteral("Program will begin randomly selecting \r")
                    + QStringLiteral("from all ") + items + QStringLiteral(" again."));
}

void waitSeconds(int seconds)
{
    Clock* clock = services().clock;
    if (!clock)
        return;
    const qint64 limitMs = seconds * 1000 + 100;
    const int start = clock->now().time().second();
    const qint64 started = clock->elapsedMs();
    for (;;) {
        // Up to the second change the wait is for, read afresh each time round, so a
        // clock set meanwhile costs at most one more step.
        const QTime time = clock->now().time();
        const int advanced = (time.second() - start + 60) % 60;
        const int toTarget = std::max(1, (seconds - advanced) * 1000 - time.msec());
        const qint64 left = limitMs - (clock->elapsedMs() - started);
        pauseMs(int(std::min<qint64>(toTarget, std::max<qint64>(left, 1))));
        const int now = (clock->now().time().second() - start + 60) % 60;
        // A second skipped over between two readings still ends the wait.
        if (now >= seconds)
            return;
        if (clock->elapsedMs() - started >= limitMs)
            return;
    }
}

} // namespace

void ShowFilesLoadError()
{
    SetDefaultPointer();
    beep();
    showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Loading Error"),
                QStringLiteral("The files used by this activity cannot be loaded.  Either the files are missing or "
                               "corrupted.  Please re-install the program, if error continues, you may have a bad "
                               "install disk(s), please write us and tell us what has occurred and we will send you "
                               "a new disk(s)."));
}

void AnnounceRestartWithBeep(const QString& items)
{
    SetDefaultPointer();
    beep();
    showRestart(items);
}

void AnnounceRestart(const QString& items)
{
    SetDefaultPointer();
    showRestart(items);
}

void ShowColorConflict()
{
    showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Color Conflict"),
                QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"));
}

void ShowNotSaved(const QString& windowTitle, const QString& what, const QString& file, bool heldForRun)
{
    QString text = QStringLiteral("%1 could not be saved: %2 cannot be written.").arg(what, file);
    if (heldForRun)
        text += QStringLiteral("\rThe new choice holds until the program is closed.");
    showMessage(MsgIcon::Exclamation, MsgButtons::Ok, windowTitle, text);
}

void SetDefaultPointer()
{
    setPointer(PointerShape::Default);
}

void SetBusyPointer()
{
    setPointer(PointerShape::Hourglass);
}

void SetNoDropPointer()
{
    setPointer(PointerShape::NoDrop);
}

void WaitOneSecond()
{
    waitSeconds(1);
}

void WaitTwoSeconds()
{
    waitSeconds(2);
}

} // namespace vz
