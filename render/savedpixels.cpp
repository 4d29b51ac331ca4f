#include "savedpixels.h"

#include "rects.h"

#include <algorithm>
#include <cstring>

namespace {
// Boxes at most this wide (an electron) keep this many pixels a row, to the
// box's right too where the picture has them: a copy of a known size is a
// couple of moves rather than a call. Put back last first, the pixels beside
// a box are what they were when it was saved.
constexpr int kNarrowRow = 8;

void copyRows(uchar* to, qsizetype toStride, const uchar* from, qsizetype fromStride, int rows, int pixels)
{
    if (pixels == kNarrowRow) {
        for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
            std::memcpy(to, from, kNarrowRow * sizeof(QRgb));
        return;
    }
    const std::size_t bytes = std::size_t(pixels) * sizeof(QRgb);
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, bytes);
}
} // namespace

void SavedPixels::save(const raster::Surface& picture, const QRect& box)
{
    const int width = static_cast<int>(picture.width);
    const int height = static_cast<int>(picture.height);
    const QRect rect = rects::intersected(box, QRect(0, 0, width, height));
    if (overflowed_ || rect.isEmpty())
        return;
    const int rowPixels = rect.width() <= kNarrowRow && rect.left() + kNarrowRow <= width ? kNarrowRow : rect.width();
    const std::size_t area = std::size_t(rowPixels) * std::size_t(rect.height());
    const std::size_t limit = std::size_t(width) * std::size_t(height) / 4;
    if (used_ + area > limit) {
        overflowed_ = true;
        return;
    }
    // The buffer only grows, up to the limit: a tick's saves reuse the last
    // tick's room.
    if (pixels_.size() < used_ + area)
        pixels_.resize(std::max(used_ + area, std::min(2 * pixels_.size(), limit)));
    boxes_.push_back({rect, used_, rowPixels});
    auto* saved = reinterpret_cast<uchar*>(pixels_.data() + used_);
    used_ += area;
    const qsizetype stride = picture.stride;
    const uchar* row = picture.bits + rect.top() * stride + rect.left() * qsizetype(sizeof(QRgb));
    const qsizetype savedStride = rowPixels * qsizetype(sizeof(QRgb));
    copyRows(saved, savedStride, row, stride, rect.height(), rowPixels);
}

void SavedPixels::restore(const raster::Surface& picture, ChangedTiles& changed) const
{
    uchar* const bits = picture.bits;
    const qsizetype stride = picture.stride;
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
        const QRect& rect = box->rect;
        const auto* saved = reinterpret_cast<const uchar*>(pixels_.data() + box->offset);
        uchar* row = bits + rect.top() * stride + rect.left() * qsizetype(sizeof(QRgb));
        const qsizetype savedStride = box->rowPixels * qsizetype(sizeof(QRgb));
        copyRows(row, stride, saved, savedStride, rect.height(), box->rowPixels);
        changed.add(rect);
    }
}

void SavedPixels::clear()
{
    boxes_.clear();
    used_ = 0;
    overflowed_ = false;
}
