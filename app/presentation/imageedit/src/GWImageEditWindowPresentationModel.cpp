/*
 * Runs the window in which a frame set is placed over an image. create gathers the image data and
 * frame geometry, then binds a GWImageEdit, which holds the scale, center and editable rectangle.
 * frameSetTransform_ takes frame points to image pixels and the affine transform takes image
 * pixels to the display area, so the overlay needs both. A change in the model comes back through
 * onEdittableRect_pxChanged, which rebuilds frameSetTransform_, the overlay and the cursor
 * handlers. updateDrawArea has to set the affine transform before an overlay can appear. onOk sets
 * isSuccess_, on which the two result getters depend.
 */
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h"

#include "EditWindowMouseRouting.h"

#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/presentation/imageedit/GWImageEditAuxiliaryDrawFactory.h"
#include "qmk/presentation/imageedit/GWImageEditMouseEventHandlerFactory.h"
#include "qmk/presentation/imageedit/GWImageEditMouseMoveEventHandlerFactory.h"
#include "qmk/presentation/imageedit/ShownImageRequestSize.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"
#include "qmk/presentation/preview/PixelToGunitAffineTransformFactory.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace qmk::view_model {

namespace {

// 1/100 mm to points: the product with 72 as a 32-bit integer, then divided.
double gwEditPointsOf(int32_t length100mm) {
    // The integer product fits in int32_t up to a length of 29826161. One inch, 2540, gives 182880
    // / 2540.0 = 72 points.
    return static_cast<double>(length100mm * 72) / 2540.0;
}

model::SizeDouble gwEditSize(double width, double height) {
    model::SizeDouble size;
    size.setWidth(width);
    size.setHeight(height);
    return size;
}

} // namespace

GWImageEditWindowPresentationModel::~GWImageEditWindowPresentationModel() {
    mouseCursorEventHandlers_.clear();
    mouseEventHandler_.reset();
}

std::shared_ptr<GWImageEditWindowPresentationModel>
GWImageEditWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<GWImageEditWindowPresentationModel,
                               GWImageEditWindowPresentationModelBase>(parent);
}

std::shared_ptr<GWImageEditWindowPresentationModel> GWImageEditWindowPresentationModel::create(
    VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
    const model::IGalleryWrapAccessor& galleryWrap, const model::IGWFrameSetAccessor& frameSet,
    const model::IGWFrameSettingAccessor* frameSetting, const model::IImageRootAccessor& imageRoot,
    std::shared_ptr<model::IPreviewImageCreator> creator,
    const IRotate90AnglePreviewCalculator& calculator, common::AffineTransformRotateType rotate) {
    // Whatever can be missing is looked up before the window is made, so a failed lookup gives
    // nullptr and no half-filled window.
    const auto info = frameSet.getImageInfo();
    if (!info) {
        return nullptr;
    }
    model::ImageSize size;
    if (!imageRoot.imageSize(info->imageID(), &size)) {
        return nullptr;
    }
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
    if (!imageRoot.imageResolution(info->imageID(), &horizontal, &vertical)) {
        return nullptr;
    }
    const auto position = info->frameSetPositionData();
    if (!position) {
        return nullptr;
    }

    auto window = create(parent);
    window->imageCacheSystemID_ = cacheSystem;
    // Only addresses are kept: the caller must keep the gallery wrap, the frame set and the frame
    // setting alive as long as the window. frameSetting may be null.
    window->galleryWrap_ = &galleryWrap;
    window->frameSet_ = &frameSet;
    window->frameSetting_ = frameSetting;
    window->imageResolution_ =
        model::Point(static_cast<int32_t>(horizontal), static_cast<int32_t>(vertical));
    window->imageSize_ = size;
    window->updateFrameRects_px();

    const model::SizeDouble base = window->getBaseSize_px();
    const model::Point& center = position->frameSetCenter_px();
    model::RectDouble editable;
    // Reads imageSize_ to keep the frame set on the image, so the size must be set by now. A scale
    // that is not positive and finite leaves editable as constructed.
    window->updateFrameSetPositionDataAplier(
        position->imageScale(), model::PointDouble(center.getX(), center.getY()), base, &editable);

    double defaultScale = 1.0;
    model::Point defaultCenter(0, 0);
    const model::Size outer = window->getFrameOuterSize_100mm();
    model::GWFrameSetCalc::calcDefaultFrameSetPosition(
        *info, model::Size100mm(outer.getWidth(), outer.getHeight()), window->getImageRotate(),
        &defaultScale, &defaultCenter);

    // This already runs onEdittableRect_pxChanged, which rebuilds frameSetTransform_ from the
    // model's scale and center. No overlay is drawn while there is no affine transform.
    window->setGwImageEdit(
        model::GWImageEdit::create(*info, std::move(creator), size, base, editable, defaultScale));
    window->setIsEnableClear(window->getGwImageEdit()->getCanEdit());
    // Set before the display area, since updateAffinTransform needs both.
    window->rotateType_ = PixelToGunitAffineTransformFactory::rotateToAffineTransformRotate(
        rotate, calculator.getGWImageRotate(info));
    window->setDisplayArea_gunit(RectDoublePresentationModel::create());
    return window;
}

// 0.0 stands for a window without an accepted edit or without a model.
double GWImageEditWindowPresentationModel::getResultImageScale() const {
    const auto model = getGwImageEdit();
    return isSuccess_ && model ? model->getImageScale() : 0.0;
}

model::Point GWImageEditWindowPresentationModel::getResultFrameSetCenter_px() const {
    const auto model = getGwImageEdit();
    if (!isSuccess_ || !model) {
        return model::Point(0, 0);
    }
    const model::PointDouble center = model->getFrameSetCenter_px();
    // std::round takes halves away from zero: 10.5 becomes 11 and -10.5 becomes -11, where a plain
    // cast would give 10 and -10.
    return model::Point(static_cast<int32_t>(std::round(center.getX())),
                        static_cast<int32_t>(std::round(center.getY())));
}

// ---- the frame set's geometry ---------------------------------------------------------

bool GWImageEditWindowPresentationModel::isUseFrameSetOuterRect() const {
    if (!frameSetting_) {
        return false;
    }
    const auto effect = frameSetting_->getCurrentFrameSideEffectType();
    return effect == model::GWFrameSideEffectType::Image ||
           effect == model::GWFrameSideEffectType::BlurImage;
}

// Makes the same choice as updateFrameRects_px, so the frame rectangles and the size they are
// turned within describe one area. Changing the choice in one place only would shift the frames
// against the base size.
model::Size GWImageEditWindowPresentationModel::getFrameOuterSize_100mm() const {
    if (!frameSet_) {
        return model::Size(0, 0);
    }
    return isUseFrameSetOuterRect() ? frameSet_->getOuterSize()
                                    : frameSet_->getFramesCircumscribedSize();
}

model::ImageRotate GWImageEditWindowPresentationModel::getImageRotate() const {
    const auto info = frameSet_ ? frameSet_->getImageInfo() : nullptr;
    return info ? info->rotate() : 0;
}

// The size the frame set takes up, in points although the name says px, with the sides in the
// image's own orientation. An outer size of 2540 x 5080 gives 72 x 144, or 144 x 72 when the
// rotation is 1 or 3.
model::SizeDouble GWImageEditWindowPresentationModel::getBaseSize_px() const {
    if (!frameSet_) {
        return gwEditSize(0.0, 0.0);
    }
    const model::Size outer = getFrameOuterSize_100mm();
    const model::ImageRotate rotate = getImageRotate();
    const bool turned = rotate == 1 || rotate == 3;
    const int32_t width = turned ? outer.getHeight() : outer.getWidth();
    const int32_t height = turned ? outer.getWidth() : outer.getHeight();
    return gwEditSize(gwEditPointsOf(width), gwEditPointsOf(height));
}

void GWImageEditWindowPresentationModel::updateFrameRects_px() {
    if (!galleryWrap_ || !frameSet_) {
        return;
    }
    std::vector<model::Rect> source;
    // Frames of the outer rectangle come from the frame set, where null entries are skipped;
    // otherwise the gallery wrap supplies them.
    if (isUseFrameSetOuterRect()) {
        for (const auto& rect : frameSet_->getFrameRects_100mm()) {
            if (rect) {
                source.push_back(*rect);
            }
        }
    } else {
        source = galleryWrap_->getFrameRectsOnUnionFrames();
    }
    const model::Size outer = getFrameOuterSize_100mm();
    const model::ImageRotate rotate = getImageRotate();
    std::vector<model::RectDouble> frames;
    for (const model::Rect& rect : source) {
        model::Rect turned;
        // Turned before the conversion to points, because outer is the unturned size in 1/100 mm.
        // getBaseSize_px swaps its sides for the same rotation, so frames and base stay in step.
        model::GWFrameSetCalc::calcRotateFrameRect(rect, outer, rotate, &turned);
        frames.emplace_back(gwEditPointsOf(turned.getLeft()), gwEditPointsOf(turned.getTop()),
                            gwEditPointsOf(turned.getWidth()), gwEditPointsOf(turned.getHeight()));
    }
    frameRects_ = std::move(frames);
}

void GWImageEditWindowPresentationModel::updateFrameSetPositionDataAplier(
    double scale, const model::PointDouble& center, const model::SizeDouble& base) {
    // A scale of 0 or less places nothing: it would divide by zero.
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        // NaN fails the comparison too and ends here. An earlier frameSetTransform_ stays in use.
        return;
    }
    auto transform = AffineTransformPresentationModel::create();
    transform->scale(1.0 / scale, 1.0 / scale);
    // The scale is points per image pixel, so dividing gives the pixels covered: a base 720 points
    // wide at scale 0.5 covers 1440 pixels.
    const double coverWidth = base.getWidth() / scale;
    const double coverHeight = base.getHeight() / scale;
    // The top-left corner's allowed range, from (0, 0).
    const double rangeWidth = imageSize_.width - coverWidth;
    const double rangeHeight = imageSize_.height - coverHeight;
    // With that cover on an image 3000 pixels wide, the range ends at 1560. A center at 1000 gives
    // x0 = 280, which stands; a center at 2800 gives 2080, which is pulled back to 1560.
    double x0 = center.getX() - 0.5 * coverWidth;
    if (0.0 > x0) {
        x0 = 0.0;
    }
    if (x0 > rangeWidth) {
        x0 = rangeWidth;
    }
    double y0 = center.getY() - 0.5 * coverHeight;
    if (0.0 > y0) {
        y0 = 0.0;
    }
    if (y0 > rangeHeight) {
        y0 = rangeHeight;
    }
    // x0 and y0 are image pixels; multiplied by scale they are points, the unit of the rectangles
    // this transform converts.
    transform->translate(x0 * scale, y0 * scale);
    frameSetTransform_ = std::move(transform);
}

void GWImageEditWindowPresentationModel::updateFrameSetPositionDataAplier(
    double scale, const model::PointDouble& center, const model::SizeDouble& base,
    model::RectDouble* out) {
    if (!out) {
        return;
    }
    // Replaces the window's own frameSetTransform_ as well as filling the output. The result is
    // the base rectangle in image pixels, for example left 280 and width 1440.
    updateFrameSetPositionDataAplier(scale, center, base);
    if (frameSetTransform_) {
        *out = frameSetTransform_->convertRect(
            model::RectDouble(0.0, 0.0, base.getWidth(), base.getHeight()));
    }
}

// ---- the display area, the transform and the image -----------------------------------

void GWImageEditWindowPresentationModel::updateDrawArea() {
    const auto area = getDisplayArea_gunit();
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    if (!area || std::fabs(area->getHeight()) < epsilon || std::fabs(area->getWidth()) < epsilon) {
        return;
    }
    // The order matters: the image request and the overlay both read the transform set here. Run
    // earlier, they would use the one for the former display area.
    updateAffinTransform();
    updateImageData();
    drawFrameSetRect();
}

void GWImageEditWindowPresentationModel::updateAffinTransform() {
    const auto image = getImageDraw_px();
    const auto dst = image ? image->getDstRect() : nullptr;
    const auto area = getDisplayArea_gunit();
    if (!dst || !area) {
        return;
    }
    setAffineTransform(PixelToGunitAffineTransformFactory::createTransform(
        *dst, *area, imageResolution_, rotateType_));
}

void GWImageEditWindowPresentationModel::updateImageData() {
    const auto transform = getAffineTransform();
    const auto image = getImageDraw_px();
    const auto dst = image ? image->getDstRect() : nullptr;
    if (!transform || !dst) {
        return;
    }
    const model::RectDouble shown = transform->convertRect(
        model::Rect(dst->getLeft(), dst->getTop(), dst->getWidth(), dst->getHeight()));
    // Asks for the image at the size it takes up in the view rather than at its full size, so a
    // small display area needs fewer pixels.
    const model::ImageSize request =
        ShownImageRequestSize::of(imageSize_, shown.getWidth(), shown.getHeight());
    if (request.isValid()) {
        image->createImageAsync(imageCacheSystemID_, request.width, request.height);
    }
}

// ---- the overlay and the cursor handlers ----------------------------------------------

void GWImageEditWindowPresentationModel::drawFrameSetRect() {
    const auto model = getGwImageEdit();
    const auto transform = getAffineTransform();
    if (!model || !model->getCanEdit() || !transform || !frameSetTransform_) {
        return;
    }
    const model::SizeDouble base = model->getBaseSize_px();
    setAuxiliaryDraws(GWImageEditAuxiliaryDrawFactory::createAuxiliaryDraws(
        *frameSetTransform_, *transform,
        model::RectDouble(0.0, 0.0, base.getWidth(), base.getHeight()), frameRects_));
    // The hover areas follow the editable rectangle, so they are rebuilt along with the overlay.
    // The whole list is replaced, so do not hold on to an old one across a change of the
    // rectangle.
    createMouseCursorEventHandler();
}

void GWImageEditWindowPresentationModel::createMouseCursorEventHandler() {
    const auto transform = getAffineTransform();
    if (!transform) {
        return;
    }
    mouseCursorEventHandlers_ = GWImageEditMouseMoveEventHandlerFactory::createMouseEventHandler(
        getMouseCursor(), getEdittableRect_px(), getDisplayArea_gunit(), transform);
}

void GWImageEditWindowPresentationModel::onEdittableRect_pxChanged() {
    GWImageEditWindowPresentationModelBase::onEdittableRect_pxChanged();
    const auto model = getGwImageEdit();
    if (!model) {
        return;
    }
    // Scale and center are read back from the model, so the overlay shows what the model holds,
    // not what a caller proposed.
    updateFrameSetPositionDataAplier(model->getImageScale(), model->getFrameSetCenter_px(),
                                     model->getBaseSize_px());
    drawFrameSetRect();
}

// ---- the mouse ------------------------------------------------------------------------

void GWImageEditWindowPresentationModel::onMouseDown(
    const std::shared_ptr<model::MouseEventData>& event) {
    GWImageEditWindowPresentationModelBase::onMouseDown(event);
    const auto model = getGwImageEdit();
    if (!model || !model->getCanEdit() || !event || !event->getPosition()) {
        return;
    }
    const model::RectDouble image(0.0, 0.0, imageSize_.width, imageSize_.height);
    // A null result also replaces the former handler, so a press that finds no handler leaves none
    // from an earlier press behind.
    mouseEventHandler_ = GWImageEditMouseEventHandlerFactory::createMouseEventHandler(
        event, image, getEdittableRect_px(), getAffineTransform(), model);
    if (mouseEventHandler_) {
        // The local copy keeps the handler alive through doMouseDown, even if the call leads back
        // to this window and mouseEventHandler_ is replaced.
        const auto handler = mouseEventHandler_;
        handler->doMouseDown(*event->getPosition());
    }
}

void GWImageEditWindowPresentationModel::onMouseDrag(
    const std::shared_ptr<model::MouseEventData>& event) {
    GWImageEditWindowPresentationModelBase::onMouseDrag(event);
    if (!event || !event->getPosition()) {
        return;
    }
    EditWindowMouseRouting::drag(mouseEventHandler_, mouseCursorEventHandlers_,
                                 *event->getPosition());
}

void GWImageEditWindowPresentationModel::onMouseUp(
    const std::shared_ptr<model::MouseEventData>& event) {
    GWImageEditWindowPresentationModelBase::onMouseUp(event);
    EditWindowMouseRouting::end(mouseEventHandler_, event);
}

void GWImageEditWindowPresentationModel::onMouseDragEnd(
    const std::shared_ptr<model::MouseEventData>& event) {
    GWImageEditWindowPresentationModelBase::onMouseDragEnd(event);
    EditWindowMouseRouting::end(mouseEventHandler_, event);
}

// Resets the cursor but leaves mouseEventHandler_, so a drag begun inside is not cut off here.
void GWImageEditWindowPresentationModel::onMouseLeave(
    const std::shared_ptr<model::MouseEventData>& event) {
    GWImageEditWindowPresentationModelBase::onMouseLeave(event);
    resetCursor();
}

// ---- the commands ---------------------------------------------------------------------

void GWImageEditWindowPresentationModel::resetCursor() {
    if (auto cursor = getMouseCursor()) {
        cursor->updateMouseCursorType(MouseCursorTypeID::None);
    }
}

// Goes back to the default position by the same calculation as create, then hands the rectangle to
// the model. The overlay is not drawn here: it follows when the model announces the new rectangle.
void GWImageEditWindowPresentationModel::onClear() {
    GWImageEditWindowPresentationModelBase::onClear();
    const auto model = getGwImageEdit();
    const auto info = frameSet_ ? frameSet_->getImageInfo() : nullptr;
    if (!model || !info) {
        return;
    }
    double scale = 1.0;
    model::Point center(0, 0);
    const model::Size outer = getFrameOuterSize_100mm();
    model::GWFrameSetCalc::calcDefaultFrameSetPosition(
        *info, model::Size100mm(outer.getWidth(), outer.getHeight()), getImageRotate(), &scale,
        &center);
    model::RectDouble rect;
    updateFrameSetPositionDataAplier(scale, model::PointDouble(center.getX(), center.getY()),
                                     getBaseSize_px(), &rect);
    model->updateEdittableRect_px(rect);
}

void GWImageEditWindowPresentationModel::onOk() {
    GWImageEditWindowPresentationModelBase::onOk();
    const auto model = getGwImageEdit();
    // Set before close, so that code reading the results once the window closes finds it. A model
    // that cannot be edited counts as no success, and the getters then give 0.0 and (0, 0).
    isSuccess_ = model && model->getCanEdit();
    resetCursor();
    close();
}

void GWImageEditWindowPresentationModel::onCancel() {
    GWImageEditWindowPresentationModelBase::onCancel();
    resetCursor();
    close();
}

bool GWImageEditWindowPresentationModel::onWindowClose() {
    resetCursor();
    return false;
}

void GWImageEditWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    GWImageEditWindowPresentationModelBase::onSystemDidChangeMonitorProfile();
    if (auto image = getImageDraw_px()) {
        // The monitor profile affects the image's colors, not its position, so the transform and
        // the overlay are left alone.
        image->reloadImage(imageCacheSystemID_);
    }
}

} // namespace qmk::view_model
