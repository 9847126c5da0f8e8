#pragma once
// Checks one window's Tab ring as it is shown now: Tab, pressed on the control with the
// focus, visits every shown control that takes the focus once and comes back to the
// first; Shift+Tab visits them in the opposite order. A control lying under another
// is no stop; of an option group only its chosen option is. A control that shows links
// (a text browser's page, a label with links) is a stop at each of its links.

#include "layout/layoutaudit.h"

class QWidget;

namespace vz {

class TabRing : public AuditFindings {
public:
    // Audits the window as shown; where names the window and its state in the findings.
    // The window is made active and the focus starts where the window has it.
    void check(QWidget* window, const QString& where);
};

} // namespace vz
