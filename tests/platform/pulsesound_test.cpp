#include "platform/pulsesound.h"

#include "support/environmentscope.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/watchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(PulseSound, ShippedSoundsAreShortMonoWavWhateverTheirExtension)
{
    const QDir data(ProgramFolderFixture::dataPath(QString()));
    struct Set {
        QString pattern;
        int count;
        int maxMs;
    };
    const Set sets[] = {
        {QStringLiteral("^Start[1-8]\\.wa1$"), 8, 3000},
        {QStringLiteral("^GEnd([1-9]|1[01])\\.wa1$"), 11, 3000},
        {QStringLiteral("^([1-9]|1[0-9]|2[01])\\.wa2$"), 21, 1500},
        {QStringLiteral("^([1-9]|1[0-9]|2[0-7])\\.wa4$"), 27, 1500},
        {QStringLiteral("^Default\\.snd$"), 1, 1500},
        {QStringLiteral("\\.wav$"), -1, 3000},
        {QStringLiteral("\\.waw$"), -1, 3000},
    };
    const QStringList files = data.entryList(QDir::Files);
    for (const Set& set : sets) {
        const QStringList names = files.filter(QRegularExpression(set.pattern));
        SCOPED_TRACE(set.pattern.toStdString());
        if (set.count >= 0)
            EXPECT_EQ(names.size(), set.count);
        else
            EXPECT_GE(names.size(), 3);
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_LE(name.size(), 18);
            const DecodedSound sound = decodeSoundFile(data.filePath(name));
            ASSERT_EQ(sound.status, DecodedSound::Status::Ok);
            EXPECT_EQ(sound.pcm.channels, 1);
            EXPECT_EQ(sound.pcm.rate, 22050);
            EXPECT_GT(sound.pcm.durationMs(), 100);
            EXPECT_LE(sound.pcm.durationMs(), set.maxMs);
        }
    }
}

TEST(PulseSound, DamagedFilesDecodeAsUnreadableOrAsFarAsTheyGo)
{
    ProgramFolderFixture folder;
    ASSERT_TRUE(folder.copyFromData(QStringLiteral("1.wa4"), QStringLiteral("whole.wav")));
    const QByteArray whole = folder.readBytes(QStringLiteral("whole.wav"));
    ASSERT_GT(whole.size(), 1000);
    folder.writeBytes(QStringLiteral("cut.wav"), whole.left(whole.size() / 2));
    folder.writeBytes(QStringLiteral("empty.wav"), {});
    folder.writeBytes(QStringLiteral("text.wav"), "not a sound at all\r\n");
    folder.writeBytes(QStringLiteral("header.wav"), whole.left(20));
    QStringList names = {"missing.wav", "empty.wav", "text.wav", "header.wav"};
    for (NonFile kind : kEveryNonFile) {
        names << QStringLiteral("%1.wav").arg(QLatin1String(nonFileName(kind)));
        ASSERT_TRUE(makeNonFile(folder.filePath(names.last()), kind));
    }

    using S = DecodedSound::Status;
    {
        // Opening a pipe with no writer by its name waits for ever.
        const Watchdog watchdog(QStringLiteral("decoding damaged sounds"), std::chrono::seconds(10));
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(decodeSoundFile(folder.filePath(name)).status, S::Unreadable);
        }
    }
    const DecodedSound full = decodeSoundFile(folder.filePath(QStringLiteral("whole.wav")));
    const DecodedSound cut = decodeSoundFile(folder.filePath(QStringLiteral("cut.wav")));
    ASSERT_EQ(cut.status, S::Ok);
    EXPECT_GT(cut.pcm.frames(), 0);
    EXPECT_LT(cut.pcm.frames(), full.pcm.frames());
}

TEST(PulseSound, WithoutASoundServerEveryCallReturnsAtOnce)
{
    const EnvironmentScope noServer("PULSE_SERVER", "unix:/nonexistent-vz-folder/native");
    ProgramFolderFixture folder;
    folder.copyFromData(QStringLiteral("Default.snd"));
    folder.writeBytes(QStringLiteral("text.wav"), "not a sound");

    QElapsedTimer timer;
    timer.start();
    {
        PulseSound sound;
        EXPECT_TRUE(sound.playFile(QStringLiteral("1.wa4")));
        EXPECT_TRUE(sound.playFile(QStringLiteral("text.wav")));
        EXPECT_TRUE(sound.playFile(QString()));
        sound.beep();
    }
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace
} // namespace vz
