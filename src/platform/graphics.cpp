#include "graphics.h"

#include "diskfiles.h"
#include "programfolder.h"
#include "units.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace vz {

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
}

namespace {

// Pictures decoded this run, by file, kept while the file is unchanged: windows load the
// same scenes, portraits and wallpapers each time they open, and a large bitmap takes
// longer to decode than the rest of its window to build.
class DecodedPictures {
public:
    static std::optional<QPixmap> find(const QString& path)
    {
        const Entry* entry = cache().object(path);
        if (!entry || entry->stamp != stamp(path))
            return std::nullopt;
        return entry->picture;
    }

    static void keep(const QString& path, const QPixmap& picture, const QString& fileStamp)
    {
        const qint64 bytes = qint64(picture.width()) * picture.height() * std::max(1, picture.depth() / 8);
        cache().insert(path, new Entry{picture, fileStamp}, int(std::clamp<qint64>(bytes / 1024, 1, kMaxKilobytes)));
    }

    // Size and time of last change, to the millisecond: what tells a file rewritten
    // since. Empty for anything but a regular file.
    static QString stamp(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.isFile())
            return {};
        return QString::number(info.size()) + QLatin1Char('@')
            + QString::number(info.lastModified().toMSecsSinceEpoch());
    }

private:
    struct Entry {
        QPixmap picture;
        QString stamp;
    };
    static constexpr int kMaxKilobytes = 48 * 1024;

    // Pixmaps go with the application, not after it.
    static QCache<QString, Entry>& cache()
    {
        static QCache<QString, Entry>* pictures = [] {
            qAddPostRoutine([] { cache().clear(); });
            return new QCache<QString, Entry>(kMaxKilobytes);
        }();
        return *pictures;
    }
};

} // namespace

namespace {

// The pictures of a file, at most limit of them; none unless it is a regular file.
QList<QImage> readPictures(const QString& path, int limit)
{
    QList<QImage> pictures;
    const auto bytes = readRegularFile(path, kMaxContentFileSize);
    if (!bytes)
        return pictures;
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image;
    while (int(pictures.size()) < limit && reader.read(&image))
        pictures.append(image);
    return pictures;
}

} // namespace

QImage readPictureFile(const QString& path)
{
    const QList<QImage> pictures = readPictures(path, 1);
    return pictures.isEmpty() ? QImage() : pictures.first();
}

QIcon readIconFile(const QString& path)
{
    // Far more sizes than any icon holds.
    constexpr int kMaxPictures = 64;
    // An .ico may hold a size more than once in different depths: the deepest one is
    // kept, as the icon would keep it reading the file itself.
    const QString kDepthKey = QStringLiteral("_q_icoOrigDepth");
    QList<QImage> best;
    for (const QImage& image : readPictures(path, kMaxPictures)) {
        const auto same = std::find_if(best.begin(), best.end(),
                                       [&](const QImage& kept) { return kept.size() == image.size(); });
        if (same == best.end())
            best.append(image);
        else if (image.text(kDepthKey).toInt() > same->text(kDepthKey).toInt())
            *same = image;
    }
    // Without a picture the icon is what Qt makes of a missing file: no picture, yet
    // not null, so that a button keeps its room. The name is one no resource has, so
    // nothing on the disk is opened.
    if (best.isEmpty())
        return QIcon(QStringLiteral(":/vz/no-such-picture"));
    QIcon icon;
    for (const QImage& image : best)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

bool ImageBox::loadPicture(const QString& bareName)
{
    clearPicture();
    if (bareName.isEmpty())
        return false;
    const QString path = ProgramFolder::resolve(bareName);
    const QString before = DecodedPictures::stamp(path);
    if (!before.isEmpty()) {
        if (const std::optional<QPixmap> known = DecodedPictures::find(path)) {
            setPicture(*known);
            return true;
        }
    }
    const QImage image = readPictureFile(path);
    if (image.isNull())
        return false;
    const QPixmap picture = QPixmap::fromImage(image);
    // Kept only when the file did not change while it was read.
    if (!before.isEmpty() && DecodedPictures::stamp(path) == before)
        DecodedPictures::keep(path, picture, before);
    setPicture(picture);
    return true;
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void ImageBox::clearPicture()
{
    m_picture = QPixmap();
    update();
}

void ImageBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    fitToPicture();
    update();
}

void ImageBox::setBorder(bool border)
{
    m_border = border;
    fitToPicture();
    update();
}

QSizeF ImageBox::naturalSizeTwips() const
{
    if (m_picture.isNull())
        return {0, 0};
    const QSize pixels = m_picture.deviceIndependentSize().toSize();
    return {pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height())};
}

void ImageBox::fitToPicture()
{
    if (m_stretch || m_picture.isNull())
        return;
    const QSizeF twips = naturalSizeTwips();
    const int frame = m_border ? 2 : 0;
    resize(twipsToPixels(twips.width()) + frame, twipsToPixels(twips.height()) + frame);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (m_picture.isNull() || area.isEmpty())
        return;
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(area, m_picture);
    } else {
        painter.setClipRect(area);
        painter.drawPixmap(area.topLeft(), m_picture);
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // A control that answers its click keeps it: the panel under it must not answer
        // the same click as well.
        if (isSignalConnected(QMetaMethod::fromSignal(&ImageBox::clicked)))
            event->accept();
        emit clicked();
    }
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(ShapeKind kind)
{
    m_kind = kind;
    update();
}

void Shape::setBorderColor(WinColor color)
{
    m_borderColor = color;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    m_borderWidth = std::clamp(pixels, 0, 100);
    update();
}

void Shape::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void Shape::setFillColor(WinColor color)
{
    m_fillColor = color;
    update();
}

void Shape::setBackOpaque(bool opaque)
{
    m_backOpaque = opaque;
    update();
}

void Shape::setBackColor(WinColor color)
{
    m_backColor = color;
    update();
}

QRectF Shape::figureRect() const
{
    QRectF area = QRectF(rect());
    if (m_kind == ShapeKind::Square || m_kind == ShapeKind::Circle || m_kind == ShapeKind::RoundedSquare) {
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // The pen is centred on the outline: keep all of it inside the control.
    const qreal half = m_borderWidth / 2.0;
    return area.adjusted(half, half, -half, -half);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing,
                          m_kind != ShapeKind::Rectangle && m_kind != ShapeKind::Square);
    const QRectF figure = figureRect();
    const qreal radius = std::min(figure.width(), figure.height()) / 6;
    const auto draw = [&] {
        switch (m_kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Square: painter.drawRect(figure); break;
        case ShapeKind::Oval:
        case ShapeKind::Circle: painter.drawEllipse(figure); break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: painter.drawRoundedRect(figure, radius, radius); break;
        }
    };
    painter.setPen(Qt::NoPen);
    if (m_backOpaque) {
        painter.setBrush(toQColor(m_backColor));
        draw();
    }
    if (m_filled) {
        painter.setBrush(toQColor(m_fillColor));
        draw();
    }
    if (m_borderWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        QPen pen(toQColor(m_borderColor), m_borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        draw();
    }
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int Line::margin() const
{
    return (m_width + 1) / 2;
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_leftToRight = x1 <= x2;
    m_topToBottom = y1 <= y2;
    m_vertical = x1 == x2;
    m_horizontal = y1 == y2 && !m_vertical;
    // The pen's room is kept across the line only: a straight line's control ends where
    // the line does, so that a resizer scaling the control keeps it straight, through
    // the middle, and ending where it should.
    const int across = margin();
    const int mx = m_horizontal ? 0 : across;
    const int my = m_vertical ? 0 : across;
    setGeometry(QRect(QPoint(std::min(x1, x2) - mx, std::min(y1, y2) - my),
                      QPoint(std::max(x1, x2) + mx, std::max(y1, y2) + my)));
    update();
}

QRect Line::inner() const
{
    if (m_vertical) {
        const int x = width() / 2;
        return QRect(QPoint(x, 0), QPoint(x, height() - 1));
    }
    if (m_horizontal) {
        const int y = height() / 2;
        return QRect(QPoint(0, y), QPoint(width() - 1, y));
    }
    return rect().adjusted(margin(), margin(), -margin(), -margin());
}

QPoint Line::start() const
{
    const QRect area = inner();
    return {m_leftToRight ? area.left() : area.right(), m_topToBottom ? area.top() : area.bottom()};
}

QPoint Line::end() const
{
    const QRect area = inner();
    return {m_leftToRight ? area.right() : area.left(), m_topToBottom ? area.bottom() : area.top()};
}

int Line::x1() const { return pos().x() + start().x(); }
int Line::y1() const { return pos().y() + start().y(); }
int Line::x2() const { return pos().x() + end().x(); }
int Line::y2() const { return pos().y() + end().y(); }

void Line::setColor(WinColor color)
{
    m_color = color;
    update();
}

void Line::setLineWidth(int pixels)
{
    const int x1v = x1(), y1v = y1(), x2v = x2(), y2v = y2();
    m_width = std::clamp(pixels, 1, 100);
    setPoints(x1v, y1v, x2v, y2v);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint a = start();
    const QPoint b = end();
    if (m_vertical || m_horizontal) {
        // A band of the pen's width over every row (or column) of the control, so that
        // the line ends where its control does.
        const QRect band = m_vertical ? QRect(a.x() - m_width / 2, 0, m_width, height())
                                      : QRect(0, a.y() - m_width / 2, width(), m_width);
        painter.fillRect(band, toQColor(m_color));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, a.x() != b.x() && a.y() != b.y());
    painter.setPen(QPen(toQColor(m_color), m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
}

} // namespace vz
