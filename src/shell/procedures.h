#pragma once
// Small procedures many windows share: the loading-error and restart messages, the
// application-wide pointer, the short waits and the colour-conflict message.

#include <QString>

namespace vz {

void ShowFilesLoadError();
void AnnounceRestartWithBeep(const QString& items);
void AnnounceRestart(const QString& items);
void ShowColorConflict();
// Tells the user that a save command wrote nothing: what (a capitalised phrase such as
// "The family names") could not be saved because the bare file cannot be written. The
// box carries the title of the window the command belongs to. Settings hold in memory
// for the run and say so; a hall of fame (heldForRun false) does not.
void ShowNotSaved(const QString& windowTitle, const QString& what, const QString& file, bool heldForRun = true);

void SetDefaultPointer();
void SetBusyPointer();
void SetNoDropPointer();

// Wait (waits.h: windows paint, input is dropped) until the clock's second has moved on
// by one (two) from the call; never longer than 1.1 (2.1) seconds of real time, so a
// clock set back or forward cannot stretch them.
void WaitOneSecond();
void WaitTwoSeconds();

} // namespace vz
