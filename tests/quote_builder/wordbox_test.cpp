#include "quote_builder/wordbox.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace vz {
namespace {

// A word box as narrow as the game lays them (seven a row in the smaller display): a word
// keeps a blank's width of the box's font clear of each side, in a smaller font only
// where its own does not leave that much.
TEST(WordBox, EveryWordKeepsABlankAtTheSidesOfItsBox)
{
    const struct {
        const char* word;
        bool smaller;
    } cases[] = {{"good", false}, {"benevolent,", false}, {"praiseworthy,", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        WordBox box;
        box.setFont(legacyFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        box.setBorder(true);
        box.setAlignment(Qt::AlignCenter);
        box.setGeometry(0, 0, 84, 17);
        box.setCaption(QString::fromLatin1(c.word));
        const QFont drawn = box.wordFont();
        EXPECT_EQ(drawn.pointSizeF() < box.font().pointSizeF(), c.smaller);
        EXPECT_EQ(readableFont(drawn), drawn) << "never under the readable size";
        const qreal blank = QFontMetricsF(box.font()).horizontalAdvance(QLatin1Char(' '));
        EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(box.text()) + 2 * blank, box.contentsRect().width());
    }
}

} // namespace
} // namespace vz
