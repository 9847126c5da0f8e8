#pragma once
// Checks one window as it draws itself now, to the glyph: each shown control is drawn on
// its own into a recorder that keeps every run of text with the font, place and clip it
// is drawn in. From those runs it finds caption lines whose ink (descenders included)
// leaves the control's content area or is cut by a clip, option and check indicators or
// captions that touch a neighbour's ink or the frame around them, captions lying under
// a control drawn over them, controls lying on the outline of a picture or on a printed
// page as it shows, grids that scroll although they were sized for their rows, text drawn with
// capitals too small to read, text cut by the edge of a panel it lies on, labels whose text
// crosses the bevel or etched line of the panel or frame they lie on, words in a bordered
// box with less than a blank's width to spare at its sides, the options of one group
// drawn in different sizes, and a picker's box whose widest entry, shown in it for the
// check, is cut or comes within a blank's width of its frame.

#include "layout/layoutaudit.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

namespace vz {

// One run of text as a control drew it, in the control's own coordinates.
struct InkRun {
    QString text;
    QRectF ink;     // the glyphs' tight bounds
    QRectF visible; // the part of ink left inside the painter's clip
    qreal capHeight = 0; // of the font drawn in, in the control's pixels
    qreal lineHeight = 0; // of the font drawn in, in the control's pixels
    qreal blank = 0; // the width of a blank in the font drawn in, in the control's pixels
};

class InkCheck : public AuditFindings {
public:
    // Audits the window as shown; where names the window and its state in the findings.
    void check(QWidget* window, const QString& where);
};

} // namespace vz
