#include "mainwindow/imagecontrol.h"
#include "render/canvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

// The picture reaches the image under the painter as Qt itself would draw
// it, under the region alone: copied row by row onto opaque 32-bit pixels at
// scale 1, drawn by Qt otherwise.
TEST(ImageControl, PaintsThePictureUnderTheRegionAloneAtEveryFormatScaleAndOffset)
{
    Canvas canvas(QStringLiteral("tube"), [] { return QSize(120, 80); });
    canvas.Brush.Color = 0x3CFF00;
    canvas.Ellipse(10, 10, 100, 70);
    canvas.Pen.Width = 3;
    canvas.Rectangle(60, 5, 118, 78);
    ImageControl control(canvas, nullptr);
    control.resize(120, 80);
    const QRegion region = QRegion(0, 0, 16, 16) + QRegion(32, 16, 48, 16) + QRegion(100, 64, 20, 16);

    struct Case
    {
        QImage::Format format;
        int scale;
        QPoint offset;
    };
    for (const Case& c : {Case{QImage::Format_RGB32, 1, {0, 0}}, Case{QImage::Format_RGB32, 1, {7, 5}},
                          Case{QImage::Format_ARGB32_Premultiplied, 1, {3, 9}}, Case{QImage::Format_RGB16, 1, {7, 5}},
                          Case{QImage::Format_RGB32, 2, {7, 5}}}) {
        QImage target(140 * c.scale, 100 * c.scale, c.format);
        target.setDevicePixelRatio(c.scale);
        target.fill(Qt::magenta);
        QImage expected = target.copy();
        {
            QPainter painter(&expected);
            painter.setClipRegion(region.translated(c.offset));
            painter.drawImage(c.offset, canvas.image());
        }
        control.render(&target, c.offset, region);
        EXPECT_EQ(target, expected) << "format " << c.format << ", scale " << c.scale << ", offset " << c.offset.x();
    }
}
