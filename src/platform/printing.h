#pragma once
// Printing: a page kept as a model in twips (runs of text with their font, colour and
// place), drawn by one painter onto the preview, onto a printer or PDF file and into a
// picture for the clipboard, so all three show the same page. Windows build pages with
// PageBuilder and hand them to the installed PrinterService; the test double records
// the pages instead of printing them.

#include "clipboard.h"
#include "colors.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPainter;
class QRectF;

namespace vz {

struct PrintFont {
    QString name;          // as asked for; the face standing in for it is the painter's business
    double size = 12.0;    // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const PrintFont&) const = default;
};

enum class PageOrientation { Portrait = 0, Landscape = 1 };

// Paper as oriented, and the margins, all in twips.
struct PageSetup {
    int width = 12240;     // US Letter until a printer says otherwise
    int height = 15840;
    int marginLeft = 1440;
    int marginTop = 1440;
    int marginRight = 1440;
    int marginBottom = 1440;
    PageOrientation orientation = PageOrientation::Portrait;

    int printableWidth() const { return width - marginLeft - marginRight; }
    bool operator==(const PageSetup&) const = default;
};

// One line of text; (x, y) is the top-left corner of its line box from the page's corner.
struct TextRun {
    QString text;
    PrintFont font;
    WinColor color = 0;
    int x = 0;
    int y = 0;

    bool operator==(const TextRun&) const = default;
};

struct PageModel {
    PageSetup setup;
    bool guideLines = false; // the margins drawn as dotted lines, on the preview only
    std::vector<TextRun> runs;

    bool operator==(const PageModel&) const = default;
};

// The font as drawn in page units (its pixel size is in twips). The name goes through the
// classic-face table, so "Times New Roman" draws as its metric twin.
QFont pageFont(const PrintFont& font);

// Measures in twips, from the font's own metrics: the same on every device.
int textWidth(const PrintFont& font, const QString& line);
int lineHeight(const PrintFont& font);

// The lines a paragraph takes between two edges maxWidth apart: broken at each CR (a CR
// at the very end adds no line), and a line too wide broken at word boundaries (a single
// word wider than the space is broken between characters). An empty paragraph is one
// empty line.
QStringList wrapParagraph(const PrintFont& font, const QString& text, int maxWidth);

// Builds a page as a print kit does: a current position, font and colour; paragraphs
// start at the current position and wrap inside the margins.
class PageBuilder {
public:
    explicit PageBuilder(const PageSetup& setup);

    void setFont(const PrintFont& font) { m_font = font; }
    const PrintFont& font() const { return m_font; }
    void setColor(WinColor color) { m_color = color; }
    void setGuideLines(bool on) { m_page.guideLines = on; }
    void setX(int twips) { m_x = twips; }
    void setY(int twips) { m_y = twips; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    const PageSetup& setup() const { return m_page.setup; }

    // Height of text laid out as paragraphs from the current x to the right margin.
    int paragraphHeight(const QString& text) const;
    // Outputs text from the current position; the position ends at the left margin
    // (current x when that is further right) of the line below.
    void paragraph(const QString& text);
    // Outputs text at the current position and moves x past it, staying on the line.
    void text(const QString& line);
    // Moves to the start of the next line in the current font.
    void lineEnd();

    const PageModel& page() const { return m_page; }

private:
    PageModel m_page;
    PrintFont m_font;
    WinColor m_color = 0;
    int m_x = 0;
    int m_y = 0;
};

enum class PaintTarget { Preview, Output };

// The one painter: draws the page into target (device units) with the page's corners on
// target's corners. Guide lines show only on the preview.
void paintPage(QPainter& painter, const PageModel& page, const QRectF& target, PaintTarget kind);

// A picture of the whole page, white paper, at the given resolution.
QImage pagePicture(const PageModel& page, int dotsPerInch = 96);

// The preview: the page on a coloured surround, scaled to fit the widget.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    void setPage(const PageModel& page);
    const PageModel& page() const { return m_page; }
    void setSurroundColor(WinColor color);
    WinColor surroundColor() const { return m_surround; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // How far down the page starts: below the given margin, and below any control the
    // window lays over the preview's top edge (buttons on its margin), so that none
    // sits on the page.
    int pageTop(int margin) const;

private:
    PageModel m_page;
    WinColor m_surround = kButtonFace;
};

enum class PrintResult { Printed, Cancelled, Failed };

struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    // Failed on its way into a file: the file's name, which was not written whole.
    QString unwrittenFile;
};

// Tells the user a print that did not happen, in a box titled "Print": "Nothing was
// printed." for a cancel, the failure (and the file it could not write) otherwise.
void reportPrintOutcome(const PrintOutcome& outcome);

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The printer's own paper and orientation, with the 1440-twip default margins. A
    // window's page set-up and its prints never change it: each window keeps its own.
    virtual PageSetup pageSetup() = 0;
    // The page set-up dialog, started from setup. Accepted: setup takes the paper and
    // orientation chosen (its margins stay) and the answer is true.
    virtual bool runPageSetup(QWidget* parent, PageSetup& setup) = 0;
    // The name the printer reports for a font asked for by name: the name itself when the
    // font system can match it (aliases included), the empty text when it cannot.
    virtual QString matchFont(const QString& name) = 0;
    // Prints one page, on its own paper and orientation, on the default printer; where
    // there is none, through the print dialog (installed printers and a PDF file). A PDF
    // file that exists is replaced only when the user says so, and only by a whole one.
    // Cancelled when the user cancelled it.
    virtual PrintOutcome print(const PageModel& page, QWidget* parent) = 0;
};

struct PrintingServices {
    PrinterService* printer = nullptr;
    Clipboard* clipboard = nullptr;
};

// The installed printer and clipboard; main.cpp installs the real ones, tests doubles.
PrintingServices& printingServices();

// Replaces the installed printing services for a scope and puts the old ones back after.
class PrintingScope {
public:
    explicit PrintingScope(const PrintingServices& replacement);
    ~PrintingScope();
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    PrintingServices m_saved;
};

// Qt PrintSupport. With pdfFile set, every print goes to that PDF file without a dialog.
class QtPrinterService : public PrinterService {
public:
    explicit QtPrinterService(QString pdfFile = {});
    ~QtPrinterService() override;

    PageSetup pageSetup() override;
    bool runPageSetup(QWidget* parent, PageSetup& setup) override;
    QString matchFont(const QString& name) override;
    PrintOutcome print(const PageModel& page, QWidget* parent) override;

private:
    struct Impl;
    Impl* m_impl;
};

} // namespace vz
