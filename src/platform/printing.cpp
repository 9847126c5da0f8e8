#include "printing.h"

#include "diskfiles.h"
#include "fonts.h"
#include "panel3d.h"
#include "services.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPaintEvent>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace vz {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

QStringList breakLongLine(const QFontMetricsF& metrics, const QString& line, double maxWidth)
{
    QStringList lines;
    QString current;
    auto widthOf = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
    const QStringList words = line.split(QLatin1Char(' '));
    for (const QString& word : words) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (widthOf(joined) <= maxWidth || (current.isEmpty() && word.isEmpty())) {
            current = joined;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        current.clear();
        // A word wider than the whole space goes between characters.
        QString piece;
        for (const QChar c : word) {
            if (!piece.isEmpty() && widthOf(piece + c) > maxWidth) {
                lines << piece;
                piece.clear();
            }
            piece += c;
        }
        current = piece;
    }
    lines << current;
    return lines;
}

} // namespace

QFont pageFont(const PrintFont& font)
{
    QFont f(legacyFontFamily(font.name));
    f.setPixelSize(std::max(1, qRound(font.size * kTwipsPerPoint)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    // Unhinted outlines scale evenly, so a page measures the same on screen and paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int textWidth(const PrintFont& font, const QString& line)
{
    return qCeil(QFontMetricsF(pageFont(font)).horizontalAdvance(line));
}

int lineHeight(const PrintFont& font)
{
    return qCeil(QFontMetricsF(pageFont(font)).lineSpacing());
}

QStringList wrapParagraph(const PrintFont& font, const QString& text, int maxWidth)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    body.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (body.endsWith(QLatin1Char('\r')))
        body.chop(1);
    const QFontMetricsF metrics(pageFont(font));
    QStringList lines;
    for (const QString& line : body.split(QLatin1Char('\r'))) {
        if (metrics.horizontalAdvance(line) <= maxWidth)
            lines << line;
        else
            lines << breakLongLine(metrics, line, std::max(1, maxWidth));
    }
    return lines;
}

PageBuilder::PageBuilder(const PageSetup& setup)
{
    m_page.setup = setup;
    m_x = setup.marginLeft;
    m_y = setup.marginTop;
}

int PageBuilder::paragraphHeight(const QString& text) const
{
    const int left = std::max(m_x, m_page.setup.marginLeft);
    const int space = m_page.setup.width - m_page.setup.marginRight - left;
    return static_cast<int>(wrapParagraph(m_font, text, space).size()) * lineHeight(m_font);
}

void PageBuilder::paragraph(const QString& text)
{
    const int left = std::max(m_x, m_page.setup.marginLeft);
    const int space = m_page.setup.width - m_page.setup.marginRight - left;
    const int step = lineHeight(m_font);
    for (const QString& line : wrapParagraph(m_font, text, space)) {
        if (!line.isEmpty())
            m_page.runs.push_back({line, m_font, m_color, left, m_y});
        m_y += step;
    }
    m_x = m_page.setup.marginLeft;
}

void PageBuilder::text(const QString& line)
{
    if (line.isEmpty())
        return;
    m_page.runs.push_back({line, m_font, m_color, m_x, m_y});
    m_x += textWidth(m_font, line);
}

void PageBuilder::lineEnd()
{
    m_x = m_page.setup.marginLeft;
    m_y += lineHeight(m_font);
}

void paintPage(QPainter& painter, const PageModel& page, const QRectF& target, PaintTarget kind)
{
    const PageSetup& s = page.setup;
    if (s.width <= 0 || s.height <= 0 || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // One scale both ways, so text keeps its shape on paper of another proportion.
    const double scale = std::min(target.width() / s.width, target.height() / s.height);
    painter.scale(scale, scale);
    if (kind == PaintTarget::Preview)
        painter.fillRect(QRectF(0, 0, s.width, s.height), Qt::white);
    if (kind == PaintTarget::Preview && page.guideLines) {
        QPen pen(QColor(128, 128, 128));
        pen.setStyle(Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const double right = s.width - s.marginRight;
        const double bottom = s.height - s.marginBottom;
        painter.drawLine(QLineF(s.marginLeft, 0, s.marginLeft, s.height));
        painter.drawLine(QLineF(right, 0, right, s.height));
        painter.drawLine(QLineF(0, s.marginTop, s.width, s.marginTop));
        painter.drawLine(QLineF(0, bottom, s.width, bottom));
    }
    for (const TextRun& run : page.runs) {
        const QFont font = pageFont(run.font);
        painter.setFont(font);
        painter.setPen(toQColor(run.color));
        painter.drawText(QPointF(run.x, run.y + QFontMetricsF(font).ascent()), run.text);
    }
    painter.restore();
}

QImage pagePicture(const PageModel& page, int dotsPerInch)
{
    const double perTwip = dotsPerInch / kTwipsPerInch;
    const QSize size(std::max(1, qRound(page.setup.width * perTwip)), std::max(1, qRound(page.setup.height * perTwip)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    QPainter painter(&image);
    paintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)), PaintTarget::Output);
    return image;
}

PagePreview::PagePreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePreview::setPage(const PageModel& page)
{
    m_page = page;
    update();
}

void PagePreview::setSurroundColor(WinColor color)
{
    m_surround = color;
    update();
}

void PagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_surround));
    const PageSetup& s = m_page.setup;
    if (s.width <= 0 || s.height <= 0)
        return;
    QRectF room = QRectF(rect()).adjusted(10, 10, -14, -14);
    room.setTop(pageTop(10));
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const double scale = std::min(room.width() / s.width, room.height() / s.height);
    const QSizeF size(s.width * scale, s.height * scale);
    const QRectF paper(QPointF(room.center().x() - size.width() / 2, room.top()), size);
    painter.fillRect(paper.translated(4, 4), QColor(64, 64, 64));
    paintPage(painter, m_page, paper, PaintTarget::Preview);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(paper);
}

int PagePreview::pageTop(int margin) const
{
    int top = margin;
    const QWidget* parent = parentWidget();
    if (!parent)
        return top;
    const QObjectList& siblings = parent->children();
    const qsizetype here = siblings.indexOf(this);
    for (qsizetype i = here + 1; i < siblings.size(); ++i) {
        const auto* control = qobject_cast<const QWidget*>(siblings.at(i));
        if (!control || control->isHidden() || control->isWindow())
            continue;
        const QRect over = control->geometry().intersected(geometry());
        if (!over.isEmpty() && over.top() == geometry().top())
            top = std::max(top, over.bottom() + 1 - y() + margin / 2);
    }
    return top;
}

void reportPrintOutcome(const PrintOutcome& outcome)
{
    const QString title = QStringLiteral("Print");
    if (outcome.result == PrintResult::Cancelled) {
        showMessage(MsgIcon::Information, MsgButtons::Ok, title, QStringLiteral("Nothing was printed."));
    } else if (outcome.result == PrintResult::Failed) {
        const QString text = outcome.unwrittenFile.isEmpty()
                                 ? QStringLiteral("The page could not be printed.")
                                 : QStringLiteral("The page could not be printed: %1 could not be written.")
                                       .arg(outcome.unwrittenFile);
        showMessage(MsgIcon::Exclamation, MsgButtons::Ok, title, text);
    }
}

PrintingServices& printingServices()
{
    static PrintingServices installed;
    return installed;
}

PrintingScope::PrintingScope(const PrintingServices& replacement) : m_saved(printingServices())
{
    printingServices() = replacement;
}

PrintingScope::~PrintingScope()
{
    printingServices() = m_saved;
}

namespace {

PageSetup setupOf(const QPageLayout& layout)
{
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    PageSetup setup;
    if (paper.width() > 0 && paper.height() > 0) {
        setup.width = qRound(paper.width() * kTwipsPerPoint);
        setup.height = qRound(paper.height() * kTwipsPerPoint);
    }
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
    return setup;
}

// The printer's layout with the paper and orientation of setup; its margins stay, as
// pages are drawn full-page with their own margins.
QPageLayout layoutOf(const PageSetup& setup, QPageLayout layout)
{
    const bool landscape = setup.orientation == PageOrientation::Landscape;
    const QSizeF portrait = landscape ? QSizeF(setup.height, setup.width) : QSizeF(setup.width, setup.height);
    layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    layout.setPageSize(QPageSize(portrait / kTwipsPerPoint, QPageSize::Point), layout.margins());
    return layout;
}

// Asks before a print replaces an existing file. The print dialog asks on its own for
// a file chosen in it; this covers a file chosen anywhere else.
bool mayReplaceFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    Prompter* prompter = services().prompter;
    if (!prompter)
        return false;
    MessageBoxSpec box;
    box.icon = MsgIcon::Question;
    box.buttons = MsgButtons::YesNo;
    box.defaultButton = 2;
    box.title = QStringLiteral("Print to File");
    box.text = QFileInfo(path).fileName() + QStringLiteral(" already exists.") + kCR
               + QStringLiteral("Do you want to replace it?");
    return prompter->message(box) == MsgAnswer::Yes;
}

// The page as a PDF file at path, on the paper of layout. The file is made in memory
// and put in place whole: the PDF engine's own file writing reports no full disk and
// would leave an empty or cut file that looks printed.
PrintOutcome writePdfFile(const PageModel& page, QPageLayout layout, const QString& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        layout.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer))
            return {PrintResult::Failed, {}};
        paintPage(painter, page, QRectF(0, 0, writer.width(), writer.height()), PaintTarget::Output);
        if (!painter.end())
            return {PrintResult::Failed, {}};
    }
    if (saveWholeFile(path, pdf.data()) != SaveResult::Saved)
        return {PrintResult::Failed, QFileInfo(path).fileName()};
    return {PrintResult::Printed, {}};
}

} // namespace

struct QtPrinterService::Impl {
    QString pdfFile;
    std::unique_ptr<QPrinter> printer;
    QPageLayout defaultLayout; // the printer's own, put back after every set-up and print

    QPrinter& get()
    {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // No printer installed: the same page goes to a PDF file.
            if (!pdfFile.isEmpty() || QPrinterInfo::availablePrinters().isEmpty())
                printer->setOutputFormat(QPrinter::PdfFormat);
            if (!pdfFile.isEmpty())
                printer->setOutputFileName(pdfFile);
            defaultLayout = printer->pageLayout();
        }
        return *printer;
    }
};

QtPrinterService::QtPrinterService(QString pdfFile) : m_impl(new Impl)
{
    m_impl->pdfFile = std::move(pdfFile);
}

QtPrinterService::~QtPrinterService()
{
    delete m_impl;
}

PageSetup QtPrinterService::pageSetup()
{
    m_impl->get();
    return setupOf(m_impl->defaultLayout);
}

bool QtPrinterService::runPageSetup(QWidget* parent, PageSetup& setup)
{
    QPrinter& printer = m_impl->get();
    printer.setPageLayout(layoutOf(setup, m_impl->defaultLayout));
    QPageSetupDialog dialog(&printer, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        const PageSetup chosen = setupOf(printer.pageLayout());
        setup.width = chosen.width;
        setup.height = chosen.height;
        setup.orientation = chosen.orientation;
    }
    printer.setPageLayout(m_impl->defaultLayout);
    return accepted;
}

QString QtPrinterService::matchFont(const QString& name)
{
    const QString family = legacyFontFamily(name);
    if (name.trimmed().isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    const bool found = std::any_of(families.begin(), families.end(), [&family](const QString& f) {
        return f.compare(family, Qt::CaseInsensitive) == 0;
    });
    return found ? name : QString();
}

PrintOutcome QtPrinterService::print(const PageModel& page, QWidget* parent)
{
    QPrinter& printer = m_impl->get();
    printer.setPageLayout(layoutOf(page.setup, m_impl->defaultLayout));
    const auto result = [this, &printer](PrintOutcome r) {
        printer.setPageLayout(m_impl->defaultLayout);
        return r;
    };
    if (m_impl->pdfFile.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (!defaultPrinter.isNull()) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(defaultPrinter.printerName());
        } else {
            QPrintDialog dialog(&printer, parent);
            dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
            if (dialog.exec() != QDialog::Accepted)
                return result({PrintResult::Cancelled, {}});
        }
    } else if (!mayReplaceFile(printer.outputFileName())) {
        return result({PrintResult::Cancelled, {}});
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return result(writePdfFile(page, printer.pageLayout(), printer.outputFileName()));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return result({PrintResult::Failed, {}});
    paintPage(painter, page, printer.paperRect(QPrinter::DevicePixel), PaintTarget::Output);
    return result({painter.end() ? PrintResult::Printed : PrintResult::Failed, {}});
}

} // namespace vz
