#include "questions/questionbank.h"

#include "platform/services.h"
#include "shell/procedures.h"
#include "shell/textfiles.h"

#include <algorithm>

namespace vz {

namespace {

// Random picks before a draw falls back to taking the next free place in order; far
// more than a working random source ever needs.
constexpr int kRandomTries = 64;

bool usable(const QString& question, const QString& answer)
{
    return !question.isEmpty() && !answer.isEmpty();
}

// Whether a record 1 to count is not yet marked used.
bool anyUnused(const std::vector<std::int16_t>& marks, int count)
{
    const auto end = marks.begin() + std::min<std::ptrdiff_t>(count, std::ptrdiff_t(marks.size()));
    return std::any_of(marks.begin(), end, [](std::int16_t m) { return m != 1; });
}

// The fields of the sections' first records that must be filled: both fields of the
// first and of the fourth section on, only the answer field of sections 2 and 3.
QuestionFileCheck checkFirstRecords(const SectionedText& read, const QString& name)
{
    QuestionFileCheck check;
    for (int s = 1; s <= int(read.sections.size()); ++s) {
        const std::vector<TextRecord>& records = read.sections[std::size_t(s - 1)];
        const bool questionTested = s == 1 || s >= 4;
        const bool filled = !records.empty() && !records.front()[1].isEmpty()
                            && (!questionTested || !records.front()[0].isEmpty());
        if (!filled) {
            check.status = QuestionFileCheck::Status::FirstRecordsEmpty;
            check.section = s;
            check.reason = QStringLiteral("%1: the first record of section %2 has an empty field").arg(name).arg(s);
            return check;
        }
    }
    for (int s = 1; s <= int(read.sections.size()); ++s) {
        const std::vector<TextRecord>& records = read.sections[std::size_t(s - 1)];
        const bool any = std::any_of(records.begin(), records.end(),
                                     [](const TextRecord& r) { return usable(r[0], r[1]); });
        if (!any) {
            check.status = QuestionFileCheck::Status::NoUsableQuestion;
            check.section = s;
            check.reason = QStringLiteral("%1: section %2 has no question with both fields").arg(name).arg(s);
            return check;
        }
    }
    check.status = QuestionFileCheck::Status::Usable;
    return check;
}

} // namespace

void QuestionInHand::clearParts()
{
    for (QString& part : AnswerParts)
        part.clear();
    for (QString& part : QuestionParts)
        part.clear();
}

QString QuestionInHand::choice(int slot) const
{
    if (slot < 0 || slot > 3)
        return QString();
    return QuestionParts[std::size_t(slot + 3)];
}

QuestionBank::QuestionBank(QuestionFile file)
{
    setFile(std::move(file));
}

void QuestionBank::setFile(QuestionFile file)
{
    m_file = std::move(file);
    clear();
}

void QuestionBank::clear()
{
    m_sections.assign(std::size_t(m_file.sections()), Section());
    for (int s = 0; s < m_file.sections(); ++s)
        m_sections[std::size_t(s)].marks.assign(std::size_t(std::max(0, m_file.capacities[std::size_t(s)])), 0);
}

const QuestionBank::Section* QuestionBank::sectionAt(int section) const
{
    if (section < 1 || section > int(m_sections.size()))
        return nullptr;
    return &m_sections[std::size_t(section - 1)];
}

QuestionBank::Section* QuestionBank::sectionAt(int section)
{
    if (section < 1 || section > int(m_sections.size()))
        return nullptr;
    return &m_sections[std::size_t(section - 1)];
}

QuestionFileCheck QuestionBank::ReadQuestionFile()
{
    QuestionFileCheck check;
    if (m_file.name.isEmpty() || m_file.capacities.empty()) {
        check.reason = QStringLiteral("no question file is set");
        return check;
    }
    SectionedText read;
    if (m_bytes) {
        DelimitedTextFile held(*m_bytes);
        read = readSectionedText(held, 2, m_file.capacities);
    } else {
        read = readSectionedTextFile(m_file.name, 2, m_file.capacities);
    }
    if (read.status == SectionedText::Status::NotOpened) {
        check.reason = QStringLiteral("%1 could not be opened").arg(m_file.name);
        return check;
    }
    if (read.status == SectionedText::Status::CutShort) {
        check.status = QuestionFileCheck::Status::CutShort;
        check.section = read.cutShortSection;
        check.reason = QStringLiteral("%1: %2").arg(m_file.name, read.reason);
        return check;
    }
    check = checkFirstRecords(read, m_file.name);
    check.overfullSections = read.overfullSections;
    if (!check.usable())
        return check;

    if (m_sections.size() != read.sections.size())
        clear();
    for (std::size_t s = 0; s < read.sections.size(); ++s) {
        Section& section = m_sections[s];
        section.questions.clear();
        section.answers.clear();
        for (const TextRecord& record : read.sections[s]) {
            section.questions.push_back(record[0]);
            section.answers.push_back(record[1]);
        }
    }
    if (!check.overfullSections.empty())
        check.reason = QStringLiteral("%1: section %2 holds more records than fit")
                           .arg(m_file.name)
                           .arg(check.overfullSections.front());
    return check;
}

bool QuestionBank::hasAskableQuestion(int level, bool selfJudgedMode) const
{
    const Section* section = sectionAt(level);
    if (!section)
        return false;
    for (std::size_t i = 0; i < section->questions.size(); ++i) {
        if (usable(section->questions[i], section->answers[i])
            && !(selfJudgedMode && QuestionCode::of(section->questions[i]) == 1))
            return true;
    }
    return false;
}

int QuestionBank::drawUnusedRecord(int section) const
{
    const Section* s = sectionAt(section);
    if (!s)
        return 0;
    const int count = int(s->questions.size());
    const auto used = [&](int record) { return s->marks[std::size_t(record - 1)] == 1; };
    if (count <= 0 || !anyUnused(s->marks, count))
        return 0;
    RandomSource* random = services().random;
    int record = 1;
    for (int tries = 0; random && tries < kRandomTries + 4 * count; ++tries) {
        record = drawFrom(*random, count);
        if (!used(record))
            return record;
    }
    // A source that keeps giving used places: take the next free one from there.
    for (int step = 0; step < count; ++step) {
        const int candidate = (record - 1 + step) % count + 1;
        if (!used(candidate))
            return candidate;
    }
    return 0;
}

DrawStatus QuestionBank::DrawQuestion(int level, QuestionInHand& question, bool selfJudgedMode)
{
    if (!hasAskableQuestion(level, selfJudgedMode))
        return DrawStatus::NothingToAsk;
    // Every pass marks one more record, and an askable one exists, so two rounds of the
    // level always reach it; the bound only guards a file changing under us.
    const int rounds = 2 * capacity(level) + 2;
    for (int round = 0; round < rounds; ++round) {
        question.clearParts();
        Section* section = sectionAt(level);
        const int count = int(section->questions.size());
        if (section->displayed >= count || !anyUnused(section->marks, count)) {
            resetSection(level);
            if (m_announce)
                m_announce(level);
            section = sectionAt(level);
        }
        const int record = drawUnusedRecord(level);
        if (record == 0)
            return DrawStatus::NothingToAsk;
        section->marks[std::size_t(record - 1)] = 1;
        ++section->displayed;
        question.DrawnRecord = std::int16_t(record);
        question.QuestionParts[1] = section->questions[std::size_t(record - 1)];
        question.AnswerParts[0] = section->answers[std::size_t(record - 1)];
        if (usable(question.QuestionParts[1], question.AnswerParts[0]))
            return DrawStatus::Drawn;
        // An empty record is never shown; a fresh read replaces the records only when
        // the file is still usable.
        ReadQuestionFile();
        if (!hasAskableQuestion(level, selfJudgedMode))
            break;
    }
    question.clearParts();
    return DrawStatus::NothingToAsk;
}

int QuestionBank::capacity(int section) const
{
    if (section < 1 || section > m_file.sections())
        return 0;
    return std::max(0, m_file.capacities[std::size_t(section - 1)]);
}

std::int16_t QuestionBank::SectionCount(int section) const
{
    const Section* s = sectionAt(section);
    return s ? std::int16_t(s->questions.size()) : std::int16_t(0);
}

std::int16_t QuestionBank::DisplayedCount(int section) const
{
    const Section* s = sectionAt(section);
    return s ? s->displayed : std::int16_t(0);
}

std::int16_t QuestionBank::UsedMarks(int section, int position) const
{
    const Section* s = sectionAt(section);
    if (!s || position < 1 || position > int(s->marks.size()))
        return 0;
    return s->marks[std::size_t(position - 1)];
}

QString QuestionBank::questionText(int section, int record) const
{
    const Section* s = sectionAt(section);
    if (!s || record < 1 || record > int(s->questions.size()))
        return QString();
    return s->questions[std::size_t(record - 1)];
}

QString QuestionBank::answerField(int section, int record) const
{
    const Section* s = sectionAt(section);
    if (!s || record < 1 || record > int(s->answers.size()))
        return QString();
    return s->answers[std::size_t(record - 1)];
}

void QuestionBank::setUsedMark(int section, int position, std::int16_t mark)
{
    Section* s = sectionAt(section);
    if (s && position >= 1 && position <= int(s->marks.size()))
        s->marks[std::size_t(position - 1)] = mark;
}

void QuestionBank::setDisplayedCount(int section, std::int16_t count)
{
    if (Section* s = sectionAt(section))
        s->displayed = count;
}

void QuestionBank::resetSection(int section)
{
    if (Section* s = sectionAt(section)) {
        std::fill(s->marks.begin(), s->marks.end(), std::int16_t(0));
        s->displayed = 0;
    }
}

void PrepareChoices(QuestionInHand& question, bool selfJudgedMode)
{
    RandomSource* random = services().random;
    if (random) {
        PrepareChoices(question, selfJudgedMode, *random);
        return;
    }
    // No random source installed: the answers stay in file order.
    class InOrder : public RandomSource {
    public:
        float next() override { return 0.0f; }
        void reseedFromClock() override {}
    } inOrder;
    PrepareChoices(question, selfJudgedMode, inOrder);
}

void PrepareChoices(QuestionInHand& question, bool selfJudgedMode, RandomSource& random)
{
    const AnswerField field = AnswerField::parse(question.AnswerParts[0]);
    for (int k = 1; k <= 4; ++k)
        question.AnswerParts[std::size_t(k)] = field.answers[std::size_t(k - 1)];
    question.QuestionParts[2] = question.AnswerParts[1];

    std::array<bool, 4> slotUsed{};
    for (int k = 1; k <= 4; ++k) {
        int slot = -1;
        for (int tries = 0; tries < kRandomTries; ++tries) {
            const int drawn = drawFrom(random, 4) - 1;
            if (!slotUsed[std::size_t(drawn)]) {
                slot = drawn;
                break;
            }
        }
        if (slot < 0)
            slot = int(std::find(slotUsed.begin(), slotUsed.end(), false) - slotUsed.begin());
        slotUsed[std::size_t(slot)] = true;
        question.QuestionParts[std::size_t(slot + 3)] = question.AnswerParts[std::size_t(k)];
        if (k == 1)
            question.RightChoice = std::int16_t(slot);
    }

    QString& text = question.QuestionParts[1];
    const int code = QuestionCode::of(text);
    question.DrawResult = 0;
    if (selfJudgedMode) {
        const QString cr = QStringLiteral("\r");
        const QString sep = QStringLiteral(", ");
        if (code == 1) {
            question.DrawResult = 1000;
        } else if (code == 2 || code == 4) {
            text = text.mid(1) + cr + question.QuestionParts[3] + sep + question.QuestionParts[4] + sep
                   + question.QuestionParts[5] + sep + question.QuestionParts[6];
        } else if (code == 3) {
            text = text.mid(1) + cr + question.QuestionParts[3];
        }
    } else if (code > 0) {
        text = text.mid(1);
    }
}

QString AllDisplayedItems(int n, const AllDisplayedState& state)
{
    if (state.LessonScriptures == 1) {
        if (state.ReviewMode > 0)
            return QString();
        return QStringLiteral("Scriptures for Lesson ") + QString::number(n);
    }
    if (state.ScriptureVolume == 5)
        return QStringLiteral("Questions from the ") + state.headingText + QStringLiteral(" with a ")
               + QString::number(n) + QStringLiteral(" point value");
    return QStringLiteral("Questions with a ") + QString::number(n) + QStringLiteral(" point value");
}

void ShowAllDisplayedMessage(int n, const AllDisplayedState& state)
{
    const QString items = AllDisplayedItems(n, state);
    if (!items.isEmpty())
        AnnounceRestartWithBeep(items);
}

QuestionBank::RestartAnnouncer scriptureQuizAnnouncer(std::function<AllDisplayedState()> state)
{
    return [state = std::move(state)](int level) {
        ShowAllDisplayedMessage(10 * level, state ? state() : AllDisplayedState());
    };
}

QuestionBank::RestartAnnouncer ticTacToeAnnouncer()
{
    return [](int level) {
        AnnounceRestart(QStringLiteral("Level ") + QString::number(level) + QStringLiteral(" questions for this Topic"));
    };
}

std::int16_t DrawStandardWorksVolume()
{
    RandomSource* random = services().random;
    return random ? std::int16_t(drawFrom(*random, 4)) : std::int16_t(1);
}

QString VolumeHeading(int volume)
{
    switch (volume) {
    case 1:
        return QStringLiteral("New Testament");
    case 2:
        return QStringLiteral("Old Testament");
    case 3:
        return QStringLiteral("Book of Mormon");
    case 4:
        return QStringLiteral("Doc. and Cov.   Pearl of Great Price");
    default:
        return QString();
    }
}

} // namespace vz
