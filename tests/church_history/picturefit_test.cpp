#include "church_history/picturefit.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFit, FactorIsCutToFiveCharacters)
{
    EXPECT_DOUBLE_EQ(vz::truncatedFitFactor(0.918775f), 0.918);
    EXPECT_DOUBLE_EQ(vz::truncatedFitFactor(1.871961f), 1.871);
    EXPECT_DOUBLE_EQ(vz::truncatedFitFactor(0.69f), 0.69);
    EXPECT_DOUBLE_EQ(vz::truncatedFitFactor(12.3456f), 12.34);
}

struct FitCase {
    double width, height, boxWidth, boxHeight;
    int fittedWidth, fittedHeight;
};

TEST(PictureFit, Table)
{
    const FitCase cases[] = {
        {3000, 2000, 1860, 1860, 1860, 1240}, // wide, factor 0.62
        {2000, 2800, 1860, 1860, 1328, 1860}, // upright, factor 0.664
        {900, 600, 1860, 1860, 1860, 1239},   // smaller than the box: enlarged by the cut 2.066
        {2310, 2310, 2310, 2070, 2069, 2070}, // square: by the height, factor 0.896
        {3000, 2900, 2310, 2070, 2310 - (2233 - 2070), 2070}, // wide but too high: width cut by the excess
        {6000, 1, 2310, 2070, 2310, 15},      // never thinner than one pixel
        {0, 0, 2310, 2070, 15, 15},
    };
    for (const FitCase& c : cases) {
        const vz::FittedSize fitted = vz::fitPicture(c.width, c.height, c.boxWidth, c.boxHeight);
        EXPECT_EQ(fitted.width, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fitted.height, c.fittedHeight) << c.width << "x" << c.height;
    }
}

} // namespace
