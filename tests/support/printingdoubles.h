#pragma once
// Doubles of the printer and the clipboard. They record the page model, so tests check
// runs of text, not pixels:
//
//     TestServices ts;
//     TestPrinting tp(ts.log);
//     ... press Print ...
//     ASSERT_EQ(tp.printer.printed.size(), 1u);
//     EXPECT_EQ(tp.printer.printed[0].runs[0].text, "A thought");
//
// Entries written to the shared EventLog:
//     print <Printed|Cancelled|Failed> <runs>      page setup <ok|cancel>
//     clipboard text '<text>'   clipboard picture <w>x<h>   clipboard clear
//     clipboard refused

#include "doubles.h"
#include "platform/printing.h"

#include <QSet>
#include <deque>
#include <optional>
#include <vector>

namespace vz {

class RecordingPrinter : public PrinterService {
public:
    explicit RecordingPrinter(EventLog& log) : m_log(log) {}

    // What pageSetup() reports: US Letter portrait until changed.
    PageSetup setup;
    // Font names the printer takes, compared without letter case; the reported name is
    // the one asked for.
    QSet<QString> fonts{QStringLiteral("times new roman"), QStringLiteral("arial"),
                        QStringLiteral("courier"), QStringLiteral("courier new"),
                        QStringLiteral("liberation sans"), QStringLiteral("liberation serif")};
    // Each page set-up dialog takes the next entry: an orientation to turn the caller's
    // paper to, or nullopt for Cancel. An empty script accepts without a change.
    std::deque<std::optional<PageOrientation>> setupAnswers;
    PrintResult printResult = PrintResult::Printed;
    QString unwrittenFile; // what a Failed print names as not written whole

    std::vector<PageModel> printed; // every page handed to print(), whatever the result
    std::vector<QString> fontQueries;
    int setupDialogs = 0;

    PageSetup pageSetup() override { return setup; }
    bool runPageSetup(QWidget* parent, PageSetup& setup) override;
    QString matchFont(const QString& name) override;
    PrintOutcome print(const PageModel& page, QWidget* parent) override;

private:
    EventLog& m_log;
};

class RecordingClipboard : public Clipboard {
public:
    explicit RecordingClipboard(EventLog& log) : m_log(log) {}

    bool works = true; // false: every put is refused, as a clipboard held elsewhere does
    QString text;
    QImage image;
    int clears = 0;

    bool setText(const QString& value) override;
    bool setImage(const QImage& value) override;
    void clear() override;

private:
    EventLog& m_log;
};

class TestPrinting {
public:
    explicit TestPrinting(EventLog& log) : printer(log), clipboard(log), m_scope({&printer, &clipboard}) {}
    TestPrinting(const TestPrinting&) = delete;
    TestPrinting& operator=(const TestPrinting&) = delete;

    RecordingPrinter printer;
    RecordingClipboard clipboard;

private:
    PrintingScope m_scope;
};

} // namespace vz
