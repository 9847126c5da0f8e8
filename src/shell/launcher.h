#pragma once
// The main window's side of every move to and from an activity: opening an entry with
// its inputs and caption, the main window's top toolbar, the activity handed back by a
// closing window, and the remaining entries (shared windows, help, about, web site).
//
// Activity windows plug in by code through one table of factories, filled from
// main.cpp; an entry without a window of its own opens the stand-in window.

#include <QString>
#include <functional>

class QIcon;
class QWidget;

namespace vz {

class Form;
class Startfrm;
class TopToolbar;

using ActivityWindowFactory = std::function<Form*()>;
using StandInFactory = std::function<Form*(int code)>;
using SharedWindowOpener = std::function<void(QWidget* caller)>;

// The window of an activity code 2 to 25 (other codes are ignored). The factory makes a
// fresh window each time; the launcher gives it its caption, shows it and lets it delete
// itself when closed.
void registerActivityWindow(int code, ActivityWindowFactory factory);
// The window for codes with nothing registered; by default the frame's stand-in
// window of the activity (makeStandInWindow).
void setStandInFactory(StandInFactory factory);
// Puts another opener in place of the modal window of code 26 (family names) or 27
// (sound settings); the opener returns when its window has closed.
void registerSharedWindow(int code, SharedWindowOpener opener);
// Forgets every registration (tests).
void clearLauncherRegistrations();

// Shows the modal window of code 26 or 27 owned by caller (Form12, Form2 unless another
// opener was registered); false for any other code.
bool openSharedWindow(int code, QWidget* caller);

// The entry's action: its inputs, its caption where the table gives one, then the window
// shown non-modally. Returns the window, or nullptr when it could not be made.
Form* OpenActivity(int code);
void MainTopToolbarCommand(Startfrm& main, int button);
void LaunchNextActivity(Startfrm& main);

void ShowProgramOverview(QWidget* owner);
void ShowAboutBox(QWidget* main);
// Opens the help's contents page in the user's browser; with no browser set, in our own
// help window, owned by the main window.
void OpenWebSite(bool setDefaultPointer = true);

// What the web-site entries open.
inline constexpr const char* kWebSiteAddress = "help/index.html";

// The 29 buttons of the top toolbar, pictures and texts, in code order.
void addActivityButtons(TopToolbar* toolbar);
// A picture of the program folder ("toolbar/tb01.png", a window's icon) as an icon, read
// once per run: every window builds the same toolbars and sets the same icon again, and a
// picture read anew would leave new keys in the toolkit's pixmap cache each time.
QIcon programIcon(const QString& bareName);

} // namespace vz
