#include "procedures.h"

#include "platform/services.h"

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
    constexpr int kStepMs = 10;
    const qint64 limitMs = seconds * 1000 + 100;
    const int start = clock->now().time().second();
    const qint64 started = clock->elapsedMs();
    for (;;) {
        clock->sleepMs(kStepMs);
        const int advanced = (clock->now().time().second() - start + 60) % 60;
        // A second skipped over between two readings still ends the wait.
        if (advanced >= seconds)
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
