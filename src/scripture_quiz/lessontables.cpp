/*
 * Holds the fixed table of lesson sections, with the titles of their principles and the record
 * where each principle begins, and answers lookups on it. Sections and records count from 1,
 * principles from 0. Lookups reach the table through one range check, so an unknown section yields
 * an empty string or 0. The record lookups also rest on the principle count, which comes from the
 * first records and not from the titles.
 */
#include "scripture_quiz/lessontables.h"

#include <array>

namespace vz {

namespace {

struct LessonSection {
    const char* title;
    std::array<const char*, Lessons::kPrincipleSlots> principles; // nullptr: none
    // Must ascend, with zeros only at the end: counting stops at the first 0, and a principle runs
    // until the next one's first record. Keep the slots in step with the titles.
    std::array<int, Lessons::kPrincipleSlots> firstRecords;       // 0: none
};

// The lesson file lists each section's scriptures principle by principle in this order.
const std::array<LessonSection, Lessons::kSections> kLessons = {{
    {"Lesson 1 - The Restoration",
     {"GOD IS OUR LOVING HEAVENLY FATHER", "THE GOSPEL BLESSES FAMILIES",
      "HEAVENLY FATHER REVEALS HIS GOSPEL IN EVERY DISPENSATION", "THE SAVIOR'S EARTHLY MINISTRY AND ATONEMENT",
      "THE GREAT APOSTASY", "THE RESTORATION OF THE GOSPEL OF JESUS CHRIST THROUGH THE PROPHET JOSEPH SMITH",
      "THE BOOK OF MORMON: ANOTHER TESTAMENT OF JESUS CHRIST", "PRAY TO KNOW THE TRUTH THROUGH THE HOLY GHOST"},
     {1, 3, 5, 8, 10, 12, 15, 16}},
    {"Lesson 2 - The Plan of Salvation",
     {"PRE-EARTH LIFE: GOD'S PURPOSE AND PLAN FOR US", "THE CREATION", "AGENCY AND THE FALL OF ADAM AND EVE",
      "OUR LIFE ON EARTH", "THE ATONEMENT", "THE SPIRIT WORLD", "THE RESURRECTION, JUDGEMENT, AND IMMORTALITY",
      "KINGDOMS OF GLORY"},
     {1, 5, 6, 10, 13, 15, 16, 19}},
    {"Lesson 3 - The Gospel of Jesus Christ",
     {"THROUGH THE ATONEMENT OF JESUS CHRIST WE CAN BE CLEANSED FROM SIN", "FAITH IN JESUS CHRIST", "REPENTANCE",
      "BAPTISM, OUR FIRST COVENANT", "THE GIFT OF THE HOLY GHOST", "ENDURE TO THE END", nullptr, nullptr},
     {1, 3, 4, 8, 11, 14, 0, 0}},
    {"Lesson 4 - The Commandments (First Seven Commandments)",
     {"OBEDIENCE", "PRAY OFTEN", "STUDY THE SCRIPTURES", "KEEP THE SABBATH DAY HOLY", "BAPTISM AND CONFIRMATION",
      "FOLLOW THE PROPHET", "KEEP THE TEN COMMANDMENTS", nullptr},
     {1, 8, 17, 27, 32, 33, 44, 0}},
    {"Lesson 4 - The Commandments (Last Six Commandments)",
     {"LIVE THE LAW OF CHASTITY", "OBEY THE WORD OF WISDOM", "KEEP THE LAW OF TITHING", "OBSERVE THE LAW OF THE FAST",
      "HOW TO DONATE TITHES AND OFFERINGS", "OBEY AND HONOR THE LAW", nullptr, nullptr},
     {1, 10, 13, 21, 36, 37, 0, 0}},
    {"Lesson 5 - Law and Ordinances",
     {"PRIESTHOOD AND AUXILIARIES", "MISSIONARY WORK", "ETERNAL MARRIAGE", "TEMPLES AND FAMILY HISTORY", "SERVICE",
      "TEACHING AND LEARNING IN THE CHURCH", "ENDURE TO THE END", nullptr},
     {1, 10, 19, 35, 45, 57, 59, 0}},
}};

// Section numbers are not lesson numbers: Lesson 4 fills sections 4 and 5, so Lesson 5 is section
// 6.
const LessonSection* sectionAt(int section)
{
    if (section < 1 || section > Lessons::kSections)
        return nullptr;
    return &kLessons[std::size_t(section - 1)];
}

} // namespace

QString LessonTitle(int section)
{
    const LessonSection* s = sectionAt(section);
    return s ? QString::fromLatin1(s->title) : QString();
}

QString PrincipleTitle(int section, int principle)
{
    const LessonSection* s = sectionAt(section);
    if (!s || principle < 0 || principle >= Lessons::kPrincipleSlots)
        return QString();
    const char* title = s->principles[std::size_t(principle)];
    // An unused slot holds nullptr and gives an empty string. Titles are read as Latin-1, so UTF-8
    // text beyond ASCII would come out garbled.
    return title ? QString::fromLatin1(title) : QString();
}

int PrincipleCount(int section)
{
    const LessonSection* s = sectionAt(section);
    if (!s)
        return 0;
    int count = 0;
    while (count < Lessons::kPrincipleSlots && s->firstRecords[std::size_t(count)] > 0)
        ++count;
    return count;
}

int PrincipleFirstRecord(int section, int principle)
{
    const LessonSection* s = sectionAt(section);
    if (!s || principle < 0 || principle >= PrincipleCount(section))
        return 0;
    return s->firstRecords[std::size_t(principle)];
}

// Takes the last principle starting at or before the record. In section 1, record 9 gives
// principle 3, which starts at 8 while the next starts at 10. Records past the end of the lesson
// still give the last principle.
int PrincipleOfRecord(int section, int record)
{
    const int count = PrincipleCount(section);
    if (count == 0 || record < 1)
        return 0;
    int principle = 0;
    for (int k = 1; k < count; ++k) {
        if (PrincipleFirstRecord(section, k) <= record)
            principle = k;
    }
    return principle;
}

int PrincipleJump(int section, int principle)
{
    const int count = PrincipleCount(section);
    if (count == 0 || principle < 0)
        return 0;
    // One less than the first record; a principle past the end falls back to the last. In section
    // 3, principle 7 becomes 5, whose first record 14 gives 13.
    return PrincipleFirstRecord(section, principle < count ? principle : count - 1) - 1;
}

} // namespace vz
