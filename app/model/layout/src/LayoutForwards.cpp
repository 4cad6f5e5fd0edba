// The layout document's members that an editor does, forwarded to it, and the
// editors' hosts. Slot commands hold the current slot's limits back until they
// are done (LimitsHold), so the limits are published once per command.
#include "qmk/layout/Layout.h"

#include "LayoutLimitsHold.h"

#include "qmk/layout/ITextSettingModel.h"

namespace qmk::model {

// ---- start-up -----------------------------------------------------------------------------

void Layout::setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory) {
    // Kept as a plain pointer and not copied, so the factory must stay alive for as long as the
    // layout may use it.
    factory_ = factory;
}

void Layout::setDelegate(ILayoutDelegate* delegate) {
    // The delegate must likewise outlive its use here. A later call replaces the earlier delegate
    // without telling it.
    delegate_ = delegate;
}

// Gives a reference to the layout's own context, not a snapshot, so a text setting stored later by
// setTextSetting shows through a reference obtained earlier.
const LayoutContext& Layout::context() const {
    return context_;
}

bool Layout::isInitialized() const {
    return initialized_;
}

// ---- selection, geometry and accessors ------------------------------------------------------

void Layout::setIsAreaSelectMode(bool on) {
    // The LayoutBase:: qualifier is needed: without it this method would call itself without end.
    LayoutBase::setIsAreaSelectMode(on);
}

void Layout::setIsApplyAllSelectedImageSlot(bool all) {
    // Only the flag is stored. No slot is changed at this point, so a caller who wants the slots
    // altered still has to issue a slot command.
    applyAllSelected_ = all;
}

bool Layout::getIsApplyAllSelectedImageSlot() const {
    return applyAllSelected_;
}

uint32_t Layout::currentLayoutPageIndex() const {
    return printQueries_.currentPageIndex();
}

// The figure is the count of printable pages, the same one printablePageCount() gives, and not a
// separate count of every page in the layout.
uint32_t Layout::getTotalPageCount() const {
    return printQueries_.printablePageCount();
}

std::shared_ptr<LayoutTypeInfo> Layout::currentLayoutTypeInfo() const {
    return getCurrentLayoutTypeInfo();
}

std::shared_ptr<LayoutInfo> Layout::currentLayoutInfo() const {
    return getCurrentLayoutInfo();
}

std::shared_ptr<LayoutSetting> Layout::layoutSetting() const {
    return getSetting();
}

// ---- slot edits -------------------------------------------------------------------------------

std::shared_ptr<LayoutCalcInfo> Layout::getCalcInfo(bool keepAspectRatio,
                                                    double aspectRatio) const {
    // Leaves limitToAreaOrigin to the slot editor's shorter overload; call the three-argument form
    // to choose it. Neither form takes a LimitsHold, since both are const queries.
    return slots_.getCalcInfo(keepAspectRatio, aspectRatio);
}

std::shared_ptr<LayoutCalcInfo> Layout::getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                    bool limitToAreaOrigin) const {
    return slots_.getCalcInfo(keepAspectRatio, aspectRatio, limitToAreaOrigin);
}

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio) {
    // The hold must be a named local: an unnamed temporary would end on this very line, before the
    // edit. As it stands, the slot editor finishes and its result is ready for return before the
    // hold's destructor runs, and the caller gets control only after that. The other slot commands
    // rely on the same order.
    LimitsHold hold(*this);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio);
}

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                        ImageSlotApplyingMode mode) {
    LimitsHold hold(*this);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode);
}

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                        ImageSlotApplyingMode mode, size_t index) {
    LimitsHold hold(*this);
    return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode, index);
}

// The caller names the page and slot, so the selection plays no part in choosing them here. The
// hold is taken all the same, and the current slot's limits wait even when another slot is edited.
bool Layout::updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                 const std::shared_ptr<LayoutPageInfo>& page,
                                 const std::shared_ptr<ImageSlotInfo>& slot) {
    LimitsHold hold(*this);
    return slots_.updateImageSlotRect(rect, updateAspectRatio, page, slot);
}

void Layout::moveCurrentImageSlot(const Point& point) {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlot(point);
}

void Layout::moveCurrentImageSlot(int32_t value, RectOriginType type) {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlot(value, type);
}

void Layout::moveCurrentImageSlotByRightMargin(int32_t margin) {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlotByRightMargin(margin);
}

void Layout::moveCurrentImageSlotByBottomMargin(int32_t margin) {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlotByBottomMargin(margin);
}

// Takes no hold of its own, because moveCurrentImageSlotToCenter, of which this is a second name,
// already does.
void Layout::alignCenter() {
    moveCurrentImageSlotToCenter();
}

// Not a second name in the way alignCenter is: this and moveCurrentImageSlotToVerticalCenter reach
// two different slot editor methods, as do the horizontal pair. Don't fold them together without
// comparing those methods.
void Layout::alignVerticalCenter() {
    LimitsHold hold(*this);
    slots_.alignVerticalCenter();
}

void Layout::alignHorizontalCenter() {
    LimitsHold hold(*this);
    slots_.alignHorizontalCenter();
}

void Layout::moveCurrentImageSlotToCenter() {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlotToCenter();
}

void Layout::moveCurrentImageSlotToHorizontalCenter() {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlotToHorizontalCenter();
}

void Layout::moveCurrentImageSlotToVerticalCenter() {
    LimitsHold hold(*this);
    slots_.moveCurrentImageSlotToVerticalCenter();
}

// One state under several names: the favourite host and slotEditorSwitchAlignment also answer with
// getSwitchAlignment.
bool Layout::getIsChangedAlignOrientation() const {
    return getSwitchAlignment();
}

void Layout::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner) {
    LimitsHold hold(*this);
    slots_.resizeCurrentImageSlot(size, ignoreAspect, corner);
}

void Layout::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                    size_t index) {
    LimitsHold hold(*this);
    slots_.resizeCurrentImageSlot(size, ignoreAspect, corner, index);
}

void Layout::resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                    Corner corner) {
    LimitsHold hold(*this);
    slots_.resizeCurrentImageSlot(value, type, ignoreAspect, corner);
}

void Layout::resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                    const std::vector<Size100mm>& sizes, Corner corner) {
    LimitsHold hold(*this);
    slots_.resizeCurrentImageSlot(type, value, sizes, corner);
}

// No hold here, unlike the resize commands above: the type is handed over by itself, without a
// size or a corner.
void Layout::setCurrentImageSlotType(ImageSlotResizeType type) {
    slots_.setCurrentImageSlotType(type);
}

ImageSlotResizeType Layout::currentImageSlotType() const {
    return slots_.currentImageSlotType();
}

void Layout::updateLastSlotSetting() {
    slots_.updateLastSlotSetting();
}

void Layout::repositionImageOnCenteringMode(bool centeringMode) {
    // The hold belongs here and not with the callers: the favourite host's favoriteRecentre calls
    // this method without taking one, so removing it would leave that move uncovered.
    LimitsHold hold(*this);
    slots_.repositionImageOnCenteringMode(centeringMode);
}

void Layout::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Corner dragged,
                                           bool ignoreAspect) {
    LimitsHold hold(*this);
    slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, dragged, ignoreAspect);
}

// An edge does not single out a corner, so the anchor comes as an argument of its own, where the
// overload above makes do with the dragged corner.
void Layout::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                           Corner anchor, bool ignoreAspect) {
    LimitsHold hold(*this);
    slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, edge, anchor, ignoreAspect);
}

bool Layout::canRotateCurrentImageSlot() const {
    return slots_.canRotateCurrentImageSlot();
}

// Does not ask canRotateCurrentImageSlot first. A caller that wants to know beforehand must ask,
// since nothing is returned to say whether the slot was turned.
void Layout::rotateCurrentImageSlot(RotateOperation operation) {
    LimitsHold hold(*this);
    slots_.rotateCurrentImageSlot(operation);
}

bool Layout::changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) {
    LimitsHold hold(*this);
    return slots_.changeCurrentMarginAlignment(alignment);
}

bool Layout::changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) {
    LimitsHold hold(*this);
    return slots_.changeCurrentImagePositionType(type);
}

bool Layout::changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) {
    LimitsHold hold(*this);
    return slots_.changeCurrentCenterAlignment(alignment);
}

// Goes through the slot editor under a hold. LayoutInfo has a method of the same name which takes
// no hold, so commands on the document should come in here.
bool Layout::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    LimitsHold hold(*this);
    return slots_.changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
}

void Layout::changeCurrentImageSlotMargin(int32_t margin, MarginType type) {
    LimitsHold hold(*this);
    slots_.changeCurrentImageSlotMargin(margin, type);
}

Size100mm Layout::getMinWidthAndHeightInfo() const {
    return slots_.getMinWidthAndHeightInfo();
}

// ---- slot sizes at start-up -----------------------------------------------------------------

void Layout::updateAllImageSlotWithSlotSizeSettingsAtStartup() {
    // One hold spans the work on all the slots, so the limits come out once for the batch and not
    // slot by slot.
    LimitsHold hold(*this);
    slotSizes_.updateAllImageSlotWithSlotSizeSettingsAtStartup();
}

void Layout::updateImageSlotWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<LayoutPageInfo>& page, const std::shared_ptr<ImageSlotInfo>& slot) {
    // Covers this one slot only. Called in a loop from outside, the method would release its hold
    // after each slot, which updateAllImageSlotWithSlotSizeSettingsAtStartup avoids.
    LimitsHold hold(*this);
    slotSizes_.updateImageSlotWithSlotSizeSettingsAtStartup(page, slot);
}

// A const query, hence no hold. Besides the returned answer, results travel back through target
// and operation.
bool Layout::needImageRotateWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<ImageSlotInfo>& slot, ImageRotate* target,
    RotateOperation* operation) const {
    return slotSizes_.needImageRotateWithSlotSizeSettingsAtStartup(slot, target, operation);
}

void Layout::getImageSlotSizeWithSlotSizeSettings(const std::shared_ptr<ImageSlotInfo>& slot,
                                                  Size* size, bool* inscribed, bool* rotate,
                                                  RotateOperation* operation) const {
    slotSizes_.getImageSlotSizeWithSlotSizeSettings(slot, size, inscribed, rotate, operation);
}

// Turns the slot it is given by way of slotSizes_, whereas rotateCurrentImageSlot goes through
// slots_. A change to how slots turn may therefore concern both editors.
void Layout::rotateImageSlot(RotateOperation operation, const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot) {
    LimitsHold hold(*this);
    slotSizes_.rotateImageSlot(operation, page, slot);
}

bool Layout::resizeImageSlotWithSlotSizeSettings(int32_t value, RectSizeType type,
                                                 bool ignoreAspect,
                                                 const std::shared_ptr<LayoutPageInfo>& page,
                                                 const std::shared_ptr<ImageSlotInfo>& slot) {
    LimitsHold hold(*this);
    return slotSizes_.resizeImageSlotWithSlotSizeSettings(value, type, ignoreAspect, page, slot);
}

bool Layout::resizeImageSlotWithSlotSizeSettings(const Size100mm& size, bool ignoreAspect,
                                                 const std::shared_ptr<LayoutPageInfo>& page,
                                                 const std::shared_ptr<ImageSlotInfo>& slot) {
    LimitsHold hold(*this);
    return slotSizes_.resizeImageSlotWithSlotSizeSettings(size, ignoreAspect, page, slot);
}

// ---- texts ------------------------------------------------------------------------------------

void Layout::updateLayoutInfoOnTextSettingChanged() {
    // The text commands from here on go to texts_ without a LimitsHold, which is kept for slot
    // commands. The favourite editor reaches this same refresh through favoriteRefreshTextSlots.
    texts_.updateLayoutInfoOnTextSettingChanged();
}

void Layout::setDefaultHeaderFooterPositionBasedOnLayout() {
    texts_.setDefaultHeaderFooterPositionBasedOnLayout();
}

void Layout::setTextSetting(std::shared_ptr<ITextSettingModel> textSetting) {
    // Swaps the model and does nothing more. Bringing the text slots into line with the new model
    // takes a separate updateLayoutInfoOnTextSettingChanged call.
    context_.textSetting = std::move(textSetting);
}

std::shared_ptr<ITextSettingModel> Layout::getTextSetting() const {
    return context_.textSetting;
}

const ITextSettingAccessor* Layout::getTextSettingAccessor() const {
    // A borrowed pointer to the model getTextSetting shares, null if there is none. It can dangle
    // once setTextSetting replaces the model, so hold the shared pointer for longer use.
    // Converting to the accessor type needs the full class, hence the ITextSettingModel.h include.
    return context_.textSetting.get();
}

void Layout::setIsPrintPrintSettings(bool print) {
    texts_.setIsPrintPrintSettings(print);
}

void Layout::setIsPrintPhotoInfo(bool print) {
    texts_.setIsPrintPhotoInfo(print);
}

void Layout::setIsPrintHeaderSettings(bool print) {
    texts_.setIsPrintHeaderSettings(print);
}

void Layout::setIsPrintFooterSettings(bool print) {
    texts_.setIsPrintFooterSettings(print);
}

void Layout::setHeaderText(const std::string& text) {
    texts_.setHeaderText(text);
}

void Layout::setFooterText(const std::string& text) {
    texts_.setFooterText(text);
}

void Layout::setHeaderFooterPosition(HeaderFooterPositionID position) {
    texts_.setHeaderFooterPosition(position);
}

void Layout::setIsAlignPhotoInfoWithHFPosition(bool align) {
    texts_.setIsAlignPhotoInfoWithHFPosition(align);
}

// Only works out a position and returns it; storing it is up to the caller, through
// setHeaderFooterPosition.
HeaderFooterPositionID Layout::headerFooterPositionBasedOnPaperSizeAndOrientation() const {
    return texts_.headerFooterPositionBasedOnPaperSizeAndOrientation();
}

// Ask for this after the header and footer position has been stored, as the favourite host does,
// or the answer is worked out with the old position still in place.
PreviewOrientID Layout::pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const {
    return texts_.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition();
}

void Layout::setCurrentPageDirection(PreviewOrientID direction) {
    texts_.setCurrentPageDirection(direction);
}

void Layout::updatePrintHeaderSettingsLayout() {
    texts_.updatePrintHeaderSettingsLayout();
}

void Layout::updatePrintFooterSettingsLayout() {
    texts_.updatePrintFooterSettingsLayout();
}

void Layout::updatePhotoInfoLayout() {
    texts_.updatePhotoInfoLayout();
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots() const {
    return texts_.getTextSlots();
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots(size_t pageIndex) const {
    return texts_.getTextSlots(pageIndex);
}

// ---- printable pages and print checks -------------------------------------------------------

bool Layout::isValidPage(int pageIndex) const {
    return printQueries_.isValidPage(pageIndex);
}

uint32_t Layout::currentPageIndex() const {
    return printQueries_.currentPageIndex();
}

uint32_t Layout::printablePageCount() const {
    return printQueries_.printablePageCount();
}

bool Layout::isPrintOnlyCurrentPageSetting() const {
    return printQueries_.isPrintOnlyCurrentPageSetting();
}

std::vector<uint32_t> Layout::printablePageNumbers() const {
    return printQueries_.printablePageNumbers();
}

bool Layout::isPrintable() const {
    return printQueries_.isPrintable();
}

bool Layout::isBlackBlankArea() const {
    return printQueries_.isBlackBlankArea();
}

std::shared_ptr<ImageID> Layout::firstImageIDOfAllPages() const {
    return printQueries_.firstImageIDOfAllPages();
}

// Same result as firstImageIDOfAllPages(); both names go to one query, so a change there reaches
// both kinds of caller.
std::shared_ptr<ImageID> Layout::getFirstImageIDOfAllPages() const {
    return printQueries_.firstImageIDOfAllPages();
}

bool Layout::isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const {
    return printQueries_.isNecessaryToProcessWith16Bits(imageRoot);
}

// The marks come back as pointer to const: callers may read and share them but not alter them
// through this pointer.
std::shared_ptr<const RegistrationMarks> Layout::getRegistrationMarksAccessor() const {
    return printQueries_.registrationMarks();
}

bool Layout::hasUseCRPImage(const IImageRootAccessor& imageRoot) const {
    return printQueries_.hasUseCRPImage(imageRoot);
}

LayoutInfo::ImageIDSets Layout::getImageIDSetsOnCurrentPage() const {
    return printQueries_.imageIDSetsOnCurrentPage();
}

void Layout::updateIsExistEffectivePage(const PrintValidator& validator) {
    printQueries_.updateIsExistEffectivePage(validator);
}

void Layout::synchronizePrintSetting() {
    printQueries_.synchronizePrintSetting();
}

// ---- the slot editor's host ---------------------------------------------------------------------

bool Layout::slotEditorSwitchAlignment() const {
    return getSwitchAlignment();
}

// Control comes back this way from the slot editor. If the report arrives during a forwarded slot
// command, that command's LimitsHold is still alive, so the layout has turned custom before the
// limits are published. The favourite host's favoriteTurnCustom makes the same call with the same
// null argument.
void Layout::slotEditorSlotChanged() {
    changeCurrentToCustom(nullptr);
}

} // namespace qmk::model
