#pragma once
// Fonts as the window tables give them: a face name and a size in points. The classic
// Windows faces are drawn with their Liberation metric twins.

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QPainter;
class QStyleOptionButton;

namespace vz {

// The face the window tables give most controls.
inline const QString kDesignFace = QStringLiteral("MS Sans Serif");

// The face actually used for a designed face name ("MS Sans Serif" -> "Liberation Sans").
QString legacyFontFamily(const QString& face);

QFont legacyFont(const QString& face, double points, bool bold = false, bool italic = false);

// The desktop's own font for menu bars, toolbars and dialogs: "MS Sans Serif" 8.25,
// regular, whatever the window's font is.
QFont desktopFont();

// The least height of capitals, in pixels, that text is drawn with on screen: smaller
// is not read without strain.
inline constexpr int kLeastCapHeight = 7;

// The font made just large enough for capitals of kLeastCapHeight pixels; a font that
// reaches that already is returned as it is. Every font a control is drawn in, however
// it was scaled or fitted, goes through this.
QFont readableFont(const QFont& font);

// QFontMetrics(font).boundingRect(area, flags, text), measured once per font, room and
// text for the whole run.
QRect textBounds(const QFont& font, const QRect& area, int flags, const QString& text);

// The font a caption is drawn in so that it is read whole: the given font, made smaller
// step by step while the text drawn into area with flags would run past visible, but
// never below the readable size (where the caption still runs past at that size, the
// caller wraps it or gives it more room).
QFont fittedFont(const QFont& font, const QString& text, const QRect& area, int flags, const QRect& visible);

// The font one line of text is drawn in where it must fit in room pixels with a blank's
// width clear at each side: the given font where it fits, else the same font narrowed
// step by step. Narrowing keeps the letters' height, so the text reads as its
// neighbours do, and keeps the point size, which the automatic resizer owns. It stops at
// kLeastStretch percent: a text that does not fit even then runs past.
inline constexpr int kLeastStretch = 75;
QFont narrowedFont(const QFont& font, const QString& text, qreal room);

// Keeps the font a caption was last fitted in, with what it was fitted to: a control
// fits its caption again only when its text, size or font have changed, never at every
// paint.
class FittedFontCache {
public:
    QFont fitted(const QFont& font, const QString& text, const QRect& area, int flags, const QRect& visible);

private:
    bool m_valid = false;
    QFont m_font;
    QString m_text;
    QRect m_area;
    int m_flags = 0;
    QRect m_visible;
    QFont m_fitted;
};

// The font a button's caption is drawn in: its own, made smaller where the caption
// would not fit whole inside the button (command, option and check buttons; a command
// button's caption may wrap onto more lines first, an option's or a check box's where
// one line does not hold it even at the readable size). With a cache, the fitting is
// done only when something it depends on has changed.
QFont buttonCaptionFont(const QAbstractButton* button, FittedFontCache* cache = nullptr);

// Sets that font on painter and option, before a button paints itself.
void useButtonCaptionFont(const QAbstractButton* button, QPainter& painter, QStyleOptionButton& option,
                          FittedFontCache* cache = nullptr);
// Sets a caption font chosen by the caller on painter and option.
void useCaptionFont(QPainter& painter, QStyleOptionButton& option, const QFont& caption);

} // namespace vz
