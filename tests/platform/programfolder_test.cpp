#include "platform/programfolder.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(ProgramFolder, ResolvesBareNamesWithoutRegardToCase)
{
    ProgramFolderFixture folder;
    for (const char* name : {"Quiz.TXT", "same.txt", "SAME.txt"})
        ASSERT_TRUE(folder.writeBytes(QString::fromLatin1(name), "x"));
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("pics/a.bmp"), "x"));

    const std::pair<const char*, const char*> cases[] = {
        {"quiz.txt", "Quiz.TXT"},   {"QUIZ.TXT", "Quiz.TXT"}, {"same.txt", "same.txt"},
        {"SAME.txt", "SAME.txt"},   {"missing.txt", "missing.txt"},
    };
    for (const auto& [asked, found] : cases) {
        EXPECT_EQ(ProgramFolder::resolve(QString::fromLatin1(asked)),
                  folder.filePath(QString::fromLatin1(found)))
            << asked;
    }
    EXPECT_TRUE(ProgramFolder::exists(QStringLiteral("quiz.TXT")));
    EXPECT_FALSE(ProgramFolder::exists(QStringLiteral("missing.txt")));
    EXPECT_FALSE(ProgramFolder::exists(QStringLiteral("pics")));
    EXPECT_FALSE(ProgramFolder::exists(QString()));
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    const QByteArray back = toCp1252(text);
    ASSERT_EQ(back.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(back.at(b)), b) << "byte " << b;

    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x93), QChar(0x201C));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9));
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1252(QStringLiteral("a\u20AC\u6F22\u00E4\u2014")), QByteArray("a\x80?\xE4\x97"));
}

} // namespace
} // namespace vz
