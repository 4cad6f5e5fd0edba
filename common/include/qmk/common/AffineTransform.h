// The affine transform value: six matrix numbers and a rotate type.
#pragma once

#include "qmk/common/IAffineTransform.h"

namespace qmk::common {

// The matrix and the rotate type are separate state: the setters below each change one matrix
// number and leave the type alone.
class AffineTransform : public IAffineTransform {
public:
    // Six doubles stand in a row, so the compiler can't notice two swapped arguments. The fields
    // have no initialisers of their own; the constructor has to set each one.
    AffineTransform(double m11, double m12, double m21, double m22, double offsetX, double offsetY,
                    AffineTransformRotateType rotateType);

    double getM11() const override { return m11_; }
    double getM12() const override { return m12_; }
    double getM21() const override { return m21_; }
    double getM22() const override { return m22_; }
    double getOffsetX() const override { return offsetX_; }
    double getOffsetY() const override { return offsetY_; }
    AffineTransformRotateType getRotateType() const override { return rotateType_; }
    void setM11(double value) { m11_ = value; }
    void setM12(double value) { m12_ = value; }
    void setM21(double value) { m21_ = value; }
    void setM22(double value) { m22_ = value; }
    void setOffsetX(double value) { offsetX_ = value; }
    void setOffsetY(double value) { offsetY_ = value; }

    model::PointDouble convertPoint(const model::Point& point) const override;
    PointValue<double> convertPoint(const PointValue<int32_t>& point) const override;
    PointValue<double> convertPoint(int32_t x, int32_t y) const;
    RectValue<double> convertRect(const RectValue<int32_t>& rect) const override;
    model::RectDouble convertRect(const model::Rect& rect) const override;
    model::RectDouble convertRect(const model::RectDouble& rect) const override;
    // A matrix can be inverted only when m11·m22 - m12·m21 is not zero: 2, 0, 0, 3 gives 6, but 1,
    // 2, 2, 4 gives 0. Check the result before using out.
    bool invertPoint(const model::PointDouble& point, model::Point& out) const override;
    bool invertPoint(const model::PointDouble& point, model::PointDouble& out) const override;
    bool invertRect(const model::RectDouble& rect, model::Rect& out) const override;
    bool invertRect(const model::RectDouble& rect, model::RectDouble& out) const override;
    void rotate(double degrees) override;
    void scale(double sx, double sy, bool scaleOffset) override;
    void translate(double dx, double dy) override;

private:
    RectValue<double> mapRect(double x, double y, double w, double h) const;
    bool unmapPoint(double x, double y, PointValue<double>& out) const;
    bool unmapRect(const model::RectDouble& rect, RectValue<double>& out) const;

    double m11_;
    double m12_;
    double m21_;
    double m22_;
    double offsetX_;
    double offsetY_;
    // With m11 and m22 at -1 and no offset, a 10 by 20 rectangle at (0, 0) has corners mapped to
    // (0, 0) and (-10, -20); the second is then top-left, which is the choice this type settles.
    AffineTransformRotateType rotateType_;
};

} // namespace qmk::common
