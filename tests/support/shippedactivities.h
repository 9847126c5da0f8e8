#pragma once
// An activity window fixture over a copy of the shipped program folder, with every
// activity window registered, so that OpenActivity opens the real windows.

#include "activities/activitywindows.h"
#include "platform/programfolder.h"
#include "shell/launcher.h"
#include "support/activityfixture.h"
#include "support/programfolderfixture.h"

namespace vz {

class ShippedActivitiesFixture : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        ProgramFolder::setPath(ProgramFolderFixture::shippedFolderCopy());
        registerActivityWindows();
    }

    void TearDown() override
    {
        clearLauncherRegistrations();
        ActivityWindowFixture::TearDown();
    }
};

} // namespace vz
