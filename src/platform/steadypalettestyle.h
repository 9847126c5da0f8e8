#pragma once
// The application's style, drawing as the style it wraps, with every palette handed on
// as one shared copy per set of colours.
//
// The toolkit's styles cache what they draw under keys that name the palette by its
// cacheKey(), and every widget palette set or resolved anew gets a new cacheKey: each
// window opened drew its buttons, scroll bars and combo boxes under keys no later window
// uses again. The pixmaps go when the cache is full, but Qt 6.4's pixmap cache keeps every
// string key it was given for the run, so memory grew with each window opened. Handed one
// palette per set of colours, the style repeats its keys and finds its own pixmaps again.
//
// It also draws the focus where the style it wraps shows none (see focusframes.h).

#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <vector>

namespace vz {

class SteadyPaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style of that name (the application's own unless told).
    explicit SteadyPaletteStyle(const QString& baseKey);
    // Wraps base and owns it (tests).
    explicit SteadyPaletteStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    // The palette with the colours of palette that this style hands on: the same object
    // for the same colours, however many widgets hold them.
    QPalette steady(const QPalette& palette) const;

private:
    mutable std::vector<QPalette> m_palettes;        // one per set of colours
    mutable QHash<qint64, qsizetype> m_byCacheKey;   // palettes seen, by their cacheKey()
};

// Puts the style in place as the application's style, wrapping the one in use.
void installSteadyPaletteStyle();

} // namespace vz
