#pragma once
// A 3-D command button with a text colour and its looks: plain; emphasised (sunken,
// bold text) to mark a result on the button itself; a 3-D effect (above 0: raised that
// deep on a white face, the active one of several); and a failed mark (sunken, the
// caption struck through).

#include "colors.h"
#include "commandbutton.h"

namespace vz {

class Command3D : public CommandButton {
    Q_OBJECT
public:
    explicit Command3D(QWidget* parent = nullptr);
    Command3D(const QString& caption, QWidget* parent = nullptr);

    // A caption shown as typed: "&" is an ordinary character and marks no access key.
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setEmphasised(bool emphasised);
    bool emphasised() const { return m_emphasised; }
    void setEffect3D(int depth);
    int effect3D() const { return m_effect; }
    void setFailedMark(bool failed);
    bool failedMark() const { return m_failed; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    WinColor m_foreColor = 0x80000012u; // button text
    bool m_emphasised = false;
    int m_effect = 0;
    bool m_failed = false;
};

} // namespace vz
