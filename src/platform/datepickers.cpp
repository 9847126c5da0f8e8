#include "datepickers.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/resizer.h"
#include "platform/textinput.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vz {

PickerList::PickerList(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setEditable(false);
}

void PickerList::selectBoxValue()
{
    if (!m_box)
        return;
    const int index = findText(m_box->text(), Qt::MatchExactly);
    if (index >= 0) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
}

void PickerList::showPopup()
{
    selectBoxValue();
    QComboBox::showPopup();
}

Picker::Picker(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // The resizer scales the box and the list as controls of their own.
    setProperty(AutoResizer::kResizeChildrenProperty, true);
    m_list = new PickerList(this);
    m_box = new QLineEdit(this);
    m_list->setBox(m_box);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->setReadOnly(kind == Kind::PickOnly);
    m_box->setFrame(true);
    // A year: four characters, a pasted control character never among them.
    if (kind == Kind::Editable)
        takePlainText(m_box, 4);
    m_box->setContextMenuPolicy(Qt::NoContextMenu);
    m_box->installEventFilter(this);
    m_box->raise();
    // The box alone takes the focus: a picker that proxied it would stay a Tab stop of its
    // own, left behind where a window's tab order moves the box.
    setFocusPolicy(Qt::NoFocus);

    connect(m_list, &QComboBox::activated, this, [this](int index) { pick(index); });
    // A key the full box turned away, or a paste of control characters alone, leaves the
    // text as it was: nothing was typed. The edit is told before the change is.
    connect(m_box, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != m_shown)
            emit typed(text);
    });
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_shown = text;
        fitBoxFont();
    });
}

void Picker::setItems(const QStringList& items)
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_list->addItems(items);
}

void Picker::setText(const QString& text)
{
    m_box->setText(text);
}

void Picker::placeParts(double boxWidth, double boxHeight, double listWidth, double listHeight)
{
    placeTwips(m_list, 0, 0, listWidth, listHeight);
    placeTwips(m_box, 0, 0, boxWidth, boxHeight);
}

void Picker::pick(int index)
{
    if (index < 0 || index >= m_list->count())
        return;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(index);
    }
    const QString text = m_list->itemText(index);
    m_box->setText(text);
    emit picked(text);
}

void Picker::step(int delta)
{
    int index = m_list->findText(m_box->text(), Qt::MatchExactly);
    if (index < 0)
        index = m_list->currentIndex();
    const int next = index + delta;
    if (next >= 0 && next < m_list->count())
        pick(next);
}

QRect Picker::textArea() const
{
    QStyleOptionFrame option;
    option.initFrom(m_box);
    option.rect = m_box->rect();
    option.lineWidth = m_box->hasFrame() ? m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_box) : 0;
    option.state |= QStyle::State_Sunken;
    if (m_box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    return m_box->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_box);
}

void Picker::fitBoxFont()
{
    if (m_fitting)
        return;
    const QRect inside = textArea();
    // From the box's font as given, which nothing narrows by design; a pixel is kept for
    // centring in whole pixels.
    QFont own = m_box->font();
    own.setStretch(QFont::AnyStretch);
    const QFont fitted = narrowedFont(own, m_box->text(), inside.width() - 1);
    if (fitted == m_box->font())
        return;
    m_fitting = true;
    m_box->setFont(fitted);
    m_fitting = false;
}

bool Picker::eventFilter(QObject* watched, QEvent* event)
{
    // A new size or font (the resizer's) gives the text another room.
    if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitBoxFont();
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        if (key->key() == Qt::Key_F4 || (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
            m_list->showPopup();
            return true;
        }
        // Left and Right move the caret in a box that takes typing.
        const bool sideways = m_kind == Kind::PickOnly;
        if (key->key() == Qt::Key_Up || (sideways && key->key() == Qt::Key_Left)) {
            step(-1);
            return true;
        }
        if (key->key() == Qt::Key_Down || (sideways && key->key() == Qt::Key_Right)) {
            step(1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vz
