#include "realservices.h"

#include "clockrandom.h"
#include "desktopbrowser.h"
#include "helpwindow.h"
#include "pulsesound.h"
#include "qtmousepointer.h"
#include "qtprompter.h"
#include "settingstoolbarstore.h"
#include "systemclock.h"

namespace vz {

RealServices::RealServices()
    : prompter(std::make_unique<QtPrompter>()),
      sound(std::make_unique<PulseSound>()),
      clock(std::make_unique<SystemClock>()),
      random(std::make_unique<ClockRandom>()),
      pointer(std::make_unique<QtMousePointer>()),
      help(std::make_unique<QtHelpViewer>()),
      browser(std::make_unique<DesktopBrowser>()),
      toolbarStore(std::make_unique<SettingsToolbarStore>())
{
}

RealServices::~RealServices() = default;

void installRealServices(RealServices& real)
{
    Services& s = services();
    s.prompter = real.prompter.get();
    s.sound = real.sound.get();
    s.clock = real.clock.get();
    s.random = real.random.get();
    s.pointer = real.pointer.get();
    s.help = real.help.get();
    s.browser = real.browser.get();
    s.toolbarStore = real.toolbarStore.get();
}

} // namespace vz
