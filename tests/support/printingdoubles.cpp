/*
 * Answers print, page set-up and clipboard calls from fields a test fills in beforehand, reaching
 * no real device. What is passed in is kept in public fields, and most calls also add a line to
 * the shared log, so a test can check both the content and the order of events.
 */
#include "printingdoubles.h"

#include <utility>

namespace vz {

namespace {

QString resultName(PrintResult result)
{
    switch (result) {
    case PrintResult::Printed: return QStringLiteral("Printed");
    case PrintResult::Cancelled: return QStringLiteral("Cancelled");
    case PrintResult::Failed: return QStringLiteral("Failed");
    }
    return {};
}

} // namespace

bool RecordingPrinter::runPageSetup(QWidget*, PageSetup& setup)
{
    // The parameter hides the member of the same name, so the printer's own setup stays as it is
    // unless the caller passes that very object.
    ++setupDialogs;
    std::optional<PageOrientation> answer = setup.orientation;
    if (!setupAnswers.empty()) {
        answer = setupAnswers.front();
        setupAnswers.pop_front();
    }
    m_log.add(answer ? QStringLiteral("page setup ok") : QStringLiteral("page setup cancel"));
    if (!answer)
        return false;
    // Width and height change places only on a real turn: 85 by 110 becomes 110 by 85, and the
    // same answer again leaves it so.
    if (*answer != setup.orientation) {
        std::swap(setup.width, setup.height);
        setup.orientation = *answer;
    }
    return true;
}

QString RecordingPrinter::matchFont(const QString& name)
{
    fontQueries.push_back(name);
    // The name is trimmed and lowered before the lookup, so entries in fonts must be in small
    // letters to be found.
    return fonts.contains(name.trimmed().toLower()) ? name : QString();
}

PrintOutcome RecordingPrinter::print(const PageModel& page, QWidget*)
{
    printed.push_back(page);
    m_log.add(QStringLiteral("print %1 %2").arg(resultName(printResult)).arg(page.runs.size()));
    return {printResult, printResult == PrintResult::Failed ? unwrittenFile : QString()};
}

bool RecordingClipboard::setText(const QString& value)
{
    if (!works) {
        m_log.add(QStringLiteral("clipboard refused"));
        return false;
    }
    text = value;
    // Text and picture exclude each other, as the last put replaces what was there.
    image = {};
    m_log.add(QStringLiteral("clipboard text '%1'").arg(value));
    return true;
}

bool RecordingClipboard::setImage(const QImage& value)
{
    if (!works || value.isNull()) {
        m_log.add(QStringLiteral("clipboard refused"));
        return false;
    }
    image = value;
    text.clear();
    m_log.add(QStringLiteral("clipboard picture %1x%2").arg(value.width()).arg(value.height()));
    return true;
}

void RecordingClipboard::clear()
{
    ++clears;
    text.clear();
    image = {};
    m_log.add(QStringLiteral("clipboard clear"));
}

} // namespace vz
