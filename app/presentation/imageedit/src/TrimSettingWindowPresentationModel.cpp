/*
 * Runs the trim window, from reading the selected image slot to handing back the chosen rectangle.
 * The create function checks the slot, binds a trim model to the window and applies the choices
 * remembered from the last OK. After that, a new drawing area leads to a new transform, an image
 * request of fitting size and a redrawn overlay, in that order. Changes to the trim rectangle, the
 * guide toggle or the hovered guide handle end in drawTrimRect, which also rebuilds the hover
 * handlers. Mouse-down picks one handler that is kept for the drag that follows, and getTrimData
 * gives a result once OK has been accepted.
 */
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h"

#include "EditWindowMouseRouting.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/ProcessValueResets.h"
#include "qmk/presentation/imageedit/ShownImageRequestSize.h"
#include "qmk/presentation/imageedit/TrimDrawFactory.h"
#include "qmk/presentation/imageedit/TrimMouseEventHandlerFactory.h"
#include "qmk/presentation/imageedit/TrimMouseMoveEventHandlerFactory.h"
#include "qmk/presentation/preview/PixelToGunitAffineTransformFactory.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace qmk::view_model {

namespace {

// The choices last confirmed with OK; every new window starts with them.
bool isGuideFlag_ = true;
bool isFixedAspectRatioFlag_ = true;

// These values must match the initialisers above, so that a reset gives the same state as a fresh
// process.
void resetTrimWindowChoices() {
    isGuideFlag_ = true;
    isFixedAspectRatioFlag_ = true;
}

// The variable exists for its initialiser, which registers the reset during static initialisation,
// before any window is made.
[[maybe_unused]] const bool trimWindowChoicesRegistered =
    ProcessValueResets::add(&resetTrimWindowChoices);

} // namespace

TrimSettingWindowPresentationModel::TrimSettingWindowPresentationModel(
    VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem)
    : TrimSettingWindowPresentationModelBase(parent)
    , imageCacheSystemID_(cacheSystem) {}

// Both kinds of handler hold callbacks that capture this window, so they are released here while
// the other members still exist.
TrimSettingWindowPresentationModel::~TrimSettingWindowPresentationModel() {
    mouseCursorEventHandlers_.clear();
    mouseEventHandler_.reset();
}

// Returns null if the layout or image root is missing, the slot has no image, several slots are
// selected, or the image size cannot be read. Callers have to test the result before showing the
// window.
std::shared_ptr<TrimSettingWindowPresentationModel> TrimSettingWindowPresentationModel::create(
    VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
    const model::ILayoutAccessor* layout, const model::IImageRootAccessor* imageRoot,
    std::shared_ptr<model::ImageDataCreator> creator, common::AffineTransformRotateType rotate) {
    auto window = qmk::createInstance<TrimSettingWindowPresentationModel,
                                      TrimSettingWindowPresentationModelBase>(parent, cacheSystem);
    if (!layout || !imageRoot) {
        return nullptr;
    }
    const auto slot = layout->getCurrentImageSlot();
    if (!slot || !slot->hasImage() || layout->isSelectMultiCurrentImageSlot()) {
        return nullptr;
    }
    const auto imageID = slot->getImageID();
    if (!imageID || !imageRoot->imageSize(*imageID, &window->imageSize_)) {
        return nullptr;
    }
    // Must be set before the trim model is bound: binding announces the trim rectangle, which runs
    // drawTrimRect, and getPreviewRect reads this flag.
    window->isSlotOperationDisabled_ = !layout->isAvailableSlotOperation();

    model::Rect trim;
    // If no trim can be read, whatever the failed call left behind is replaced by a default
    // rectangle.
    if (!imageRoot->imageTrimRect(*imageID, slot->getImageItemID(), &trim)) {
        trim = model::Rect();
    }
    // Starting at zero keeps the resolution defined even if the call below writes nothing.
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
    imageRoot->imageResolution(*imageID, &horizontal, &vertical);
    window->imageResolution_ =
        model::Point(static_cast<int32_t>(horizontal), static_cast<int32_t>(vertical));

    const auto paper = layout->getPaperRect();
    window->setTrimSetting(model::TrimSetting::create(slot, std::move(creator), window->imageSize_,
                                                      trim, paper ? *paper : model::Rect(),
                                                      window->isSlotOperationDisabled_));

    // Whether trimming is possible is known once the model exists. Clear needs more than the other
    // two controls: slot operations must be available as well.
    const bool canTrim = window->getTrimSetting()->getCanCreateTrim();
    window->setIsEnableClear(canTrim && !window->isSlotOperationDisabled_);
    window->setIsEnableFixedAspectRatio(canTrim);
    window->setIsEnableGuide(canTrim);

    // The remembered choices come after the binding because setTrimSetting copies the model's
    // aspect ratio flag into the window and would overwrite a value set earlier. If the model
    // already agrees with the remembered flag, the setter does nothing.
    window->setIsGuide(isGuideFlag_);
    window->setIsFixedAspectRatio(isFixedAspectRatioFlag_);
    window->setDrawArea_gunit(RectDoublePresentationModel::create());
    // The caller's rotation and the slot's own are merged once here and kept for each later
    // rebuild of the transform.
    window->rotateType_ = PixelToGunitAffineTransformFactory::rotateToAffineTransformRotate(
        rotate, slot->getRotate());
    return window;
}

// Null means that there is nothing to apply, either because OK did not make the data available or
// because no trim rectangle exists.
std::shared_ptr<model::Rect> TrimSettingWindowPresentationModel::getTrimData() const {
    const auto rect = getCurrentTrimRect_px();
    if (!isTrimDataAvailable_ || !rect) {
        return nullptr;
    }
    return model::Rect::create(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight(),
                               true);
}

// ---- closing -----------------------------------------------------------------------

void TrimSettingWindowPresentationModel::resetCursor() {
    if (auto cursor = getMouseCursor()) {
        cursor->updateMouseCursorType(MouseCursorTypeID::None);
    }
}

// OK, Cancel and this path all reset the cursor, so the shape chosen while hovering does not stay
// behind.
bool TrimSettingWindowPresentationModel::onWindowClose() {
    resetCursor();
    return false;
}

// Stores both toggles for the next window; onCancel leaves them alone. The result flag is set
// before close(), so getTrimData can already be used while the window closes. If the model cannot
// create a trim, OK still closes the window but getTrimData returns null.
void TrimSettingWindowPresentationModel::onOk() {
    TrimSettingWindowPresentationModelBase::onOk();
    isGuideFlag_ = getIsGuide();
    isFixedAspectRatioFlag_ = getIsFixedAspectRatio();
    isTrimDataAvailable_ = getTrimSetting() && getTrimSetting()->getCanCreateTrim();
    resetCursor();
    close();
}

void TrimSettingWindowPresentationModel::onCancel() {
    TrimSettingWindowPresentationModelBase::onCancel();
    resetCursor();
    close();
}

// ---- toggles and commands ----------------------------------------------------------

void TrimSettingWindowPresentationModel::setFromObserverIsFixedAspectRatio(
    bool value, model::Observer* originator, bool notifyView) {
    // The base call comes first, as it stores the flag and passes it to the trim model; the model
    // is then told to update its ratio with the same value. A flag change that starts in the model
    // bypasses this method, because its receiver writes the member directly.
    TrimSettingWindowPresentationModelBase::setFromObserverIsFixedAspectRatio(value, originator,
                                                                              notifyView);
    if (auto trim = getTrimSetting()) {
        trim->updateTrimAspectRatio(value);
    }
}

// Redrawing also rebuilds the hover handlers, so the guide handles gain or lose their hover areas
// together with their drawing.
void TrimSettingWindowPresentationModel::onIsGuideChanged() {
    TrimSettingWindowPresentationModelBase::onIsGuideChanged();
    drawTrimRect();
}

// Binding a model, setting the rectangle here and a change announced by the model all arrive at
// this hook, which makes it the one place that has to redraw for them.
void TrimSettingWindowPresentationModel::onCurrentTrimRect_pxChanged() {
    TrimSettingWindowPresentationModelBase::onCurrentTrimRect_pxChanged();
    drawTrimRect();
}

// No redraw is requested here: a new trim rectangle announced by the model comes back through
// onCurrentTrimRect_pxChanged.
void TrimSettingWindowPresentationModel::onClear() {
    TrimSettingWindowPresentationModelBase::onClear();
    if (auto trim = getTrimSetting()) {
        trim->onClear();
    }
}

void TrimSettingWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    TrimSettingWindowPresentationModelBase::onSystemDidChangeMonitorProfile();
    if (auto image = getImageDraw_px()) {
        image->reloadImage(imageCacheSystemID_);
    }
}

// ---- the drawing area, the transform and the image ----------------------------------

void TrimSettingWindowPresentationModel::updateDrawArea() {
    const auto area = getDrawArea_gunit();
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    // Stops at a width or height of 0, for which no useful scale exists. Epsilon is about 2.2e-16,
    // so a size of 0.001 still passes.
    if (!area || std::fabs(area->getHeight()) < epsilon || std::fabs(area->getWidth()) < epsilon) {
        return;
    }
    // The order matters: the image request measures the image with the new transform, and the
    // overlay is converted with it too.
    updateAffinTransform();
    updateImageData();
    if (getCurrentTrimRect_px()) {
        drawTrimRect();
    }
}

// If the image rectangle or the area is missing, the previous transform stays in place.
void TrimSettingWindowPresentationModel::updateAffinTransform() {
    const auto image = getImageDraw_px();
    const auto dst = image ? image->getDstRect() : nullptr;
    const auto area = getDrawArea_gunit();
    if (!dst || !area) {
        return;
    }
    setAffineTransform(PixelToGunitAffineTransformFactory::createTransform(
        *dst, *area, imageResolution_, rotateType_));
}

void TrimSettingWindowPresentationModel::updateImageData() {
    const auto transform = getAffineTransform();
    const auto image = getImageDraw_px();
    const auto dst = image ? image->getDstRect() : nullptr;
    if (!transform || !dst) {
        return;
    }
    // The pixel rectangle is converted to view units first, so the requested size follows the size
    // shown in the window and not just the size of the source image.
    const model::RectDouble shown = transform->convertRect(
        model::Rect(dst->getLeft(), dst->getTop(), dst->getWidth(), dst->getHeight()));
    const model::ImageSize request =
        ShownImageRequestSize::of(imageSize_, shown.getWidth(), shown.getHeight());
    if (request.isValid()) {
        image->createImageAsync(imageCacheSystemID_, request.width, request.height);
    }
}

// ---- the overlay -------------------------------------------------------------------

model::RectDouble
TrimSettingWindowPresentationModel::getPreviewRect(const model::RectDouble& trim) const {
    const auto model = getTrimSetting();
    const auto transform = getAffineTransform();
    // The preview exists just for windows whose slot operations are disabled; otherwise an empty
    // rectangle goes to the drawing factory.
    if (!isSlotOperationDisabled_ || !model || !transform) {
        return model::RectDouble();
    }
    const model::Rect slot = model->getImageSlotRect_100mm();
    // Both sizes are divisors below.
    if (slot.getWidth() == 0 || slot.getHeight() == 0) {
        return model::RectDouble();
    }
    const model::RectDouble inscribed = trim.getInscribed(
        model::RectDouble(slot.getLeft(), slot.getTop(), slot.getWidth(), slot.getHeight()));
    // Scales from slot units to image pixels. With a slot width of 1000 and an inscribed width of
    // 500 starting at 20, sx is 0.5; a paper rectangle at 100 with width 800 then lands at 100 *
    // 0.5 + 20 = 70 with width 400, before conversion to the view.
    const double sx = inscribed.getWidth() / slot.getWidth();
    const double sy = inscribed.getHeight() / slot.getHeight();
    const model::Rect paper = model->getPaperRectOverlaped();
    return transform->convertRect(model::RectDouble(paper.getLeft() * sx + inscribed.getLeft(),
                                                    paper.getTop() * sy + inscribed.getTop(),
                                                    paper.getWidth() * sx, paper.getHeight() * sy));
}

// With no transform or no usable trim, the old shapes and lines are cleared rather than left on
// screen. The hover handlers are renewed on both paths, because their areas have to follow what is
// drawn.
void TrimSettingWindowPresentationModel::drawTrimRect() {
    const auto transform = getAffineTransform();
    const auto model = getTrimSetting();
    const auto current = model ? model->getCurrentTrimRect_px() : nullptr;
    if (!transform || !current || current->isEmpty()) {
        setTrimRectDraws_gunit({});
        setTrimRectLines_gunit({});
        createMouseCursorEventHandler();
        return;
    }
    const model::RectDouble view = transform->convertRect(*current);
    auto draws = TrimDrawFactory::createTrimRect(view, !isRectDrawing_, getPreviewRect(*current));
    TrimLineDrawList lines;
    // The toggle alone is not enough, as the model must also accept the current trim rectangle.
    // Lines go into a list of their own, while the handles are appended after the trim shapes.
    if (getIsGuide() && model->checkAvailableTrimRect()) {
        lines = TrimDrawFactory::createGuideLine(view);
        for (auto& [position, handle] : TrimDrawFactory::createGuideRect(view, currentGuideType_)) {
            draws.push_back(std::move(handle));
        }
    }
    setTrimRectLines_gunit(std::move(lines));
    setTrimRectDraws_gunit(std::move(draws));
    createMouseCursorEventHandler();
}

// Replaces the whole list. A guide position reported through the callback can lead to drawTrimRect
// and back here, so code that runs these handlers must not rely on references into the list after
// such a call. Without a transform the former list is kept.
void TrimSettingWindowPresentationModel::createMouseCursorEventHandler() {
    const auto transform = getAffineTransform();
    if (!transform) {
        return;
    }
    mouseCursorEventHandlers_ = TrimMouseMoveEventHandlerFactory().createMouseEventHandler(
        getMouseCursor(), getCurrentTrimRect_px(), getDrawArea_gunit(), getIsGuide(), transform,
        [this](model::GuidePosition position) { updateCurrentGuideType(position); });
}

// The comparison keeps repeated moves over the same handle from redrawing the overlay and
// rebuilding the handlers each time.
void TrimSettingWindowPresentationModel::updateCurrentGuideType(model::GuidePosition position) {
    if (position != currentGuideType_) {
        currentGuideType_ = position;
        drawTrimRect();
    }
}

// Just records the state; it takes effect at the next drawTrimRect.
void TrimSettingWindowPresentationModel::updateIsRectDrawing(bool drawing) {
    isRectDrawing_ = drawing;
}

// ---- the mouse ---------------------------------------------------------------------

void TrimSettingWindowPresentationModel::onMouseDown(
    const std::shared_ptr<model::MouseEventData>& event) {
    TrimSettingWindowPresentationModelBase::onMouseDown(event);
    const auto model = getTrimSetting();
    if (!model || !model->getCanCreateTrim() || !event || !event->getPosition()) {
        return;
    }
    // The image bounds in pixels, starting at the origin, in the same units as the trim rectangle
    // passed beside them.
    const model::RectDouble image(0.0, 0.0, imageSize_.width, imageSize_.height);
    // The result replaces any handler of an earlier gesture and may be null, in which case the
    // press starts nothing.
    mouseEventHandler_ = TrimMouseEventHandlerFactory().createMouseEventHandler(
        event, image, getCurrentTrimRect_px(), getIsGuide(), getAffineTransform(), model,
        [this](bool drawing) { updateIsRectDrawing(drawing); });
    if (mouseEventHandler_) {
        // The handler may outlive the list it came from for the call.
        const auto handler = mouseEventHandler_;
        handler->doMouseDown(*event->getPosition());
    }
}

void TrimSettingWindowPresentationModel::onMouseDrag(
    const std::shared_ptr<model::MouseEventData>& event) {
    TrimSettingWindowPresentationModelBase::onMouseDrag(event);
    if (!event || !event->getPosition()) {
        return;
    }
    EditWindowMouseRouting::drag(mouseEventHandler_, mouseCursorEventHandlers_,
                                 *event->getPosition());
}

void TrimSettingWindowPresentationModel::onMouseUp(
    const std::shared_ptr<model::MouseEventData>& event) {
    TrimSettingWindowPresentationModelBase::onMouseUp(event);
    EditWindowMouseRouting::end(mouseEventHandler_, event);
}

void TrimSettingWindowPresentationModel::onMouseDragEnd(
    const std::shared_ptr<model::MouseEventData>& event) {
    // Drag-end and mouse-up share one way of finishing, so either event can end the gesture begun
    // in onMouseDown.
    TrimSettingWindowPresentationModelBase::onMouseDragEnd(event);
    EditWindowMouseRouting::end(mouseEventHandler_, event);
}

void TrimSettingWindowPresentationModel::onMouseLeave(
    const std::shared_ptr<model::MouseEventData>& event) {
    TrimSettingWindowPresentationModelBase::onMouseLeave(event);
    resetCursor();
    // Once the pointer has left, no handler reports None for the guide, so it is cleared here. The
    // test avoids a redraw when no handle was current.
    if (currentGuideType_ != model::GuidePosition::None) {
        currentGuideType_ = model::GuidePosition::None;
        drawTrimRect();
    }
}

} // namespace qmk::view_model
