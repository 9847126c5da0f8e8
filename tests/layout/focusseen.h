#pragma once
// Checks that one window, as it is shown now, lets the user see where the keys go: the
// control holding the focus and every Tab stop, given the focus, look different on the
// screen from when the focus is elsewhere; and a click on a shown control that takes no
// keys leaves the focus where it was.

#include "layout/layoutaudit.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <span>

namespace vz {

// A control that holds the focus unseen by design: window class, objectName, and why.
struct FocusUnseenOnPurpose {
    const char* windowClass;
    const char* control;
    const char* why;
};

class FocusSeen : public AuditFindings {
public:
    explicit FocusSeen(std::span<const FocusUnseenOnPurpose> exempt) : m_exempt(exempt) {}

    // Audits the window as shown; where names the window and its state in the findings.
    // The focus ends where the window had it.
    void check(QWidget* window, const QString& where);

private:
    bool exempt(const QWidget* window, const QWidget* control) const;
    QList<QPointer<QWidget>> stops(QWidget* window) const;
    // The controls that take no keys yet could take the focus from a click.
    QList<QPointer<QWidget>> clickSuspects(QWidget* window) const;
    void checkSeen(QWidget* window, const QString& where);
    void checkClicks(QWidget* window, const QString& where);

    std::span<const FocusUnseenOnPurpose> m_exempt;
};

} // namespace vz
