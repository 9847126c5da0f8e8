#pragma once
// A label: caption with CR line breaks, optionally sizing itself to its text. With word
// wrap on it keeps its width and takes the height the wrapped text needs (windows
// centre by that height); without, it takes the text's width and height. "&" is an
// ordinary character unless access keys are asked for. A label may act as a link, for
// the keyboard as for the mouse.

#include "colors.h"

#include <QLabel>

namespace vz {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }
    void setWordWrap(bool wrap);

    // Transparent (the parent shows through) or opaque in the back colour.
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }
    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setBackColor(WinColor color);
    WinColor backColor() const { return m_backColor; }
    void setBorder(bool border);

    // A link: Tab reaches it, Enter or Space on it clicks it as the mouse does, and while
    // it has the focus its caption shows in the highlight's colours, as a chosen link.
    void setLink(bool link);
    bool isLink() const { return m_link; }

    // "&x" marks an access key for the buddy control (QLabel::setBuddy).
    void setUseMnemonic(bool use);
    bool useMnemonic() const { return m_useMnemonic; }

    // Sizes the label to its text now (autoSize does this on every change).
    void fitToText();
    // A word-wrapped, self-sizing label: its font set to points (designed), made smaller
    // step by step while the wrapped text is higher than room pixels, but never so small
    // that its capitals fall under the readable size.
    void fitDesignedFont(double points, int room);

signals:
    void clicked();
    void doubleClicked();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void updateText();
    void updateColors();

    QString m_caption;
    bool m_autoSize = false;
    bool m_useMnemonic = false;
    bool m_link = false;
    bool m_fitting = false;
    WinColor m_foreColor = 0x80000012u;
    WinColor m_backColor = kButtonFace;
};

} // namespace vz
