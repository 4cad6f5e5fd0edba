/*
 * Turns registration mark settings into the lines that draw them, for the image in each slot or
 * for one given rectangle. The two public entry points check that marks are in use and then go
 * through getRegistrationMarksDrawContentsCore(), which picks corner, centre and inner corner
 * marks in that order. The mark shapes are tables of offsets from a corner or an edge's middle,
 * and createMarkLine() turns each entry into a LineDraw. Lengths and positions are in 1/100 mm,
 * with y growing downwards. Z indices run on without gaps through all lines of one call.
 */
#include "qmk/printjob/RegistrationMarksDrawContentsCreator.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/Image.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/printjob/DrawUtil.h"

#include <cmath>
#include <initializer_list>

namespace qmk::model {

namespace {

// 10 mm, the length of a plain mark line.
constexpr int kMarkLength = 1000;
// 3 mm between a centre mark's starting point and its cross bar.
constexpr int kCenterBarDistance = 300;
// 3 mm by which the styles with a bleed move their lines inwards from the image's edges.
constexpr int kStyleBleed = 300;

using Lines = RegistrationMarksDrawContentsCreator::Lines;

// A trim value in pixels as 1/100 mm at a resolution in 1/1000 dpi.
int32_t pixelsTo100mm(int32_t pixels, uint32_t resolution) {
    // An image without a resolution would otherwise cause a division by zero; its trim shrinks to
    // an empty rectangle at the origin.
    if (resolution == 0) {
        return 0;
    }
    // 100 pixels at 254000 (254 dpi) give 100 * 100 * 1000 * 25.4 / 254000 = 1000, which is 10 mm.
    // The first factor 100.0 makes the whole product a double, so large pixel counts do not
    // overflow an int.
    return static_cast<int32_t>(std::lround(pixels * 100.0 * 1000.0 * 25.4 / resolution));
}

// The rectangle the slot's image is drawn in; false when the slot gets no
// marks.
bool imageRectOf(const ImageSlotInfo& slot, const IImageRootAccessor& imageRoot, Rect& out) {
    const auto id = slot.getImageID();
    if (!id) {
        return false;
    }
    const auto image = imageRoot.getImage(*id);
    if (!image) {
        return false;
    }
    // Stays empty if the image has no size in 1/100 mm; a width or height that is absent counts as
    // 0.
    Rect imageRect;
    if (const auto size = image->imageSize_100mm()) {
        imageRect = Rect(0, 0, size->getWidth() ? size->getWidth()->getValue() : 0,
                         size->getHeight() ? size->getHeight()->getValue() : 0);
    }
    const int32_t item = slot.getImageItemID();
    // Only an inscribed slot uses the trim; otherwise the full image size goes into the
    // calculation. The trim is in pixels, hence the conversion with the separate resolutions of
    // the two axes.
    if (slot.getIsInscribed() && image->isTrimmed(item)) {
        const Rect trim = image->getTrimRect_px(item);
        const uint32_t rx = image->resolutionX_1000dpi();
        const uint32_t ry = image->resolutionY_1000dpi();
        imageRect = Rect(pixelsTo100mm(trim.getLeft(), rx), pixelsTo100mm(trim.getTop(), ry),
                         pixelsTo100mm(trim.getWidth(), rx), pixelsTo100mm(trim.getHeight(), ry));
    }
    // out is written only on this path, so after a false result the caller must not use it.
    const auto slotRect = slot.getRect_100mm();
    out = DrawUtil::getDstRectForSlot(slotRect ? *slotRect : Rect(), imageRect,
                                      slot.getIsInscribed(), false, slot.getRotate());
    return true;
}

bool inUse(const std::shared_ptr<RegistrationMarks>& marks) {
    return marks && marks->isUsingRegistrationMarks();
}

enum class MarkCorner { TopLeft, TopRight, BottomLeft, BottomRight };

// One line of a corner mark: its corner and createMarkLine's offsets and
// lengths.
struct CornerLine {
    // createMarkLine() adds both offset pairs to the corner. The tables put the mark's position in
    // the first pair and the shift by half a line thickness in the second.
    MarkCorner corner;
    int dx1;
    int dy1;
    int dx2;
    int dy2;
    // The lengths are signed and give the direction: negative runs left or up. One of the two is 0
    // in each table entry, so the lines are horizontal or vertical.
    int lengthX;
    int lengthY;
};

// The lines at the rectangle's corners in the order given, their z indices
// counting up from zIndex.
Lines CornerMarkLines(const Rect& rect, std::initializer_list<CornerLine> corners, int zIndex,
                      const std::shared_ptr<RgbaColor>& color, unsigned thickness) {
    // The four corner points are made once and shared by the lines that start from them.
    const auto tl = Point::create(rect.getLeft(), rect.getTop());
    const auto tr = Point::create(rect.getRight(), rect.getTop());
    const auto bl = Point::create(rect.getLeft(), rect.getBottom());
    const auto br = Point::create(rect.getRight(), rect.getBottom());
    Lines lines;
    lines.reserve(corners.size());
    int z = zIndex;
    for (const CornerLine& line : corners) {
        const std::shared_ptr<Point>& origin = line.corner == MarkCorner::TopLeft      ? tl
                                               : line.corner == MarkCorner::TopRight   ? tr
                                               : line.corner == MarkCorner::BottomLeft ? bl
                                                                                       : br;
        lines.push_back(RegistrationMarksDrawContentsCreator::createMarkLine(
            origin, line.dx1, line.dy1, line.dx2, line.dy2, line.lengthX, line.lengthY, z++, color,
            thickness));
    }
    return lines;
}

} // namespace

// Slots are handled in list order. Null slots, slots without a usable image and, with
// printTargetsOnly, slots that are not printed are passed over and use up no z index.
Lines RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
    bool printTargetsOnly, const ImageSlotList& slots, const IImageRootAccessor& imageRoot,
    const std::shared_ptr<RegistrationMarks>& marks, int zIndex,
    const std::shared_ptr<RgbaColor>& color, unsigned thickness) {
    Lines lines;
    if (!inUse(marks)) {
        return lines;
    }
    int z = zIndex;
    for (const auto& slot : slots) {
        if (!slot || (printTargetsOnly && !slot->isPrintTarget())) {
            continue;
        }
        Rect rect;
        if (!imageRectOf(*slot, imageRoot, rect)) {
            continue;
        }
        Lines slotLines = getRegistrationMarksDrawContentsCore(rect, marks, z, color, thickness);
        lines.reserve(lines.size() + slotLines.size());
        lines.insert(lines.end(), slotLines.begin(), slotLines.end());
        // The next slot continues where this one stopped: with eight lines per slot and a start at
        // 300, the first slot takes 300 to 307 and the second 308 to 315.
        z += static_cast<int>(slotLines.size());
    }
    return lines;
}

// For a rectangle the caller already knows; no slot or image is consulted.
Lines RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
    const Rect& rect, const std::shared_ptr<RegistrationMarks>& marks, int zIndex,
    const std::shared_ptr<RgbaColor>& color, unsigned thickness) {
    if (!inUse(marks)) {
        return {};
    }
    return getRegistrationMarksDrawContentsCore(rect, marks, zIndex, color, thickness);
}

// Checks marks for null but not whether they are in use; that is up to the two callers above.
Lines RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContentsCore(
    const Rect& rect, const std::shared_ptr<RegistrationMarks>& marks, int zIndex,
    const std::shared_ptr<RgbaColor>& color, unsigned thickness) {
    Lines lines;
    if (!marks) {
        return lines;
    }
    const int offset = marks->getOffsetPosition_100mm();
    const bool corner = marks->getIsUsingCornerMarks();
    const bool inner = marks->getIsUsingInnerCornerMarks();
    // The style is needed for both kinds of corner marks, and is not asked for when neither is
    // switched on.
    const int style = corner || inner ? marks->currentCornerMarksType() : -1;
    int z = zIndex;
    // Moves z on by the number of lines added, so the next kind of mark starts after the last
    // one's indices.
    const auto append = [&lines, &z](const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        z += static_cast<int>(more.size());
    };
    if (corner) {
        switch (style) {
        case WesternStyle1:
            append(createWestrnStyle1CornerMarks(rect, offset, kMarkLength, kStyleBleed, z, color,
                                                 thickness));
            break;
        // The second western style is the first with a bleed of 0: its lines lie on the extended
        // edges of the rectangle.
        case WesternStyle2:
            append(
                createWestrnStyle1CornerMarks(rect, offset, kMarkLength, 0, z, color, thickness));
            break;
        case JapaneseStyle:
            append(createJapaneseStyleCornerMarks(rect, offset, kMarkLength, kStyleBleed, z, color,
                                                  thickness));
            break;
        // An unknown style gives no corner marks, but centre marks can still follow.
        default:
            break;
        }
    }
    if (marks->getIsUsingCenterMarks()) {
        append(createCenterMarks(rect, offset, kMarkLength, z, color, thickness));
    }
    // Inner marks exist for the two western styles alone, and take the same bleed as the outer
    // marks so that the two line up.
    if (inner && (style == WesternStyle1 || style == WesternStyle2)) {
        append(createInnerCornerMarks(rect, offset, kMarkLength,
                                      style == WesternStyle1 ? kStyleBleed : 0, z, color,
                                      thickness));
    }
    return lines;
}

// Four lines per corner, where the western style has two: o is the distance outwards, n the line
// length and b the bleed. At the top left with o = 0, n = 1000, b = 300, horizontal lines lie near
// y = 0 and y = 300, vertical ones near x = 0 and x = 300. Those at 0 start 300 inside and are
// 1300 long, the others start at the edge and are 1000 long, so all end 1000 outside the corner.
Lines RegistrationMarksDrawContentsCreator::createJapaneseStyleCornerMarks(
    const Rect& rect, int o, int n, int b, int zIndex, const std::shared_ptr<RgbaColor>& color,
    unsigned thickness) {
    // Shifts each line outwards by half its thickness: 10 gives 5, and an odd 5 gives 2.
    const int h = static_cast<int>(thickness / 2);
    const int nb = n + b;
    return CornerMarkLines(rect,
                           {
                               {MarkCorner::TopLeft, b - o, -o, 0, -h, -nb, 0},
                               {MarkCorner::TopLeft, b - o, -o, -h, 0, 0, -n},
                               {MarkCorner::TopLeft, -o, b - o, 0, -h, -n, 0},
                               {MarkCorner::TopLeft, -o, b - o, -h, 0, 0, -nb},
                               {MarkCorner::TopRight, -b + o, -o, 0, -h, nb, 0},
                               {MarkCorner::TopRight, -b + o, -o, h, 0, 0, -n},
                               {MarkCorner::TopRight, o, b - o, 0, -h, n, 0},
                               {MarkCorner::TopRight, o, b - o, h, 0, 0, -nb},
                               {MarkCorner::BottomLeft, b - o, o, 0, h, -nb, 0},
                               {MarkCorner::BottomLeft, b - o, o, -h, 0, 0, n},
                               {MarkCorner::BottomLeft, -o, -b + o, 0, h, -n, 0},
                               {MarkCorner::BottomLeft, -o, -b + o, -h, 0, 0, nb},
                               {MarkCorner::BottomRight, -b + o, o, 0, h, nb, 0},
                               {MarkCorner::BottomRight, -b + o, o, h, 0, 0, n},
                               {MarkCorner::BottomRight, o, -b + o, 0, h, n, 0},
                               {MarkCorner::BottomRight, o, -b + o, h, 0, 0, nb},
                           },
                           zIndex, color, thickness);
}

// One horizontal and one vertical line per corner, both leading away from the image. For a top
// left corner at (1000, 1000) with o = 0, n = 1000, b = 300 and thickness 10, the horizontal line
// runs from (1000, 1295) to (0, 1295) and the vertical one from (1295, 1000) to (1295, 0).
Lines RegistrationMarksDrawContentsCreator::createWestrnStyle1CornerMarks(
    const Rect& rect, int o, int n, int b, int zIndex, const std::shared_ptr<RgbaColor>& color,
    unsigned thickness) {
    const int h = static_cast<int>(thickness / 2);
    return CornerMarkLines(rect,
                           {
                               {MarkCorner::TopLeft, -o, b - o, 0, -h, -n, 0},
                               {MarkCorner::TopLeft, b - o, -o, -h, 0, 0, -n},
                               {MarkCorner::TopRight, o, b - o, 0, -h, n, 0},
                               {MarkCorner::TopRight, -b + o, -o, h, 0, 0, -n},
                               {MarkCorner::BottomLeft, -o, -b + o, 0, h, -n, 0},
                               {MarkCorner::BottomLeft, b - o, o, -h, 0, 0, n},
                               {MarkCorner::BottomRight, o, -b + o, 0, h, n, 0},
                               {MarkCorner::BottomRight, -b + o, o, h, 0, 0, n},
                           },
                           zIndex, color, thickness);
}

// Each side gets a bar parallel to the edge and a stem leading outwards through the bar's middle.
// For a top edge at y = 1000 with its middle at x = 5000, o = 0 and n = 1000, the bar runs from
// (4500, 700) to (5500, 700) and the stem from (5000, 1000) to (5000, 0). Here the lines are not
// shifted by half their thickness.
Lines RegistrationMarksDrawContentsCreator::createCenterMarks(
    const Rect& rect, int o, int n, int zIndex, const std::shared_ptr<RgbaColor>& color,
    unsigned thickness) {
    const Point center = rect.centerPoint();
    const int m = n / 2;
    const auto top = Point::create(center.getX(), rect.getTop());
    const auto bottom = Point::create(center.getX(), rect.getBottom());
    const auto left = Point::create(rect.getLeft(), center.getY());
    const auto right = Point::create(rect.getRight(), center.getY());
    const int bar = kCenterBarDistance;
    Lines lines;
    lines.reserve(8);
    int z = zIndex;
    const auto add = [&](const std::shared_ptr<Point>& origin, int dx1, int dy1, int lx, int ly) {
        lines.push_back(createMarkLine(origin, dx1, dy1, 0, 0, lx, ly, z++, color, thickness));
    };
    add(top, -m, -o - bar, n, 0);
    add(top, 0, -o, 0, -n);
    add(bottom, -m, o + bar, n, 0);
    add(bottom, 0, o, 0, n);
    add(left, -o - bar, -m, 0, n);
    add(left, -o, 0, -n, 0);
    add(right, o + bar, -m, 0, n);
    add(right, o, 0, n, 0);
    return lines;
}

// Continues the western corner lines into the image, at the same height or x position as the outer
// ones. The inner line starts 2 * b further in than the outer one: with b = 300 a gap of 600 stays
// open between them, with b = 0 both start at the same point.
Lines RegistrationMarksDrawContentsCreator::createInnerCornerMarks(
    const Rect& rect, int o, int n, int b, int zIndex, const std::shared_ptr<RgbaColor>& color,
    unsigned thickness) {
    const int h = static_cast<int>(thickness / 2);
    return CornerMarkLines(rect,
                           {
                               {MarkCorner::TopLeft, 2 * b - o, b - o, 0, -h, n, 0},
                               {MarkCorner::TopLeft, b - o, 2 * b - o, -h, 0, 0, n},
                               {MarkCorner::TopRight, -2 * b + o, b - o, 0, -h, -n, 0},
                               {MarkCorner::TopRight, -b + o, 2 * b - o, h, 0, 0, n},
                               {MarkCorner::BottomLeft, 2 * b - o, -b + o, 0, h, n, 0},
                               {MarkCorner::BottomLeft, b - o, -2 * b + o, -h, 0, 0, -n},
                               {MarkCorner::BottomRight, -2 * b + o, -b + o, 0, h, -n, 0},
                               {MarkCorner::BottomRight, -b + o, -2 * b + o, h, 0, 0, -n},
                           },
                           zIndex, color, thickness);
}

// origin must not be null. A null colour is replaced by a default RgbaColor.
std::shared_ptr<LineDraw> RegistrationMarksDrawContentsCreator::createMarkLine(
    const std::shared_ptr<Point>& origin, int dx1, int dy1, int dx2, int dy2, int lengthX,
    int lengthY, int zIndex, const std::shared_ptr<RgbaColor>& color, unsigned thickness) {
    const Point start(origin->getX() + dx1 + dx2, origin->getY() + dy1 + dy2);
    const Point end(start.getX() + lengthX, start.getY() + lengthY);
    const RgbaColor stroke = color ? *color : RgbaColor();
    return LineDraw::create(start, end, stroke, thickness, zIndex);
}

} // namespace qmk::model
