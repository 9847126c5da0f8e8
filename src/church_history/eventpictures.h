#pragma once
// Which church-history event shows which picture: 47 rows, each a set of record
// numbers of "Tln10.Fil", a picture key (the file is the key followed by ".bmp") and
// the caption the picture viewer shows.

#include <QString>
#include <span>
#include <vector>

namespace vz {

struct EventPictureRow {
    std::vector<int> records;
    const char* key;
    const char* caption;
};

std::span<const EventPictureRow> PictureTable();

// The row that holds record, or nullptr: numbers outside every row have no picture.
const EventPictureRow* eventPictureRow(int record);

} // namespace vz
