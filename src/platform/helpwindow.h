#pragma once
// Our help window: the HTML pages of the program folder's help/ folder, one per topic
// number (help/1000.html), with index.html as the contents page.

#include "services.h"

#include <QPointer>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace vz {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window that closes and goes with its owner.
    explicit HelpWindow(QWidget* owner);

    // The topic's page, else the index page, else a short notice.
    void showTopic(int topic);
    void showIndex();
    // The page on show; empty while the notice is shown.
    QString currentPage() const;
    QTextBrowser* browser() const { return m_browser; }

private:
    bool showPage(const QString& fileName);
    void showUnavailable();
    void follow(const QUrl& link);

    QTextBrowser* m_browser = nullptr;
};

// Full path of a page in the help folder, matched without regard to case; empty when
// there is no such page.
QString helpPagePath(const QString& fileName);

class QtHelpViewer : public HelpViewer {
public:
    ~QtHelpViewer() override;
    // One window per owner, reused and brought to the front.
    void showTopic(int topic, QWidget* owner) override;
    void showContents(QWidget* owner) override;

private:
    HelpWindow* windowFor(QWidget* owner);
    static void bringUp(HelpWindow* window);

    QPointer<HelpWindow> m_ownerless;
};

} // namespace vz
