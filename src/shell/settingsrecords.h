#pragma once
// Where each setting lives: its file, the file's record length and the record number.
// Record numbers not named here are not used.

#include "shell/recordfile.h"

namespace vz {

namespace SettingsFile {
inline constexpr const char* GColor1 = "GColor1.Fil";
inline constexpr const char* GColor2 = "GColor2.Fil";
inline constexpr const char* GColor3 = "GColor3.Fil";
inline constexpr const char* GHINV1 = "GHINV1.Fil";
inline constexpr const char* SWR2 = "SWR2.fil";
inline constexpr const char* FNames = "FNames.Fil";

inline constexpr int GColorLength = 20;
inline constexpr int GHINV1Length = 10;
inline constexpr int SWR2Length = 20;
inline constexpr int FNamesLength = 128;
} // namespace SettingsFile

namespace SettingsRecord {

namespace detail {
constexpr RecordRef gcolor1(int n) { return {SettingsFile::GColor1, SettingsFile::GColorLength, n}; }
constexpr RecordRef gcolor2(int n) { return {SettingsFile::GColor2, SettingsFile::GColorLength, n}; }
constexpr RecordRef gcolor3(int n) { return {SettingsFile::GColor3, SettingsFile::GColorLength, n}; }
constexpr RecordRef ghinv1(int n) { return {SettingsFile::GHINV1, SettingsFile::GHINV1Length, n}; }
constexpr RecordRef swr2(int n) { return {SettingsFile::SWR2, SettingsFile::SWR2Length, n}; }
} // namespace detail

// "GColor1.Fil": texts, colours as stored colours.
inline constexpr RecordRef SavedPanelColorForm6 = detail::gcolor1(36);
inline constexpr RecordRef SavedPanelColorForm3 = detail::gcolor1(38);
inline constexpr RecordRef ActivityPanelColor = detail::gcolor1(47);
inline constexpr RecordRef Form64LowerPanelColor = detail::gcolor1(48);
inline constexpr RecordRef SavedPanelColorTicTacFrm = detail::gcolor1(51);
inline constexpr RecordRef TopToolbarSetting = detail::gcolor1(55);
inline constexpr RecordRef Form64UpperPanelColor = detail::gcolor1(57);
inline constexpr RecordRef SavedPanelColorForm5Presidents = detail::gcolor1(61);
inline constexpr RecordRef SavedPanelColorForm5BookOfMormon = detail::gcolor1(62);
inline constexpr RecordRef SavedPanelColorForm5NewTestament = detail::gcolor1(63);
inline constexpr RecordRef SavedPanelColorForm8aActivity = detail::gcolor1(64);
inline constexpr RecordRef SavedPanelColorForm8aReview = detail::gcolor1(65);
inline constexpr RecordRef Form7MapColor = detail::gcolor1(66);
inline constexpr RecordRef SavedPanelColorForm9aStandardWorks = detail::gcolor1(67);
inline constexpr RecordRef SavedPanelColorForm9aBookOfMormon = detail::gcolor1(68);
inline constexpr RecordRef SavedPanelColorForm9aNewTestament = detail::gcolor1(69);
inline constexpr RecordRef SavedPanelColorForm9aOldTestament = detail::gcolor1(70);
inline constexpr RecordRef SavedPanelColorForm9aDoctrineAndCovenants = detail::gcolor1(71);
inline constexpr RecordRef SavedPanelColorForm9aLessonActivity = detail::gcolor1(72);
inline constexpr RecordRef SavedPanelColorForm9aLessonReview = detail::gcolor1(73);

// The ordering activity's record for its ActivityVariant 1 to 3 (presidents, books of the
// Book of Mormon, books of the New Testament); record 0 (no access) for any other variant.
constexpr RecordRef SavedPanelColorForm5(int activityVariant)
{
    return detail::gcolor1(activityVariant >= 1 && activityVariant <= 3 ? 60 + activityVariant : 0);
}

// "GColor2.Fil": texts.
inline constexpr RecordRef ThoughtsDisplayColor = detail::gcolor2(1);
inline constexpr RecordRef ThoughtsTextColor = detail::gcolor2(2);
inline constexpr RecordRef ThoughtsFontName = detail::gcolor2(3);
inline constexpr RecordRef ThoughtsFontSize = detail::gcolor2(4);
inline constexpr RecordRef ThoughtsHumorousUpperPanelColor = detail::gcolor2(7);
inline constexpr RecordRef ThoughtsHumorousLowerPanelColor = detail::gcolor2(8);
inline constexpr RecordRef SavedPanelColorHangman = detail::gcolor2(12);
inline constexpr RecordRef SavedPanelColorForm9 = detail::gcolor2(19);
inline constexpr RecordRef ThoughtsBold = detail::gcolor2(31);
inline constexpr RecordRef ThoughtsItalic = detail::gcolor2(32);

// "GColor3.Fil": texts.
inline constexpr RecordRef ThoughtsPreviewGuideLines = detail::gcolor3(10);
inline constexpr RecordRef DisplayModeRecord = detail::gcolor3(35);
inline constexpr RecordRef SavedPanelColorDateF = detail::gcolor3(91);

// "GHINV1.Fil": record 3 a tagged value, record 10 a 16-bit integer.
inline constexpr RecordRef BackgroundColorRecord = detail::ghinv1(3);
inline constexpr RecordRef SideToolbarsSetting = detail::ghinv1(10);

// "SWR2.fil": texts.
inline constexpr RecordRef CorrectSound = detail::swr2(3);
inline constexpr RecordRef IncorrectSound = detail::swr2(4);
inline constexpr RecordRef WelcomeSounds = detail::swr2(6);

// "FNames.Fil": family names 1 to 18 in records 1 to 18.
inline constexpr int FamilyNameCount = 18;
constexpr RecordRef FamilyName(int index)
{
    return {SettingsFile::FNames, SettingsFile::FNamesLength, index >= 1 && index <= FamilyNameCount ? index : 0};
}

} // namespace SettingsRecord

} // namespace vz
