/*
 * Backs the floating menu of the gallery wrap preview: it tells where the menu's target lies,
 * whether trimming and rotating are possible, and carries out both commands. The answers are read
 * from the gallery wrap at each call, so they follow changes to the frame set and its image.
 */
#include "qmk/presentation/preview/GWPrintPreviewFloatingMenuProcessor.h"

#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"

#include "PreviewProcessorSteps.h"

namespace qmk::view_model {

GWPrintPreviewFloatingMenuProcessor::GWPrintPreviewFloatingMenuProcessor(
    model::MainMediator* mediator, const model::IGalleryWrapAccessor* galleryWrap,
    const model::IPrintSettingAccessor& /*printSetting*/,
    const IRotate90AnglePreviewCalculator& rotate90)
    : m_mediator(mediator)
    , m_galleryWrap(galleryWrap)
    , m_rotate90(rotate90) {}

const model::IGWFrameSetAccessor*
GWPrintPreviewFloatingMenuProcessor::getGWFrameSetAccessor() const {
    // Null stands for both a missing gallery wrap and a gallery wrap without a frame set, so
    // callers need a single check.
    return m_galleryWrap ? m_galleryWrap->getFrameSetAccessor() : nullptr;
}

model::Rect GWPrintPreviewFloatingMenuProcessor::getDstRect_100mm() const {
    if (getGWFrameSetAccessor() == nullptr) {
        return model::Rect(0, 0, 0, 0);
    }
    // A frame set without a frame setting has no main frame to place by.
    const auto* frameSetting = m_galleryWrap->getFrameSettingAccessor();
    if (frameSetting == nullptr) {
        return model::Rect(0, 0, 0, 0);
    }
    // The gallery wrap pointer is known to be set here, because the frame set found above came
    // from it.
    return m_rotate90.mainFrameOuterRect_100mm(*frameSetting);
}

bool GWPrintPreviewFloatingMenuProcessor::getCanTrim() const {
    const auto* frameSet = getGWFrameSetAccessor();
    return frameSet != nullptr && frameSet->getImageInfo() != nullptr;
}

// Rotation needs an image in the frame set, just as trimming does.
bool GWPrintPreviewFloatingMenuProcessor::getCanRotate() const {
    return getCanTrim();
}

void GWPrintPreviewFloatingMenuProcessor::setRotate(model::RotateOperation operation) {
    PreviewProcessorSteps::rotateGalleryWrapImage(m_mediator, operation);
}

// The first action is ignored, since a gallery wrap has its own edit window. An empty action is
// skipped instead of called.
void GWPrintPreviewFloatingMenuProcessor::executeShowTrimWindow(
    const Action&, const Action& showGWImageEditWindow) {
    if (showGWImageEditWindow) {
        showGWImageEditWindow();
    }
}

} // namespace qmk::view_model
