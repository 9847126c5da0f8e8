#pragma once
// The three lists of the ordering window as one table: everything that differs between
// the presidents of the Church, the books of the Book of Mormon and the books of the New
// Testament. The window reads this table and nothing else by variant.

#include "platform/colors.h"

#include <QString>
#include <array>

namespace vz {

struct SceneRow {
    const char* key;      // picture file: key + ".bmp" (a portrait: key + ".jpg")
    const char* caption;
    double shrink;        // twips taken off the natural width and height
    double raise;         // twips the panel sits above the centre line
};

struct OrderingVariant {
    int variant;               // ActivityVariant: 1, 2, 3
    int activityCode;          // the window's own top-toolbar entry
    const char* caption;
    const char* iconFile;      // "" the window's own icon
    WinColor namePanelColor;
    bool presidents;           // portraits, picture switch, gallery, taller panels
    int helpTopic;
    int savedColorRecord;      // GColor1.Fil record of the saved panel colour
    const char* winPhrase;
    std::array<SceneRow, 2> scenes; // presidents: the one portrait twice
};

// nullptr for a variant that is not 1, 2 or 3.
const OrderingVariant* orderingVariant(int variant);

} // namespace vz
