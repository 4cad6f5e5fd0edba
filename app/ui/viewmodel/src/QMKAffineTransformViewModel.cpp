#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKAffineTransformViewModelBase, QMKAffineTransformViewModel)

namespace {

common::AffineMatrix affineMatrixOf(const QMKAffineTransformViewModel& transform) {
    return {transform.m11(), transform.m12(),     transform.m21(),
            transform.m22(), transform.offsetX(), transform.offsetY()};
}

} // namespace

common::AffineTransform QMKAffineTransformViewModel::toNSAffineTransform() const {
    return common::AffineTransform(m11(), m12(), m21(), m22(), offsetX(), offsetY(),
                                   common::AffineTransformRotateType::Rotate0);
}

common::AffineTransformRotateType QMKAffineTransformViewModel::rotateType() const {
    return static_cast<common::AffineTransformRotateType>(rotate());
}

common::RectValue<double>
QMKAffineTransformViewModel::convertRect(const common::RectValue<double>& rect) const {
    return common::AffineUtils::convertRect(affineMatrixOf(*this), rect, rotateType());
}

common::RectValue<double>
QMKAffineTransformViewModel::convertRect(const common::PointValue<double>& origin,
                                         const common::SizeValue<double>& size) const {
    return common::AffineUtils::convertRect(affineMatrixOf(*this), origin,
                                            common::PointValue<double>{size.width, size.height},
                                            rotateType());
}

common::RectValue<double> QMKAffineTransformViewModel::convertRect(double x, double y, double width,
                                                                   double height) const {
    return common::AffineUtils::convertRect(affineMatrixOf(*this), x, y, width, height,
                                            rotateType());
}

} // namespace qmk::ui
