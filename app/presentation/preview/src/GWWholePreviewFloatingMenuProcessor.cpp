/*
 * Supplies the floating menu of the whole preview with its target rectangle, its enabled states
 * and its rotate and trim commands. The state queries go through getGWFrameSetAccessor(), so a
 * missing gallery wrap and a missing frame set are handled alike, as an empty rectangle and
 * disabled commands.
 */
#include "qmk/presentation/preview/GWWholePreviewFloatingMenuProcessor.h"

#include "qmk/common/Size.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"

#include "PreviewProcessorSteps.h"

namespace qmk::view_model {

// The mediator and the gallery wrap arrive as plain pointers and are not owned, so they must
// outlive this object. Only the gallery wrap is checked for null here.
GWWholePreviewFloatingMenuProcessor::GWWholePreviewFloatingMenuProcessor(
    model::MainMediator* mediator, const model::IGalleryWrapAccessor* galleryWrap,
    const IRotate90AnglePreviewCalculator& rotate90)
    : m_mediator(mediator)
    , m_galleryWrap(galleryWrap)
    , m_rotate90(rotate90) {}

const model::IGWFrameSetAccessor*
GWWholePreviewFloatingMenuProcessor::getGWFrameSetAccessor() const {
    return m_galleryWrap ? m_galleryWrap->getFrameSetAccessor() : nullptr;
}

model::Rect GWWholePreviewFloatingMenuProcessor::getDstRect_100mm() const {
    const auto* frameSet = getGWFrameSetAccessor();
    if (frameSet == nullptr) {
        return model::Rect(0, 0, 0, 0);
    }
    const model::Size size = frameSet->getFramesCircumscribedSize();
    return model::Rect(0, 0, size.getWidth(), size.getHeight());
}

bool GWWholePreviewFloatingMenuProcessor::getCanTrim() const {
    const auto* frameSet = getGWFrameSetAccessor();
    return frameSet != nullptr && frameSet->getImageInfo() != nullptr;
}

// Rotating needs the same thing as trimming, a frame set with an image.
bool GWWholePreviewFloatingMenuProcessor::getCanRotate() const {
    return getCanTrim();
}

void GWWholePreviewFloatingMenuProcessor::setRotate(model::RotateOperation operation) {
    PreviewProcessorSteps::rotateGalleryWrapImage(m_mediator, operation);
}

// The first action is ignored; only the gallery wrap edit window is opened, and an empty action is
// skipped.
void GWWholePreviewFloatingMenuProcessor::executeShowTrimWindow(
    const Action&, const Action& showGWImageEditWindow) {
    if (showGWImageEditWindow) {
        showGWImageEditWindow();
    }
}

} // namespace qmk::view_model
