// The rotate-90-angle preview calculator of the standard, arrange and
// nesting categories: the application's calculator says whether the current
// page is turned; there is no gallery-wrap frame to describe.
#pragma once

#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

namespace qmk::model {
class ILayoutAccessor;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;
} // namespace qmk::model

namespace qmk::view_model {

class Rotate90AnglePreviewCalculator : public IRotate90AnglePreviewCalculator {
public:
    // None is owned; only the rotation calculator is kept, and it must outlive
    // the calculator.
    Rotate90AnglePreviewCalculator(const model::IPrintSettingAccessor& printSetting,
                                   const model::ILayoutAccessor& layout,
                                   const model::IRotate90AngleCalculator& rotate90);

    bool isRotate90Angle() const override;
    // Always 0.
    model::ImageRotate
    getGWImageRotate(const std::shared_ptr<model::GWImageInfo>& image) const override;
    // Always an empty rectangle.
    model::Rect
    mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const override;
    model::Rect
    mainFrameRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const override;

private:
    const model::IRotate90AngleCalculator& m_rotate90;
};

} // namespace qmk::view_model
