#include "thoughts.h"

#include "platform/services.h"
#include "shell/textfiles.h"

#include <algorithm>
#include <cmath>

namespace vz {

QString thoughtFileName(ThoughtKindOf kind)
{
    return kind == ThoughtKindOf::Humorous ? QStringLiteral("Thought2.Fil") : QStringLiteral("Thought1.Fil");
}

namespace {

QString withBreaks(QString text)
{
    text.replace(QLatin1Char('*'), QLatin1Char('\r'));
    return text;
}

// Blanks, tabs and line breaks only: nothing that shows.
bool blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
}

} // namespace

ThoughtList readThoughts(DelimitedTextFile& file, ThoughtKindOf kind)
{
    ThoughtList list;
    const bool humorous = kind == ThoughtKindOf::Humorous;
    const std::size_t capacity = humorous ? kHumorousCapacity : kGeneralCapacity;
    while (!file.atEnd() && list.records.size() < capacity) {
        ThoughtRecord record;
        file.readText(record.text);
        if (humorous)
            file.readText(record.rest);
        // A thought the end of the file cuts inside its quotes would show as if whole.
        if (file.lastFieldCut())
            break;
        record.text = withBreaks(record.text);
        record.rest = withBreaks(record.rest);
        // A record with no thought to show (a blank line, "*" alone) takes no slot: Next
        // would show an empty display area for it.
        if (blank(record.text))
            continue;
        list.records.push_back(std::move(record));
    }
    return list;
}

ThoughtList loadThoughtFile(ThoughtKindOf kind)
{
    DelimitedTextFile file;
    if (!file.open(thoughtFileName(kind)))
        return {};
    return readThoughts(file, kind);
}

// ---------------------------------------------------------------- order and search

void ThoughtDeck::reset(std::vector<ThoughtRecord> records)
{
    m_records = std::move(records);
    m_shown.assign(m_records.size(), 0);
    CurrentThought = 0;
    ShownCount = 0;
    SearchStart = 1;
    LastSearchText.clear();
    NotFoundMessage.clear();
}

const ThoughtRecord& ThoughtDeck::record(int slot) const
{
    static const ThoughtRecord none;
    if (slot < 1 || slot > ThoughtCount())
        return none;
    return m_records[std::size_t(slot - 1)];
}

bool ThoughtDeck::shown(int slot) const
{
    return slot >= 1 && slot <= ThoughtCount() && m_shown[std::size_t(slot - 1)] != 0;
}

void ThoughtDeck::restart()
{
    std::fill(m_shown.begin(), m_shown.end(), 0);
    ShownCount = 0;
}

void ThoughtDeck::mark(int slot)
{
    if (slot < 1 || slot > ThoughtCount() || shown(slot))
        return;
    m_shown[std::size_t(slot - 1)] = 1;
    ++ShownCount;
}

int ThoughtDeck::draw(RandomSource& random)
{
    const int n = ThoughtCount();
    if (n == 0 || cycleEnded())
        return 0;
    int slot = drawFrom(random, n);
    // Redraw while the slot was shown; a source stuck on shown slots would never end, so
    // after many misses the next free slot after the last draw is taken.
    for (int tries = 0; shown(slot); ++tries) {
        if (tries < 100 * n) {
            slot = drawFrom(random, n);
            continue;
        }
        while (shown(slot))
            slot = slot % n + 1;
    }
    mark(slot);
    CurrentThought = slot;
    return slot;
}

int ThoughtDeck::search(const QString& text)
{
    if (text != LastSearchText)
        SearchStart = 1;
    LastSearchText = text;
    NotFoundMessage = SearchStart > 1 ? QStringLiteral("No Additional Matches were Found!")
                                      : QStringLiteral("No Matches were Found!");
    const QString wanted = text.toUpper();
    for (int slot = std::max(1, SearchStart); slot <= ThoughtCount(); ++slot) {
        if (record(slot).text.toUpper().contains(wanted)) {
            CurrentThought = slot;
            SearchStart = slot + 1;
            mark(slot);
            return slot;
        }
    }
    SearchStart = 1;
    return 0;
}

// ---------------------------------------------------------------- display font

QString fontTestLine()
{
    return QString(27, QLatin1Char('N'));
}

FontReduction reduceDisplayFont(double size, const std::function<FontMeasure(double)>& measure, double areaWidth,
                                double areaHeight)
{
    FontMeasure m = measure(size);
    if (m.width <= areaWidth && m.height <= areaHeight)
        return {FontReduction::Outcome::Fits, size};
    double last = 0;
    while (true) {
        if (m.width <= areaWidth - 100 && m.height <= areaHeight)
            return {FontReduction::Outcome::Reduced, size};
        size -= 0.5;
        m = measure(size);
        // A font that does not take the smaller size (or no size is left) cannot shrink.
        if (m.reportedSize == last || size <= 0)
            return {FontReduction::Outcome::NotScalable, 14};
        last = m.reportedSize;
    }
}

// ---------------------------------------------------------------- printing

PageModel buildThoughtPage(const QString& text, const PrintFont& font, WinColor color, const PageSetup& setup,
                           bool guideLines)
{
    PageBuilder page(setup);
    page.setFont(font);
    page.setColor(color);
    page.setGuideLines(guideLines);
    page.setX(0);
    const int height = page.paragraphHeight(text);
    page.setY((setup.height + setup.marginTop - setup.marginBottom) / 2 - height / 2);
    QString body = text;
    if (body.endsWith(QLatin1Char('\r')))
        body.chop(1);
    const int centre = (setup.width + setup.marginLeft - setup.marginRight) / 2;
    for (const QString& line : body.split(QLatin1Char('\r'))) {
        page.setX(std::max(setup.marginLeft, centre - textWidth(font, line) / 2));
        page.paragraph(line);
    }
    return page.page();
}

int autoSizePrintFont(const PrintFont& font, int pageWidth)
{
    const QString test(42, QLatin1Char('n'));
    PrintFont f = font;
    f.size = std::max(1.0, f.size);
    const auto width = [&f, &test] { return textWidth(f, test); };
    // Each loop ends when a step changes nothing, as with a font that does not scale.
    while (pageWidth > width() && f.size < 1000) {
        const int before = width();
        f.size += 1;
        if (width() == before)
            break;
    }
    while (pageWidth < width() && f.size > 1) {
        const int before = width();
        f.size -= 1;
        if (width() == before)
            break;
    }
    return int(std::floor(f.size));
}

// ---------------------------------------------------------------- stored forms

QString encodeFontSize(double points)
{
    return QString::number(points, 'g', 6);
}

bool decodeFontSize(const QString& text, double& points)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= 1 && value <= 1638))
        return false;
    points = value;
    return true;
}

bool decodeBoolean(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    return false;
}

} // namespace vz
