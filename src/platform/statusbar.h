#pragma once
// The status bar of every window: three panels; the first one stretches. A click on a
// shown panel reports its number.

#include <QStatusBar>
#include <array>

class QLabel;

namespace vz {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 3;

    explicit StatusBar(QWidget* parent = nullptr);

    // Panels are numbered 1 to 3; other numbers are ignored.
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;
    void setPanelVisible(int index, bool visible);
    bool panelVisible(int index) const;
    QLabel* panel(int index) const;

signals:
    // A left-button release inside a shown panel.
    void panelClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kPanelCount> m_panels{};
};

} // namespace vz
