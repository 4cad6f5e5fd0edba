// The rotate-90-angle preview calculator of the gallery wrap: the whole
// preview (type 0) is never turned; the print preview (type 1) is turned as
// the gallery wrap is printed. A turned preview draws each image one quarter
// turn back.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

namespace qmk::model {
class IGalleryWrapAccessor;
class ILayoutAccessor;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;
} // namespace qmk::model

namespace qmk::view_model {

class GWRotate90AnglePreviewCalculator : public IRotate90AnglePreviewCalculator {
public:
    // None is owned; all must outlive the calculator.
    GWRotate90AnglePreviewCalculator(model::GWPreviewType previewType,
                                     const model::IPrintSettingAccessor& printSetting,
                                     const model::ILayoutAccessor& layout,
                                     const model::IGalleryWrapAccessor& galleryWrap,
                                     const model::IRotate90AngleCalculator& rotate90);

    bool isRotate90Angle() const override;
    // 0 without an image.
    model::ImageRotate
    getGWImageRotate(const std::shared_ptr<model::GWImageInfo>& image) const override;
    model::Rect
    mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const override;
    model::Rect
    mainFrameRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const override;

private:
    model::GWPreviewType m_previewType;
    const model::IPrintSettingAccessor& m_printSetting;
    const model::ILayoutAccessor& m_layout;
    const model::IGalleryWrapAccessor& m_galleryWrap;
    const model::IRotate90AngleCalculator& m_rotate90;
};

} // namespace qmk::view_model
