#include "fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace vz {

namespace {

const std::array<std::pair<const char*, const char*>, 7> kFaces{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

// A font on a screen of that resolution: what a readable font is kept under. Naming a
// font in full takes longer than finding it by its face, size and weight.
struct ScreenFont {
    QFont font;
    qreal dpi = 0;
    bool operator==(const ScreenFont& other) const { return dpi == other.dpi && font == other.font; }
};

struct ScreenFontHash {
    std::size_t operator()(const ScreenFont& key) const noexcept
    {
        return qHashMulti(0, key.font.family(), key.font.pointSizeF(), key.font.pixelSize(), int(key.font.weight()),
                          key.dpi);
    }
};

ScreenFont onScreen(const QFont& font)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {font, screen ? screen->logicalDotsPerInchY() : 0.0};
}

// A text laid out in a room: what its measured bounds are kept under.
struct LaidOutText {
    ScreenFont font;
    QRect area;
    int flags = 0;
    QString text;
    bool operator==(const LaidOutText& other) const
    {
        return flags == other.flags && area == other.area && text == other.text && font == other.font;
    }
};

struct LaidOutTextHash {
    std::size_t operator()(const LaidOutText& key) const noexcept
    {
        return qHashMulti(ScreenFontHash()(key.font), key.area.x(), key.area.y(), key.area.width(), key.area.height(),
                          key.flags, key.text);
    }
};

} // namespace

QString legacyFontFamily(const QString& face)
{
    const QString trimmed = face.trimmed();
    for (const auto& [designed, used] : kFaces) {
        if (trimmed.compare(QLatin1String(designed), Qt::CaseInsensitive) == 0)
            return QLatin1String(used);
    }
    return trimmed.isEmpty() ? QStringLiteral("Liberation Sans") : trimmed;
}

QFont legacyFont(const QString& face, double points, bool bold, bool italic)
{
    QFont font(legacyFontFamily(face));
    if (points > 0.0)
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont desktopFont()
{
    return legacyFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont readableFont(const QFont& font)
{
    const ScreenFont key = onScreen(font);
    static std::unordered_map<ScreenFont, QFont, ScreenFontHash> raised;
    if (const auto found = raised.find(key); found != raised.end())
        return found->second;
    QFont f = font;
    const bool pixel = f.pointSizeF() <= 0;
    // QFontMetrics rounds the capitals' height: start from the size whose exact height
    // rounds up to the least one, then step up until the rounded height reaches it.
    const qreal exact = QFontMetricsF(f).capHeight();
    if (QFontMetrics(f).capHeight() < kLeastCapHeight && exact > 0) {
        const qreal ratio = (kLeastCapHeight - 0.5) / exact;
        if (pixel)
            f.setPixelSize(std::max(f.pixelSize() + 1, int(std::floor(f.pixelSize() * ratio))));
        else
            f.setPointSizeF(std::floor(f.pointSizeF() * ratio * 100) / 100);
        for (int step = 0; step < 100 && QFontMetrics(f).capHeight() < kLeastCapHeight; ++step) {
            if (pixel)
                f.setPixelSize(f.pixelSize() + 1);
            else
                f.setPointSizeF(f.pointSizeF() + 0.05);
        }
    }
    if (raised.size() >= 4096)
        raised.clear();
    raised.emplace(key, f);
    return f;
}

QRect textBounds(const QFont& font, const QRect& area, int flags, const QString& text)
{
    // Laying a caption out is slow, and every window opened again lays out the same
    // captions in the same fonts and rooms: what was measured is kept for the run.
    static std::unordered_map<LaidOutText, QRect, LaidOutTextHash> measured;
    LaidOutText key{onScreen(font), area, flags, text};
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    if (measured.size() >= 4096)
        measured.clear();
    const QRect bounds = QFontMetrics(font).boundingRect(area, flags, text);
    measured.emplace(std::move(key), bounds);
    return bounds;
}

QFont fittedFont(const QFont& font, const QString& text, const QRect& area, int flags, const QRect& visible)
{
    QFont f = readableFont(font);
    if (text.trimmed().isEmpty())
        return f;
    for (int step = 0; step < 40; ++step) {
        if (visible.contains(textBounds(f, area, flags, text)))
            break;
        const double size = f.pointSizeF();
        if (size <= 0)
            break;
        QFont smaller = f;
        smaller.setPointSizeF(size * 0.95);
        // The last step goes down to the readable size, and no further.
        smaller = readableFont(smaller);
        if (smaller.pointSizeF() >= size)
            break;
        f = smaller;
    }
    return f;
}

QFont narrowedFont(const QFont& font, const QString& text, qreal room)
{
    const auto fits = [&text, room](const QFont& f) {
        const QFontMetricsF metrics(f);
        const QRectF ink = metrics.tightBoundingRect(text);
        const qreal width = std::max(ink.right(), metrics.horizontalAdvance(text)) - std::min<qreal>(ink.left(), 0);
        return width + 2 * metrics.horizontalAdvance(QLatin1Char(' ')) <= room;
    };
    if (text.isEmpty() || fits(font))
        return font;
    QFont narrow = font;
    for (int stretch = 98; stretch >= kLeastStretch; stretch -= 2) {
        narrow.setStretch(stretch);
        if (fits(narrow))
            break;
    }
    return narrow;
}

QFont FittedFontCache::fitted(const QFont& font, const QString& text, const QRect& area, int flags, const QRect& visible)
{
    if (!m_valid || flags != m_flags || area != m_area || visible != m_visible || text != m_text || font != m_font) {
        m_font = font;
        m_text = text;
        m_area = area;
        m_flags = flags;
        m_visible = visible;
        m_fitted = fittedFont(font, text, area, flags, visible);
        m_valid = true;
    }
    return m_fitted;
}

QFont buttonCaptionFont(const QAbstractButton* button, FittedFontCache* cache)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    // A command button's caption may take a second line where the button is tall enough.
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    QRect visible = button->rect().adjusted(2, 2, -2, -2); // inside the bevel
    if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
        element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                            : QStyle::SE_CheckBoxContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        visible = button->rect();
    }
    const QRect area = button->style()->subElementRect(element, &option, button);
    const QFont oneLine = cache ? cache->fitted(button->font(), button->text(), area, flags, visible)
                                : fittedFont(button->font(), button->text(), area, flags, visible);
    if (element == QStyle::SE_PushButtonContents || visible.contains(textBounds(oneLine, area, flags, button->text())))
        return oneLine;
    // An option's or a check box's caption that one line does not hold even at the
    // readable size wraps (as the indicator style draws it), in the control's own font
    // where the lines fit.
    return fittedFont(button->font(), button->text(), area, flags | Qt::TextWordWrap, visible);
}

void useButtonCaptionFont(const QAbstractButton* button, QPainter& painter, QStyleOptionButton& option,
                          FittedFontCache* cache)
{
    useCaptionFont(painter, option, buttonCaptionFont(button, cache));
}

void useCaptionFont(QPainter& painter, QStyleOptionButton& option, const QFont& caption)
{
    painter.setFont(caption);
    option.fontMetrics = QFontMetrics(caption);
}

} // namespace vz
