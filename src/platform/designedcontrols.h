#pragma once
// Controls as a window's design table lists them: the table's name, the designed
// "MS Sans Serif" font and the designed place in twips. A control made with
// kParentFont sets no font of its own and keeps following its parent's.

#include <QString>

class QWidget;

namespace vz {

class CommandButton;
class Frame3D;
class Grid;
class Label;
class OptionButton;
class Panel3D;

// Points for a control that keeps its parent's font.
inline constexpr double kParentFont = 0;

// The name of an element of a control array: "Command3D1(4)".
QString indexedName(const char* name, int index);

Panel3D* makePanel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                   double width, double height, double points = 8.25, bool bold = true);

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                          double width, double height, double points = 8.25, bool bold = true);

// Frames show their caption's access key.
Frame3D* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                   double width, double height, double points = 8.25, bool bold = true);

OptionButton* makeOption(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                         double width, double height, double points = 8.25, bool bold = true);

Label* makeLabel(QWidget* parent, const QString& name, double left, double top, double width, double height,
                 double points = 8.25, bool bold = true);

Grid* makeGrid(QWidget* parent, const QString& name, double left, double top, double width, double height,
               double points = 8.25, bool bold = true);

} // namespace vz
