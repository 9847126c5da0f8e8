#include "appstate.h"

namespace vz {

AppState& appState()
{
    static AppState state;
    return state;
}

void resetAppState()
{
    appState() = AppState{};
}

} // namespace vz
