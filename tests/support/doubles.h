#pragma once
// Test doubles of the desktop services. TestServices owns one of each and installs
// them for its lifetime:
//
//     TestServices ts;
//     ts.prompter.queueAnswer(MsgAnswer::Yes);
//     ... drive the window ...
//     EXPECT_EQ(ts.log.last(), "box Question YesNo 'Title' 'Text'");
//
// Every double writes to the one EventLog, so the order of boxes, sounds, pointers,
// help and browser calls can be checked together. Entries:
//     box <Icon> <Buttons> '<title>' '<text>'[ default <n>]   (default only when not 1)
//     input '<prompt>' '<title>' '<default text>'
//     color <start as 0xBBGGRR hex>
//     font '<name>' <size> <start colour as 0xBBGGRR hex>
//     play <bare name>        beep
//     pointer <Default|Hourglass|NoDrop|IBeam>
//     help <topic>            help contents           open <address>
//     sleep <ms>              (back-to-back sleeps add up in one entry)
//     reseed
// Texts are logged exactly as given: a CR stays a "\r" character.

#include "platform/diskfiles.h"
#include "platform/services.h"
#include "shell/recordfile.h"

#include <QDateTime>
#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace vz {

class EventLog {
public:
    void add(const QString& entry) { m_entries.push_back(entry); }
    const std::vector<QString>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }
    // Entries that start with prefix ("box", "play Start").
    int count(const QString& prefix) const;
    // Only the entries that start with one of the prefixes, in order.
    std::vector<QString> only(std::initializer_list<QString> prefixes) const;
    // The last entry, or "" when there is none.
    QString last() const;
    bool contains(const QString& entry) const;
    // Whole log, one entry a line, for failure messages.
    QString dump() const;

private:
    friend class FakeClock;
    std::vector<QString> m_entries;
};

QString msgIconName(MsgIcon icon);
QString msgButtonsName(MsgButtons buttons);
QString msgAnswerName(MsgAnswer answer);
QString pointerName(PointerShape shape);

struct InputRecord {
    QString prompt;
    QString title;
    QString defaultText;
};

// Answers from FIFO scripts, one per kind of box. With its script empty a message box
// answers its default button, an input box its default text, a dialog cancels. A
// scripted answer the box has no button for fails the test.
class ScriptedPrompter : public Prompter {
public:
    explicit ScriptedPrompter(EventLog& log) : m_log(log) {}

    void queueAnswer(MsgAnswer answer) { m_answers.push_back(answer); }
    void queueInput(const QString& text) { m_inputs.push_back(text); }
    void queueColor(std::optional<WinColor> color) { m_colors.push_back(color); }
    void queueFont(std::optional<FontChoice> font) { m_fonts.push_back(std::move(font)); }
    // Runs while a box is up (after it is logged), to look at the state at that moment.
    std::function<void(const MessageBoxSpec&)> onMessage;

    std::vector<MessageBoxSpec> boxes;
    std::vector<InputRecord> inputs;
    std::vector<WinColor> colorStarts;
    std::vector<FontChoice> fontStarts;

    MsgAnswer message(const MessageBoxSpec& box) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<WinColor> chooseColor(WinColor start) override;
    std::optional<FontChoice> chooseFont(const FontChoice& start) override;

private:
    EventLog& m_log;
    std::deque<MsgAnswer> m_answers;
    std::deque<QString> m_inputs;
    std::deque<std::optional<WinColor>> m_colors;
    std::deque<std::optional<FontChoice>> m_fonts;
};

// While on, every sound and every sleep compares each shown window as the screen holds
// it with what the window would draw now: a change made before a wait must be on the
// screen during it.
struct ScreenWatch {
    bool on = false;
    int looks = 0; // windows compared
    int stale = 0; // of them, those the screen showed out of date
    void look();
};

class RecordingSound : public SoundPlayer {
public:
    explicit RecordingSound(EventLog& log, ScreenWatch* screen = nullptr) : m_log(log), m_screen(screen) {}
    bool playResult = true;
    std::vector<QString> played;
    int beeps = 0;

    bool playFile(const QString& bareName) override;
    void beep() override;

private:
    EventLog& m_log;
    ScreenWatch* m_screen;
};

// Starts at 2024-01-01 12:00:00.000 local time, elapsed 0. Time moves only by
// sleepMs(), advance() and setNow(). A sleep runs afterSleep, then takes the events
// pending inside the wait, as the real clock does (keys typed meanwhile are kept for
// after the wait, clicks dropped).
class FakeClock : public Clock {
public:
    explicit FakeClock(EventLog& log, ScreenWatch* screen = nullptr);

    void setNow(const QDateTime& when) { m_now = when; }
    // Moves both the time and the elapsed count on.
    void advance(qint64 ms);
    // Runs after every sleep, inside the wait: a test can make the clock jump, type or
    // look at the screen here.
    std::function<void(FakeClock&)> afterSleep;
    qint64 totalSleptMs = 0;

    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsed; }
    void sleepMs(int ms) override;

private:
    EventLog& m_log;
    ScreenWatch* m_screen;
    QDateTime m_now;
    qint64 m_elapsed = 0;
};

// Queued values first, then a fixed-seed sequence in [0, 1).
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(EventLog& log) : m_log(log) {}
    void queue(std::initializer_list<float> values) { m_values.insert(m_values.end(), values); }
    void queue(float value) { m_values.push_back(value); }
    int reseeds = 0;

    float next() override;
    void reseedFromClock() override;

private:
    EventLog& m_log;
    std::deque<float> m_values;
    std::mt19937 m_fallback{20240101u};
};

class RecordingPointer : public MousePointer {
public:
    explicit RecordingPointer(EventLog& log) : m_log(log) {}
    void set(PointerShape shape) override;
    PointerShape current() const override { return m_shape; }

private:
    EventLog& m_log;
    PointerShape m_shape = PointerShape::Default;
};

struct HelpCall {
    int topic = 0;
    QWidget* owner = nullptr; // for comparison only; may be gone by now
};

class RecordingHelp : public HelpViewer {
public:
    explicit RecordingHelp(EventLog& log) : m_log(log) {}
    std::vector<HelpCall> calls;
    void showTopic(int topic, QWidget* owner) override;
    void showContents(QWidget* owner) override; // a call of topic 0

private:
    EventLog& m_log;
};

class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(EventLog& log) : m_log(log) {}
    std::vector<QString> opened;
    // What open answers: false plays a desktop with no browser set.
    bool browserSet = true;
    bool open(const QString& address) override;

private:
    EventLog& m_log;
};

class MemoryToolbarStore : public ToolbarLayoutStore {
public:
    // Keyed "application/section/entry".
    std::map<QString, QString> values;
    int saves = 0;

    QString load(const QString& application, const QString& section, const QString& entry) override;
    bool save(const QString& application, const QString& section, const QString& entry,
              const QString& layout) override;
    QString location(const QString& application) const override;
};

// A disk that fails while it lives, as a full disk does, at the system's write call: the
// writes numbered first to last (counted from 1 from its making; last -1 for every
// write from first on) put down only their first `partial` bytes and report ENOSPC.
class FailingDisk {
public:
    explicit FailingDisk(int first, int last = -1, qsizetype partial = 3);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    int writes() const { return m_writes; }
    int failures() const { return m_failures; }

private:
    int m_writes = 0;
    int m_failures = 0;
    DiskCalls m_previous;
};

// A file-size limit of the operating system while it lives: the kernel itself refuses
// the bytes past `bytes` (EFBIG), as a full disk refuses them. The signal such a write
// raises is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
    bool m_saved = false;
    unsigned long m_savedLimit = 0;
    void (*m_savedHandler)(int) = nullptr;
};

class TestServices {
public:
    TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    EventLog log;
    ScreenWatch screen;
    ScriptedPrompter prompter{log};
    RecordingSound sound{log, &screen};
    FakeClock clock{log, &screen};
    ScriptedRandom random{log};
    RecordingPointer pointer{log};
    RecordingHelp help{log};
    RecordingBrowser browser{log};
    MemoryToolbarStore toolbarStore;

private:
    ServicesScope m_scope;
};

} // namespace vz
