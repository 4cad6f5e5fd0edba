// An observable rectangle of 32-bit integers (hundredths of a millimetre for
// slots, pages and paper; pixels for images). x grows to the right, y
// downward; the right edge is Left + Width and the bottom edge Top + Height.
// Every halving below is integer division truncated toward zero.
#pragma once

#include "qmk/common/RectBase.h"
#include "qmk/common/RectValue.h"

#include <memory>

namespace qmk::model {

class Margin;
class Point;
class Size;

class Rect : public RectBase {
public:
    Rect() = default;
    explicit Rect(const common::RectValue<int32_t>& value);
    Rect(int32_t left, int32_t top, int32_t width, int32_t height);
    Rect(const Point& origin, const Size& size);
    // Copies the numbers, not the observers.
    Rect(const Rect&) = default;
    // Through the setters Left, Top, Width, Height, so the target's observers
    // hear what changed.
    Rect& operator=(const Rect& other);
    ~Rect() override;

    static std::shared_ptr<Rect> create();
    static std::shared_ptr<Rect> create(const Rect& other);
    static std::shared_ptr<Rect> create(const common::RectValue<int32_t>& value);
    static std::shared_ptr<Rect> create(int32_t left, int32_t top, int32_t width, int32_t height);
    // Each value rounded half away from zero when rounding, else floored.
    static std::shared_ptr<Rect> create(double left, double top, double width, double height,
                                        bool rounding);
    static std::shared_ptr<Rect> create(const Point& origin, const Size& size);

    // Widest first: a's width greater than b's; false when either is null.
    static bool sortDescriptorWidthDesc(const std::shared_ptr<Rect>& a,
                                        const std::shared_ptr<Rect>& b);

    common::RectValue<int32_t> getValue() const;
    Point getOrigin() const;
    Size getSize() const;
    int32_t getRight() const;
    int32_t getBottom() const;
    // Rectangles that only touch count as intersecting.
    bool getIntersect(const Rect& r) const;
    bool getIntersectInRow(const Rect& r) const;
    Rect getUnionRect(const Rect& r) const;
    // All four values are 0.
    bool isEmpty() const;
    bool hasSize() const;
    // Both edges inclusive.
    bool containsPoint(const Point& p) const;
    bool containsRect(const Rect& r) const;
    // The same centre with width and height exchanged.
    Rect rotate90DegreeByCenter() const;
    Rect moveCenterToPoint(const Point& p) const;
    Point centerPoint() const;
    // A rectangle of size s centred in this one.
    Rect createWithCenterOfSize(const Size& s) const;
    // Origin clamped between min's and max's origins, size between their sizes.
    Rect limitRect(const Rect& min, const Rect& max) const;
    // Distances to the edges of outer, whose own origin is taken as 0, 0.
    Margin getMargin(const Rect& outer) const;
    // The largest rectangle of r's aspect ratio inside this one, centred.
    Rect getInscribed(const Rect& r) const;
    // Width / Height; 0.0 when Height is 0.
    double getAspectRatio() const;

    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }

    void setSize(const Size& s);
    // Every value scaled and truncated toward zero.
    void multiply(double sx, double sy);
};

} // namespace qmk::model
