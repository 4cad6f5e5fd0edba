// The slot edits, done by the slot editor; each command holds the limits back
// until it is done.
#include "qmk/layout/LayoutSlotCommands.h"

#include "LayoutLimitsHold.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutSlotEditor.h"

namespace qmk::model {

// Only reads, so no hold is taken. The limit area in this record is the paper rectangle.
std::shared_ptr<LayoutCalcInfo> LayoutSlotCommands::getCalcInfo(bool keepAspectRatio,
                                                                double aspectRatio) const {
    return slots_.getCalcInfo(keepAspectRatio, aspectRatio);
}

// Here the limit area is derived from all selected slots, so that moving the current one keeps the
// whole selection touching the paper.
std::shared_ptr<LayoutCalcInfo> LayoutSlotCommands::getCalcInfo(bool keepAspectRatio,
                                                                double aspectRatio,
                                                                bool limitToAreaOrigin) const {
    return slots_.getCalcInfo(keepAspectRatio, aspectRatio, limitToAreaOrigin);
}

bool LayoutSlotCommands::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio) {
    // The hold has to be a named local: it lives to the end of the scope, after the return value
    // has been computed. An unnamed temporary would be destroyed at its own semicolon, before the
    // edit starts.
    LayoutLimitsHold hold(host_);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio);
}

// The caller's mode is used here; the overload without one takes the mode from the current
// setting.
bool LayoutSlotCommands::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                                    ImageSlotApplyingMode mode) {
    LayoutLimitsHold hold(host_);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode);
}

// An index at or beyond the number of slots on the current page makes the editor throw
// std::out_of_range. The hold is then released by stack unwinding, so no handler is needed here.
bool LayoutSlotCommands::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                                    ImageSlotApplyingMode mode, size_t index) {
    LayoutLimitsHold hold(host_);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode, index);
}

// Returns false when the page or the slot is null. The editor passes this rectangle on without a
// limiter, so the caller has to bring it within the limits first.
bool LayoutSlotCommands::updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot) {
    LayoutLimitsHold hold(host_);
    return slots_.updateImageSlotRect(rect, updateAspectRatio, page, slot);
}

// In multiple-selection mode the other selected slots follow by the displacement the current slot
// really made.
void LayoutSlotCommands::moveCurrentImageSlot(const Point& point) {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlot(point);
}

// Sets a single coordinate, chosen by the type. In multiple-selection mode every selected slot
// gets the same value, so their distances along that axis are not kept.
void LayoutSlotCommands::moveCurrentImageSlot(int32_t value, RectOriginType type) {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlot(value, type);
}

// Each selected slot is placed by its own right margin, not shifted along with the current slot.
void LayoutSlotCommands::moveCurrentImageSlotByRightMargin(int32_t margin) {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlotByRightMargin(margin);
}

void LayoutSlotCommands::moveCurrentImageSlotByBottomMargin(int32_t margin) {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlotByBottomMargin(margin);
}

// Takes no hold of its own, because the method it calls does so for the whole edit.
void LayoutSlotCommands::alignCenter() {
    moveCurrentImageSlotToCenter();
}

// The axis is not fixed: when the host switches the alignment, this centres along the paper's
// width instead of its height.
void LayoutSlotCommands::alignVerticalCenter() {
    LayoutLimitsHold hold(host_);
    slots_.alignVerticalCenter();
}

void LayoutSlotCommands::alignHorizontalCenter() {
    LayoutLimitsHold hold(host_);
    slots_.alignHorizontalCenter();
}

// Every selected slot is centred by itself, so a selection does not keep its inner arrangement.
void LayoutSlotCommands::moveCurrentImageSlotToCenter() {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlotToCenter();
}

// Changes the left position and leaves the top as it was, whatever the host's alignment switch
// says; alignHorizontalCenter is the form that follows the switch.
void LayoutSlotCommands::moveCurrentImageSlotToHorizontalCenter() {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlotToHorizontalCenter();
}

void LayoutSlotCommands::moveCurrentImageSlotToVerticalCenter() {
    LayoutLimitsHold hold(host_);
    slots_.moveCurrentImageSlotToVerticalCenter();
}

void LayoutSlotCommands::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect,
                                                Corner corner) {
    LayoutLimitsHold hold(host_);
    slots_.resizeCurrentImageSlot(size, ignoreAspect, corner);
}

// The index is handed on without a check at this level.
void LayoutSlotCommands::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect,
                                                Corner corner, size_t index) {
    LayoutLimitsHold hold(host_);
    slots_.resizeCurrentImageSlot(size, ignoreAspect, corner, index);
}

void LayoutSlotCommands::resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                                Corner corner) {
    LayoutLimitsHold hold(host_);
    slots_.resizeCurrentImageSlot(value, type, ignoreAspect, corner);
}

void LayoutSlotCommands::resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                                const std::vector<Size100mm>& sizes,
                                                Corner corner) {
    LayoutLimitsHold hold(host_);
    slots_.resizeCurrentImageSlot(type, value, sizes, corner);
}

// Runs without a hold, unlike the resize overloads, so the limits are not held back during this
// call.
void LayoutSlotCommands::setCurrentImageSlotType(ImageSlotResizeType type) {
    slots_.setCurrentImageSlotType(type);
}

ImageSlotResizeType LayoutSlotCommands::currentImageSlotType() const {
    return slots_.currentImageSlotType();
}

void LayoutSlotCommands::updateLastSlotSetting() {
    slots_.updateLastSlotSetting();
}

void LayoutSlotCommands::repositionImageOnCenteringMode(bool centeringMode) {
    LayoutLimitsHold hold(host_);
    slots_.repositionImageOnCenteringMode(centeringMode);
}

void LayoutSlotCommands::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect,
                                                       Corner dragged, bool ignoreAspect) {
    LayoutLimitsHold hold(host_);
    slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, dragged, ignoreAspect);
}

void LayoutSlotCommands::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect,
                                                       Edge edge, Corner anchor,
                                                       bool ignoreAspect) {
    LayoutLimitsHold hold(host_);
    slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, edge, anchor, ignoreAspect);
}

bool LayoutSlotCommands::canRotateCurrentImageSlot() const {
    return slots_.canRotateCurrentImageSlot();
}

// The answer of canRotateCurrentImageSlot is not consulted at this level; a caller that depends on
// it has to ask beforehand.
void LayoutSlotCommands::rotateCurrentImageSlot(RotateOperation operation) {
    LayoutLimitsHold hold(host_);
    slots_.rotateCurrentImageSlot(operation);
}

// The result is the editor's own answer, passed through unchanged, as in the other edits that
// return bool.
bool LayoutSlotCommands::changeCurrentMarginAlignment(
    const std::shared_ptr<MarginAlignment>& alignment) {
    LayoutLimitsHold hold(host_);
    return slots_.changeCurrentMarginAlignment(alignment);
}

bool LayoutSlotCommands::changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) {
    LayoutLimitsHold hold(host_);
    return slots_.changeCurrentImagePositionType(type);
}

bool LayoutSlotCommands::changeCurrentCenterAlignment(
    const std::shared_ptr<CenterAlignment>& alignment) {
    LayoutLimitsHold hold(host_);
    return slots_.changeCurrentCenterAlignment(alignment);
}

bool LayoutSlotCommands::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    LayoutLimitsHold hold(host_);
    return slots_.changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
}

void LayoutSlotCommands::changeCurrentImageSlotMargin(int32_t margin, MarginType type) {
    LayoutLimitsHold hold(host_);
    slots_.changeCurrentImageSlotMargin(margin, type);
}

// A plain query that needs no hold.
Size100mm LayoutSlotCommands::getMinWidthAndHeightInfo() const {
    return slots_.getMinWidthAndHeightInfo();
}

} // namespace qmk::model
