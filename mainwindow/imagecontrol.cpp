#include "imagecontrol.h"

#include "render/raster.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// Screen readers present the picture as an image, with its description.
QAccessibleInterface* accessibleImage(const QString&, QObject* object)
{
    if (auto* image = dynamic_cast<ImageControl*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageControl::ImageControl(Canvas& canvas, QWidget* parent)
    : QWidget(parent)
    , canvas_(canvas)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleImage), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(canvas.name());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The pop-up menu opens from the keyboard too, in the middle of the picture.
void ImageControl::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && contextMenuPolicy() == Qt::CustomContextMenu)
        emit customContextMenuRequested(rect().center());
    else
        QWidget::keyPressEvent(event);
}

// At scale 1 the picture's rectangles are copied row by row straight into
// the screen's image, a few hundred bytes each; Qt would clip each against
// all the others. At other scales Qt paints the box around them.
void ImageControl::repaintChanged(const QRect& covered)
{
    QRegion changed = canvas_.takeChanged();
    if (changed.isEmpty())
        return;
    if (devicePixelRatioF() != 1)
        changed = changed.boundingRect();
    update(changed.intersects(covered) ? changed.subtracted(covered) : changed);
}

// The picture goes to the screen in strips of rows: Qt hands a taller copy
// to its thread pool, whose wake-ups cost more than the copy itself at
// twenty frames a second.
void ImageControl::paintEvent(QPaintEvent* event)
{
    constexpr int stripRows = 64;
    QPainter painter(this);
    const QRegion& region = event->region();
    if (copyRows(painter, region))
        return;
    const QImage& picture = canvas_.image();
    const bool wholeScale = devicePixelRatioF() == std::floor(devicePixelRatioF());
    for (const QRect& rect : region) {
        // Within a region of several rectangles (the picture beside the
        // settings panel) Qt blends pixel by pixel under the region's clip;
        // clipped to one of its rectangles it copies rows. At a fractional
        // scale a rectangle's edges fall between pixels, where such a clip
        // would blend what lies beneath into the picture.
        if (region.rectCount() > 1 && wholeScale)
            painter.setClipRect(rect);
        for (int top = rect.top(); top <= rect.bottom(); top += stripRows) {
            const QRect strip(rect.left(), top, rect.width(), std::min(stripRows, rect.bottom() - top + 1));
            painter.drawImage(strip, picture, strip);
        }
    }
}

// Copies the picture under `region`, which is all that Qt lets this widget
// paint, into the image that the painter draws on, when that is an image of
// opaque 32-bit pixels at the same scale; false when it is not.
bool ImageControl::copyRows(QPainter& painter, const QRegion& region)
{
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    if (!device || device->devType() != QInternal::Image || toDevice.type() > QTransform::TxTranslate)
        return false;
    auto& screen = *static_cast<QImage*>(device);
    if (!raster::drawable(screen))
        return false;
    const QImage& picture = canvas_.image();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    for (const QRect& from : region) {
        const QRect to = from.translated(offset);
        raster::copyRect(screen, to.left(), to.top(), to.right() + 1, to.bottom() + 1, picture, from.left(), from.top(),
                         from.right() + 1, from.bottom() + 1, RasterOp::SRCCOPY);
    }
    return true;
}
