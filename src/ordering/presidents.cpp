#include "presidents.h"

#include <algorithm>
#include <cmath>

namespace vz {

const std::array<PresidentRow, 16>& PresidentTable()
{
    static const std::array<PresidentRow, 16> table = {{
        {"Pres01", "Joseph Smith", "1832 - 1844", "1805"},
        {"Pres02", "Brigham Young", "1847 - 1877", "1801"},
        {"Pres03", "John Taylor", "1880 - 1887", "1808"},
        {"Pres04", "Wilford Woodruff", "1889 - 1898", "1807"},
        {"Pres05", "Lorenzo Snow", "1898 - 1901", "1814"},
        {"Pres06", "Joseph F. Smith", "1901 - 1918", "1838"},
        {"Pres07", "Heber J. Grant", "1918 - 1945", "1856"},
        {"Pres08", "George Albert Smith", "1945 - 1951", "1870"},
        {"Pres09", "David O. McKay", "1951 - 1970", "1873"},
        {"Pres10", "Joseph Fielding Smith", "1970 - 1972", "1876"},
        {"Pres11", "Harold B. Lee", "1972 - 1973", "1899"},
        {"Pres12", "Spencer W. Kimball", "1973 - 1985", "1895"},
        {"Pres13", "Ezra Taft Benson", "1985 - 1994", "1899"},
        {"Pres14", "Howard W. Hunter", "1994 - 1995", "1907"},
        {"Pres15", "Gordon B. Hinckley", "1995 - 2008", "1910"},
        {"Pres16", "Thomas S. Monson", "2008 - 2018", "1927"},
    }};
    return table;
}

QString presidentViewerText(const PresidentRow& row)
{
    return QLatin1String(row.term) + QStringLiteral("   Born:  ") + QLatin1String(row.birthYear);
}

QSizeF FitPresidentPicture(QSizeF picture, QSizeF area)
{
    const double h = std::round(picture.height());
    const double w = std::round(picture.width());
    const double limitH = std::round(area.height()) + 60;
    const double limitW = std::round(area.width()) + 60;
    double step = 0;
    if (h < limitH && w < limitW)
        step = std::min(limitH - h, limitW - w);
    else
        step = -std::max(h - limitH, w - limitW);
    return {std::max(w + step, 15.0), std::max(h + step, 15.0)};
}

GalleryPage galleryPage(int page, int nameCount)
{
    switch (page) {
    case 0: return {0, std::min(5, nameCount - 1)};
    case 1: return {6, std::min(11, nameCount - 1)};
    default: return {12, nameCount - 1};
    }
}

double galleryLeft(int i, double panelWidth)
{
    static const std::array<double, 3> column = {0.1, 0.41, 0.72};
    const double factor = i == 15 ? 0.41 : column[std::size_t(i % 3)];
    return std::round(panelWidth * factor);
}

double galleryTop(int i, double panelHeight)
{
    const bool lower = i == 15 || (i / 3) % 2 == 1;
    return std::round(panelHeight * (lower ? 0.5 : 0.09));
}

} // namespace vz
