#pragma once
// Checks one window's layout as it is shown now, and gathers what it finds as readable
// lines: captions that do not fit, controls outside their window or parent, siblings
// lying over each other, and controls lying under another that an access key or the
// Tab key still reaches.

#include <QString>
#include <QStringList>
#include <span>

class QWidget;

namespace vz {

// Two controls a window lays over each other on purpose. Names are objectNames, several
// separated by "|"; an array's elements go by the array's name ("Label3" for
// "Label3(5)"); "*" matches any window class. An empty lower name lets the upper control reach past its parent and
// its window, and hold the focus there.
struct StackedOnPurpose {
    const char* windowClass;
    const char* upper;
    const char* lower;
    const char* why;
};

// A control the window's own design places: named, and not a part of a Qt composite
// control or of the tool and status bars.
bool designed(const QWidget* w, const QWidget* window);
// A control as findings name it: "Label3(5) (10,20 100x30)".
QString describe(const QWidget* w);
// Whether Tab stops at w in window: shown, enabled, taking the focus from Tab itself
// (not through a proxy) and not lying under another control.
bool isTabStop(const QWidget* w, const QWidget* window);
// Lets the handlers and events a step queued run, as the program does after each event.
void settle();

// What an audit found, as readable lines, each noted once.
class AuditFindings {
public:
    const QStringList& findings() const { return m_findings; }
    void clear() { m_findings.clear(); }

protected:
    void note(const QString& where, const QWidget* control, const QString& what);
    // Makes the window active, as a user's keys need it; false, and noted, when it can't be.
    bool activate(QWidget* window, const QString& where);

private:
    QStringList m_findings;
};

class LayoutAudit : public AuditFindings {
public:
    explicit LayoutAudit(std::span<const StackedOnPurpose> stacked) : m_stacked(stacked) {}

    // Audits the window as shown; where names the window and its state in the findings.
    void check(QWidget* window, const QString& where);

private:
    bool stackedOnPurpose(const QWidget* window, const QWidget* a, const QWidget* b) const;
    bool reachesPastOnPurpose(const QWidget* window, const QWidget* control) const;

    std::span<const StackedOnPurpose> m_stacked;
};

// Whether the control lies under another one of its window at its centre.
bool isCovered(const QWidget* control);

} // namespace vz
