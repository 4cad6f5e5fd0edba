// Finding a photograph on a picture of the screen by its colour.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace qmk::testing {

inline bool nearRgb(QRgb pixel, int r, int g, int b, int tolerance) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

// The bounds of the rows and columns within `area` that hold at least so
// many pixels that match: a photograph on the page, not its thumbnail.
template <class Match>
std::optional<QRect> blob(const QImage& screen, const QRect& area, int leastInRow,
                          int leastInColumn, Match match) {
    std::vector<int> rows(static_cast<size_t>(screen.height()), 0);
    std::vector<int> columns(static_cast<size_t>(screen.width()), 0);
    const QRect within = area.intersected(screen.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (match(line[x])) {
                ++rows[static_cast<size_t>(y)];
                ++columns[static_cast<size_t>(x)];
            }
        }
    }
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        if (rows[static_cast<size_t>(y)] >= leastInRow) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    for (int x = within.left(); x <= within.right(); ++x) {
        if (columns[static_cast<size_t>(x)] >= leastInColumn) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    if (top < 0 || left < 0) {
        return std::nullopt;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The bounds of the pixels of `area` that match, when at least `least`.
template <class Match>
std::optional<QRect> bounds(const QImage& screen, const QRect& area, int least, Match match) {
    QRect found;
    int count = 0;
    const QRect within = area.intersected(screen.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (match(screen.pixel(x, y))) {
                found = found.united(QRect(x, y, 1, 1));
                ++count;
            }
        }
    }
    return count >= least ? std::optional(found) : std::nullopt;
}

// The middle of a check box's square within the box's extents (the
// square's light face on the panel's dark ground, the mark dark inside
// it), if shown. The square stands at the box's left end, no wider than the
// box is high: the light title beside it is not taken for it.
inline std::optional<QPoint> checkSquareMiddle(const QImage& screen, const QRect& box) {
    const QRect square(box.left(), box.top(), std::min(box.width(), box.height()), box.height());
    const auto face = bounds(screen, square, 20, [](QRgb p) { return qGray(p) > 200; });
    return face ? std::optional(face->center()) : std::nullopt;
}

} // namespace qmk::testing
