// The ink audit's rules for labels, each on a small window that shows the fault or keeps
// clear of it.

#include "layout/inkaudit.h"

#include "platform/datepickers.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel3d.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace vz {
namespace {

Label* addLabel(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment)
{
    auto* label = new Label(parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(legacyFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    label->setAlignment(alignment);
    label->setCaption(text);
    label->setGeometry(place);
    return label;
}

// A panel or frame at 10,10 of 200 x 100 holding one label.
void onPanel(QWidget& window, const QString& text, const QRect& place)
{
    auto* panel = new Panel3D(&window);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setGeometry(10, 10, 200, 100);
    addLabel(panel, text, place, Qt::AlignLeft | Qt::AlignVCenter)->setTransparent(true);
}

void onFrame(QWidget& window, const QString& text, const QRect& place)
{
    auto* frame = new Frame3D(&window);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    frame->setCaption(QStringLiteral("Options"));
    frame->setGeometry(10, 10, 200, 100);
    addLabel(frame, text, place, Qt::AlignLeft | Qt::AlignVCenter)->setTransparent(true);
}

// A bordered box 84 pixels wide, as the quote game's word boxes are at their smallest.
void inBox(QWidget& window, const QString& text, const QRect& place)
{
    addLabel(&window, text, place, Qt::AlignCenter)->setBorder(true);
}

// A month picker as the date utility builds it, its box place.width() pixels wide and
// showing "May"; the widest entry is text.
void inPicker(QWidget& window, const QString& text, const QRect& place)
{
    auto* picker = new Picker(Picker::Kind::PickOnly, &window);
    picker->setObjectName(QStringLiteral("Picker1"));
    picker->box()->setObjectName(QStringLiteral("Text1"));
    picker->setFont(legacyFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    picker->setGeometry(place.x(), place.y(), place.width() + 20, place.height());
    picker->list()->setGeometry(0, 0, place.width() + 20, place.height());
    picker->box()->setGeometry(0, 0, place.width(), place.height());
    picker->setItems({QStringLiteral("May"), text});
    picker->setText(QStringLiteral("May"));
}

struct Case {
    const char* name;
    std::function<void(QWidget&, const QString&, const QRect&)> build;
    QString text;
    QRect place;
    const char* finding; // empty when the audit finds nothing
};

// Builds the case's fixture in window and checks that the audit finds what it names, or
// nothing.
void expectFinding(const Case& c, QWidget& window)
{
    window.resize(300, 200);
    c.build(window, c.text, c.place);
    window.show();
    InkCheck ink;
    ink.check(&window, QStringLiteral("fixture"));
    const QString found = ink.findings().join(QLatin1Char('\n'));
    if (*c.finding)
        EXPECT_TRUE(found.contains(QLatin1String(c.finding))) << found.toStdString();
    else
        EXPECT_TRUE(found.isEmpty()) << found.toStdString();
}

TEST(InkAuditRules, LabelsKeepInsideFrameLinesAndWordsKeepABlankInTheirBox)
{
    const Case cases[] = {
        {"caption inside the panel's bevel", onPanel, QStringLiteral("Font Size:"), {20, 40, 100, 20}, ""},
        {"caption on the panel's bevel", onPanel, QStringLiteral("Font Size:"), {0, 40, 100, 20}, "across the frame line of Panel3D1"},
        {"caption inside the frame's line", onFrame, QStringLiteral("Font Size:"), {20, 40, 100, 20}, ""},
        {"caption on the frame's line", onFrame, QStringLiteral("Font Size:"), {1, 40, 100, 20}, "across the frame line of Frame3D1"},
        {"short word in its box", inBox, QStringLiteral("good"), {20, 40, 84, 17}, ""},
        {"word touching its box's sides", inBox, QStringLiteral("praiseworthy,"), {20, 40, 84, 17}, "less than a blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        expectFinding(c, window);
    }
}

TEST(InkAuditRules, APickersBoxIsLookedAtWithItsWidestEntryAndGivenBackItsOwn)
{
    const Case cases[] = {
        {"room to spare", inPicker, QStringLiteral("September"), {20, 40, 120, 21}, ""},
        {"as narrow as the date utility's month box", inPicker, QStringLiteral("September"), {20, 40, 59, 21}, ""},
        {"too narrow even for narrowed letters", inPicker, QStringLiteral("September"), {20, 40, 36, 21},
         "cuts the ink of \"September\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        expectFinding(c, window);
        EXPECT_EQ(window.findChild<Picker*>()->text(), QStringLiteral("May"));
    }
}

} // namespace
} // namespace vz
