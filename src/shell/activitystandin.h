#pragma once
// A frame window for an activity whose own window is not built yet: the activity's
// caption, its own top-toolbar entry disabled, the shared inputs it reads at load and
// clears at close handled as the activity does, help at its topic, and an empty main
// panel. The launcher shows it as it would show the activity.

#include "shell/activitywindow.h"

class QAction;

namespace vz {

class ImageBox;
class Label;
class Panel3D;

class ActivityStandIn : public ActivityWindow {
    Q_OBJECT
public:
    // code: an activity entry 2 to 25; the window reads its inputs now, as it loads.
    explicit ActivityStandIn(int code, QWidget* parent = nullptr);

    int code() const { return m_code; }

    Panel3D* Panel3D1 = nullptr; // main panel, empty
    ImageBox* Image1 = nullptr;  // wallpaper
    Label* Label1 = nullptr;     // hidden: the default colour source
    QAction* mOExit = nullptr;   // "E&xit"

private:
    int m_code;
    // The input the activity reads at load that picks its help topic.
    int m_mode = 0;
};

// The window of an activity entry 2 to 25, loaded and not yet shown; nullptr for any
// other code. The caller sets the entry's inputs before and its caption after, then
// shows it.
Form* makeStandInWindow(int code);

} // namespace vz
