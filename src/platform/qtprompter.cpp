#include "qtprompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace vz {

namespace {

QMessageBox::StandardButton standardButton(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Closing from the title bar answers Cancel whatever the buttons; Esc only works where
// the set has a button for it (Cancel, or the lone OK), so a Yes/No question can't be
// dismissed by a stray Esc.
class PromptBox : public QMessageBox {
public:
    explicit PromptBox(QWidget* parent) : QMessageBox(parent) {}

    bool closedFromTitleBar() const { return m_closed; }
    void setEscape(QAbstractButton* button)
    {
        m_escape = button;
        if (button)
            setEscapeButton(button);
    }
    // A button's access key answers at once, as Enter and Esc do. Qt shows the button
    // pressed for a tenth of a second first, and the keys typed meanwhile, meant for the
    // window once the box has gone, reached the box instead (an N even answered No).
    void answerAccessKeysAtOnce(QAbstractButton* button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button && button->isEnabled() && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                button->click();
                return true;
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        m_closed = true;
        event->accept();
        reject();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_escape && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        // The box also takes a button's letter alone.
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
            for (QAbstractButton* button : buttons()) {
                const QKeySequence key = button->shortcut();
                if (!key.isEmpty() && key[0].key() == Qt::Key(event->key()) && button->isEnabled()) {
                    event->accept();
                    button->click();
                    return;
                }
            }
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QAbstractButton* m_escape = nullptr;
    bool m_closed = false;
};

// No window manager tells us its title font; the desktop's title font, bold as many themes
// draw it, stands in.
QFont titleFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

// A window manager cuts a title that does not fit its bar, and Qt sizes a box by its
// contents. The box is widened through a row that spans it, since a message box fixes its
// own size from its layout each time it shows.
void keepTitleWhole(QDialog& dialog, QWidget* row)
{
    if (!row)
        return;
    int wanted = QFontMetrics(titleFont()).horizontalAdvance(dialog.windowTitle()) + titleBarAllowance();
    if (const QScreen* screen = dialog.screen())
        wanted = std::min(wanted, screen->availableGeometry().width());
    const QStyle* style = dialog.style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog)
        + style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
    row->setMinimumWidth(std::max(wanted - margins, row->minimumSizeHint().width()));
}

struct NamedColor {
    const char* name;
    WinColor color;
};

// The colours a font's colour can take, as the classic font dialog lists them.
constexpr std::array<NamedColor, 16> kFontColors = {{
    {"Black", rgb(0, 0, 0)},         {"Maroon", rgb(128, 0, 0)},
    {"Green", rgb(0, 128, 0)},       {"Olive", rgb(128, 128, 0)},
    {"Navy", rgb(0, 0, 128)},        {"Purple", rgb(128, 0, 128)},
    {"Teal", rgb(0, 128, 128)},      {"Gray", rgb(128, 128, 128)},
    {"Silver", rgb(192, 192, 192)},  {"Red", rgb(255, 0, 0)},
    {"Lime", rgb(0, 255, 0)},        {"Yellow", rgb(255, 255, 0)},
    {"Blue", rgb(0, 0, 255)},        {"Fuchsia", rgb(255, 0, 255)},
    {"Aqua", rgb(0, 255, 255)},      {"White", rgb(255, 255, 255)},
}};

QIcon swatch(WinColor color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(color));
    return QIcon(pixmap);
}

// A QFontDialog used as a plain widget: Enter and Esc go to the dialog around it
// instead of closing (hiding) the embedded part.
class EmbeddedFontDialog : public QFontDialog {
public:
    explicit EmbeddedFontDialog(QWidget* parent) : QFontDialog(parent)
    {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

class FontColorDialog : public QDialog {
public:
    FontColorDialog(const FontChoice& start, QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("vzFontDialog"));
        setWindowTitle(QStringLiteral("Font"));
        m_fonts = new EmbeddedFontDialog(this);
        QFont font(start.name);
        if (start.size > 0)
            font.setPointSizeF(start.size);
        font.setBold(start.bold);
        font.setItalic(start.italic);
        font.setUnderline(start.underline);
        font.setStrikeOut(start.strikeout);
        m_fonts->setCurrentFont(font);

        m_colors = new QComboBox(this);
        m_colors->setObjectName(QStringLiteral("fontColor"));
        for (const NamedColor& entry : kFontColors)
            m_colors->addItem(swatch(entry.color), QString::fromLatin1(entry.name), entry.color);
        int index = m_colors->findData(start.color);
        if (index < 0) {
            m_colors->insertItem(0, swatch(start.color), QStringLiteral("Custom"), start.color);
            index = 0;
        }
        m_colors->setCurrentIndex(index);

        auto* colorLabel = new QLabel(QStringLiteral("&Color:"), this);
        colorLabel->setBuddy(m_colors);
        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(colorLabel);
        colorRow->addWidget(m_colors);
        colorRow->addStretch();

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // The embedded dialog's hidden OK would otherwise stay the default and swallow Enter.
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_fonts);
        layout->addLayout(colorRow);
        layout->addWidget(buttons);

        // The Sample box shows the text in the chosen colour as well as the chosen font.
        m_sample = sampleOf(m_fonts);
        connect(m_colors, &QComboBox::currentIndexChanged, this, [this] { showColorInSample(); });
        showColorInSample();
    }

    FontChoice choice() const
    {
        const QFont font = m_fonts->currentFont();
        FontChoice chosen;
        chosen.name = font.family();
        chosen.size = font.pointSizeF();
        chosen.bold = font.bold();
        chosen.italic = font.italic();
        chosen.underline = font.underline();
        chosen.strikeout = font.strikeOut();
        chosen.color = m_colors->currentData().value<WinColor>();
        return chosen;
    }

private:
    // The font dialog's sample text: the one line edit inside a group box (the others
    // are the family, style and size editors).
    static QLineEdit* sampleOf(QFontDialog* fonts)
    {
        for (QGroupBox* group : fonts->findChildren<QGroupBox*>()) {
            if (auto* edit = group->findChild<QLineEdit*>())
                return edit;
        }
        return nullptr;
    }

    void showColorInSample()
    {
        if (!m_sample)
            return;
        QPalette palette = m_sample->palette();
        palette.setColor(QPalette::Text, toQColor(m_colors->currentData().value<WinColor>()));
        m_sample->setPalette(palette);
    }

    QFontDialog* m_fonts = nullptr;
    QComboBox* m_colors = nullptr;
    QLineEdit* m_sample = nullptr;
};

} // namespace

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return {MsgAnswer::Ok};
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::RetryCancel: return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    return {MsgAnswer::Ok};
}

MsgAnswer defaultAnswer(MsgButtons buttons, int defaultButton)
{
    const std::vector<MsgAnswer> answers = buttonsOf(buttons);
    if (defaultButton < 1 || defaultButton > int(answers.size()))
        return answers.front();
    return answers[std::size_t(defaultButton - 1)];
}

int titleBarAllowance()
{
    // The bar is about as high as its text with some padding; its icon and its three buttons
    // are near squares of that height, and one more height covers the margins and the room a
    // theme leaves around the title.
    return 5 * (QFontMetrics(titleFont()).height() + 6);
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgAnswer QtPrompter::message(const MessageBoxSpec& spec)
{
    PromptBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("vzMessageBox"));
    box.setIcon(boxIcon(spec.icon));
    box.setWindowTitle(spec.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(spec.text));

    const std::vector<MsgAnswer> answers = buttonsOf(spec.buttons);
    std::vector<QAbstractButton*> made;
    for (MsgAnswer answer : answers) {
        made.push_back(box.addButton(standardButton(answer)));
        box.answerAccessKeysAtOnce(made.back());
    }

    const MsgAnswer preferred = defaultAnswer(spec.buttons, spec.defaultButton);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == preferred)
            box.setDefaultButton(qobject_cast<QPushButton*>(made[i]));
        if (answers[i] == MsgAnswer::Cancel || spec.buttons == MsgButtons::Ok)
            box.setEscape(made[i]);
    }

    keepTitleWhole(box, box.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly));
    box.exec();
    if (box.closedFromTitleBar())
        return MsgAnswer::Cancel;
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i] == clicked)
            return answers[i];
    }
    return MsgAnswer::Cancel;
}

QString QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("vzInputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // A long prompt wraps, as a message box's text does, instead of one line across the screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        const QFontMetrics metrics(label->font());
        const int widest = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, label->text()).width();
        label->setFixedWidth(std::min(widest + 2, 60 * metrics.averageCharWidth()));
    }
    // The input dialog makes its button row as it shows; its edit line spans it as well.
    keepTitleWhole(dialog, dialog.findChild<QLineEdit*>());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<WinColor> QtPrompter::chooseColor(WinColor start)
{
    QColorDialog dialog(toQColor(start), QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("vzColorDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

std::optional<FontChoice> QtPrompter::chooseFont(const FontChoice& start)
{
    FontColorDialog dialog(start, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace vz
