#pragma once
// The lesson scriptures: the six lesson sections of the lesson file, their headings, the
// principles of each lesson, which records belong to which principle, and where the
// review resumes when the user jumps to a principle.

#include <QString>

namespace vz {

namespace Lessons {
inline constexpr int kSections = 6;
// Principle slots 0 to 7 of every section; a section uses the first few.
inline constexpr int kPrincipleSlots = 8;
} // namespace Lessons

// The heading of lesson section 1 to 6 ("Lesson 1 - The Restoration"); empty outside.
QString LessonTitle(int section);

// The title of principle 0 to 7 of section 1 to 6; empty when the section has no such
// principle.
QString PrincipleTitle(int section, int principle);

// How many principles section 1 to 6 has (0 outside).
int PrincipleCount(int section);

// The first record (from 1) of principle 0 to PrincipleCount - 1 of the section; 0 for
// a principle the section does not have.
int PrincipleFirstRecord(int section, int principle);

// The principle record 1 onwards of the section belongs to: the last principle whose
// first record is at or before it (the last principle takes every higher record).
// 0 for a record below 1 or a section outside 1 to 6.
int PrincipleOfRecord(int section, int record);

// Where the review stands after a jump to the principle: one before its first record,
// so that the next step shows that record. A principle beyond the section's last takes
// the last principle's position.
int PrincipleJump(int section, int principle);

} // namespace vz
