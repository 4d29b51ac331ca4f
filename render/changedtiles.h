#pragma once

#include "rects.h"

#include <QRect>
#include <QRegion>
#include <QSize>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// What has changed of a picture since the screen last took it, as tiles of
// a grid at most 64 columns wide, so that a row of tiles is one word. The
// zoomed view's electrons lie all over the picture: the box around them is
// nearly the whole of it, their tiles a fifth.
class ChangedTiles
{
public:
    static constexpr int tileRows = 16;

    // A new picture of `size`, all of it changed.
    void reset(QSize size)
    {
        size_ = size;
        tileColumns_ = std::max(tileRows, (size.width() + 63) / 64);
        rows_.assign((std::max(size.height(), 0) + tileRows - 1) / tileRows, 0);
        addAll();
    }

    void addAll() { add(QRect(QPoint(0, 0), size_)); }

    void add(const QRect& box)
    {
        const QRect part = rects::intersected(box, QRect(QPoint(0, 0), size_));
        if (part.isEmpty())
            return;
        const int first = part.left() / tileColumns_;
        const int last = part.right() / tileColumns_;
        const std::uint64_t upToLast = last == 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << last) - 1;
        const std::uint64_t columns = upToLast & ~((std::uint64_t(1) << first) - 1);
        for (int row = part.top() / tileRows; row <= part.bottom() / tileRows; ++row)
            rows_[row] |= columns;
    }

    // The changed tiles as a region, neighbours joined; then none.
    QRegion take()
    {
        std::vector<QRect> rects;
        for (std::size_t row = 0; row < rows_.size();) {
            // Rows of tiles changed alike make one band.
            std::size_t end = row + 1;
            while (end < rows_.size() && rows_[end] == rows_[row])
                ++end;
            const int top = static_cast<int>(row) * tileRows;
            const int bottom = std::min(static_cast<int>(end) * tileRows, size_.height()) - 1;
            for (std::uint64_t rest = rows_[row]; rest != 0;) {
                const int first = std::countr_zero(rest);
                const int count = std::countr_one(rest >> first);
                rest = first + count == 64 ? 0 : rest & ~((std::uint64_t(1) << (first + count)) - 1);
                const int right = std::min((first + count) * tileColumns_, size_.width()) - 1;
                rects.emplace_back(QPoint(first * tileColumns_, top), QPoint(right, bottom));
            }
            row = end;
        }
        std::fill(rows_.begin(), rows_.end(), 0);
        // The rectangles are in bands from the top, each band's left to
        // right and apart: as a region holds them.
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        return region;
    }

private:
    QSize size_;
    int tileColumns_ = tileRows; // pixels a tile is wide
    std::vector<std::uint64_t> rows_;
};
