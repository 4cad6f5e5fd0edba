#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKAffineTransformViewModelBase, QMKAffineTransformViewModel)

common::AffineMatrix QMKAffineTransformViewModel::toNSAffineTransform() const {
    return {m11(), m12(), m21(), m22(), offsetX(), offsetY()};
}

common::AffineTransformRotateType QMKAffineTransformViewModel::rotateType() const {
    return static_cast<common::AffineTransformRotateType>(rotate());
}

common::RectValue<double>
QMKAffineTransformViewModel::convertRect(const common::RectValue<double>& rect) const {
    return common::AffineUtils::convertRect(toNSAffineTransform(), rect, rotateType());
}

common::RectValue<double>
QMKAffineTransformViewModel::convertRect(const common::PointValue<double>& origin,
                                         const common::SizeValue<double>& size) const {
    return common::AffineUtils::convertRect(toNSAffineTransform(), origin,
                                            common::PointValue<double>{size.width, size.height},
                                            rotateType());
}

common::RectValue<double> QMKAffineTransformViewModel::convertRect(double x, double y, double width,
                                                                   double height) const {
    return common::AffineUtils::convertRect(toNSAffineTransform(), x, y, width, height,
                                            rotateType());
}

} // namespace qmk::ui
