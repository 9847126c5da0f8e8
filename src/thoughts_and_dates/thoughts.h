#pragma once
// The thoughts reader's rules, without widgets: the thought files, the random order
// without repeat, the search, the display font reduction and the printed page.

#include "platform/colors.h"
#include "platform/printing.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace vz {

class DelimitedTextFile;
class RandomSource;

enum class ThoughtKindOf { General = 0, Humorous = 1 };

inline constexpr int kGeneralCapacity = 215;
inline constexpr int kHumorousCapacity = 100;

// One record of "Thought1.Fil" (text) or "Thought2.Fil" (text and the rest of its story),
// each "*" already turned into a CR.
struct ThoughtRecord {
    QString text;
    QString rest;
};

struct ThoughtList {
    std::vector<ThoughtRecord> records;
    // A file that could not be opened and one that holds no thought (nothing, or only
    // records without text) both fail to load: a reader without thoughts would only go
    // round its restart message.
    bool loaded() const { return !records.empty(); }
};

QString thoughtFileName(ThoughtKindOf kind);
// Reads records to the end of the file or until the kind's capacity is filled, whichever
// comes first. A record whose thought is only blanks, tabs and line breaks is skipped
// and takes no slot; the rest of the story alone makes no thought.
ThoughtList readThoughts(DelimitedTextFile& file, ThoughtKindOf kind);
ThoughtList loadThoughtFile(ThoughtKindOf kind);

// The reader's order and search over slots 1 to count.
class ThoughtDeck {
public:
    void reset(std::vector<ThoughtRecord> records = {});

    int ThoughtCount() const { return int(m_records.size()); }
    int CurrentThought = 0;
    int ShownCount = 0;
    int SearchStart = 1;
    QString LastSearchText;
    QString NotFoundMessage;

    const ThoughtRecord& record(int slot) const; // an empty record outside 1..count
    bool shown(int slot) const;
    // Every thought has been shown since the last restart (always so with none).
    bool cycleEnded() const { return ShownCount >= ThoughtCount(); }
    void restart();
    // Draws an unshown slot, marks it and makes it current; 0 when there are no thoughts.
    // The caller restarts an ended cycle first.
    int draw(RandomSource& random);

    // The search from SearchStart, without regard to letter case. Returns the slot found
    // (marked as shown and made current) or 0; NotFoundMessage says what to show then.
    int search(const QString& text);

private:
    void mark(int slot);
    std::vector<ThoughtRecord> m_records;
    std::vector<std::uint8_t> m_shown;
};

// The display font reduction: size the font to the largest half-point step at which a
// test line fits. measure gives, for a size asked for, the size the font really took
// and the test line's width and height in twips.
struct FontMeasure {
    double reportedSize = 0;
    double width = 0;
    double height = 0;
};
struct FontReduction {
    enum class Outcome { Fits, Reduced, NotScalable };
    Outcome outcome = Outcome::Fits;
    double size = 0;
};
FontReduction reduceDisplayFont(double size, const std::function<FontMeasure(double)>& measure, double areaWidth,
                                double areaHeight);
// 27 capital N: the width of a line of thought text.
QString fontTestLine();

// The printed thought: each line centred on its own width between the margins (a line
// too wide starts at the left margin and wraps inside them), the block centred between
// the top and bottom margins.
PageModel buildThoughtPage(const QString& text, const PrintFont& font, WinColor color, const PageSetup& setup,
                           bool guideLines);

// Auto Size: from the current size in 1-point steps, the largest whole size at which
// 42 letters "n" fit the page width (margins 0).
int autoSizePrintFont(const PrintFont& font, int pageWidth);

// Stored forms of the display settings.
QString encodeFontSize(double points); // "18", "13.5"
bool decodeFontSize(const QString& text, double& points);
bool decodeBoolean(const QString& text, bool& value); // "True" / "False"

} // namespace vz
