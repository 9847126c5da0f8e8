#pragma once
// The Qt implementations of the desktop services, owned by main() for the whole run.

#include "services.h"

#include <memory>

namespace vz {

struct RealServices {
    RealServices();
    ~RealServices();
    std::unique_ptr<Prompter> prompter;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<MousePointer> pointer;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<ToolbarLayoutStore> toolbarStore;
};

void installRealServices(RealServices& real);

} // namespace vz
