/*
 * Runs two small tables of sample texts through the question parser. AnswerField::parse must split
 * a starred field into four answers and say whether it was well formed, and QuestionCode::of must
 * read a code from the first character.
 */
#include "questions/questionfile.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(AnswerField, SplitsAsTheChoicesAreMade)
{
    struct Case {
        const char* field;
        std::array<const char*, 4> answers;
        bool wellFormed;
    };
    // Each answer begins after the next star, and its closing star is sought one character further
    // on. In "*a**c*d*" the third star is therefore both the first character of answer two, "*c",
    // and the opening star of answer three, "c".
    const Case cases[] = {
        {"*Faith*Hope*Charity*Works*", {"Faith", "Hope", "Charity", "Works"}, true},
        {"prefix*Faith*Hope*Charity*Works*", {"Faith", "Hope", "Charity", "Works"}, true},
        {"*Faith*Hope*Charity*Works*rest, unused", {"Faith", "Hope", "Charity", "Works"}, true},
        {"*Faith, hope*a b*c*d*", {"Faith, hope", "a b", "c", "d"}, true},
        // Fourth answer not closed: it reads empty.
        {"*Faith*Hope*Charity*Works", {"Faith", "Hope", "Charity", ""}, false},
        // An empty segment: its closing "*" is looked for from the next character on.
        {"*a**c*d*", {"a", "*c", "c", "d"}, false},
        {"*a*b*c*", {"a", "b", "c", ""}, false},
        {"no stars", {"", "", "", ""}, false},
        {"", {"", "", "", ""}, false},
        {"*****", {"*", "*", "*", ""}, false},
        {"*x*", {"x", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        const AnswerField parsed = AnswerField::parse(QString::fromUtf8(c.field));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(parsed.answers[std::size_t(k)], QString::fromUtf8(c.answers[std::size_t(k)]))
                << c.field << " answer " << k;
        EXPECT_EQ(parsed.wellFormed, c.wellFormed) << c.field;
    }
}

TEST(QuestionCode, OnlyALeadingDigitOneToNine)
{
    // One character decides: "12 apostles" gives 1, while a leading blank or 0 gives 0.
    const std::pair<const char*, int> cases[] = {
        {"1Which", 1}, {"3Name", 3}, {"7 days", 7}, {"9x", 9}, {"0 is none", 0},
        {"Who", 0},    {"", 0},      {" 3 blank first", 0}, {"12 apostles", 1},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(QuestionCode::of(QString::fromUtf8(text)), code) << text;
}

} // namespace
} // namespace vz
