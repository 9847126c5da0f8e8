#pragma once
// Pictures, shapes and lines placed on a window.

#include "colors.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QWidget>

namespace vz {

// The first picture of an image file, recognised by its content; the null image when
// the file is missing, no regular file (a pipe would hang the window) or no picture.
QImage readPictureFile(const QString& path);
// An icon file's pictures, one for each size it holds, read the same way. Without any,
// an icon with no picture that is not null, as Qt makes of a missing file.
QIcon readIconFile(const QString& path);

// A picture that fills the control (stretch) or shows at its natural size, the control
// then taking that size. Transparent where it has no picture.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // A picture file of the program folder by bare name, recognised by its content.
    // A missing or unreadable file (or the empty name) leaves the box empty: false.
    bool loadPicture(const QString& bareName);
    void setPicture(const QPixmap& picture);
    void clearPicture();
    QPixmap picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    void setBorder(bool border);
    bool border() const { return m_border; }

    // The picture's size in twips from its pixels (0 x 0 without a picture).
    QSizeF naturalSizeTwips() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    QPixmap m_picture;
    bool m_stretch = false;
    bool m_border = false;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// A shape drawn in the control's rectangle; squares and circles are centred in it.
// It takes no clicks, like the shapes of old.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    void setShape(ShapeKind kind);
    ShapeKind shape() const { return m_kind; }
    void setBorderColor(WinColor color);
    WinColor borderColor() const { return m_borderColor; }
    // 0 draws no border.
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }
    // Filled in the fill colour, or transparent inside.
    void setFilled(bool filled);
    bool filled() const { return m_filled; }
    void setFillColor(WinColor color);
    WinColor fillColor() const { return m_fillColor; }
    // Opaque shapes paint the back colour under the fill.
    void setBackOpaque(bool opaque);
    void setBackColor(WinColor color);

    // The figure's outline rectangle inside the control.
    QRectF figureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind m_kind = ShapeKind::Rectangle;
    WinColor m_borderColor = 0x80000008u; // window text
    int m_borderWidth = 1;
    bool m_filled = false;
    WinColor m_fillColor = 0;
    bool m_backOpaque = false;
    WinColor m_backColor = 0x80000005u;
};

// A straight line between two points given in the parent's coordinates. The control
// covers the line's bounding box, so moving or scaling it moves or scales the line.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    int x1() const;
    int y1() const;
    int x2() const;
    int y2() const;
    void setColor(WinColor color);
    WinColor color() const { return m_color; }
    void setLineWidth(int pixels);
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int margin() const;
    QRect inner() const;  // the box the line runs corner to corner of
    QPoint start() const; // in the control's own coordinates
    QPoint end() const;

    bool m_leftToRight = true; // x1 <= x2
    bool m_topToBottom = true; // y1 <= y2
    bool m_vertical = false;   // x1 == x2
    bool m_horizontal = false; // y1 == y2, not a point
    WinColor m_color = 0x80000008u;
    int m_width = 1;
};

} // namespace vz
