#include "realservices.h"

namespace vz {

RealServices::RealServices() = default;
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
