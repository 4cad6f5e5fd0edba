// The selection geometry: select, move, resize and the squeezing drag, each
// built from the steps below.
#include "qmk/color/SelectedAreaCalculator.h"

#include "qmk/common/RectUtil.h"

#include <cmath>
#include <unordered_map>

namespace qmk::common {

namespace {

using model::ContactEdge;
using model::CornerEdge;
using model::PointDouble;
using model::RectDouble;
using model::SizeDouble;

SizeDouble sizeOf(double width, double height) {
    SizeDouble size;
    size.setWidth(width);
    size.setHeight(height);
    return size;
}

// Widths or heights this close count as equal.
bool nearlyEqual(double a, double b) {
    // The exact test comes first because two equal infinities differ by NaN, which would fail the
    // tolerance test.
    return a == b || std::fabs(a - b) < 1e-8;
}

// Relies on the four corners holding the values 0 to 3 in the enum; renumbering it would send
// corners down the edge branch of calcAspectRatioSize.
bool isCorner(CornerEdge handle) {
    const auto value = static_cast<int32_t>(handle);
    return value >= 0 && value < 4;
}

} // namespace

// A corner gives that corner and an edge gives its middle: with left 10 and width 40, Top lies at
// x 30. A value outside the eight gives the top left corner.
PointDouble SelectedAreaCalculator::getCornerEdgePoint(const RectDouble& r, CornerEdge handle) {
    switch (handle) {
    case CornerEdge::TopLeft:
        return {r.getLeft(), r.getTop()};
    case CornerEdge::TopRight:
        return {r.getRight(), r.getTop()};
    case CornerEdge::BottomRight:
        return {r.getRight(), r.getBottom()};
    case CornerEdge::BottomLeft:
        return {r.getLeft(), r.getBottom()};
    case CornerEdge::Top:
        return {r.getLeft() + r.getWidth() * 0.5, r.getTop()};
    case CornerEdge::Left:
        return {r.getLeft(), r.getTop() + r.getHeight() * 0.5};
    case CornerEdge::Right:
        return {r.getRight(), r.getTop() + r.getHeight() * 0.5};
    case CornerEdge::Bottom:
        return {r.getLeft() + r.getWidth() * 0.5, r.getBottom()};
    }
    return {r.getLeft(), r.getTop()};
}

SelectedAreaCalculator::CornerEdge
SelectedAreaCalculator::getOppositeCornerEdge(CornerEdge handle) {
    static const std::unordered_map<CornerEdge, CornerEdge> opposites = {
        {CornerEdge::TopLeft, CornerEdge::BottomRight},
        {CornerEdge::TopRight, CornerEdge::BottomLeft},
        {CornerEdge::BottomRight, CornerEdge::TopLeft},
        {CornerEdge::BottomLeft, CornerEdge::TopRight},
        {CornerEdge::Top, CornerEdge::Bottom},
        {CornerEdge::Left, CornerEdge::Right},
        {CornerEdge::Right, CornerEdge::Left},
        {CornerEdge::Bottom, CornerEdge::Top},
    };
    const auto it = opposites.find(handle);
    // An unknown handle falls back to TopLeft, the same default that getCornerEdgePoint and
    // calcAspectRatioRect use.
    return it == opposites.end() ? CornerEdge::TopLeft : it->second;
}

// On a contact without a matching edge, such as None, the handle is left untouched, so the
// caller's initial value stays in force.
bool SelectedAreaCalculator::tryContactEdgeToCornerEdge(ContactEdge contact, CornerEdge& handle) {
    static const std::unordered_map<ContactEdge, CornerEdge> edges = {
        {ContactEdge::Left, CornerEdge::Left},
        {ContactEdge::Top, CornerEdge::Top},
        {ContactEdge::Bottom, CornerEdge::Bottom},
        {ContactEdge::Right, CornerEdge::Right},
    };
    const auto it = edges.find(contact);
    if (it == edges.end()) {
        return false;
    }
    handle = it->second;
    return true;
}

// Moves just the edges that the handle touches to the point and leaves the opposite ones fixed.
// The point is not limited to the image here; createSelectRect clips the result afterwards.
RectDouble SelectedAreaCalculator::resizeRect(const RectDouble& r, const PointDouble& p,
                                              const SizeDouble& minimum, CornerEdge handle) {
    const auto value = static_cast<int32_t>(handle);
    if (value < 0 || value > 7) {
        return r;
    }
    double left = r.getLeft();
    double top = r.getTop();
    double right = r.getRight();
    double bottom = r.getBottom();
    const double minWidth = minimum.getWidth();
    const double minHeight = minimum.getHeight();
    if (handle == CornerEdge::TopLeft || handle == CornerEdge::BottomLeft ||
        handle == CornerEdge::Left) {
        // The dragged edge stops at the minimum width before the fixed edge: with right 100 and a
        // minimum of 20, a point at x 90 gives left 80.
        left = p.getX() <= r.getRight() - minWidth ? p.getX() : r.getRight() - minWidth;
    }
    if (handle == CornerEdge::TopLeft || handle == CornerEdge::TopRight ||
        handle == CornerEdge::Top) {
        top = p.getY() <= r.getBottom() - minHeight ? p.getY() : r.getBottom() - minHeight;
    }
    if (handle == CornerEdge::TopRight || handle == CornerEdge::BottomRight ||
        handle == CornerEdge::Right) {
        right = r.getLeft() + minWidth <= p.getX() ? p.getX() : r.getLeft() + minWidth;
    }
    if (handle == CornerEdge::BottomRight || handle == CornerEdge::BottomLeft ||
        handle == CornerEdge::Bottom) {
        bottom = r.getTop() + minHeight <= p.getY() ? p.getY() : r.getTop() + minHeight;
    }
    return {left, top, right - left, bottom - top};
}

// Finds a size whose width is a times its height, with a above zero. The handle decides which
// dimension leads: height for top and bottom, width for left and right, and for a corner whichever
// asks for the larger rectangle.
SelectedAreaCalculator::SizeDouble
SelectedAreaCalculator::calcAspectRatioSize(const RectDouble& r, CornerEdge handle, double a,
                                            const SizeDouble& maximum, const SizeDouble& minimum) {
    const double maxWidth = maximum.getWidth();
    const double maxHeight = maximum.getHeight();
    const double minWidth = minimum.getWidth();
    const double minHeight = minimum.getHeight();
    const double w0 = maxWidth < r.getWidth() ? maxWidth : r.getWidth();
    const double h0 = maxHeight < r.getHeight() ? maxHeight : r.getHeight();
    if (handle == CornerEdge::Top || handle == CornerEdge::Bottom) {
        // Height-driven.
        const double w = h0 * a;
        // The height is already capped, so just the derived width is tested. With h0 50 and a 2
        // the width is 100; a maximum of 80 turns that into 80 by 40.
        if (w > maxWidth) {
            return sizeOf(maxWidth, maxWidth / a);
        }
        if (minWidth > w) {
            return sizeOf(minWidth, minWidth / a);
        }
        return sizeOf(w, h0);
    }
    if (!isCorner(handle)) {
        // Width-driven: the left and right edges and anything beyond the eight.
        const double h = w0 / a;
        // The same test with the axes exchanged: w0 100 and a 0.5 give a height of 200, and a
        // maximum height of 150 makes it 75 by 150.
        if (h > maxHeight) {
            return sizeOf(maxHeight * a, maxHeight);
        }
        if (minHeight > h) {
            return sizeOf(minHeight * a, minHeight);
        }
        return sizeOf(w0, h);
    }
    // A corner takes the larger of the two dimensions; the maximum wins over
    // the minimum.
    if (a > 1 / a) {
        // Reached when a is above 1, where the width is the longer side and so the one held to the
        // limits. With w0 100, h0 80 and a 1.5 the width is the larger of 100 and 120, giving 120
        // by 80.
        double w = std::max(w0, h0 * a);
        if (w > maxWidth) {
            w = maxWidth;
        } else if (minWidth > w) {
            w = minWidth;
        }
        return sizeOf(w, w / a);
    }
    // For a up to 1 the height leads. With w0 60, h0 100 and a 0.5 it is the larger of 100 and
    // 120, giving 60 by 120.
    double h = std::max(h0, w0 / a);
    if (h > maxHeight) {
        h = maxHeight;
    } else if (minHeight > h) {
        h = minHeight;
    }
    return sizeOf(h * a, h);
}

// Places the size from calcAspectRatioSize so that the anchor stays where it is. The handle names
// the side on which the anchor lies, not the one being dragged: TopLeft lets the rectangle grow to
// the right and down.
RectDouble SelectedAreaCalculator::calcAspectRatioRect(const RectDouble& r, CornerEdge handle,
                                                       const PointDouble& anchor, double a,
                                                       const SizeDouble& maximum,
                                                       const SizeDouble& minimum) {
    const SizeDouble s = calcAspectRatioSize(r, handle, a, maximum, minimum);
    const double w = s.getWidth();
    const double h = s.getHeight();
    const double ax = anchor.getX();
    const double ay = anchor.getY();
    // An edge's anchor keeps its relative place along that edge.
    const double alongX = ax - w * ((ax - r.getLeft()) / r.getWidth());
    // With top 20, height 40 and an anchor at y 40, the anchor lies halfway, so a new height of 60
    // puts the top at 10. Corners use neither of these two values, so a zero width or height
    // matters just for the edges.
    const double alongY = ay - h * ((ay - r.getTop()) / r.getHeight());
    switch (handle) {
    case CornerEdge::TopLeft:
        return {ax, ay, w, h};
    case CornerEdge::TopRight:
        return {ax - w, ay, w, h};
    case CornerEdge::BottomRight:
        return {ax - w, ay - h, w, h};
    case CornerEdge::BottomLeft:
        return {ax, ay - h, w, h};
    case CornerEdge::Top:
        return {alongX, ay, w, h};
    case CornerEdge::Bottom:
        return {alongX, ay - h, w, h};
    case CornerEdge::Left:
        return {ax, alongY, w, h};
    case CornerEdge::Right:
        return {ax - w, alongY, w, h};
    }
    return {ax, ay, w, h};
}

RectDouble SelectedAreaCalculator::getAspectRatioRect(const RectDouble& r, CornerEdge handle,
                                                      const PointDouble& anchor, double a,
                                                      const SizeDouble& maximum,
                                                      const SizeDouble& minimum,
                                                      const RectDouble& bound, bool shiftInside) {
    const RectDouble q = calcAspectRatioRect(r, handle, anchor, a, maximum, minimum);
    // Unshifted, the rectangle may reach beyond the bound. createSelectRect needs that overhang to
    // see how much was clipped off.
    if (!shiftInside) {
        return q;
    }
    double x = q.getLeft();
    double y = q.getTop();
    if (bound.getLeft() > x) {
        x = bound.getLeft();
    }
    if (bound.getTop() > y) {
        y = bound.getTop();
    }
    // Right and bottom are tested last and win over left and top. A rectangle 120 wide in a bound
    // from 0 to 100 therefore ends at x -20, flush with the right border.
    if (x + q.getWidth() > bound.getRight()) {
        x = bound.getRight() - q.getWidth();
    }
    if (y + q.getHeight() > bound.getBottom()) {
        y = bound.getBottom() - q.getHeight();
    }
    return {x, y, q.getWidth(), q.getHeight()};
}

// Works in up to two passes: the rectangle is brought to the aspect ratio and clipped to the
// image, and if clipping broke the ratio it is built again from the clipped part under a tighter
// maximum. Without keepAspectRatio the clipping alone is the result.
RectDouble SelectedAreaCalculator::createSelectRect(const RectDouble& r, CornerEdge handle,
                                                    const PointDouble& anchor,
                                                    const SizeDouble& maximum,
                                                    const SizeDouble& minimum, double a,
                                                    bool keepAspectRatio, bool shiftInside) {
    // The maximum size doubles as the image, whose origin is at 0, 0.
    const RectDouble bound(0, 0, maximum.getWidth(), maximum.getHeight());
    RectDouble c = RectUtil::getIntersect(bound, r);
    if (!keepAspectRatio) {
        return c;
    }
    const RectDouble q =
        getAspectRatioRect(c, handle, anchor, a, maximum, minimum, bound, shiftInside);
    c = RectUtil::getIntersect(bound, q);
    // What was clipped off limits the size.
    SizeDouble m = shiftInside ? sizeOf(maximum.getWidth(), maximum.getHeight())
                               : sizeOf(c.getWidth(), c.getHeight());
    // In an image 100 by 100 with a 1, a rectangle 30 by 80 anchored top left at 60, 0 first
    // becomes 80 by 80 and is clipped to 40 by 80. The maximum then becomes 40 by 40, and so does
    // the second result. The tolerance keeps rounding noise from starting a second pass.
    if (q.getWidth() > c.getWidth() && !nearlyEqual(q.getWidth(), c.getWidth())) {
        m.setHeight(m.getWidth() / a);
        return getAspectRatioRect(c, handle, anchor, a, m, minimum, bound, shiftInside);
    }
    // Reached just when the width was not clipped; here the height sets the limit and the width
    // follows from it.
    if (q.getHeight() > c.getHeight() && !nearlyEqual(q.getHeight(), c.getHeight())) {
        m.setWidth(m.getHeight() * a);
        return getAspectRatioRect(c, handle, anchor, a, m, minimum, bound, shiftInside);
    }
    return c;
}

RectDouble SelectedAreaCalculator::select(const RectDouble& r, CornerEdge anchor,
                                          const SizeDouble& imageSize, double a,
                                          bool keepAspectRatio) {
    // The negated comparisons also turn away NaN, which a plain test for zero or less would let
    // through. Such input gives a default rectangle.
    if (RectUtil::isEmpty(r) || !(r.getWidth() > 0) || !(r.getHeight() > 0)) {
        return {};
    }
    // A new selection has no minimum size and is not shifted inside: at a border it shrinks
    // towards its anchor instead of sliding away from it.
    return createSelectRect(r, anchor, getCornerEdgePoint(r, anchor), imageSize, sizeOf(0, 0), a,
                            keepAspectRatio, false);
}

RectDouble SelectedAreaCalculator::createResizeRect(const RectDouble& r, CornerEdge handle,
                                                    const PointDouble& point,
                                                    const SizeDouble& imageSize,
                                                    const SizeDouble& minimum, double a,
                                                    bool keepAspectRatio) {
    const RectDouble r1 = resizeRect(r, point, minimum, handle);
    // The side opposite the dragged handle becomes the anchor, taken from the rectangle after
    // resizing, so it is the part that resizeRect left in place.
    const CornerEdge opposite = getOppositeCornerEdge(handle);
    // Shifting is on here, in contrast to select: when the aspect ratio pushes the rectangle over
    // a border, it slides back in and may leave its anchor.
    return createSelectRect(r1, opposite, getCornerEdgePoint(r1, opposite), imageSize, minimum, a,
                            keepAspectRatio, true);
}

RectDouble SelectedAreaCalculator::resize(const RectDouble& r, CornerEdge handle,
                                          const PointDouble& point, const SizeDouble& imageSize,
                                          const SizeDouble& minimum, double a,
                                          bool keepAspectRatio) {
    return createResizeRect(r, handle, point, imageSize, minimum, a, keepAspectRatio);
}

// Places the rectangle at the origin and stops it at the borders of the bound without changing its
// size. The contact is read as the border held so far and rewritten when another one is hit; with
// no hit it keeps its value.
RectDouble SelectedAreaCalculator::createMoveRect(const RectDouble& r, const PointDouble& origin,
                                                  ContactEdge& contact, const RectDouble& bound,
                                                  bool free) {
    // The tests below need the value from entry. If Top is held and the left border is hit,
    // contact becomes Left; testing contact for the vertical axis would then find the top border
    // again and overwrite that hit.
    const ContactEdge old = contact;
    double x = origin.getX();
    double y = origin.getY();
    if (!free) {
        // Held against a border: that axis stays.
        if (old == ContactEdge::Left || old == ContactEdge::Right) {
            x = r.getLeft();
        } else if (old == ContactEdge::Top || old == ContactEdge::Bottom) {
            y = r.getTop();
        }
    }
    // The left test wins, so a rectangle wider than the bound is pinned left;
    // a vertical hit overwrites a horizontal one.
    if (old != ContactEdge::Left && bound.getLeft() >= x) {
        x = bound.getLeft();
        contact = ContactEdge::Left;
    } else if (old != ContactEdge::Right && x + r.getWidth() >= bound.getRight()) {
        x = bound.getRight() - r.getWidth();
        contact = ContactEdge::Right;
    }
    // Both axes are corrected, but one contact is reported: from None, an origin of -5, -3 in a
    // bound starting at 0, 0 gives 0, 0 and Top.
    if (old != ContactEdge::Top && bound.getTop() >= y) {
        y = bound.getTop();
        contact = ContactEdge::Top;
    } else if (old != ContactEdge::Bottom && y + r.getHeight() >= bound.getBottom()) {
        y = bound.getBottom() - r.getHeight();
        contact = ContactEdge::Bottom;
    }
    return {x, y, r.getWidth(), r.getHeight()};
}

RectDouble SelectedAreaCalculator::move(const RectDouble& r, const PointDouble& origin,
                                        const RectDouble& bound) {
    ContactEdge contact = ContactEdge::None;
    // A plain move starts without a contact and drops the one found, so it stops at the borders
    // and never squeezes.
    return createMoveRect(r, origin, contact, bound, true);
}

// Measures from the start of the drag instead of adding to the last position, so repeated calls do
// not pile up rounding errors. Without a contact the result is the start position plus the
// pointer's travel.
PointDouble SelectedAreaCalculator::calcMoveOrigin(const RectDouble& r, ContactEdge contact,
                                                   const RectDouble& start,
                                                   const PointDouble& startPoint,
                                                   const PointDouble& point,
                                                   const PointDouble& reference) {
    double dx = 0;
    double dy = 0;
    if (contact != ContactEdge::None) {
        // The reference point keeps its relative place in the squeezed rectangle.
        const double rX = start.getWidth() / (reference.getX() - start.getLeft());
        const double rY = start.getHeight() / (reference.getY() - start.getTop());
        // With a start width of 100, left at 0 and the reference at x 25, rX is 4. Squeezed to a
        // width of 60, dx is 15 - 25 = -10, so the left edge moves 10 further right and the
        // reference stays under the pointer.
        dx = r.getWidth() / rX - start.getWidth() / rX;
        dy = r.getHeight() / rY - start.getHeight() / rY;
    }
    return {start.getLeft() + point.getX() - startPoint.getX() - dx,
            start.getTop() + point.getY() - startPoint.getY() - dy};
}

// Works out where the free edge must lie so that the reference point, at its old relative place,
// stays under the pointer while the opposite edge rests on the border. Only the coordinate across
// that edge is changed, the one resizeRect reads for an edge handle.
PointDouble SelectedAreaCalculator::calcResizeKnobPoint(const RectDouble& r, CornerEdge handle,
                                                        const RectDouble& start,
                                                        const PointDouble& startPoint,
                                                        const PointDouble& point,
                                                        const PointDouble& reference) {
    double x = point.getX();
    double y = point.getY();
    switch (handle) {
    // With both lefts at 0, a start width of 100, reference and start point at x 25 and the
    // pointer at x 10, the edge goes to 10 * 100 / 25 = 40. The pointer is then again a quarter of
    // the way in.
    case CornerEdge::Right:
        // Held against the left border.
        x = r.getLeft() + (reference.getX() - startPoint.getX() + point.getX() - r.getLeft()) *
                              start.getWidth() / (reference.getX() - start.getLeft());
        // A pointer beyond the border would put the edge on the wrong side of the held one. It
        // stops there, and resizeRect then applies the minimum width.
        x = std::max(x, r.getLeft());
        break;
    // The mirrored case measures from the right: with both rights at 100, a start width of 100,
    // reference and start point at x 75 and the pointer at x 90, the edge goes to 100 - 10 * 100 /
    // 25 = 60.
    case CornerEdge::Left:
        // Held against the right border.
        x = r.getRight() -
            ((r.getRight() - point.getX()) - (reference.getX() - startPoint.getX())) *
                start.getWidth() / (start.getRight() - reference.getX());
        x = std::min(x, r.getRight());
        break;
    case CornerEdge::Bottom:
        // Held against the top border.
        y = r.getTop() + (reference.getY() - startPoint.getY() + point.getY() - r.getTop()) *
                             start.getHeight() / (reference.getY() - start.getTop());
        y = std::max(y, r.getTop());
        break;
    case CornerEdge::Top:
        // Held against the bottom border.
        y = r.getBottom() -
            ((r.getBottom() - point.getY()) - (reference.getY() - startPoint.getY())) *
                start.getHeight() / (start.getBottom() - reference.getY());
        y = std::min(y, r.getBottom());
        break;
    // Corners keep the pointer's own position. moveAndResize does not ask for them after a contact
    // with one of the four borders, since the opposite of an edge is an edge.
    case CornerEdge::TopLeft:
    case CornerEdge::TopRight:
    case CornerEdge::BottomRight:
    case CornerEdge::BottomLeft:
        break;
    }
    return {x, y};
}

// One step of a drag that squeezes the rectangle against a border and lets it grow back. The start
// rectangle, start point and reference describe the beginning of the drag, while r and contact
// carry the state from the step before, so the caller must keep both between calls.
RectDouble SelectedAreaCalculator::moveAndResize(
    const RectDouble& r, ContactEdge& contact, const SizeDouble& imageSize,
    const SizeDouble& minimum, double a, bool keepAspectRatio, const RectDouble& start,
    const PointDouble& startPoint, const PointDouble& point, const PointDouble& reference) {
    const RectDouble bound(0, 0, imageSize.getWidth(), imageSize.getHeight());
    // At its full size again the rectangle is no longer held.
    if (start.getWidth() > 0 && start.getHeight() > 0 &&
        std::round(r.getWidth()) >= std::round(start.getWidth()) &&
        std::round(r.getHeight()) >= std::round(start.getHeight())) {
        // Must come before the origin is computed, since calcMoveOrigin and createMoveRect both
        // treat a held rectangle differently. Comparing rounded sizes releases it even when the
        // regrown size falls short by a small fraction.
        contact = ContactEdge::None;
    }
    const PointDouble origin = calcMoveOrigin(r, contact, start, startPoint, point, reference);
    // The last argument is evaluated before the call, so it tells whether the rectangle was held
    // on entry, even though the call may change contact.
    const RectDouble moved =
        createMoveRect(r, origin, contact, bound, contact == ContactEdge::None);
    // The contact is looked at again because the move may just have hit a border; in that case the
    // squeezing begins in this same step.
    if (contact == ContactEdge::None) {
        return moved;
    }
    CornerEdge held = CornerEdge::TopLeft;
    tryContactEdgeToCornerEdge(contact, held);
    // The edge on the border stays and the one across from it follows the pointer: held at the
    // left, the right edge moves.
    const CornerEdge freeEdge = getOppositeCornerEdge(held);
    const PointDouble knob =
        calcResizeKnobPoint(moved, freeEdge, start, startPoint, point, reference);
    RectDouble q = createResizeRect(moved, freeEdge, knob, imageSize, minimum, a, keepAspectRatio);
    // Keeping the aspect ratio or overshooting with the pointer can make the rectangle larger than
    // it was at the start. Both dimensions go back together, so the starting proportions are kept.
    if (std::round(q.getWidth()) > std::round(start.getWidth()) ||
        std::round(q.getHeight()) > std::round(start.getHeight())) {
        q.setWidth(start.getWidth());
        q.setHeight(start.getHeight());
    }
    return q;
}

} // namespace qmk::common
