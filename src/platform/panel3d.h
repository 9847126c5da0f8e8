#pragma once
// The 3-D panel and the 3-D frame. Captions are shown as given: a CR breaks the line
// and "&" is an ordinary character (panels show data, names among them).

#include "colors.h"
#include "fonts.h"

#include <QWidget>
#include <optional>

namespace vz {

enum class Bevel { None, Raised, Inset };
enum class FloodType { None, LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// The line break inside a caption, a message or an input prompt: a lone carriage return.
inline const QString kCR = QString(QChar(13));

// A lone CR, CR LF or LF each become one line break.
QString withLineBreaks(const QString& caption);

class Panel3D : public QWidget {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The caption as drawn (line breaks as "\n").
    QString shownCaption() const { return withLineBreaks(m_caption); }

    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelInner(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    // In pixels: each bevel's width, and the gap between outer and inner bevel.
    void setBevelWidth(int pixels);
    int bevelWidth() const { return m_bevelWidth; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }

    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setBackColor(WinColor color);
    WinColor backColor() const { return m_backColor; }
    // A see-through panel paints no background: what lies behind it shows.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    // Where the caption goes inside the bevels; centred by default. The caption wraps
    // at word boundaries.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

    // A flood bar replaces the caption while floodType is not None.
    void setFloodType(FloodType type);
    FloodType floodType() const { return m_floodType; }
    void setFloodPercent(int percent); // clamped to 0..100
    int floodPercent() const { return m_floodPercent; }
    void setFloodColor(WinColor color);
    WinColor floodColor() const { return m_floodColor; }
    void setShowFloodPct(bool show);
    bool showFloodPct() const { return m_showFloodPct; }
    // "40%" while a flood bar shows its percentage, else empty.
    QString floodText() const;
    // The colour of that text over the filled part and over the empty part.
    QColor floodTextColor(bool overFill) const;

    // The area inside both bevels.
    QRect contentRect() const;
    // Where the caption goes: the content area, less the part that controls shown on
    // the panel take, above a caption set at the bottom or below one set at the top.
    QRect captionRect() const;
    // The font the caption (or the flood bar's percentage) is drawn in: the panel's
    // font, made smaller where the text would not fit whole.
    QFont captionFont() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 3;
    WinColor m_foreColor = 0x80000012u; // button text
    WinColor m_backColor = kButtonFace;
    bool m_transparent = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    FloodType m_floodType = FloodType::None;
    int m_floodPercent = 0;
    WinColor m_floodColor = kBlue;
    bool m_showFloodPct = true;

    // The caption's font as last fitted, and what it was fitted to.
    struct Fit {
        QFont font;
        QString text;
        QRect area;
        int flags = 0;
        bool flood = false;
        QFont fitted;
    };
    mutable std::optional<Fit> m_fit;
};

// A captioned 3-D frame that holds other controls (option buttons mostly).
class Frame3D : public QWidget {
    Q_OBJECT
public:
    explicit Frame3D(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // Raised or Inset (the etched line); None draws no frame line.
    void setBevel(Bevel bevel);
    Bevel bevel() const { return m_bevel; }
    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setBackColor(WinColor color);
    WinColor backColor() const { return m_backColor; }
    // Left, centre or right of the caption on the top line.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    // "&x" in the caption marks an access key ("&&" one "&"): the form moves the focus
    // to the first control inside. Off by default.
    void setUseMnemonic(bool use);
    bool useMnemonic() const { return m_useMnemonic; }
    // The font the caption is drawn in: the frame's, made smaller where the caption
    // would not fit whole between the frame's ends.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_useMnemonic = false;
    Bevel m_bevel = Bevel::Inset;
    WinColor m_foreColor = 0x80000012u;
    WinColor m_backColor = kButtonFace;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    mutable FittedFontCache m_fit;
};

} // namespace vz
