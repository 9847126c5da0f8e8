#pragma once
// The three lists the ordering game puts in order, read from the shipped content files:
// the presidents' names with their detail lines, the books of the Book of Mormon and the
// books of the New Testament (grouped so that there are sixteen). Readers work on the
// file's bytes, so a damaged file can be tried without touching the disk.

#include <QByteArray>
#include <QString>
#include <array>

namespace vz {

inline constexpr int kMaxNames = 16;

struct NameList {
    int count = 0;                            // 15 or 16 when read
    std::array<QString, kMaxNames + 1> names; // 1 to count, in their correct order
    std::array<QString, kMaxNames + 1> details; // presidents only: the detail line of each
    // For a developer: why the list can't be played; empty when it can.
    QString reason;
    bool usable() const { return reason.isEmpty(); }
};

// "Prestxt.Fil": fifteen records of two quoted texts; the sixteenth entry is built in.
NameList readPresidentNames(const QByteArray& bytes);
// "BofMrnd.Fil": fifteen 20-byte records, each a 2-byte little-endian length and at most
// 18 characters.
NameList readBookOfMormonNames(const QByteArray& bytes);
// "NTrnd.Fil": sixteen 40-byte records of at most 38 characters; the first "#" of a text
// is a line break (a carriage return).
NameList readNewTestamentNames(const QByteArray& bytes);

// Reads the variant's file of the program folder, read-only: a missing file is never
// created. Variant 1 presidents, 2 Book of Mormon, 3 New Testament.
NameList LoadNameList(int variant);

// The built-in sixteenth president.
inline const QString kSixteenthPresident = QStringLiteral("THOMAS S. MONSON");
inline const QString kSixteenthPresidentDetail = QStringLiteral("Feb. 3, 2008  Age - 80 ");

} // namespace vz
