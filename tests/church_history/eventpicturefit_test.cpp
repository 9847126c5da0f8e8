#include "church_history/picturefit.h"

#include <gtest/gtest.h>

namespace {

// The event pictures' box: 2310 by 2070 twips, centred in a frame of 2520 by 2558.
TEST(EventPictureFit, SizesAndPlace)
{
    struct Case {
        double width, height;
        int fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {1500, 3000, 1035, 2070}, // upright: factor 0.69
        {3000, 3000, 2070, 2070}, // square: by the height
        {2400, 2300, 2168, 2070}, // wide but too high: 0.962, width cut by the 142 over
        {4000, 1000, 2310, 577},  // 0.5775 cut to 0.577
        {300, 200, 2310, 1540},   // small: enlarged by 7.7
    };
    for (const Case& c : cases) {
        const vz::FittedSize fitted = vz::fitPicture(c.width, c.height, 2310, 2070);
        EXPECT_EQ(fitted.width, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fitted.height, c.fittedHeight) << c.width << "x" << c.height;
    }
}

} // namespace
