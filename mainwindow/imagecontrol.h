#pragma once

#include "render/canvas.h"

#include <QWidget>

// An image control: shows the picture that a canvas draws on, unscaled at
// its top-left corner.
class ImageControl : public QWidget
{
public:
    ImageControl(Canvas& canvas, QWidget* parent);

    Canvas& canvas() { return canvas_; }
    const QImage& picture() { return canvas_.image(); }
    // Repaints what the canvas has drawn since the last call, but for
    // `covered`, which lies under another widget.
    void repaintChanged(const QRect& covered);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool copyRows(QPainter& painter, const QRegion& region);

    Canvas& canvas_;
};
