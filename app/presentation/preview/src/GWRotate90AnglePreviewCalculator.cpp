/*
 * Answers how a gallery wrap preview is turned and where its main frame lies, by handing the
 * stored settings to static functions of GWDrawContentsCreator. The image rotation and both frame
 * rectangles take their turn flag from isRotate90Angle(), so they agree on the orientation as long
 * as the settings stay unchanged between calls.
 */
#include "qmk/presentation/preview/GWRotate90AnglePreviewCalculator.h"

#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"

namespace qmk::view_model {

GWRotate90AnglePreviewCalculator::GWRotate90AnglePreviewCalculator(
    model::GWPreviewType previewType, const model::IPrintSettingAccessor& printSetting,
    const model::ILayoutAccessor& layout, const model::IGalleryWrapAccessor& galleryWrap,
    const model::IRotate90AngleCalculator& rotate90)
    : m_previewType(previewType)
    , m_printSetting(printSetting)
    , m_layout(layout)
    , m_galleryWrap(galleryWrap)
    , m_rotate90(rotate90) {}

// The answer depends on the preview type given at construction: type 0 passes true as the last
// argument, every other type passes false.
bool GWRotate90AnglePreviewCalculator::isRotate90Angle() const {
    return model::GWDrawContentsCreator::isActualRotate90Angle(m_rotate90, false,
                                                               m_previewType == 0);
}

model::ImageRotate GWRotate90AnglePreviewCalculator::getGWImageRotate(
    const std::shared_ptr<model::GWImageInfo>& image) const {
    // A null image gives rotation 0 before anything is dereferenced, and the turn flag is not
    // worked out at all.
    if (!image) {
        return 0;
    }
    return model::GWDrawContentsCreator::getGWImageRotate(*image, isRotate90Angle());
}

model::Rect GWRotate90AnglePreviewCalculator::mainFrameOuterRect_100mm(
    const model::IGWFrameSettingAccessor& frameSetting) const {
    return model::GWDrawContentsCreator::mainFrameOuterRect_100mm(
        frameSetting, m_printSetting, m_layout.layoutSetting(), isRotate90Angle(),
        m_galleryWrap.isRollpaperPreview());
}

model::Rect GWRotate90AnglePreviewCalculator::mainFrameRect_100mm(
    const model::IGWFrameSettingAccessor& frameSetting) const {
    return model::GWDrawContentsCreator::mainFrameRect_100mm(
        frameSetting, m_printSetting, m_layout.layoutSetting(), isRotate90Angle(),
        m_galleryWrap.isRollpaperPreview());
}

} // namespace qmk::view_model
