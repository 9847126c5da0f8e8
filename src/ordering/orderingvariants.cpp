/*
 * Holds one fixed row of settings for each of the three lists and hands out a pointer to the row
 * asked for.
 */
#include "orderingvariants.h"

#include "shell/activitycodes.h"

namespace vz {

namespace {

const std::array<OrderingVariant, 3> kVariants = {{
    {1, ActivityCode::Presidents, "Presidents of the Church", "", 0x00FFFF00u /* console 11 */, true, 4001, 61,
     "Well Done",
     {{{"Pres16", "President Thomas S. Monson", 0, 815}, {"Pres16", "President Thomas S. Monson", 0, 815}}}},
    {2, ActivityCode::BooksOfMormon, "Books of the Book of Mormon", "Book01b.ico", 0x0080FFFFu, false, 4010, 62,
     "Way To Go",
     {{{"BMScene1", "Lehi's family crosses the sea to the promised land (1 Nephi 18)", 3500, 815},
       {"BMScene2", "Alma baptizes at the Waters of Mormon (Mosiah 18)", 1500, 815}}}},
    {3, ActivityCode::BooksOfNewTestament, "Books of the New Testament", "Book02.Ico", 0x0080FFFFu, false, 4010, 63,
     "Carry On",
     {{{"NTScene1", "Jesus teaches the Sermon on the Mount", 2500, 615},
       {"NTScene2", "Paul writes his letters to the Saints", 700, 815}}}},
}};

} // namespace

// Variant v is row v - 1, so the rows must stay in the order of their first field. The pointer is
// to static data and must not be deleted; a number outside 1 to 3 gives null, which the caller has
// to test.
const OrderingVariant* orderingVariant(int variant)
{
    if (variant < 1 || variant > 3)
        return nullptr;
    return &kVariants[std::size_t(variant - 1)];
}

} // namespace vz
