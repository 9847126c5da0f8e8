#include "steadypalettestyle.h"

#include "focusframes.h"

#include <QApplication>
#include <QStyleOption>
#include <algorithm>

namespace vz {

namespace {

// Bounds of the two tables: far more sets of colours than the windows use at once, and
// the palettes of a long evening's windows, after which they are learnt again.
constexpr std::size_t kMaxPalettes = 64;
constexpr qsizetype kMaxSeen = 4096;

// The option carries the steady palette while the wrapped style draws it, and its own
// again afterwards: the caller may go on using it.
class SteadyPaletteScope {
public:
    SteadyPaletteScope(const SteadyPaletteStyle& style, const QStyleOption* option)
        : m_option(const_cast<QStyleOption*>(option))
    {
        if (!m_option)
            return;
        m_own = m_option->palette;
        QPalette steady = style.steady(m_own);
        steady.setCurrentColorGroup(m_own.currentColorGroup());
        m_option->palette = steady;
    }
    ~SteadyPaletteScope()
    {
        if (m_option)
            m_option->palette = m_own;
    }
    SteadyPaletteScope(const SteadyPaletteScope&) = delete;
    SteadyPaletteScope& operator=(const SteadyPaletteScope&) = delete;

private:
    QStyleOption* m_option;
    QPalette m_own;
};

} // namespace

SteadyPaletteStyle::SteadyPaletteStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

SteadyPaletteStyle::SteadyPaletteStyle(QStyle* base) : QProxyStyle(base) {}

QPalette SteadyPaletteStyle::steady(const QPalette& palette) const
{
    const qint64 key = palette.cacheKey();
    if (const auto seen = m_byCacheKey.constFind(key); seen != m_byCacheKey.constEnd())
        return m_palettes[std::size_t(*seen)];
    if (m_byCacheKey.size() >= kMaxSeen)
        m_byCacheKey.clear();
    // Equal palettes draw alike: the comparison is of every brush in every group.
    auto same = std::find(m_palettes.begin(), m_palettes.end(), palette);
    if (same == m_palettes.end()) {
        if (m_palettes.size() >= kMaxPalettes) {
            m_palettes.clear();
            m_byCacheKey.clear();
        }
        m_palettes.push_back(palette);
        same = std::prev(m_palettes.end());
    }
    const qsizetype index = std::distance(m_palettes.begin(), same);
    m_byCacheKey.insert(key, index);
    m_byCacheKey.insert(same->cacheKey(), index);
    return *same;
}

void SteadyPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    SteadyPaletteScope scope(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SteadyPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    SteadyPaletteScope scope(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
    drawFocusFrame(element, option, painter, widget);
}

void SteadyPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    SteadyPaletteScope scope(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void SteadyPaletteStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    followListFocus(widget);
}

void installSteadyPaletteStyle()
{
    QStyle* current = QApplication::style();
    if (!current || qobject_cast<SteadyPaletteStyle*>(current))
        return;
    QApplication::setStyle(new SteadyPaletteStyle(current->name()));
}

} // namespace vz
