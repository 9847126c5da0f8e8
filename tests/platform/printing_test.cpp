#include "platform/printing.h"
#include "support/doubles.h"
#include "support/printingdoubles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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
    PageSetup mine = printer.pageSetup();
    EXPECT_TRUE(printer.runPageSetup(nullptr, mine));
    EXPECT_EQ(mine.orientation, PageOrientation::Landscape);
    EXPECT_EQ(mine.width, 15840);
    EXPECT_EQ(printer.pageSetup().orientation, PageOrientation::Portrait); // the caller's alone
    EXPECT_FALSE(printer.runPageSetup(nullptr, mine));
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
    ASSERT_EQ(toPdf.print(page.page(), nullptr).result, PrintResult::Printed);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Kindness is never wasted")));
}

// Each page prints on its own orientation and leaves the printer's own set-up alone; a
// file that exists is replaced only after a Yes.
TEST(Printing, RealServiceKeepsItsOwnSetUpAndAsksBeforeReplacingAFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    TestServices ts;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const auto pageSize = [&pdf] {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(20000);
        const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+) pts"));
        return size.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
    };
    QtPrinterService toPdf(pdf);
    const PageSetup own = toPdf.pageSetup();
    ASSERT_EQ(own.orientation, PageOrientation::Portrait);
    PageSetup turned = own;
    std::swap(turned.width, turned.height);
    turned.orientation = PageOrientation::Landscape;
    PageBuilder landscape(turned);
    landscape.paragraph(QStringLiteral("Wide"));

    ASSERT_EQ(toPdf.print(landscape.page(), nullptr).result, PrintResult::Printed);
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0); // a new file needs no question
    const QString wide = pageSize();
    EXPECT_EQ(toPdf.pageSetup(), own);

    ts.prompter.queueAnswer(MsgAnswer::No);
    PageBuilder portrait(toPdf.pageSetup());
    portrait.paragraph(QStringLiteral("Tall"));
    EXPECT_EQ(toPdf.print(portrait.page(), nullptr).result, PrintResult::Cancelled);
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Question YesNo 'Print to File' "
                                            "'page.pdf already exists.\rDo you want to replace it?' default 2"));
    EXPECT_EQ(pageSize(), wide); // the file is untouched

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(toPdf.print(portrait.page(), nullptr).result, PrintResult::Printed);
    const QString tall = pageSize();
    const auto sides = [](const QString& size) { return size.split(QStringLiteral(" x ")); };
    ASSERT_EQ(sides(wide).size(), 2);
    ASSERT_EQ(sides(tall).size(), 2);
    EXPECT_GT(sides(wide)[0].toDouble(), sides(wide)[1].toDouble()) << wide.toStdString();
    EXPECT_LT(sides(tall)[0].toDouble(), sides(tall)[1].toDouble()) << tall.toStdString();
}

// A disk that takes the PDF only in part, refused by the system's limit on a file's size
// or by writes that fail as on a full disk: the print fails naming the file, and no
// file is left as if printed; one that was there before stays as it was.
TEST(Printing, APdfTheDiskCannotTakeWholeFailsNamingItsFileAndLeavesNoFile)
{
    TestServices ts;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QtPrinterService toPdf(pdf);
    PageBuilder page(toPdf.pageSetup());
    page.setFont(kSerif);
    page.paragraph(QStringLiteral("Kindness is never wasted"));
    const QByteArray earlier("%PDF-1.4 an earlier print");
    const auto content = [&pdf] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    for (const bool existing : {false, true}) {
        for (const bool sizeLimit : {true, false}) {
            SCOPED_TRACE(testing::Message() << "existing " << existing << ", size limit " << sizeLimit);
            QFile::remove(pdf);
            if (existing) {
                QFile file(pdf);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(earlier);
                file.close();
                ts.prompter.queueAnswer(MsgAnswer::Yes);
            }
            PrintOutcome outcome;
            {
                std::optional<FileSizeLimit> limit;
                std::optional<FailingDisk> full;
                if (sizeLimit) {
                    limit.emplace(1000);
                    ASSERT_TRUE(limit->active());
                } else {
                    full.emplace(1);
                }
                outcome = toPdf.print(page.page(), nullptr);
            }
            EXPECT_EQ(outcome.result, PrintResult::Failed);
            EXPECT_EQ(outcome.unwrittenFile, QStringLiteral("page.pdf"));
            EXPECT_EQ(content(), existing ? earlier : QByteArray("<none>"));
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                      existing ? QStringList{QStringLiteral("page.pdf")} : QStringList{});
            ts.log.clear();
            reportPrintOutcome(outcome);
            EXPECT_EQ(ts.log.dump(), QStringLiteral("box Exclamation Ok 'Print' 'The page could not be printed: "
                                                    "page.pdf could not be written.'"));
        }
    }
    // With room again the same print goes down whole.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(toPdf.print(page.page(), nullptr).result, PrintResult::Printed);
    EXPECT_TRUE(content().startsWith("%PDF-"));
    EXPECT_TRUE(content().trimmed().endsWith("%%EOF"));
}

} // namespace
} // namespace vz
