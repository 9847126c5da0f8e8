#pragma once
// The presidents' table behind the portraits and the picture viewer, the fit of a
// portrait to the picture area, and the gallery's pages and places.

#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

namespace vz {

struct PresidentRow {
    const char* key;       // portrait file: key + ".jpg"
    const char* fullName;
    const char* term;      // "1832 - 1844"
    const char* birthYear;
};

// Sixteen rows in the order of the list, indexed 0 to 15.
const std::array<PresidentRow, 16>& PresidentTable();
// The viewer's caption-panel text of a row: term, "   Born:  ", birth year.
QString presidentViewerText(const PresidentRow& row);

// A portrait of natural size `picture` fitted to an area: grown until one side reaches
// the area's side plus 60 twips, or shrunk until both fit within it, keeping the
// difference of its sides; never below 15 twips a side.
QSizeF FitPresidentPicture(QSizeF picture, QSizeF area);

// The gallery's pages: the portraits each shows (first and last index).
struct GalleryPage {
    int first;
    int last;
};
// Page 0, 1 or 2 of a list of nameCount portraits.
GalleryPage galleryPage(int page, int nameCount);
// Where portrait i stands on its page in a main panel of the given size, in twips.
double galleryLeft(int i, double panelWidth);
double galleryTop(int i, double panelHeight);

} // namespace vz
