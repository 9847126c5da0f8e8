#pragma once

namespace vz {

// Gives the launcher each activity's window, by entry code. The program, the layout
// audit and the screenshot tool open the activities through this one table.
void registerActivityWindows();

} // namespace vz
