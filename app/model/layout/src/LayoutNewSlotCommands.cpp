// Image assignment and new slots, done by the new-slot editor; each command
// holds the limits back until it is done.
#include "qmk/layout/LayoutNewSlotCommands.h"

#include "LayoutLimitsHold.h"
#include "qmk/layout/LayoutNewSlotEditor.h"
#include "qmk/printjob/RegistrationMarks.h"

namespace qmk::model {

// The hold covers the editor call as a whole, so an assignment that changes several limits still
// ends in a single publication.
void LayoutNewSlotCommands::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                                        const std::shared_ptr<ImageIDSet>& imageIDSet) {
    // The hold must be a named local: it lasts to the closing brace, so the limits go out after
    // the editor has finished. An unnamed temporary would end at its own semicolon, before the
    // edit began.
    LayoutLimitsHold hold(host_);
    newSlots_.assignImage(slot, imageIDSet);
}

void LayoutNewSlotCommands::resizeImageWithAspectRatio(
    const std::shared_ptr<ImageIDSet>& imageIDSet) {
    LayoutLimitsHold hold(host_);
    newSlots_.resizeImageWithAspectRatio(imageIDSet);
}

void LayoutNewSlotCommands::assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                     const std::shared_ptr<ImageSize>& imageSize,
                                                     const LayoutCompletion& completion,
                                                     const Point& point, const Size& slotSize,
                                                     bool inscribed,
                                                     const ILayoutSlotSorter& sorter) {
    // Whatever the editor calls before it returns, the completion and the sorter included, runs
    // with the limits still held back.
    LayoutLimitsHold hold(host_);
    newSlots_.assignThumbnailDropImage(imageIDSet, imageSize, completion, point, slotSize,
                                       inscribed, sorter);
}

bool LayoutNewSlotCommands::canAssignThumbnailDropImage(const Point& point) const {
    // A question takes no hold: the outermost hold publishes the limits whether or not anything
    // changed, so one here would send them out on a mere query.
    return newSlots_.canAssignThumbnailDropImage(point);
}

bool LayoutNewSlotCommands::executeAssignThumbnailDropImage(
    const Point& point, const std::function<void()>& assignToSlot,
    const std::function<bool(bool)>& addSlot, bool* slotAdded) const {
    // No hold is taken around the two callbacks. If they run commands of this class, those take
    // holds of their own and publish one by one, unless the caller already has a hold open.
    return newSlots_.executeAssignThumbnailDropImage(point, assignToSlot, addSlot, slotAdded);
}

bool LayoutNewSlotCommands::canAddImageSlots(size_t count, bool onNewPages) const {
    return newSlots_.canAddImageSlots(count, onNewPages);
}

MQTResult LayoutNewSlotCommands::assignThumbnailCountupImage(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const LayoutCompletion& completion, const Size& slotSize, bool inscribed,
    const ILayoutSlotSorter& sorter) {
    LayoutLimitsHold hold(host_);
    // The return value is built before the hold is destroyed, so by the time the caller looks at
    // it the limits have been published, unless an outer hold is still open.
    return newSlots_.assignThumbnailCountupImage(imageIDSet, imageSize, completion, slotSize,
                                                 inscribed, sorter);
}

MQTResult LayoutNewSlotCommands::assignThumbnailCountupImageToEmptySlot(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    return newSlots_.assignThumbnailCountupImageToEmptySlot(imageIDSet, imageSize, completion);
}

MQTResult LayoutNewSlotCommands::assignThumbnailCountupImageToNewPage(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const std::shared_ptr<Point>&, const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    return newSlots_.assignThumbnailCountupImageToNewPage(imageIDSet, imageSize, completion);
}

bool LayoutNewSlotCommands::canAssignThumbnailCountupImages(size_t count,
                                                            bool useEmptySlots) const {
    return newSlots_.canAssignThumbnailCountupImages(count, useEmptySlots);
}

MQTResult LayoutNewSlotCommands::assignOutsideImages(
    const ImageIDSets& imageIDSets, const ImageSizeList& imageSizes, const Point& start,
    const LayoutCompletion& completion, const std::vector<Size>& slotSizes, bool inscribed,
    const ILayoutSlotSorter& sorter, ImageIDSets* notAssigned) {
    // One hold spans the whole batch: with three images the limits go out once at the end, not
    // after each image.
    LayoutLimitsHold hold(host_);
    return newSlots_.assignOutsideImages(imageIDSets, imageSizes, start, completion, slotSizes,
                                         inscribed, sorter, notAssigned);
}

bool LayoutNewSlotCommands::canAssignOutsideImages(size_t count) const {
    return newSlots_.canAssignOutsideImages(count);
}

bool LayoutNewSlotCommands::useImageSizeInsteadOfSlotSizeAtInitializeRotate(
    const Size& imageSize) const {
    return newSlots_.useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
}

bool LayoutNewSlotCommands::useImageSizeForInitializeRotateAtAssignImage(
    const Size& imageSize) const {
    // Asks the editor the same question as useImageSizeInsteadOfSlotSizeAtInitializeRotate, so
    // changing that rule in the editor changes both answers.
    return newSlots_.useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
}

LayoutNewSlotCommands::ImageSizeRule
LayoutNewSlotCommands::basedOnImageSizeAtInitializeRotateFunction() const {
    return newSlots_.basedOnImageSizeAtInitializeRotateFunction();
}

bool LayoutNewSlotCommands::getCurrentImageSlotIsInscribed() const {
    return newSlots_.getCurrentImageSlotIsInscribed();
}

void LayoutNewSlotCommands::setCurrentImageSlotInscribed(bool inscribed) {
    LayoutLimitsHold hold(host_);
    newSlots_.setCurrentImageSlotInscribed(inscribed);
}

void LayoutNewSlotCommands::rotateCurrentImage(RotateOperation operation) {
    LayoutLimitsHold hold(host_);
    newSlots_.rotateCurrentImage(operation);
}

// ---- new slots and stacking order ------------------------------------------------------------

MQTResult LayoutNewSlotCommands::prepareForAssignImageToNewSlot() {
    // Held although it reads like a check, because the editor may append an empty page here.
    // Callers of assignImageToNewSlot need not run this first: the editor prepares again inside
    // both overloads.
    LayoutLimitsHold hold(host_);
    return newSlots_.prepareForAssignImageToNewSlot();
}

bool LayoutNewSlotCommands::isTypeLayout() const {
    return newSlots_.isTypeLayout();
}

// No place is given, so the editor picks one: the paper's top-left corner for the arrange and
// nesting categories, the paper's centre otherwise. A result other than Success comes from the
// preparation, and no slot has been made then.
MQTResult LayoutNewSlotCommands::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                      const std::shared_ptr<ImageSize>& imageSize,
                                                      const Size& slotSize, bool inscribed,
                                                      const ILayoutSlotSorter& sorter,
                                                      const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    return newSlots_.assignImageToNewSlot(imageIDSet, imageSize, slotSize, inscribed, sorter,
                                          completion);
}

// Prepares like the overload above, but lays the slot around the given centre whatever the layout
// category.
MQTResult LayoutNewSlotCommands::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                      const std::shared_ptr<ImageSize>& imageSize,
                                                      const Point& center, const Size& slotSize,
                                                      bool inscribed,
                                                      const ILayoutSlotSorter& sorter,
                                                      const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    return newSlots_.assignImageToNewSlot(imageIDSet, imageSize, center, slotSize, inscribed,
                                          sorter, completion);
}

// Unlike assignImageToNewSlot, the editor does not run the room preparation first and does not
// tell the host that the pages changed; both are left to the caller. The result is null when there
// is no page list.
std::shared_ptr<ImageSlotInfo> LayoutNewSlotCommands::addImageSlot(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
    const std::shared_ptr<ImageSize>& imageSize, const Size& slotSize, bool inscribed) {
    LayoutLimitsHold hold(host_);
    return newSlots_.addImageSlot(imageIDSet, center, imageSize, slotSize, inscribed);
}

// The rectangle is a request: the editor limits it to the paper and the largest slot size. With
// recenter set, a rectangle that was cut down is moved back around the centre asked for.
std::shared_ptr<ImageSlotInfo>
LayoutNewSlotCommands::addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Rect& rect,
                                    const std::shared_ptr<ImageSize>& imageSize, bool inscribed,
                                    bool recenter) {
    LayoutLimitsHold hold(host_);
    return newSlots_.addImageSlot(imageIDSet, rect, imageSize, inscribed, recenter);
}

// A centre of exactly (0, 0) is special: it leaves the slot to the arranger, while another centre
// marks the slot as already placed. The answer is false when the current page has no room, as no
// page is appended here.
bool LayoutNewSlotCommands::addEmptyImageSlot(const Point& center, const Size& size,
                                              bool inscribed) {
    LayoutLimitsHold hold(host_);
    return newSlots_.addEmptyImageSlot(center, size, inscribed);
}

bool LayoutNewSlotCommands::canFrontBackCurrentImageSlot() const {
    return newSlots_.canFrontBackCurrentImageSlot();
}

void LayoutNewSlotCommands::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    // The editor does not repeat the canFrontBackCurrentImageSlot test, so that question has to be
    // asked before this command is offered.
    LayoutLimitsHold hold(host_);
    newSlots_.changeCurrentImageSlotZOrder(operation);
}

std::shared_ptr<RegistrationMarks> LayoutNewSlotCommands::cloneRegistrationMarks() const {
    // Each call builds another object from the setting's marks; the result is null when the
    // setting has none.
    return newSlots_.cloneRegistrationMarks();
}

} // namespace qmk::model
