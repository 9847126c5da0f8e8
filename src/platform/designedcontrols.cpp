#include "designedcontrols.h"

#include "commandbutton.h"
#include "fonts.h"
#include "form.h"
#include "grid.h"
#include "label.h"
#include "optionbutton.h"
#include "panel3d.h"

namespace vz {

namespace {

void design(QWidget* control, const QString& name, double left, double top, double width, double height,
            double points, bool bold)
{
    control->setObjectName(name);
    if (points != kParentFont)
        control->setFont(legacyFont(kDesignFace, points, bold));
    placeTwips(control, left, top, width, height);
}

} // namespace

QString indexedName(const char* name, int index)
{
    // Joined, not formatted: windows name a few hundred controls this way as they open.
    QString joined = QLatin1String(name);
    joined += QLatin1Char('(');
    joined += QString::number(index);
    joined += QLatin1Char(')');
    return joined;
}

Panel3D* makePanel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                   double width, double height, double points, bool bold)
{
    auto* panel = new Panel3D(parent);
    panel->setCaption(caption);
    design(panel, name, left, top, width, height, points, bold);
    return panel;
}

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                          double width, double height, double points, bool bold)
{
    auto* button = new CommandButton(caption, parent);
    design(button, name, left, top, width, height, points, bold);
    return button;
}

Frame3D* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                   double width, double height, double points, bool bold)
{
    auto* frame = new Frame3D(parent);
    frame->setCaption(caption);
    frame->setUseMnemonic(true);
    design(frame, name, left, top, width, height, points, bold);
    return frame;
}

OptionButton* makeOption(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                         double width, double height, double points, bool bold)
{
    auto* option = new OptionButton(caption, parent);
    design(option, name, left, top, width, height, points, bold);
    return option;
}

Label* makeLabel(QWidget* parent, const QString& name, double left, double top, double width, double height,
                 double points, bool bold)
{
    auto* label = new Label(parent);
    design(label, name, left, top, width, height, points, bold);
    return label;
}

Grid* makeGrid(QWidget* parent, const QString& name, double left, double top, double width, double height,
               double points, bool bold)
{
    auto* grid = new Grid(parent);
    design(grid, name, left, top, width, height, points, bold);
    return grid;
}

} // namespace vz
