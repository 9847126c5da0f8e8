#pragma once
// What every test of an activity window needs: a scratch program folder, the test
// doubles, a stand-in main window to return to, and the smaller screen display with a
// blue background. Tests derive their fixture from ActivityWindowFixture.

#include "platform/form.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace vz {

class ActivityWindow;

// Stands for the main window: notes the NextActivity seen at each activation and, as
// the main menu does, clears a value that names no activity.
class MainWindowStub : public Form {
public:
    MainWindowStub();
    std::vector<int> activations;

protected:
    void onActivate() override;
};

class ActivityWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Deletes every activity window still open, then the main window stand-in.
    void TearDown() override;

    // Lets queued work, events and deferred deletes run.
    static void flush();

    // A 1024 x 768 screen with the main window as the smaller screen display shows it
    // there: 800 x 613 pixels, centred.
    void useSmallerDisplayAt1024By768();
    // The main panel and every control shown on it lie inside the window's central area,
    // below the top toolbar and above the status bar.
    static void expectMainPanelInReach(const ActivityWindow* window);

    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowStub* main = nullptr;
};

} // namespace vz
