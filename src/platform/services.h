#pragma once
// The desktop services every window goes through. Each has a Qt implementation
// (installed by main.cpp) and a test double (tests/support); windows never talk to
// QMessageBox, the clock or the sound system directly.

#include "colors.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QWidget;

namespace vz {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxSpec {
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QString title;
    QString text;          // a lone CR is a line break
    int defaultButton = 1; // 1, 2 or 3: which button of the set answers Enter
};

struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    WinColor color = 0;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Closing a box from its title bar answers Cancel.
    virtual MsgAnswer message(const MessageBoxSpec& box) = 0;
    // Cancel (or closing the box) gives the empty text.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // std::nullopt when the user cancelled.
    virtual std::optional<WinColor> chooseColor(WinColor start) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& start) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a file of the program folder to its end, whatever its extension, as a wait
    // (waits.h); a file that is missing or unreadable plays the default sound. False
    // when the play call itself failed. With no sound server it returns at once.
    virtual bool playFile(const QString& bareName) = 0;
    virtual void beep() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;       // wall-clock time with seconds
    virtual qint64 elapsedMs() const = 0;    // monotonic, for bounding waits
    // Lets ms pass. Callers go through pauseMs (waits.h), which makes it a wait: the
    // computer's clock runs the event loop meanwhile, windows paint, input is dropped.
    virtual void sleepMs(int ms) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;                // in [0, 1), single precision
    // Mixes the clock into the state; never rewinds to a sequence already produced.
    virtual void reseedFromClock() = 0;
};

enum class PointerShape { Default = 0, IBeam = 3, Hourglass = 11, NoDrop = 12 };

class MousePointer {
public:
    virtual ~MousePointer() = default;
    virtual void set(PointerShape shape) = 0;
    virtual PointerShape current() const = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens help/NNNN.html of the program folder in our help window, owned by owner;
    // a missing page shows the index page.
    virtual void showTopic(int topic, QWidget* owner) = 0;
    // The contents page, help/index.html, in the same window.
    virtual void showContents(QWidget* owner) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // False when nothing was opened: the desktop has no browser set for the address,
    // or starting it failed.
    virtual bool open(const QString& address) = 0;
};

// Where the top toolbar's customised layout is kept (application, section, entry).
class ToolbarLayoutStore {
public:
    virtual ~ToolbarLayoutStore() = default;
    virtual QString load(const QString& application, const QString& section, const QString& entry) = 0;
    // False when the layout did not reach the store; what was kept there before stays.
    virtual bool save(const QString& application, const QString& section, const QString& entry,
                      const QString& layout) = 0;
    // Where an application's layouts are kept, as the user would look for it.
    virtual QString location(const QString& application) const = 0;
};

struct Services {
    Prompter* prompter = nullptr;
    SoundPlayer* sound = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    MousePointer* pointer = nullptr;
    HelpViewer* help = nullptr;
    Browser* browser = nullptr;
    ToolbarLayoutStore* toolbarStore = nullptr;
};

// The installed services. main.cpp installs the real ones; tests install doubles.
Services& services();

// Replaces the installed services for a scope and puts the old ones back after.
class ServicesScope {
public:
    explicit ServicesScope(const Services& replacement);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services m_saved;
};

// Message box through the installed prompter, after the deferred focus/key queue has
// run (a box's own event loop must not run it).
MsgAnswer showMessage(MsgIcon icon, MsgButtons buttons, const QString& title, const QString& text,
                      int defaultButton = 1);
QString showInput(const QString& prompt, const QString& title, const QString& defaultText);

// Opens address in the user's browser; on a desktop with no browser set, the help's
// contents page in our own help window, owned by owner, so the click is never lost.
void openAddressOrHelp(const QString& address, QWidget* owner);

// n x r + 1 in single precision, rounded down: 1 to n.
int drawFrom(RandomSource& random, int n);

} // namespace vz
