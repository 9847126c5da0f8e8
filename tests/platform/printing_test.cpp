#include "platform/printing.h"
#include "support/doubles.h"
#include "support/printingdoubles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz {
namespace {

const PrintFont kSerif{QStringLiteral("Times New Roman"), 24};

TEST(Printing, WrapsAtCarriageReturnsThenAtWordsInsideTheSpace)
{
    const int wide = 100000;
    EXPECT_EQ(wrapParagraph(kSerif, QStringLiteral("one\rtwo\r"), wide), QStringList({"one", "two"}));
    EXPECT_EQ(wrapParagraph(kSerif, QStringLiteral("\rone\r\rtwo"), wide), QStringList({"", "one", "", "two"}));
    EXPECT_EQ(wrapParagraph(kSerif, QString(), wide), QStringList({""}));

    const QString longLine = QStringLiteral("a line of several words that cannot fit");
    const int space = textWidth(kSerif, longLine) / 2;
    const QStringList lines = wrapParagraph(kSerif, longLine, space);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), longLine); // nothing lost or cut
    for (const QString& line : lines)
        EXPECT_LE(textWidth(kSerif, line), space) << line.toStdString();

    const QStringList pieces = wrapParagraph(kSerif, QStringLiteral("Mmmmmmmmmmmm"), textWidth(kSerif, "Mmm"));
    EXPECT_EQ(pieces.join(QString()), QStringLiteral("Mmmmmmmmmmmm"));
    EXPECT_GE(pieces.size(), 4);
}

TEST(Printing, BuilderKeepsPositionFontAndColourOfEachRun)
{
    PageBuilder page(PageSetup{});
    page.setFont(kSerif);
    page.setColor(255);
    page.setX(3000);
    page.paragraph(QStringLiteral("first\rsecond"));
    page.text(QStringLiteral("third"));
    const auto& runs = page.page().runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (TextRun{QStringLiteral("first"), kSerif, 255, 3000, 1440}));
    EXPECT_EQ(runs[1].y, 1440 + lineHeight(kSerif));
    EXPECT_EQ(runs[1].x, 3000);
    EXPECT_EQ(runs[2].x, 1440); // back at the left margin after a paragraph
    EXPECT_EQ(runs[2].y, 1440 + 2 * lineHeight(kSerif));
    EXPECT_EQ(page.paragraphHeight(QStringLiteral("a\rb\r")), 2 * lineHeight(kSerif));
}

TEST(Printing, PictureShowsTheTextInItsColour)
{
    PageBuilder page(PageSetup{});
    page.setFont(kSerif);
    page.setColor(rgb(255, 0, 0));
    page.paragraph(QStringLiteral("Red words"));
    const QImage picture = pagePicture(page.page(), 96);
    EXPECT_EQ(picture.size(), QSize(816, 1056));
    int red = 0;
    for (int y = 96; y < 150; ++y)
        for (int x = 96; x < 400; ++x)
            red += qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 80;
    EXPECT_GT(red, 50);
}

TEST(Printing, DoublesRecordPagesAndFontsAndScriptedSetUp)
{
    TestServices ts;
    TestPrinting tp(ts.log);
    PrinterService& printer = *printingServices().printer;
    EXPECT_EQ(printer.matchFont(QStringLiteral("Arial")), QStringLiteral("Arial"));
    EXPECT_EQ(printer.matchFont(QStringLiteral("No Such Face")), QString());
    tp.printer.setupAnswers = {PageOrientation::Landscape, std::nullopt};
    EXPECT_TRUE(printer.runPageSetup(nullptr));
    EXPECT_EQ(printer.pageSetup().orientation, PageOrientation::Landscape);
    EXPECT_EQ(printer.pageSetup().width, 15840);
    EXPECT_FALSE(printer.runPageSetup(nullptr));
    tp.clipboard.works = false;
    EXPECT_FALSE(printingServices().clipboard->setText(QStringLiteral("x")));
    EXPECT_EQ(ts.log.dump(), QStringLiteral("page setup ok\npage setup cancel\nclipboard refused"));
}

TEST(Printing, RealServiceMatchesAliasesAndPrintsToPdf)
{
    QtPrinterService real(QString{});
    EXPECT_EQ(real.matchFont(QStringLiteral("Times New Roman")), QStringLiteral("Times New Roman"));
    EXPECT_EQ(real.matchFont(QStringLiteral("Qqq Unknown Face")), QString());

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QtPrinterService toPdf(pdf);
    PageBuilder page(toPdf.pageSetup());
    page.setFont(kSerif);
    page.paragraph(QStringLiteral("Kindness is never wasted"));
    ASSERT_EQ(toPdf.print(page.page(), nullptr), PrintResult::Printed);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Kindness is never wasted")));
}

} // namespace
} // namespace vz
