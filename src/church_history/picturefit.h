#pragma once
// Fits a picture into the picture box of the church-history windows, in twips: the
// longer side (height for an upright or square picture) takes the box's size; a wide
// picture still too high is cut to the box's height, losing its proportions. Both
// quizzes compute it this way.

#include <QString>

namespace vz {

struct FittedSize {
    int width = 0;
    int height = 0;
};

// The scale factor as the windows use it: computed in single precision and cut to the
// first five characters of its decimal text (0.918775 -> 0.918, 12.345 -> 12.34).
double truncatedFitFactor(float factor);

// width and height are the picture's own size in twips. A side never ends below 15
// twips (one pixel), so a fitted picture can always be seen.
FittedSize fitPicture(double width, double height, double boxWidth, double boxHeight);

} // namespace vz
