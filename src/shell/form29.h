#pragma once
// The picture viewer: one picture of the program folder in a small window, with a
// caption panel under a president's picture. A key or a click closes it; a right click
// or F2 enlarges a small picture.

#include "platform/form.h"

#include <QRect>

namespace vz {

class CommandButton;
class ImageBox;
class Panel3D;

class Form29 : public Form {
    Q_OBJECT
public:
    // Reads PictureName, PictureCaption, PictureText, ViewerPanelMode and
    // ActivityVariant, and takes the caller's window icon. Placed over the screen
    // rectangle `over` when one is given (see showPictureViewer), otherwise in the
    // middle of the main window.
    explicit Form29(QWidget* caller = nullptr, const QRect& over = {});

    // The picture and the panels over it.
    ImageBox* Image1 = nullptr;        // the picture shown
    Panel3D* Panel3D1 = nullptr;       // picture's caption; a click closes
    Panel3D* Panel3D2 = nullptr;       // "To Remove Photo..." instructions
    CommandButton* Command1 = nullptr; // "E&xit": out of sight, holds the focus for the keys
    CommandButton* Command2 = nullptr; // "&Close" the instructions

    bool PictureMissing() const { return m_pictureMissing; }
    // The window's size as the layout counts it, frame included, in twips.
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    // Image1's place in twips, border included.
    QRectF pictureTwips() const { return m_picture; }

    void FitPicture();
    void ShowRemovalInstructions();

    static constexpr int kPresidentHelpTopic = 4001;
    static constexpr int kOtherHelpTopic = 4010;

protected:
    void onActivate() override;
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isPresident() const;
    void setPictureTwips(const QRectF& place);
    void setWindowTwips(double left, double top, double width, double height);
    void requestClose();

    bool m_pictureMissing = false;
    bool m_closing = false;
    double m_width = 0;
    double m_height = 0;
    QRectF m_picture;
};

} // namespace vz
