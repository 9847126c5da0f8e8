// Reading and writing settings records as the start-up and the colour commands do.
#include "benchfolder.h"
#include "shell/settingsrecords.h"
#include "shell/storedcolor.h"

#include <benchmark/benchmark.h>

namespace vz {
namespace {

void prepareSettings()
{
    bench::enterScratchFolder();
    WriteTextRecord(SettingsRecord::DisplayModeRecord, QStringLiteral("Yes"));
    WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 88);
    WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, TaggedValue::fromInteger(32768));
    WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF"));
    WriteTextRecord(SettingsRecord::ActivityPanelColor, EncodeStoredColor(kButtonFace, false));
    RecordFile sounds(QString::fromLatin1(SettingsFile::SWR2), SettingsFile::SWR2Length);
    sounds.writeText(SettingsRecord::CorrectSound.number, QStringLiteral("10"));
    sounds.writeText(SettingsRecord::IncorrectSound.number, QStringLiteral("Ding18Characters.w"));
    sounds.writeText(SettingsRecord::WelcomeSounds.number, QStringLiteral("Yes"));
}

// Everything the main window reads from the settings files while it starts.
void BM_StartUpSettingsReads(benchmark::State& state)
{
    prepareSettings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DisplayModeFromRecord(ReadTextRecord(SettingsRecord::DisplayModeRecord)));
        benchmark::DoNotOptimize(ReadIntegerRecord(SettingsRecord::SideToolbarsSetting));
        {
            RecordFile sounds(QString::fromLatin1(SettingsFile::SWR2), SettingsFile::SWR2Length);
            benchmark::DoNotOptimize(sounds.readText(SettingsRecord::CorrectSound.number));
            benchmark::DoNotOptimize(sounds.readText(SettingsRecord::IncorrectSound.number));
            benchmark::DoNotOptimize(sounds.readText(SettingsRecord::WelcomeSounds.number));
        }
        benchmark::DoNotOptimize(BackgroundColorFromRecord(ReadTaggedRecord(SettingsRecord::BackgroundColorRecord)));
        benchmark::DoNotOptimize(TopToolbarStateFromRecord(ReadTextRecord(SettingsRecord::TopToolbarSetting)));
        benchmark::DoNotOptimize(
            DecodeStoredColor(ReadTextRecord(SettingsRecord::ActivityPanelColor), kButtonFace, kButtonFace));
    }
}
BENCHMARK(BM_StartUpSettingsReads);

void BM_WriteStoredColor(benchmark::State& state)
{
    prepareSettings();
    WinColor color = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteTextRecord(SettingsRecord::ActivityPanelColor, EncodeStoredColor(color, false)));
        color = (color + 0x010101) & 0xFFFFFF;
    }
}
BENCHMARK(BM_WriteStoredColor);

void BM_WriteBackgroundColor(benchmark::State& state)
{
    prepareSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, TaggedValue::fromText(QStringLiteral("Def"))));
}
BENCHMARK(BM_WriteBackgroundColor);

} // namespace
} // namespace vz
