/*
 * Records what a program asks of its desktop services and answers with values a test has queued or
 * with fixed fallbacks. The doubles that log share one EventLog, so entries of different services
 * stand in the order the calls came; the toolbar store keeps its layouts in a map and logs
 * nothing. Sounds and sleeps also call ScreenWatch, which compares windows only while switched on.
 * FailingDisk and FileSizeLimit work lower down, on the write hook and on the process's own limit,
 * and undo their change when destroyed.
 */
#include "doubles.h"

#include "platform/qtprompter.h"
#include "platform/waits.h"
#include "screengrab.h"

#include <QApplication>
#include <QIODevice>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace vz {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString hexColor(WinColor color)
{
    // The prefix is added after toUpper, so its x stays small: 255 gives "ff", then "FF", then
    // "0x0000FF".
    return QStringLiteral("0x") + QString::number(color, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

} // namespace

int EventLog::count(const QString& prefix) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [&](const QString& entry) { return entry.startsWith(prefix); }));
}

std::vector<QString> EventLog::only(std::initializer_list<QString> prefixes) const
{
    std::vector<QString> kept;
    for (const QString& entry : m_entries) {
        for (const QString& prefix : prefixes) {
            if (entry.startsWith(prefix)) {
                kept.push_back(entry);
                // Stops at the first match, so an entry that fits several prefixes is kept once.
                break;
            }
        }
    }
    return kept;
}

QString EventLog::last() const
{
    return m_entries.empty() ? QString() : m_entries.back();
}

bool EventLog::contains(const QString& entry) const
{
    return std::find(m_entries.begin(), m_entries.end(), entry) != m_entries.end();
}

QString EventLog::dump() const
{
    QStringList lines;
    for (const QString& entry : m_entries)
        lines << entry;
    return lines.join(QLatin1Char('\n'));
}

QString msgIconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QStringLiteral("None");
    case MsgIcon::Critical: return QStringLiteral("Critical");
    case MsgIcon::Question: return QStringLiteral("Question");
    case MsgIcon::Exclamation: return QStringLiteral("Exclamation");
    case MsgIcon::Information: return QStringLiteral("Information");
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return QStringLiteral("?");
}

QString msgButtonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QStringLiteral("Ok");
    case MsgButtons::OkCancel: return QStringLiteral("OkCancel");
    case MsgButtons::AbortRetryIgnore: return QStringLiteral("AbortRetryIgnore");
    case MsgButtons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case MsgButtons::YesNo: return QStringLiteral("YesNo");
    case MsgButtons::RetryCancel: return QStringLiteral("RetryCancel");
    }
    return QStringLiteral("?");
}

QString msgAnswerName(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QStringLiteral("Ok");
    case MsgAnswer::Cancel: return QStringLiteral("Cancel");
    case MsgAnswer::Abort: return QStringLiteral("Abort");
    case MsgAnswer::Retry: return QStringLiteral("Retry");
    case MsgAnswer::Ignore: return QStringLiteral("Ignore");
    case MsgAnswer::Yes: return QStringLiteral("Yes");
    case MsgAnswer::No: return QStringLiteral("No");
    }
    return QStringLiteral("?");
}

QString pointerName(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Default: return QStringLiteral("Default");
    case PointerShape::IBeam: return QStringLiteral("IBeam");
    case PointerShape::Hourglass: return QStringLiteral("Hourglass");
    case PointerShape::NoDrop: return QStringLiteral("NoDrop");
    }
    return QStringLiteral("?");
}

MsgAnswer ScriptedPrompter::message(const MessageBoxSpec& box)
{
    QString entry = QStringLiteral("box ") + msgIconName(box.icon) + QLatin1Char(' ')
                    + msgButtonsName(box.buttons) + QLatin1Char(' ') + quoted(box.title)
                    + QLatin1Char(' ') + quoted(box.text);
    if (box.defaultButton != 1)
        entry += QStringLiteral(" default ") + QString::number(box.defaultButton);
    // Logged and stored before onMessage runs, so the hook finds this box as the last entry of
    // both.
    m_log.add(entry);
    boxes.push_back(box);
    if (onMessage)
        onMessage(box);

    // The queue is looked at after the hook, so an answer that onMessage queues can serve this
    // same box.
    if (m_answers.empty())
        return defaultAnswer(box.buttons, box.defaultButton);
    const MsgAnswer answer = m_answers.front();
    m_answers.pop_front();
    const std::vector<MsgAnswer> offered = buttonsOf(box.buttons);
    if (std::find(offered.begin(), offered.end(), answer) == offered.end()) {
        // ADD_FAILURE marks the test failed but does not stop it; the odd answer is still returned
        // to the caller.
        ADD_FAILURE() << "scripted answer " << msgAnswerName(answer).toStdString()
                      << " is not a button of: " << entry.toStdString();
    }
    return answer;
}

QString ScriptedPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    m_log.add(QStringLiteral("input ") + quoted(prompt) + QLatin1Char(' ') + quoted(title)
              + QLatin1Char(' ') + quoted(defaultText));
    inputs.push_back({prompt, title, defaultText});
    if (m_inputs.empty())
        return defaultText;
    QString answer = m_inputs.front();
    m_inputs.pop_front();
    return answer;
}

std::optional<WinColor> ScriptedPrompter::chooseColor(WinColor start)
{
    m_log.add(QStringLiteral("color ") + hexColor(start));
    colorStarts.push_back(start);
    // An empty queue cancels the dialog. A queued nullopt cancels it too, but uses up one place in
    // the script, so a cancel can come between two colours.
    if (m_colors.empty())
        return std::nullopt;
    const std::optional<WinColor> answer = m_colors.front();
    m_colors.pop_front();
    return answer;
}

std::optional<FontChoice> ScriptedPrompter::chooseFont(const FontChoice& start)
{
    m_log.add(QStringLiteral("font ") + quoted(start.name) + QLatin1Char(' ')
              + QString::number(start.size) + QLatin1Char(' ') + hexColor(start.color));
    fontStarts.push_back(start);
    if (m_fonts.empty())
        return std::nullopt;
    std::optional<FontChoice> answer = m_fonts.front();
    m_fonts.pop_front();
    return answer;
}

void ScreenWatch::look()
{
    if (!on)
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window not yet exposed has nothing on the screen to compare, so it counts neither as
        // looked at nor as stale.
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            continue;
        ++looks;
        if (onScreen(window) != drawnNow(window))
            ++stale;
    }
}

bool RecordingSound::playFile(const QString& bareName)
{
    // Like the real player, a sound is a wait.
    WaitScope wait;
    // Compares before the sound is logged, with the wait scope already open.
    if (m_screen)
        m_screen->look();
    m_log.add(QStringLiteral("play ") + bareName);
    played.push_back(bareName);
    return playResult;
}

void RecordingSound::beep()
{
    WaitScope wait;
    if (m_screen)
        m_screen->look();
    m_log.add(QStringLiteral("beep"));
    ++beeps;
}

FakeClock::FakeClock(EventLog& log, ScreenWatch* screen)
    : m_log(log), m_screen(screen), m_now(QDate(2024, 1, 1), QTime(12, 0, 0, 0))
{
}

void FakeClock::advance(qint64 ms)
{
    // Moves both counts together, whereas setNow changes only the date and time and leaves the
    // elapsed count alone.
    m_now = m_now.addMSecs(ms);
    m_elapsed += ms;
}

void FakeClock::sleepMs(int ms)
{
    // A zero or negative sleep is no wait at all: no entry, no hook, and no events processed.
    if (ms <= 0)
        return;
    advance(ms);
    totalSleptMs += ms;
    // A polling wait would otherwise fill the log with one entry a poll.
    const QString prefix = QStringLiteral("sleep ");
    auto& entries = m_log.m_entries;
    // Only the very last entry is extended: after "sleep 50" another 50 ms makes it "sleep 100",
    // while a "beep" in between starts a new entry. The number is read back from the text behind
    // the prefix.
    if (!entries.empty() && entries.back().startsWith(prefix)) {
        const qint64 before = entries.back().mid(prefix.size()).toLongLong();
        entries.back() = prefix + QString::number(before + ms);
    } else {
        m_log.add(prefix + QString::number(ms));
    }
    // Must come before the events below are processed, or a repaint still pending would be carried
    // out first and a stale window would go unnoticed.
    if (m_screen)
        m_screen->look();
    // Runs before processEvents, so events the hook posts are delivered within this same sleep.
    if (afterSleep)
        afterSleep(*this);
    // Input that came during the wait is taken inside it, as the real wait does.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

float ScriptedRandom::next()
{
    if (!m_values.empty()) {
        const float value = m_values.front();
        m_values.pop_front();
        return value;
    }
    // Dropping 8 of the 32 bits leaves 0 to 16777215, which a float holds exactly. The largest
    // result is 16777215/16777216, so rounding can't reach 1. Queued values are returned above as
    // they are, without a range check.
    return static_cast<float>(m_fallback() >> 8) * (1.0f / 16777216.0f);
}

void ScriptedRandom::reseedFromClock()
{
    // Only counted and logged; the queue and the fallback sequence carry on where they were, so
    // results stay repeatable.
    ++reseeds;
    m_log.add(QStringLiteral("reseed"));
}

void RecordingPointer::set(PointerShape shape)
{
    m_shape = shape;
    m_log.add(QStringLiteral("pointer ") + pointerName(shape));
}

void RecordingHelp::showTopic(int topic, QWidget* owner)
{
    m_log.add(QStringLiteral("help ") + QString::number(topic));
    calls.push_back({topic, owner});
}

void RecordingHelp::showContents(QWidget* owner)
{
    m_log.add(QStringLiteral("help contents"));
    // Stored as topic 0, like showTopic(0); only the log tells them apart, "help contents" against
    // "help 0".
    calls.push_back({0, owner});
}

bool RecordingBrowser::open(const QString& address)
{
    // Noted before the answer is given, so an attempt that returns false is recorded as well.
    m_log.add(QStringLiteral("open ") + address);
    opened.push_back(address);
    return browserSet;
}

QString MemoryToolbarStore::load(const QString& application, const QString& section,
                                 const QString& entry)
{
    // Uses find rather than the index operator, which would add an empty layout for each key
    // merely asked for.
    const auto found = values.find(application + QLatin1Char('/') + section + QLatin1Char('/') + entry);
    return found == values.end() ? QString() : found->second;
}

bool MemoryToolbarStore::save(const QString& application, const QString& section,
                              const QString& entry, const QString& layout)
{
    values[application + QLatin1Char('/') + section + QLatin1Char('/') + entry] = layout;
    ++saves;
    return true;
}

QString MemoryToolbarStore::location(const QString& application) const
{
    return QStringLiteral("memory:") + application;
}

TestServices::TestServices()
    : m_scope(Services{&prompter, &sound, &clock, &random, &pointer, &help, &browser, &toolbarStore})
{
}

FailingDisk::FailingDisk(int first, int last, qsizetype partial)
{
    // At the level of the system call: the bytes that fit go down, then the disk is full.
    DiskCalls calls = setDiskCalls({});
    // Kept for the destructor. The copy changed below differs only in its write call, so the other
    // disk calls stay as they were.
    m_previous = calls;
    calls.write = [this, first, last, partial](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
        // Counts every write, failing or not. With first 2 and last 3, call 1 passes, calls 2 and
        // 3 fail, and call 4 passes again; with last -1 all from call 2 on fail.
        const int call = ++m_writes;
        if (call < first || (last >= 0 && call > last))
            return ::pwrite(fd, data, size_t(size), off_t(offset));
        ++m_failures;
        // Never more than the caller offered: a partial of 3 puts down 2 bytes of a 2-byte write,
        // which is still reported as failed.
        const qint64 put = std::min<qint64>(partial, size);
        if (put > 0)
            (void)::pwrite(fd, data, size_t(put), off_t(offset));
        // Set after the partial write, which could itself change errno.
        errno = ENOSPC;
        return -1;
    };
    setDiskCalls(std::move(calls));
}

FailingDisk::~FailingDisk()
{
    setDiskCalls(std::move(m_previous));
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    // With the old limit unknown nothing is changed; m_saved stays false, so the destructor leaves
    // everything alone too.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_saved = true;
    m_savedLimit = limit.rlim_cur;
    // Ignored before the limit is lowered, because the signal's default action ends the process.
    // With it ignored, the write returns an error instead.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so it can be raised again without privileges. It holds for
    // the whole process, not just for the file under test. If setrlimit refuses, active() stays
    // false.
    limit.rlim_cur = bytes;
    m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_saved)
        return;
    // Reads the limits again so that the hard limit is passed back as it stands now.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_savedLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Put back last, once the old limit is in force again.
    std::signal(SIGXFSZ, m_savedHandler);
}

} // namespace vz
