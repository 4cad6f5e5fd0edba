// An observable rectangle of doubles (preview and drawing coordinates); the
// right edge is Left + Width and the bottom edge Top + Height.
#pragma once

#include "qmk/common/RectDoubleBase.h"
#include "qmk/common/RectValue.h"

#include <memory>

namespace qmk::model {

class RectDouble : public RectDoubleBase {
public:
    RectDouble() = default;
    RectDouble(double left, double top, double width, double height);
    ~RectDouble() override;

    static std::shared_ptr<RectDouble> create();
    static std::shared_ptr<RectDouble> create(const RectDouble& other);
    static std::shared_ptr<RectDouble> create(double left, double top, double width, double height);

    // Exact comparison of all four values, no tolerance.
    bool operator==(const RectDouble& other) const;
    bool operator!=(const RectDouble& other) const { return !(*this == other); }

    double getRight() const { return getLeft() + getWidth(); }
    double getBottom() const { return getTop() + getHeight(); }
    common::RectValue<double> getValue() const;
    // The overlap; touching rectangles give a zero-width or zero-height
    // rectangle on the common edge, disjoint ones (0, 0, 0, 0).
    RectDouble getIntersectionRect(const RectDouble& r) const;
    // The largest rectangle of r's aspect ratio inside this one, centred.
    RectDouble getInscribed(const RectDouble& r) const;
    // All four values are 0.0.
    bool isEmpty() const;
    // Width and height are 0.0 or more (false for NaN).
    bool isValid() const;
};

} // namespace qmk::model
