/*
 * Holds the fixed table that links event record numbers to a picture and its caption, and looks a
 * record up in it. Both public functions read one static array, so the row pointers and the span
 * they give out stay valid while the program runs, and callers must not delete them.
 */
#include "church_history/eventpictures.h"

#include <algorithm>
#include <array>

namespace vz {

namespace {

// Built on the first call and kept from then on. The rows hold vectors, so the table is made at
// run time.
const std::array<EventPictureRow, 47>& rows()
{
    // The size is written here and in the return type, and the two must agree. With more rows than
    // 47 the code does not compile; with fewer, the remaining rows would be empty with a null key
    // and caption.
    static const std::array<EventPictureRow, 47> table{{
        {{1}, "JosLucy", "Joseph and Lucy"},
        {{2, 57, 66, 70, 88}, "BYoung", "Brigham Young"},
        {{3, 14, 21, 23, 24, 26, 28, 38, 46, 50, 55, 59, 61}, "JSmith", "Joseph Smith"},
        {{4}, "fv1", "The First Vision"},
        {{5}, "Moroni", "The Angel Moroni Monument, Hill Cumorah"},
        {{6, 7, 8}, "HC1", "The Hill Cumorah near Palmyra, New York"},
        {{9, 86}, "MHarris", "Martin Harris"},
        {{10, 16, 39, 72}, "OCowdery", "Oliver Cowdery"},
        {{11}, "AP1", "Banks of the Susquehanna River"},
        {{12}, "mp1", "Restoration of the Melchizedek Priesthood"},
        {{13, 30, 76, 77}, "st1", "The Standard Works"},
        {{15}, "cor", "The Peter Whitmer Sr. Home"},
        {{19}, "pgp", "Pearl of Great Price"},
        {{20}, "SRigdon", "Sidney Rigdon"},
        {{22}, "IM1", "Temple Site, Independence, MO"},
        {{25, 105}, "Savior", "The Savior"},
        {{31, 32}, "krt1", "The Kirtland Temple"},
        {{33, 34}, "HKimball", "Heber C. Kimball"},
        {{35}, "hmm", "Haun's Mill, Missouri"},
        {{36}, "Boggs", "Governor Boggs"},
        {{40, 49, 60, 62}, "nav1", "Nauvoo"},
        {{42}, "nv3", "The Nauvoo Temple"},
        {{43}, "tbf", "Today, this work is done in the Temples"},
        {{47, 52}, "Pal1", "The Land of Palestine (Old Jerusalem)"},
        {{48}, "shp", "Saints Came by Ship"},
        {{51}, "boa", "A Facsimile From The Book of Abraham"},
        {{53}, "Rl1", "Relief Society"},
        {{54}, "mt2", "Pioneers Entering the Rocky Mountains"},
        {{56}, "HSmith", "Hyrum Smith"},
        {{58}, "cj1", "Carthage Jail, Illinois"},
        {{63, 64, 67}, "mb1", "Route of the Mormon Battalion"},
        {{65}, "nv2", "Nauvoo, Illinois"},
        {{68, 69, 78, 99, 100}, "slc1", "The Salt Lake Temple"},
        {{73}, "sea1", "Sea Gull Monument on Temple Square"},
        {{74}, "hwi", "Early Hawaiian Saints"},
        {{79}, "hct", "Monument to Hand-cart Pioneers"},
        {{80}, "tbn2", "Building the Salt Lake Tabernacle"},
        {{82, 83, 101}, "tbn1", "The Salt Lake Tabernacle"},
        {{85}, "rr1", "Driving of the Golden Spike Ceremony"},
        {{89}, "sg1", "The St. George Temple"},
        {{90}, "pri", "Primary Class"},
        {{91, 94}, "JTaylor", "John Taylor"},
        {{93}, "lg1", "The Logan Temple"},
        {{96}, "mnt1", "The Manti Temple"},
        {{97, 98}, "Woodruff", "Wilford Woodruff"},
        {{103}, "Slc2", "Part of celebration: United States Flag hung on side of the Salt Lake Temple "},
        {{104}, "LSnow", "Lorenzo Snow"},
    }};
    return table;
}

} // namespace

std::span<const EventPictureRow> PictureTable()
{
    return rows();
}

const EventPictureRow* eventPictureRow(int record)
{
    // Searches row by row and stops at the first hit, so a number entered in two rows would get
    // the earlier picture. Record 7 is found in the sixth row, key "HC1"; record 17 is in no row
    // and gives nullptr.
    for (const EventPictureRow& row : rows()) {
        if (std::find(row.records.begin(), row.records.end(), record) != row.records.end())
            return &row;
    }
    return nullptr;
}

} // namespace vz
