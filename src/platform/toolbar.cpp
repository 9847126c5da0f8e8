#include "toolbar.h"

#include "deferred.h"
#include "fonts.h"
#include "services.h"
#include "steadypalettestyle.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vz {

namespace {

// A saved layout longer than this is taken as damaged.
constexpr int kMaxLayoutLength = 4096;
// Longer button texts are split over two lines, as the old toolbar showed them.
constexpr int kOneLineLength = 12;

// "&&" is a literal "&"; a lone "&" marks nothing on a toolbar.
QString shownText(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i) == QLatin1Char('&')) {
            if (i + 1 < stored.size() && stored.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += stored.at(i);
    }
    return out;
}

// Qt buttons and menus take "&" as an access key; doubling it shows it plainly.
QString escapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Splits a long text at the blank nearest its middle.
QString twoLines(const QString& text)
{
    if (text.size() <= kOneLineLength)
        return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best <= 0)
        return text;
    QString out = text;
    out[best] = QLatin1Char('\n');
    return out;
}

// Splits a text at blanks into at most `lines` lines with the narrowest widest line.
QString balancedLines(const QString& text, int lines, const QFontMetrics& metrics)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lines <= 1 || words.size() <= 1)
        return text;
    QString best = text;
    int bestWidth = metrics.horizontalAdvance(text);
    // Every way of cutting the words into two or three runs (texts have a handful).
    const int n = int(words.size());
    for (int first = 1; first < n; ++first) {
        for (int second = first; second <= n; ++second) {
            if (lines < 3 && second != n)
                continue;
            const QString a = words.mid(0, first).join(QLatin1Char(' '));
            const QString b = words.mid(first, second - first).join(QLatin1Char(' '));
            const QString c = words.mid(second).join(QLatin1Char(' '));
            if (b.isEmpty() || (second < n && c.isEmpty()))
                continue;
            const int width = std::max({metrics.horizontalAdvance(a), metrics.horizontalAdvance(b),
                                        c.isEmpty() ? 0 : metrics.horizontalAdvance(c)});
            if (width < bestWidth) {
                bestWidth = width;
                best = c.isEmpty() ? a + QLatin1Char('\n') + b : a + QLatin1Char('\n') + b + QLatin1Char('\n') + c;
            }
        }
    }
    return best;
}

// Gaps between buttons and between rows, in pixels.
constexpr int kGap = 1;

// Captions drawn from lines laid out once per text and font, placed as QPainter places
// them (the pixels are the same). A style lays a caption out afresh at every paint, and
// every window shows some thirty captions of two or three lines whenever it is opened or
// uncovered.
class CaptionLines {
public:
    // Draws text as QPainter::drawText(rect, flags, text) draws it, in the painter's
    // font and pen; false, having drawn nothing, for what it does not do the same.
    // The font's part of the key, kept by the caller between paints: naming a font
    // takes longer than finding its lines.
    struct FontKey {
        QFont font;
        int dpi = -1;
        QString key;
    };

    static bool draw(QPainter* painter, const QRect& rect, int flags, const QString& text, FontKey& fontKey)
    {
        const Lines* lines = laidOut(painter, flags, text, fontKey);
        if (!lines)
            return false;
        if (painter->pen().style() != Qt::NoPen)
            drawLines(painter, QRectF(rect), flags, *lines);
        return true;
    }

private:
    struct Lines {
        QTextLayout layout;
        std::vector<QRectF> rects; // each line's top, natural width and height
    };
    using Cache = std::unordered_map<QString, std::unique_ptr<Lines>>;

    static constexpr int kUnsupported = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextSingleLine
        | Qt::TextExpandTabs | Qt::AlignJustify | Qt::TextJustificationForced | Qt::TextDontClip
        | Qt::TextIncludeTrailingSpaces | Qt::AlignRight | Qt::TextDontPrint;
    static constexpr std::size_t kMaxCached = 1024;

    // Laid-out text keeps fonts alive: it goes with the application, not after it.
    static Cache& cache()
    {
        static Cache* lines = [] {
            qAddPostRoutine([] { cache().clear(); });
            return new Cache;
        }();
        return *lines;
    }

    static const Lines* laidOut(QPainter* painter, int flags, const QString& text, FontKey& fontKey)
    {
        const QFont font = painter->font();
        if (text.isEmpty() || (flags & kUnsupported) || painter->layoutDirection() != Qt::LeftToRight
            || font.underline() || font.strikeOut() || font.overline())
            return nullptr;
        const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
        QString shown;
        shown.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'\r' || c == u'\t' || c == QChar(ushort(0x9c)))
                return nullptr;
            if (c == u'&' && mnemonics) {
                // "&&" is a plain "&"; an access key would be underlined.
                if (i + 1 >= text.size() || text.at(i + 1) != u'&')
                    return nullptr;
                ++i;
            }
            shown += c == u'\n' ? QChar(QChar::LineSeparator) : c;
        }
        const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
        if (dpi != fontKey.dpi || font != fontKey.font || fontKey.key.isEmpty()) {
            fontKey.font = font;
            fontKey.dpi = dpi;
            fontKey.key = font.key() + QLatin1Char('|') + QString::number(font.pixelSize()) + QLatin1Char('|')
                + QString::number(dpi) + QLatin1Char('|');
        }
        const QString key = fontKey.key + shown;
        Cache& lines = cache();
        if (const auto found = lines.find(key); found != lines.end())
            return found->second.get();
        if (lines.size() >= kMaxCached)
            lines.clear();
        auto made = std::make_unique<Lines>();
        QTextLayout& layout = made->layout;
        layout.setText(shown);
        layout.setFont(font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        const qreal leading = QFontMetricsF(font).leading();
        qreal height = -leading;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(0x01000000);
            // Lines on whole pixels.
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            const qreal lineHeight = line.ascent() + line.descent();
            made->rects.emplace_back(0, height, line.naturalTextWidth(), lineHeight);
            height += lineHeight;
        }
        layout.endLayout();
        return lines.emplace(key, std::move(made)).first->second.get();
    }

    static void drawLines(QPainter* painter, const QRectF& r, int flags, const Lines& lines)
    {
        // The lines up to the first that reaches the rectangle's foot.
        int count = 0;
        qreal width = 0;
        qreal height = 0;
        for (const QRectF& line : lines.rects) {
            ++count;
            width = std::max(width, line.width());
            height = line.bottom();
            if (height >= r.height())
                break;
        }
        qreal yoff = 0;
        if (flags & Qt::AlignBottom)
            yoff = r.height() - height;
        else if (flags & Qt::AlignVCenter)
            yoff = (r.height() - height) / 2;
        const qreal xoff = (flags & Qt::AlignHCenter) ? (r.width() - width) / 2 : 0;
        const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
        if (clip) {
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
        }
        for (int i = 0; i < count; ++i) {
            const QTextLine line = lines.layout.lineAt(i);
            const qreal x = (flags & Qt::AlignHCenter) ? (r.width() - line.horizontalAdvance()) / 2 : 0;
            line.draw(painter, QPointF(r.x() + x, r.y() + yoff));
        }
        if (clip)
            painter->restore();
    }
};

// A window hidden behind an activity, or held by a box of its own, is told nothing of the
// pointer meanwhile: a button shown again, or whose window becomes active again, lets go
// of its hover frame unless the pointer is over it now.
void dropStaleHover(QWidget* button, QEvent::Type type)
{
    if (type != QEvent::Show && type != QEvent::WindowActivate)
        return;
    if (!button->underMouse() || button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
}

// A button of the rows: the style draws its frame and picture, the caption is drawn here
// where the style would put it. Its lines always fit, as the button is sized to them;
// the style would still measure the text as one line, find it too wide and lay it out
// again line by line to elide it, at every paint.
class RowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    bool event(QEvent* event) override
    {
        dropStaleHover(this, event->type());
        return QToolButton::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QString text = option.text;
        const bool ownCaption = !text.isEmpty() && !option.icon.isNull()
            && !(option.features & QStyleOptionToolButton::Arrow)
            && (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon
                || option.toolButtonStyle == Qt::ToolButtonTextBesideIcon);
        if (ownCaption)
            option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        if (ownCaption)
            drawCaption(painter, option, text);
    }

private:
    // The caption where the style's tool button label puts it.
    void drawCaption(QPainter& painter, const QStyleOptionToolButton& option, const QString& text)
    {
        const QStyle* s = style();
        QStyle::State state = option.state & ~QStyle::State_Sunken;
        if ((option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ToolButton))
            state |= QStyle::State_Sunken;
        const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        const QRect rect =
            s->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
                .adjusted(frame, frame, -frame, -frame);
        int shiftX = 0;
        int shiftY = 0;
        if (state & (QStyle::State_Sunken | QStyle::State_On)) {
            shiftX = s->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
            shiftY = s->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
        }
        QIcon::Mode mode = QIcon::Normal;
        if (!(state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if ((state & QStyle::State_MouseOver) && (state & QStyle::State_AutoRaise))
            mode = QIcon::Active;
        const QPixmap picture = option.icon.pixmap(rect.size().boundedTo(option.iconSize),
                                                   painter.device()->devicePixelRatio(), mode,
                                                   (state & QStyle::State_On) ? QIcon::On : QIcon::Off);
        const QSize pictureSize = picture.size() / picture.devicePixelRatio();
        int alignment = Qt::TextShowMnemonic;
        if (!s->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            alignment |= Qt::TextHideMnemonic;
        QRect textRect = rect;
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            textRect.adjust(0, pictureSize.height() + 4 - 1, 0, -1);
            alignment |= Qt::AlignCenter;
        } else {
            textRect.adjust(pictureSize.width() + 4, 0, 0, 0);
            alignment |= Qt::AlignLeft | Qt::AlignVCenter;
        }
        textRect.translate(shiftX, shiftY);
        textRect = QStyle::visualRect(option.direction, rect, textRect);
        painter.setFont(option.font);
        // Fusion draws an item's text in its role's pen, enabled or not; other styles
        // draw it themselves. The application's style draws item texts as the style it
        // wraps, and has no name of its own.
        const auto* steady = qobject_cast<const SteadyPaletteStyle*>(s);
        const QStyle* textStyle = steady ? steady->baseStyle() : s;
        if (textStyle->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {
            const QPen saved = painter.pen();
            painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), saved.widthF()));
            const bool drawn = CaptionLines::draw(&painter, textRect, alignment, text, m_fontKey);
            painter.setPen(saved);
            if (drawn)
                return;
        }
        s->drawItemText(&painter, textRect, alignment, option.palette, state & QStyle::State_Enabled, text,
                        QPalette::ButtonText);
    }

    CaptionLines::FontKey m_fontKey;
};

} // namespace

// ---------------------------------------------------------------- ToolbarRows

// The top toolbar's one item: its buttons in rows, as many as the width needs.
class ToolbarRows : public QWidget {
public:
    explicit ToolbarRows(TopToolbar* toolbar)
        : QWidget(toolbar)
        , m_toolbar(toolbar)
        , m_probe(new QToolButton(this))
    {
        m_probe->hide();
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Laid out when the toolbar is shown or resized, not once per button added.
    void addTool(const QString& text)
    {
        m_texts.push_back(text);
        if (m_applied < 0)
            m_applied = 0;
        applyLook(m_applied, m_texts.size() - 1);
        m_placed = false;
        m_toldHeight = -1;
        updateGeometry();
    }

    // Order, visibility or the texts changed.
    void relayout()
    {
        place();
        tellHeight();
    }

    // The window was resized: the rows may change.
    void hostResized() { tellHeight(); }

    int rowCount() const { return plan(rowWidth()).rows; }

    int extraHeight() const
    {
        const Plan now = plan(rowWidth());
        return std::max(0, now.height - rowHeight(0));
    }

    QSize sizeHint() const override
    {
        const int width = rowWidth();
        return {width, plan(width).height};
    }

    QSize minimumSizeHint() const override { return {1, sizeHint().height()}; }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (!m_placed)
            place();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (const QWidget* host = m_toolbar->parentWidget()) {
            const int chrome = host->width() - width();
            if (chrome >= 0 && chrome < 64)
                m_chrome = chrome;
        }
        place();
        // Given a height other than the rows': the layout must ask again.
        if (plan(width()).height != height())
            m_toldHeight = -1;
        tellHeight();
    }

private:
    // The toolbar's layout keeps the rows' height from when it was last told of a change;
    // it also asks for the height while it places the rows at a new width, without
    // keeping the answer. So a change is measured against what it was told: against what
    // it last asked, a window made wider keeps the narrow window's rows' height for good.
    void tellHeight()
    {
        const int height = plan(rowWidth()).height;
        if (height == m_toldHeight)
            return;
        m_toldHeight = height;
        updateGeometry();
    }

    struct Look {
        Qt::ToolButtonStyle style;
        double points;
        int icon;
        int lines;
    };
    // The designed look first; the compact ones are taken where they need less height.
    static constexpr Look kLooks[] = {
        {Qt::ToolButtonTextBesideIcon, 8.25, 24, 2},
        {Qt::ToolButtonTextUnderIcon, 7, 16, 2},
        {Qt::ToolButtonTextUnderIcon, 7, 16, 3},
    };
    static constexpr int kLookCount = int(std::size(kLooks));

    struct Plan {
        int look = 0;
        int rows = 1;
        int height = 0;
    };

    QFont lookFont(int look) const
    {
        QFont font = m_toolbar->font();
        font.setPointSizeF(kLooks[look].points);
        return font;
    }

    QString lookText(int look, int tool) const
    {
        const QString& text = m_texts[std::size_t(tool)];
        if (kLooks[look].style == Qt::ToolButtonTextBesideIcon)
            return twoLines(text);
        return balancedLines(text, kLooks[look].lines, QFontMetrics(lookFont(look)));
    }

    // Button sizes per look, measured once per text in the program: every window has
    // the same 29 buttons.
    // The toolbar's font as the measured sizes' key names it, named once per font.
    const QString& fontName() const
    {
        const QFont font = m_toolbar->font();
        if (font != m_namedFont || m_fontName.isEmpty()) {
            m_namedFont = font;
            m_fontName = font.toString();
        }
        return m_fontName;
    }

    const std::vector<QSize>& sizes(int look) const
    {
        static QHash<QString, std::pair<QString, QSize>> measured;
        if (m_sizes.empty())
            m_sizes.resize(std::size_t(kLookCount));
        std::vector<QSize>& out = m_sizes[std::size_t(look)];
        bool probeReady = false;
        for (std::size_t tool = out.size(); tool < m_texts.size(); ++tool) {
            const QIcon icon = m_toolbar->m_tools[tool]->icon();
            const QString key = QStringLiteral("%1|%2|%3|%4")
                                    .arg(look)
                                    .arg(icon.isNull() ? 0 : 1)
                                    .arg(fontName(), m_texts[tool]);
            auto found = measured.constFind(key);
            if (found == measured.constEnd()) {
                if (!probeReady) {
                    m_probe->setToolButtonStyle(kLooks[look].style);
                    m_probe->setFont(lookFont(look));
                    m_probe->setIconSize(QSize(kLooks[look].icon, kLooks[look].icon));
                    probeReady = true;
                }
                const QString lines = lookText(look, int(tool));
                m_probe->setIcon(icon);
                m_probe->setText(escapeAmpersands(lines));
                found = measured.insert(key, {lines, m_probe->sizeHint()});
            }
            out.push_back(found->second);
            m_lines[std::size_t(look)].push_back(found->first);
        }
        return out;
    }

    void applyLook(int look, std::size_t tool)
    {
        sizes(look);
        QToolButton* button = m_toolbar->m_tools[tool];
        button->setToolButtonStyle(kLooks[look].style);
        button->setFont(lookFont(look));
        button->setIconSize(QSize(kLooks[look].icon, kLooks[look].icon));
        button->setText(escapeAmpersands(m_lines[std::size_t(look)][tool]));
    }

    int rowHeight(int look) const
    {
        int height = 0;
        for (const QSize& size : sizes(look))
            height = std::max(height, size.height());
        return height;
    }

    std::vector<int> shownTools() const
    {
        std::vector<int> shown;
        for (int index : m_toolbar->m_order) {
            if (m_toolbar->buttonVisible(index))
                shown.push_back(index - 1);
        }
        return shown;
    }

    // Rows of the shown buttons in one look at a width, left to right, top to bottom.
    int rowsFor(int look, int width) const
    {
        const std::vector<QSize>& size = sizes(look);
        int rows = 1;
        int x = 0;
        for (int tool : shownTools()) {
            const int w = size[std::size_t(tool)].width();
            if (x > 0 && x + w > width) {
                ++rows;
                x = 0;
            }
            x += w + kGap;
        }
        return rows;
    }

    Plan plan(int width) const
    {
        Plan best;
        for (int look = 0; look < kLookCount; ++look) {
            const int rows = rowsFor(look, width);
            const int height = rows * rowHeight(look) + (rows - 1) * kGap;
            if (look == 0 || height < best.height)
                best = Plan{look, rows, height};
        }
        return best;
    }

    // The width the rows get in the window now; the window's own width is known before
    // the toolbar is laid out anew, so the height is right on the first pass.
    int rowWidth() const
    {
        const QWidget* host = m_toolbar->parentWidget();
        if (!host)
            return std::max(1, width());
        int chrome = m_chrome;
        if (chrome < 0) {
            const QMargins margins = m_toolbar->layout() ? m_toolbar->layout()->contentsMargins() : QMargins();
            chrome = margins.left() + margins.right();
        }
        return std::max(1, host->width() - chrome);
    }

    void place()
    {
        m_placed = true;
        const Plan p = plan(width());
        if (p.look != m_applied) {
            for (std::size_t tool = 0; tool < m_texts.size(); ++tool)
                applyLook(p.look, tool);
            m_applied = p.look;
        }
        const std::vector<QSize>& size = sizes(p.look);
        const int rowH = rowHeight(p.look);
        for (std::size_t tool = 0; tool < m_texts.size(); ++tool) {
            if (!m_toolbar->buttonVisible(int(tool) + 1))
                m_toolbar->m_tools[tool]->hide();
        }
        int x = 0;
        int y = 0;
        for (int tool : shownTools()) {
            const int w = size[std::size_t(tool)].width();
            if (x > 0 && x + w > width()) {
                x = 0;
                y += rowH + kGap;
            }
            QToolButton* button = m_toolbar->m_tools[std::size_t(tool)];
            button->setGeometry(x, y, w, rowH);
            button->show();
            x += w + kGap;
        }
    }

    TopToolbar* m_toolbar;
    QToolButton* m_probe;
    std::vector<QString> m_texts; // as shown, on one line
    mutable std::vector<std::vector<QSize>> m_sizes; // per look, per button
    mutable std::array<std::vector<QString>, std::size(kLooks)> m_lines; // the texts as drawn
    bool m_placed = false;
    int m_toldHeight = -1;
    mutable QFont m_namedFont;
    mutable QString m_fontName;
    int m_applied = -1;
    int m_chrome = -1;
};

// ---------------------------------------------------------------- IndexedToolbar

IndexedToolbar::IndexedToolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // Toolbars are drawn in the desktop's own font, not in the window's.
    setFont(desktopFont());
    // The main window's own toolbar menu would hide toolbars behind the windows' backs.
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
}

QAction* IndexedToolbar::appendButton(const QString& key, const QString& text, const QString& toolTip,
                                      const QIcon& icon)
{
    const int index = buttonCount() + 1;
    auto* action = new QAction(icon, escapeAmpersands(text), this);
    action->setToolTip(toolTip.isEmpty() ? text : toolTip);
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    m_buttons.push_back(Button{key, text, toolTip, action});
    return action;
}

const IndexedToolbar::Button* IndexedToolbar::button(int index) const
{
    return hasButton(index) ? &m_buttons[std::size_t(index - 1)] : nullptr;
}

QString IndexedToolbar::buttonKey(int index) const
{
    const Button* b = button(index);
    return b ? b->key : QString();
}

QString IndexedToolbar::buttonToolTip(int index) const
{
    const Button* b = button(index);
    return b ? b->toolTip : QString();
}

QAction* IndexedToolbar::buttonAction(int index) const
{
    const Button* b = button(index);
    return b ? b->action : nullptr;
}

void IndexedToolbar::setButtonEnabled(int index, bool enabled)
{
    if (QAction* action = buttonAction(index))
        action->setEnabled(enabled);
}

bool IndexedToolbar::buttonEnabled(int index) const
{
    const QAction* action = buttonAction(index);
    return action && action->isEnabled();
}

void IndexedToolbar::setButtonVisible(int index, bool visible)
{
    if (QAction* action = buttonAction(index))
        action->setVisible(visible);
}

bool IndexedToolbar::buttonVisible(int index) const
{
    const QAction* action = buttonAction(index);
    return action && action->isVisible();
}

void IndexedToolbar::refresh()
{
    update();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}

// ---------------------------------------------------------------- TopToolbar

TopToolbar::TopToolbar(QWidget* parent)
    : IndexedToolbar(parent)
{
    setAllowedAreas(Qt::TopToolBarArea);
    // Each change of orientation loads the extension button's picture afresh.
    if (orientation() != Qt::Horizontal)
        setOrientation(Qt::Horizontal);
    m_rows = new ToolbarRows(this);
    addWidget(m_rows);
    // The rows follow the window's width.
    if (parent)
        parent->installEventFilter(this);
}

TopToolbar::~TopToolbar() = default;

int TopToolbar::addButton(const QString& key, const QString& text, const QString& toolTip, const QIcon& icon)
{
    const QString shown = shownText(text);
    QAction* action = appendButton(key, shown, toolTip, icon);
    auto* button = new RowButton(m_rows);
    button->setObjectName(QStringLiteral("Toolbar1Button%1").arg(buttonCount()));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    connect(action, &QAction::visibleChanged, this, [this] {
        if (!m_batch)
            m_rows->relayout();
    });
    m_tools.push_back(button);
    m_order.push_back(buttonCount());
    m_rows->addTool(shown);
    return buttonCount();
}

QToolButton* TopToolbar::buttonWidget(int index) const
{
    return hasButton(index) ? m_tools[std::size_t(index - 1)] : nullptr;
}

int TopToolbar::rowCount() const
{
    return m_rows->rowCount();
}

int TopToolbar::extraRowsHeight() const
{
    return isHidden() ? 0 : m_rows->extraHeight();
}

bool TopToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        m_rows->hostResized();
    return IndexedToolbar::eventFilter(watched, event);
}

QString TopToolbar::buttonText(int index) const
{
    const Button* b = button(index);
    return b ? b->text : QString();
}

QString TopToolbar::saveLayout() const
{
    QStringList parts;
    for (int index : m_order)
        parts << QString::number(buttonVisible(index) ? index : -index);
    return parts.join(QLatin1Char(','));
}

bool TopToolbar::restoreLayout(const QString& layout)
{
    const QString text = layout.trimmed();
    if (text.isEmpty() || text.size() > kMaxLayoutLength || buttonCount() == 0)
        return false;

    std::vector<int> listed;
    std::vector<bool> visible(std::size_t(buttonCount()) + 1, true);
    std::vector<bool> seen(std::size_t(buttonCount()) + 1, false);
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value == 0)
            return false;
        const int index = qAbs(value);
        if (!hasButton(index) || seen[std::size_t(index)])
            continue;
        seen[std::size_t(index)] = true;
        visible[std::size_t(index)] = value > 0;
        listed.push_back(index);
    }
    if (listed.empty())
        return false;

    // Unnamed buttons hold their designed slots; the named ones fill the rest in order.
    std::vector<int> order(std::size_t(buttonCount()), 0);
    for (int index = 1; index <= buttonCount(); ++index) {
        if (!seen[std::size_t(index)])
            order[std::size_t(index - 1)] = index;
    }
    auto next = listed.begin();
    for (int& slot : order) {
        if (slot == 0)
            slot = *next++;
    }
    applyLayout(order, visible);
    return true;
}

void TopToolbar::resetLayout()
{
    std::vector<int> order;
    for (int index = 1; index <= buttonCount(); ++index)
        order.push_back(index);
    applyLayout(order, std::vector<bool>(std::size_t(buttonCount()) + 1, true));
}

void TopToolbar::applyLayout(const std::vector<int>& order, const std::vector<bool>& visibleByIndex)
{
    if (int(order.size()) != buttonCount() || int(visibleByIndex.size()) != buttonCount() + 1)
        return;
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < buttonCount(); ++i) {
        if (sorted[std::size_t(i)] != i + 1)
            return;
    }
    // Re-adding the actions rebuilds the buttons; windows restore the layout on every
    // repaint, so an unchanged layout must touch nothing.
    bool changed = order != m_order;
    m_order = order;
    // One layout pass for the whole change, not one per button.
    m_batch = true;
    for (int index = 1; index <= buttonCount(); ++index) {
        if (buttonVisible(index) != visibleByIndex[std::size_t(index)]) {
            setButtonVisible(index, visibleByIndex[std::size_t(index)]);
            changed = true;
        }
    }
    m_batch = false;
    if (changed)
        m_rows->relayout();
}

bool TopToolbar::saveToolbar(const QString& application, const QString& section, const QString& entry)
{
    ToolbarLayoutStore* store = services().toolbarStore;
    if (!store)
        return false;
    return store->save(application, section, entry, saveLayout());
}

bool TopToolbar::restoreToolbar(const QString& application, const QString& section, const QString& entry)
{
    ToolbarLayoutStore* store = services().toolbarStore;
    if (!store)
        return false;
    return restoreLayout(store->load(application, section, entry));
}

void TopToolbar::customize()
{
    const QString before = saveLayout();
    {
        ToolbarCustomizeDialog dialog(this, window());
        dialog.exec();
    }
    if (saveLayout() != before)
        emit layoutChanged();
}

// ---------------------------------------------------------------- SideToolbar

SideToolbar::SideToolbar(QWidget* parent)
    : IndexedToolbar(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Narrow enough that a main panel centred in the smaller screen display clears it.
    setIconSize(QSize(16, 16));
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    setOrientation(Qt::Vertical);
}

int SideToolbar::addButton(const QString& key, const QString& toolTip, const QIcon& icon)
{
    QAction* action = appendButton(key, toolTip, toolTip, icon);
    addAction(action);
    if (QWidget* button = widgetForAction(action))
        button->installEventFilter(this);
    return buttonCount();
}

bool SideToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched->isWidgetType())
        dropStaleHover(static_cast<QWidget*>(watched), event->type());
    return IndexedToolbar::eventFilter(watched, event);
}

void dockSideToolbars(QMainWindow* window, QToolBar* left, QToolBar* right)
{
    if (!window)
        return;
    const auto dock = [window](QToolBar* toolbar, Qt::ToolBarArea area) {
        if (!toolbar)
            return;
        // Only an explicit hide counts: a toolbar of a window not yet shown is hidden too.
        const bool hidden = toolbar->isHidden() && toolbar->testAttribute(Qt::WA_WState_ExplicitShowHide);
        window->addToolBar(area, toolbar);
        if (hidden)
            toolbar->hide();
    };
    dock(left, Qt::TopToolBarArea);
    dock(right, Qt::TopToolBarArea);
    letPendingEventsRun();
    dock(left, Qt::LeftToolBarArea);
    dock(right, Qt::RightToolBarArea);
    letPendingEventsRun();
}

// ---------------------------------------------------------------- ToolbarCustomizeDialog

namespace {

// The row of a list's entry drawn chosen; an entry the cursor rests on without being
// chosen (Ctrl+Space lets it go) counts for nothing.
int chosenRow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(TopToolbar* toolbar, QWidget* parent)
    : QDialog(parent)
    , m_toolbar(toolbar)
    , m_available(new QListWidget(this))
    , m_current(new QListWidget(this))
    , m_add(new QPushButton(QStringLiteral("&Add ->"), this))
    , m_remove(new QPushButton(QStringLiteral("<- &Remove"), this))
    , m_up(new QPushButton(QStringLiteral("Move &Up"), this))
    , m_down(new QPushButton(QStringLiteral("Move &Down"), this))
{
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    setModal(true);
    m_available->setObjectName(QStringLiteral("availableList"));
    m_current->setObjectName(QStringLiteral("currentList"));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_up->setObjectName(QStringLiteral("moveUpButton"));
    m_down->setObjectName(QStringLiteral("moveDownButton"));
    auto* resetButton = new QPushButton(QStringLiteral("R&eset"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);

    auto* availableLabel = new QLabel(QStringLiteral("A&vailable buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto* currentLabel = new QLabel(QStringLiteral("Current &toolbar buttons:"), this);
    currentLabel->setBuddy(m_current);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(availableLabel);
    leftColumn->addWidget(m_available);
    auto* middleColumn = new QVBoxLayout;
    middleColumn->addStretch();
    middleColumn->addWidget(m_add);
    middleColumn->addWidget(m_remove);
    middleColumn->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(currentLabel);
    rightColumn->addWidget(m_current);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(closeButton);
    buttonColumn->addWidget(resetButton);
    buttonColumn->addSpacing(12);
    buttonColumn->addWidget(m_up);
    buttonColumn->addWidget(m_down);
    buttonColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(leftColumn, 1);
    layout->addLayout(middleColumn);
    layout->addLayout(rightColumn, 1);
    layout->addLayout(buttonColumn);
    // Tab goes as the dialog is laid out: column by column from the left, each from the top.
    const std::array<QWidget*, 8> tabOrder{m_available, m_add,       m_remove, m_current,
                                           closeButton, resetButton, m_up,     m_down};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(resetButton, &QPushButton::clicked, this, &ToolbarCustomizeDialog::reset);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_current, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    for (QListWidget* list : {m_available, m_current}) {
        connect(list, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::updateButtons);
        connect(list, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizeDialog::updateButtons);
    }

    fill(0, 0);
    // The keys start on the toolbar's own buttons, its first one chosen.
    m_current->setFocus(Qt::OtherFocusReason);
}

std::vector<int> ToolbarCustomizeDialog::shownButtons() const
{
    std::vector<int> shown;
    for (int index : m_toolbar->order()) {
        if (m_toolbar->buttonVisible(index))
            shown.push_back(index);
    }
    return shown;
}

void ToolbarCustomizeDialog::fill(int selectAvailable, int selectCurrent)
{
    const auto addItem = [this](QListWidget* list, int index) {
        auto* item = new QListWidgetItem(m_toolbar->buttonAction(index)->icon(), m_toolbar->buttonText(index), list);
        item->setData(Qt::UserRole, index);
    };
    m_available->clear();
    m_current->clear();
    for (int index = 1; index <= m_toolbar->buttonCount(); ++index) {
        if (!m_toolbar->buttonVisible(index))
            addItem(m_available, index);
    }
    for (int index : shownButtons())
        addItem(m_current, index);
    if (m_available->count() > 0)
        m_available->setCurrentRow(std::clamp(selectAvailable, 0, m_available->count() - 1));
    if (m_current->count() > 0)
        m_current->setCurrentRow(std::clamp(selectCurrent, 0, m_current->count() - 1));
    updateButtons();
}

void ToolbarCustomizeDialog::apply(const std::vector<int>& shown)
{
    std::vector<int> order = shown;
    std::vector<bool> visible(std::size_t(m_toolbar->buttonCount()) + 1, false);
    for (int index : shown)
        visible[std::size_t(index)] = true;
    // Hidden buttons keep their relative order behind the shown ones.
    for (int index : m_toolbar->order()) {
        if (!visible[std::size_t(index)])
            order.push_back(index);
    }
    m_toolbar->applyLayout(order, visible);
}

void ToolbarCustomizeDialog::addSelected()
{
    const int row = chosenRow(m_available);
    if (row < 0)
        return;
    const int index = m_available->item(row)->data(Qt::UserRole).toInt();
    std::vector<int> shown = shownButtons();
    // Goes in before the selected current button, as the old dialog did.
    int at = chosenRow(m_current);
    if (at < 0 || at > int(shown.size()))
        at = int(shown.size());
    shown.insert(shown.begin() + at, index);
    apply(shown);
    fill(row, at);
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int row = chosenRow(m_current);
    std::vector<int> shown = shownButtons();
    if (row < 0 || row >= int(shown.size()))
        return;
    const int index = shown[std::size_t(row)];
    shown.erase(shown.begin() + row);
    apply(shown);
    int availableRow = 0;
    for (int i = 1; i < index; ++i)
        availableRow += m_toolbar->buttonVisible(i) ? 0 : 1;
    fill(availableRow, row);
}

void ToolbarCustomizeDialog::moveSelected(int delta)
{
    const int row = chosenRow(m_current);
    std::vector<int> shown = shownButtons();
    const int to = row + delta;
    if (row < 0 || row >= int(shown.size()) || to < 0 || to >= int(shown.size()))
        return;
    std::swap(shown[std::size_t(row)], shown[std::size_t(to)]);
    apply(shown);
    fill(m_available->currentRow(), to);
}

void ToolbarCustomizeDialog::reset()
{
    m_toolbar->resetLayout();
    fill(0, 0);
}

void ToolbarCustomizeDialog::updateButtons()
{
    const int row = chosenRow(m_current);
    m_add->setEnabled(chosenRow(m_available) >= 0);
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_current->count());
}

} // namespace vz
