#include "helpwindow.h"

#include "diskfiles.h"
#include "programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace vz {

namespace {

const QString kHelpFolder = QStringLiteral("help");
const QString kIndexPage = QStringLiteral("index.html");

// An entry of folder spelled as name without regard to case (the exact spelling first).
QString findCaseless(const QDir& folder, const QString& name, QDir::Filters kind)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo::exists(folder.filePath(name)))
        return folder.filePath(name);
    const QStringList entries = folder.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

// Pages may be UTF-8 or, like every other text of ours, Windows-1252.
QString decodePage(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        // Pages, pictures and style sheets are read here, regular files only: Qt would
        // open a pipe by its name and wait on it for good. An empty answer, not a null
        // one, keeps Qt from trying the file itself.
        const auto bytes = readRegularFile(url.toLocalFile(), kMaxContentFileSize);
        if (type == QTextDocument::HtmlResource)
            return bytes ? decodePage(*bytes) : QString();
        return bytes ? *bytes : QByteArray();
    }
};

} // namespace

QString helpPagePath(const QString& fileName)
{
    const QString folder = findCaseless(QDir(ProgramFolder::path()), kHelpFolder, QDir::Dirs);
    if (folder.isEmpty())
        return {};
    const QString page = findCaseless(QDir(folder), fileName, QDir::Files);
    if (!isRegularFile(page))
        return {};
    return page;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Help"));

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here so an outside address goes to the user's browser.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    });

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);

    auto* home = new QPushButton(QStringLiteral("&Contents"), this);
    home->setObjectName(QStringLiteral("HelpContents"));
    connect(home, &QPushButton::clicked, this, &HelpWindow::showIndex);

    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* row = new QHBoxLayout;
    row->addWidget(back);
    row->addWidget(home);
    row->addStretch();
    row->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_browser);
    resize(640, 480);
}

void HelpWindow::showTopic(int topic)
{
    if (!showPage(QString::number(topic) + QStringLiteral(".html")))
        showIndex();
}

void HelpWindow::showIndex()
{
    if (!showPage(kIndexPage))
        showUnavailable();
}

QString HelpWindow::currentPage() const
{
    const QUrl source = m_browser->source();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

bool HelpWindow::showPage(const QString& fileName)
{
    const QString path = helpPagePath(fileName);
    if (path.isEmpty())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(path));
    return true;
}

void HelpWindow::showUnavailable()
{
    m_browser->clearHistory();
    m_browser->setSource(QUrl());
    m_browser->setPlainText(QStringLiteral("Help is not available."));
    setWindowTitle(QStringLiteral("Help"));
}

void HelpWindow::follow(const QUrl& link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile() || target.scheme().isEmpty()) {
        const QFileInfo wanted(target.toLocalFile());
        const QString path = findCaseless(wanted.dir(), wanted.fileName(), QDir::Files);
        if (!isRegularFile(path))
            return;
        QUrl page = QUrl::fromLocalFile(path);
        page.setFragment(target.fragment());
        m_browser->setSource(page);
        return;
    }
    if (services().browser)
        services().browser->open(target.toString());
}

QtHelpViewer::~QtHelpViewer()
{
    delete m_ownerless.data();
}

HelpWindow* QtHelpViewer::windowFor(QWidget* owner)
{
    if (owner) {
        auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        return window ? window : new HelpWindow(owner);
    }
    if (!m_ownerless)
        m_ownerless = new HelpWindow(nullptr);
    return m_ownerless;
}

void QtHelpViewer::bringUp(HelpWindow* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void QtHelpViewer::showTopic(int topic, QWidget* owner)
{
    HelpWindow* window = windowFor(owner);
    window->showTopic(topic);
    bringUp(window);
}

void QtHelpViewer::showContents(QWidget* owner)
{
    HelpWindow* window = windowFor(owner);
    window->showIndex();
    bringUp(window);
}

} // namespace vz
