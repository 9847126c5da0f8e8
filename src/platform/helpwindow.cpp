#include "helpwindow.h"

#include "diskfiles.h"
#include "programfolder.h"

#include <QDir>
#include <qdrawutil.h>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>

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

// A link of a page: from its first character to the one after its last.
struct LinkSpan {
    int start = 0;
    int end = 0;
};

// The links of a page in the order of the text: runs of one address, each within its
// paragraph, as the keyboard goes to them.
QList<LinkSpan> linksOf(const QTextDocument& page)
{
    QList<LinkSpan> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QString href;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool link = format.isAnchor() && format.hasProperty(QTextFormat::AnchorHref);
            const int end = fragment.position() + fragment.length();
            if (link && !href.isNull() && format.anchorHref() == href)
                links.back().end = end;
            else if (link)
                links << LinkSpan{fragment.position(), end};
            href = link ? format.anchorHref() : QString();
        }
    }
    return links;
}

// The band round the page, in pixels: in the highlight's colour while the page has the
// focus.
constexpr int kFocusBand = 2;

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(kFocusBand);
    }

protected:
    // Tab and Shift+Tab go from link to link, and past the last or the first one on to the
    // window's buttons, the one way as the other. (Qt's own step back from a link that
    // starts the page finds that link again, and so never leaves the page backwards.)
    bool focusNextPrevChild(bool next) override
    {
        const QList<LinkSpan> links = linksOf(*document());
        const QTextCursor chosen = textCursor();
        const LinkSpan* target = nullptr;
        if (next) {
            const int from = chosen.hasSelection() ? chosen.selectionEnd() : 0;
            for (qsizetype i = 0; i < links.size() && !target; ++i)
                target = links[i].start >= from ? &links[i] : nullptr;
        } else {
            const int to = chosen.hasSelection() ? chosen.selectionStart() : INT_MAX;
            for (qsizetype i = links.size() - 1; i >= 0 && !target; --i)
                target = links[i].end <= to ? &links[i] : nullptr;
        }
        if (target) {
            choose(*target);
            return true;
        }
        unchoose();
        return QTextEdit::focusNextPrevChild(next);
    }

    // Coming in by Tab the page's first link is chosen, by Shift+Tab its last, so that the
    // keys step from the buttons straight on to a link and back.
    void focusInEvent(QFocusEvent* event) override
    {
        QTextBrowser::focusInEvent(event);
        const QList<LinkSpan> links = linksOf(*document());
        if (!links.isEmpty() && !textCursor().hasSelection()) {
            if (event->reason() == Qt::TabFocusReason)
                choose(links.front());
            else if (event->reason() == Qt::BacktabFocusReason)
                choose(links.back());
        }
        update();
    }

    // The chosen link goes with the focus; it stays only while the window is away.
    void focusOutEvent(QFocusEvent* event) override
    {
        QTextBrowser::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            unchoose();
        update();
    }

    bool event(QEvent* event) override
    {
        const bool handled = QTextBrowser::event(event);
        if (event->type() == QEvent::Paint) {
            // A plain line with the page's own colour inside it, or the highlight's band.
            QPainter painter(this);
            const QPalette& colors = palette();
            const bool focused = hasFocus();
            qDrawPlainRect(&painter, frameRect(), colors.color(focused ? QPalette::Highlight : QPalette::Mid), 1);
            qDrawPlainRect(&painter, frameRect().adjusted(1, 1, -1, -1),
                           colors.color(focused ? QPalette::Highlight : QPalette::Base), kFocusBand - 1);
        }
        return handled;
    }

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

private:
    // The chosen link is drawn as a selection, and Enter follows it. The page scrolls to
    // show it with a line's room round it, so that a link at the edge is seen whole.
    void choose(const LinkSpan& link)
    {
        QTextCursor cursor(document());
        cursor.setPosition(link.end);
        const QTextCursor end = cursor;
        cursor.setPosition(link.start, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        const int room = fontMetrics().height();
        const QRect shown = (cursorRect(cursor) | cursorRect(end)).adjusted(0, -room, 0, room);
        QScrollBar* bar = verticalScrollBar();
        if (shown.top() < 0)
            bar->setValue(bar->value() + shown.top());
        else if (shown.bottom() >= viewport()->height())
            bar->setValue(bar->value() + shown.bottom() + 1 - viewport()->height());
    }

    void unchoose()
    {
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection())
            return;
        cursor.clearSelection();
        setTextCursor(cursor);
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
