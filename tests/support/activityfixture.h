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

    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowStub* main = nullptr;
};

} // namespace vz
