// The document's page edits, new slots, image assignment and copy and paste,
// forwarded to the page editor and its companions; each command publishes the
// current slot's limits once it is done. The document answers the editors as
// their host.
#include "qmk/layout/Layout.h"

#include "LayoutLimitsHold.h"

namespace qmk::model {

// ---- page edits --------------------------------------------------------------------------------

void Layout::changePage(bool next, const Completion& completion) {
    LimitsHold hold(*this);
    pages_.changePage(next, completion);
}

void Layout::addPageAtNext(const Completion& completion) {
    LimitsHold hold(*this);
    pages_.addPageAtNext(completion);
}

void Layout::addLastPage(const Completion& completion) {
    LimitsHold hold(*this);
    pages_.addLastPage(completion);
}

void Layout::deletePage() {
    LimitsHold hold(*this);
    pages_.deletePage();
}

MQTResult Layout::addPageLayout(const Completion& completion,
                                const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                                unsigned columns, bool flag) {
    LimitsHold hold(*this);
    return pages_.addPageLayout(completion, type, rows, columns, flag);
}

MQTResult Layout::addSelectedLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                        const Completion& completion) {
    return addPageLayout(completion, type, 0, 0, false);
}

bool Layout::needToCreateNewPageAndSlotToAssignImage() const {
    return pages_.needToCreateNewPageAndSlotToAssignImage();
}

void Layout::updatePrintSettingAndFitCurrentSlotToPrintableRect(const Completion& completion) {
    LimitsHold hold(*this);
    pages_.updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
}

void Layout::updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(
    const Completion& completion) {
    LimitsHold hold(*this);
    pages_.updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(completion);
}

bool Layout::addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                            const Completion& completion) {
    LimitsHold hold(*this);
    return pages_.addLastPageWithPrototypeLayout(imageIDSets, completion);
}

void Layout::fitCurrentSlotToPrintableRect() {
    LimitsHold hold(*this);
    pages_.fitCurrentSlotToPrintableRect();
}

// ---- assigning images to slots -----------------------------------------------------------------

void Layout::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                         const std::shared_ptr<ImageIDSet>& imageIDSet) {
    LimitsHold hold(*this);
    newSlots_.assignImage(slot, imageIDSet);
}

void Layout::resizeImageWithAspectRatio(const std::shared_ptr<ImageIDSet>& imageIDSet) {
    LimitsHold hold(*this);
    newSlots_.resizeImageWithAspectRatio(imageIDSet);
}

void Layout::assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                      const std::shared_ptr<ImageSize>& imageSize,
                                      const Completion& completion, const Point& point,
                                      const Size& slotSize, bool inscribed,
                                      const ILayoutSlotSorter& sorter) {
    LimitsHold hold(*this);
    newSlots_.assignThumbnailDropImage(imageIDSet, imageSize, completion, point, slotSize,
                                       inscribed, sorter);
}

bool Layout::canAssignThumbnailDropImage(const Point& point) const {
    return newSlots_.canAssignThumbnailDropImage(point);
}

bool Layout::executeAssignThumbnailDropImage(const Point& point,
                                             const std::function<void()>& assignToSlot,
                                             const std::function<bool(bool)>& addSlot,
                                             bool* slotAdded) const {
    return newSlots_.executeAssignThumbnailDropImage(point, assignToSlot, addSlot, slotAdded);
}

bool Layout::canAddImageSlots(size_t count, bool onNewPages) const {
    return newSlots_.canAddImageSlots(count, onNewPages);
}

MQTResult Layout::assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                              const std::shared_ptr<ImageSize>& imageSize,
                                              const Completion& completion, const Size& slotSize,
                                              bool inscribed, const ILayoutSlotSorter& sorter) {
    LimitsHold hold(*this);
    return newSlots_.assignThumbnailCountupImage(imageIDSet, imageSize, completion, slotSize,
                                                 inscribed, sorter);
}

MQTResult
Layout::assignThumbnailCountupImageToEmptySlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                               const std::shared_ptr<ImageSize>& imageSize,
                                               const Completion& completion) {
    LimitsHold hold(*this);
    return newSlots_.assignThumbnailCountupImageToEmptySlot(imageIDSet, imageSize, completion);
}

MQTResult Layout::assignThumbnailCountupImageToNewPage(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const std::shared_ptr<Point>&, const Completion& completion) {
    LimitsHold hold(*this);
    return newSlots_.assignThumbnailCountupImageToNewPage(imageIDSet, imageSize, completion);
}

bool Layout::canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const {
    return newSlots_.canAssignThumbnailCountupImages(count, useEmptySlots);
}

MQTResult Layout::assignOutsideImages(const ImageIDSets& imageIDSets,
                                      const ImageSizeList& imageSizes, const Point& start,
                                      const Completion& completion,
                                      const std::vector<Size>& slotSizes, bool inscribed,
                                      const ILayoutSlotSorter& sorter, ImageIDSets* notAssigned) {
    LimitsHold hold(*this);
    return newSlots_.assignOutsideImages(imageIDSets, imageSizes, start, completion, slotSizes,
                                         inscribed, sorter, notAssigned);
}

bool Layout::canAssignOutsideImages(size_t count) const {
    return newSlots_.canAssignOutsideImages(count);
}

bool Layout::useImageSizeInsteadOfSlotSizeAtInitializeRotate(const Size& imageSize) const {
    return newSlots_.useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
}

bool Layout::useImageSizeForInitializeRotateAtAssignImage(const Size& imageSize) const {
    return newSlots_.useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
}

Layout::ImageSizeRule Layout::basedOnImageSizeAtInitializeRotateFunction() const {
    return newSlots_.basedOnImageSizeAtInitializeRotateFunction();
}

bool Layout::getCurrentImageSlotIsInscribed() const {
    return newSlots_.getCurrentImageSlotIsInscribed();
}

void Layout::setCurrentImageSlotInscribed(bool inscribed) {
    LimitsHold hold(*this);
    newSlots_.setCurrentImageSlotInscribed(inscribed);
}

void Layout::rotateCurrentImage(RotateOperation operation) {
    LimitsHold hold(*this);
    newSlots_.rotateCurrentImage(operation);
}

// ---- new slots and stacking order --------------------------------------------------------------

MQTResult Layout::prepareForAssignImageToNewSlot() {
    LimitsHold hold(*this);
    return newSlots_.prepareForAssignImageToNewSlot();
}

bool Layout::isTypeLayout() const {
    return newSlots_.isTypeLayout();
}

MQTResult Layout::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                       const std::shared_ptr<ImageSize>& imageSize,
                                       const Size& slotSize, bool inscribed,
                                       const ILayoutSlotSorter& sorter,
                                       const Completion& completion) {
    LimitsHold hold(*this);
    return newSlots_.assignImageToNewSlot(imageIDSet, imageSize, slotSize, inscribed, sorter,
                                          completion);
}

MQTResult Layout::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                       const std::shared_ptr<ImageSize>& imageSize,
                                       const Point& center, const Size& slotSize, bool inscribed,
                                       const ILayoutSlotSorter& sorter,
                                       const Completion& completion) {
    LimitsHold hold(*this);
    return newSlots_.assignImageToNewSlot(imageIDSet, imageSize, center, slotSize, inscribed,
                                          sorter, completion);
}

std::shared_ptr<ImageSlotInfo> Layout::addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                    const Point& center,
                                                    const std::shared_ptr<ImageSize>& imageSize,
                                                    const Size& slotSize, bool inscribed) {
    LimitsHold hold(*this);
    return newSlots_.addImageSlot(imageIDSet, center, imageSize, slotSize, inscribed);
}

std::shared_ptr<ImageSlotInfo> Layout::addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                    const Rect& rect,
                                                    const std::shared_ptr<ImageSize>& imageSize,
                                                    bool inscribed, bool recenter) {
    LimitsHold hold(*this);
    return newSlots_.addImageSlot(imageIDSet, rect, imageSize, inscribed, recenter);
}

void Layout::addEmptyImageSlot(const Point& center, const Size& size, bool inscribed) {
    LimitsHold hold(*this);
    newSlots_.addEmptyImageSlot(center, size, inscribed);
}

bool Layout::canFrontBackCurrentImageSlot() const {
    return newSlots_.canFrontBackCurrentImageSlot();
}

void Layout::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    LimitsHold hold(*this);
    newSlots_.changeCurrentImageSlotZOrder(operation);
}

std::shared_ptr<RegistrationMarks> Layout::cloneRegistrationMarks() const {
    return newSlots_.cloneRegistrationMarks();
}

// ---- copy and paste of slots -------------------------------------------------------------------

bool Layout::canCopyCurrentImageSlot() const {
    return copyPaste_.canCopyCurrentImageSlot();
}

void Layout::copyCurrentImageSlot() {
    copyPaste_.copyCurrentImageSlot();
}

MQTResult Layout::pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                                 const ILayoutSlotSorter& sorter) {
    LimitsHold hold(*this);
    return copyPaste_.pasteImageSlot(imageIDSets, point, sorter);
}

std::shared_ptr<ImageSlotInfo>
Layout::pasteImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
                       const ILayoutSlotSorter& sorter, bool copiedRotate90Angle,
                       const Rect& copiedPaperRect, const std::shared_ptr<ImageSlotInfo>& copied,
                       bool makeCurrent) {
    LimitsHold hold(*this);
    return copyPaste_.pasteImageSlot(imageIDSet, center, sorter, copiedRotate90Angle,
                                     copiedPaperRect, copied, makeCurrent);
}

bool Layout::canPasteImageSlotOnCurrentPage(bool includingCurrent) const {
    return copyPaste_.canPasteImageSlotOnCurrentPage(includingCurrent);
}

bool Layout::canPasteImageSlotsOnCurrentPage() const {
    return copyPaste_.canPasteImageSlotsOnCurrentPage();
}

bool Layout::canCreateImageSlotOnCurrentPage() const {
    return copyPaste_.canCreateImageSlotOnCurrentPage();
}

std::vector<std::shared_ptr<ImageID>> Layout::getCopiedImageIDs() const {
    return copyPaste_.getCopiedImageIDs();
}

void Layout::clearPasteboardIfNeeds(const std::vector<std::shared_ptr<Image>>& images) {
    copyPaste_.clearPasteboardIfNeeds(images);
}

// ---- what the editors ask of the document ------------------------------------------------------

bool Layout::pageEditorIsCurrentLayoutFixed() const {
    return isCurrentLayoutFixed();
}

std::shared_ptr<LayoutTypeInfo> Layout::pageEditorCurrentLayoutType() const {
    return getCurrentLayoutTypeInfo();
}

std::shared_ptr<LayoutInfoCreator> Layout::pageEditorCurrentCreator() const {
    return createLayoutInfoCreator(nullptr);
}

std::shared_ptr<LayoutInfoCreator>
Layout::pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                             unsigned columns, bool flag) const {
    return createLayoutInfoCreator(type, rows, columns, flag);
}

bool Layout::pageEditorSwitchAlignment() const {
    return getSwitchAlignment();
}

void Layout::pageEditorPagesChanged(const PresetLayoutType* preset) {
    changeCurrentToCustom(preset);
}

// The custom layout stays the current type; set again, it announces its
// changed pages.
void Layout::pageEditorCustomPagesChanged() {
    recordCurrentLayoutType(getCurrentLayoutTypeInfo());
}

const ILayoutAccessor& Layout::pageEditorLayout() const {
    return *this;
}

bool Layout::pageEditorAppliesToAllSelected() const {
    return getIsApplyAllSelectedImageSlot();
}

void Layout::pageEditorSortAddedSlots(const ILayoutSlotSorter& sorter) {
    sortAdditionalSlotsOnCurrentPage(sorter);
}

void Layout::pageEditorSelectSlots(const std::vector<size_t>& indexes) {
    setCurrentImageSlotInfoAtIndexes(indexes);
}

} // namespace qmk::model
