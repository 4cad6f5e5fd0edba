/*
 * Gives callers one face for a layout's pages, image slots and text slots, while the work is
 * shared among the parts grouped in Components and reached through c_. A change of current page is
 * more than a hand-over: the slot selection is validated before the page list reacts. The current
 * page and slot are kept in m_CurrentLayoutPageInfo and m_CurrentImageSlotInfo, and whatever is
 * current is also registered with the status managers. The two setters at the end therefore move
 * that registration from the old object to the new one before the base class stores it.
 */
#include "qmk/layout/LayoutInfo.h"

#include "LayoutInfoComponents.h"

namespace qmk::model {

// Goes through the full constructor, so Components exists even in a default-built object and the
// forwarding methods need no null check on c_. Such an object has a maximum slot count of 0, no
// calculators and no delegate.
LayoutInfo::LayoutInfo()
    : LayoutInfo(0, nullptr, {}, nullptr, nullptr) {}

// Components is given *this while the object is still being built. Its parts may keep the
// reference, but their constructors can't count on delegate_ being set or on c_ being usable yet.
LayoutInfo::LayoutInfo(size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
                       TextInputCalcs textInputCalcs,
                       std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc,
                       ILayoutInfoDelegate* delegate)
    : c_(std::make_unique<Components>(*this, maxSlotCount, rotate90, std::move(textInputCalcs),
                                      std::move(photoInfoCalc)))
    , delegate_(delegate) {}

// Defaulted in this file because destroying Components needs its complete type, which
// LayoutInfoComponents.h supplies here.
LayoutInfo::~LayoutInfo() = default;

std::shared_ptr<LayoutInfo> LayoutInfo::create() {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>();
}

// The calculators are taken by value and moved all the way into Components, so a caller who passes
// them with std::move pays for no copy. The delegate stays a plain pointer and must outlive its
// use by the layout.
std::shared_ptr<LayoutInfo> LayoutInfo::create(
    size_t maxSlotCount, const IRotate90AngleCalculator* rotate90, TextInputCalcs textInputCalcs,
    std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc, ILayoutInfoDelegate* delegate) {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>(
        maxSlotCount, rotate90, std::move(textInputCalcs), std::move(photoInfoCalc), delegate);
}

// Const on these methods does not protect the parts: c_ is a smart pointer, and its constness does
// not extend to the Components behind it. The compiler will not object if a const method here
// calls a part's changing one.
size_t LayoutInfo::getMaxSlotCount() const {
    return c_->pages.getMaxSlotCount();
}

ILayoutInfoDelegate* LayoutInfo::getDelegate() const {
    // Null for a layout made by the argument-free create, so check it before use.
    return delegate_;
}

// ---- page list ------------------------------------------------------------------------

bool LayoutInfo::addPage(const Rect& slotRect) {
    return c_->pages.addPage(slotRect);
}

bool LayoutInfo::addPageAtFirstPageCopied() {
    return c_->pages.addPageAtFirstPageCopied();
}

bool LayoutInfo::addPageWithOneSlot(const Rect& rect) {
    return c_->pages.addPageWithOneSlot(rect);
}

bool LayoutInfo::addLastPage(const Rect& rect) {
    return c_->pages.addLastPage(rect);
}

// Returns nothing, as does addLastEmptyPage, so a caller learns of a refusal only by asking
// canAddPage beforehand or looking at the pages afterwards.
void LayoutInfo::addEmptyPage() {
    c_->pages.addEmptyPage();
}

void LayoutInfo::addLastEmptyPage() {
    c_->pages.addLastEmptyPage();
}

// Takes a ready-made page and, unlike the Rect overload, gives no success flag.
void LayoutInfo::addPage(const std::shared_ptr<LayoutPageInfo>& page) {
    c_->pages.addPage(page);
}

bool LayoutInfo::insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page) {
    return c_->pages.insertPageAtCurrentPage(page);
}

bool LayoutInfo::insertPagesAtCurrentPage(const Pages& pages, bool changeCenter,
                                          CenterAlignmentID center,
                                          const std::shared_ptr<Rect>& paperRect,
                                          bool reattachPhotoInfo, bool centerFlag,
                                          const Size& maxSize) {
    return c_->pages.insertPagesAtCurrentPage(pages, changeCenter, center, paperRect,
                                              reattachPhotoInfo, centerFlag, maxSize);
}

// Does exactly what insertPagesAtCurrentPage does: the new pages go in at the current page,
// although the name might suggest the end of the list. Go to the wanted page before calling.
bool LayoutInfo::addLayoutPages(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                                const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                                bool centerFlag, const Size& maxSize) {
    return c_->pages.insertPagesAtCurrentPage(pages, changeCenter, center, paperRect,
                                              reattachPhotoInfo, centerFlag, maxSize);
}

bool LayoutInfo::addPageWithPrototypeLayout(int position, const LayoutPrototypeInfo& prototype,
                                            const ImageIDSets& imageIDSets, bool initializeRotation,
                                            const IImageRootAccessor* imageRoot,
                                            bool squareUsesImageSize) {
    return c_->pages.addPageWithPrototypeLayout(position, prototype, imageIDSets,
                                                initializeRotation, imageRoot, squareUsesImageSize);
}

void LayoutInfo::deletePage() {
    c_->pages.deletePage();
}

// The list may hold the last shared pointer to this page, in which case the reference is dead
// after the call. Keep a shared pointer if the page is still needed.
void LayoutInfo::deletePage(const LayoutPageInfo& page) {
    c_->pages.deletePage(page);
}

bool LayoutInfo::gotoPreviousPage() {
    return c_->pages.gotoPreviousPage();
}

bool LayoutInfo::gotoNextPage() {
    return c_->pages.gotoNextPage();
}

bool LayoutInfo::gotoPageAt(unsigned pageNumber) {
    return c_->pages.gotoPageAt(pageNumber);
}

// The three overloads meet in one page-list call, with an empty list standing for slots the caller
// does not give. The page is returned to the caller, who can then pass it to addPage or
// insertPageAtCurrentPage.
std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage() const {
    return c_->pages.createNewPage({}, {});
}

std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage(const ImageSlots& imageSlots) const {
    return c_->pages.createNewPage(imageSlots, {});
}

std::shared_ptr<LayoutPageInfo>
LayoutInfo::createNewPage(const ImageSlots& imageSlots,
                          LayoutPageInfoBase::TextSlots textSlots) const {
    return c_->pages.createNewPage(imageSlots, std::move(textSlots));
}

// ---- limits and state -----------------------------------------------------------------

bool LayoutInfo::canAddPage(size_t count) const {
    return c_->pages.canAddPage(count);
}

// The argument counts slots, where canAddPage counts pages. Both are size_t, so the compiler will
// not notice if the two are mixed up.
bool LayoutInfo::canAddPageAtSlotCount(size_t slots) const {
    return c_->pages.canAddPageAtSlotCount(slots);
}

void LayoutInfo::updatePageAddAndDeleteEnable() {
    c_->pages.updatePageAddAndDeleteEnable();
}

// Separate from updatePageAddAndDeleteEnable; neither calls the other here, so a change that
// affects both adding and moving between pages needs both refreshes.
void LayoutInfo::updatePageTransitionEnable() {
    c_->pages.updatePageTransitionEnable();
}

size_t LayoutInfo::getCurrentPageIndex() const {
    return c_->pages.getCurrentPageIndex();
}

// The caller supplies the test for an image. Pass a real function: an empty std::function throws
// std::bad_function_call as soon as it is called.
bool LayoutInfo::isPrintablePage(int index,
                                 const std::function<bool(const ImageID&, int)>& valid) const {
    return c_->pages.isPrintablePage(index, valid);
}

void LayoutInfo::onLayoutPagesChanged() {
    c_->pages.onLayoutPagesChanged();
}

void LayoutInfo::onCurrentLayoutPageInfoChanged() {
    // The selection is put right first, so that the page list reacts with a checked current slot.
    // The other way round, it would react while the selection could still name a slot of the page
    // just left.
    c_->selection.validateCurrentImageSlot();
    c_->pages.onCurrentLayoutPageInfoChanged();
}

// Here the slots have changed but the current page has not, so the selection is checked and the
// page list's page-change handler is left alone.
void LayoutInfo::onObservingCurrentImageSlotsChanged() {
    c_->selection.validateCurrentImageSlot();
}

// ---- page queries -----------------------------------------------------------------------

std::shared_ptr<LayoutPageInfo> LayoutInfo::getFirstPage() const {
    return c_->pages.getFirstPage();
}

bool LayoutInfo::getIsExistImageSlotInFirstpage() const {
    return c_->pages.getIsExistImageSlotInFirstpage();
}

LayoutInfo::ImageSlots LayoutInfo::getImageSlotsAtPageIndex(size_t index) const {
    return c_->pages.getImageSlotsAtPageIndex(index);
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots() const {
    return c_->pages.getTextSlots();
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots(size_t index) const {
    return c_->pages.getTextSlots(index);
}

LayoutInfo::ImageIDSets LayoutInfo::getImageIDSetsOnCurrentPage() const {
    return c_->pages.getImageIDSetsOnCurrentPage();
}

LayoutInfo::ImageIDSets LayoutInfo::getAllImageIDSets() const {
    return c_->pages.getAllImageIDSets();
}

std::shared_ptr<ImageID> LayoutInfo::getFirstImageIDOfAllPages() const {
    return c_->pages.getFirstImageIDOfAllPages();
}

// Searches the pages passed in, not this layout's own, through a static function of the page list
// class, so c_ is not involved. Besides the slot, a page index comes back through pageIndex.
std::shared_ptr<ImageSlotInfo> LayoutInfo::findFirstEmptyImageSlot(const Pages& pages,
                                                                   int& pageIndex) {
    return LayoutInfoPageList::findFirstEmptyImageSlot(pages, pageIndex);
}

// The result has the type that Layout's createCustomRegisteredLayoutSetting takes for its pages,
// which is how a layout's pages can become part of a custom setting.
std::vector<std::shared_ptr<RegisteredPageSetting>>
LayoutInfo::createRegisteredPageSetting() const {
    return c_->pages.createRegisteredPageSetting();
}

// ---- fixed text slots -------------------------------------------------------------------

std::shared_ptr<FixedLayoutTextSlotCalculator>
LayoutInfo::getTextInputCalc(TextSlotTypeID type) const {
    return c_->texts.getTextInputCalc(type);
}

void LayoutInfo::attachTextInputSlot(TextSlotTypeID type) {
    c_->texts.attachTextInputSlot(type);
}

void LayoutInfo::detachTextInputSlot(TextSlotTypeID type) {
    c_->texts.detachTextInputSlot(type);
}

void LayoutInfo::updateTextInputSlotSlot(TextSlotTypeID type) {
    c_->texts.updateTextInputSlotSlot(type);
}

// Hands over the whole set at once, in place of the one given to the constructor; there is no call
// here to change a single type's calculator.
void LayoutInfo::setTextInputCalcs(TextInputCalcs calcs) {
    c_->texts.setTextInputCalcs(std::move(calcs));
}

// Photo info has its own attach and detach pair and a single calculator, whereas the fixed texts
// above are told apart by TextSlotTypeID. It can't be reached through attachTextInputSlot's type
// argument from here.
void LayoutInfo::attachPhotoInfoSlot() {
    c_->texts.attachPhotoInfoSlot();
}

void LayoutInfo::detachPhotoInfoSlot() {
    c_->texts.detachPhotoInfoSlot();
}

std::shared_ptr<ImageTextSlotRectCalculator> LayoutInfo::getPhotoInfoCalc() const {
    return c_->texts.getPhotoInfoCalc();
}

// Only the text part is told about the new paper. The geometry calls get the paper rectangle as an
// argument each time, so their callers must pass the up-to-date one themselves.
void LayoutInfo::onPaperSizeInfoChanged(const PaperSizeInfo& info) {
    c_->texts.onPaperSizeInfoChanged(info);
}

Rect LayoutInfo::calcSlotLayoutRect_100mm(const Rect& area) const {
    return c_->texts.calcSlotLayoutRect_100mm(area);
}

// ---- selection --------------------------------------------------------------------------

size_t LayoutInfo::getCurrentSlotIndex() const {
    return c_->selection.getCurrentSlotIndex();
}

std::vector<size_t> LayoutInfo::getCurrentSlotIndexes() const {
    return c_->selection.getCurrentSlotIndexes();
}

// Returns a signed int, while the methods that take a slot index want size_t. A negative result
// passed on unchecked would turn into a huge index.
int LayoutInfo::getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const {
    return c_->selection.getTargetSlotIndex(slot);
}

void LayoutInfo::setCurrentImageSlotAtIndex(size_t index, bool makeCurrent) {
    c_->selection.setCurrentImageSlotAtIndex(index, makeCurrent);
}

void LayoutInfo::removeImageSlotInfoAtIndex(size_t index) {
    c_->selection.removeImageSlotInfoAtIndex(index);
}

void LayoutInfo::removeImageSlotInfoAll() {
    c_->selection.removeImageSlotInfoAll();
}

// The same check that the two change handlers above run; call it after altering slots by a way
// that does not lead through them.
void LayoutInfo::validateCurrentImageSlot() {
    c_->selection.validateCurrentImageSlot();
}

// ---- slot look-ups ----------------------------------------------------------------------

std::shared_ptr<ImageSlotInfo> LayoutInfo::imageSlotAtPosition(const Point& point) const {
    return c_->lookup.imageSlotAtPosition(point);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getImageSlotInfoAtIndex(size_t index) const {
    return c_->lookup.getImageSlotInfoAtIndex(index);
}

// A pointer, where a plain Rect could not express that there is none, so test it before use.
std::shared_ptr<Rect> LayoutInfo::getImageSlotRectAtIndex_100mm(size_t index) const {
    return c_->lookup.getImageSlotRectAtIndex_100mm(index);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::searchImageSlotInfo(const ImageID& id,
                                                               int itemID) const {
    return c_->lookup.searchImageSlotInfo(id, itemID);
}

bool LayoutInfo::isExistEmptySlotOnCurrentPage() const {
    return c_->lookup.isExistEmptySlotOnCurrentPage();
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getFirstEmptyImageSlotOnCurrentPage() const {
    return c_->lookup.getFirstEmptyImageSlotOnCurrentPage();
}

size_t LayoutInfo::getEmptySlotCountOnCurrentPage() const {
    return c_->lookup.getEmptySlotCountOnCurrentPage();
}

// Not the same count as getEmptySlotCountOnCurrentPage: this one asks the look-up part for slots
// that can still be added, the other for slots that are already there and empty.
size_t LayoutInfo::getCanAddImageSlotCountOnCurrentPage() const {
    return c_->lookup.getCanAddImageSlotCountOnCurrentPage();
}

bool LayoutInfo::canAddImageSlotOnCurrentPage(size_t n) const {
    return c_->lookup.canAddImageSlotOnCurrentPage(n);
}

// ---- slot edits -------------------------------------------------------------------------

bool LayoutInfo::sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                        const Point& outOfRange) {
    return c_->edits.sortSlotsOnCurrentPage(sorter, area, outOfRange);
}

bool LayoutInfo::sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                                  const Point& outOfRange) {
    return c_->edits.sortAdditionalSlotsOnCurrentPage(sorter, area, outOfRange);
}

// The slot comes from the caller's maker, and select is passed on with it. Use this form when
// neither fixed argument list below fits the slot to be made.
std::shared_ptr<ImageSlotInfo> LayoutInfo::addImageSlot(const SlotMaker& maker, bool select) {
    return c_->edits.addImageSlot(maker, select);
}

// Has no arguments for rotation, fixed aspect ratio or selection, so those are left to the edits
// part. Use the longer overload to settle them from outside.
std::shared_ptr<ImageSlotInfo>
LayoutInfo::addImageSlot(const Rect& rect, const Size& imageSize,
                         const std::shared_ptr<ImageIDSet>& imageIDSet, bool isInscribed) {
    return c_->edits.addImageSlot(rect, imageSize, imageIDSet, isInscribed);
}

std::shared_ptr<ImageSlotInfo>
LayoutInfo::addImageSlot(const Rect& rect, bool isAspectRatioFixed, ImageRotate rotate,
                         RelativeImageRotate relative, bool isInscribed,
                         const std::shared_ptr<ImageIDSet>& imageIDSet, bool select) {
    return c_->edits.addImageSlot(rect, isAspectRatioFixed, rotate, relative, isInscribed,
                                  imageIDSet, select);
}

void LayoutInfo::deleteCurrentImageSlot() {
    c_->edits.deleteCurrentImageSlot();
}

void LayoutInfo::removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images) {
    c_->edits.removeSlotImageRelation(images);
}

void LayoutInfo::rotateCurrentImage(RotateOperation operation) {
    c_->edits.rotateCurrentImage(operation);
}

void LayoutInfo::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    c_->edits.changeCurrentImageSlotZOrder(operation);
}

bool LayoutInfo::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    return c_->edits.changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
}

// Nothing comes back to say whether a slot took the image. Ask isExistEmptySlotOnCurrentPage first
// if that matters to the caller.
void LayoutInfo::assignFirstEmptyImageSlotOnCurrentPage(
    const std::shared_ptr<ImageSize>& imageSize, const std::shared_ptr<ImageIDSet>& imageIDSet) {
    c_->edits.assignFirstEmptyImageSlotOnCurrentPage(imageSize, imageIDSet);
}

void LayoutInfo::assignSlotInfoAtPosition(const Point& point,
                                          const std::shared_ptr<ImageSize>& imageSize,
                                          const std::shared_ptr<ImageIDSet>& imageIDSet,
                                          const std::function<bool(const Size&)>& useImageSize) {
    c_->edits.assignSlotInfoAtPosition(point, imageSize, imageIDSet, useImageSize);
}

void LayoutInfo::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                             const std::shared_ptr<ImageIDSet>& imageIDSet) {
    c_->edits.assignImage(slot, imageIDSet);
}

// ---- initial slot rotation ---------------------------------------------------------------

LayoutPageInfo::RotationFunction LayoutInfo::createGetInitialISlotImageRotatesFunction() const {
    // The function type belongs to LayoutPageInfo, so a page can be given the means to work out
    // initial rotations without having to know this class.
    return c_->rotations.rotationFunction();
}

LayoutInfo::RotatePair LayoutInfo::getInitialISlotImageRotates(const Size& slotSize,
                                                               const Size& imageSize,
                                                               const ImageRotate* fixed) const {
    // The fixed pointer is handed on as it comes, null included, so any meaning of null is settled
    // in the rotations part.
    return c_->rotations.getInitialISlotImageRotates(slotSize, imageSize, fixed);
}

// ---- slot geometry ------------------------------------------------------------------------

bool LayoutInfo::updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                            const RectLimiter& limit, bool flag) {
    // Index 0 goes along with useSlotIndex false, so it is not a request for the first slot. To
    // aim at slot 0, call the longer overload with slotIndex 0 and useSlotIndex true.
    return c_->geometry.updateCurrentImageSlotRect(rect, mode, limit, flag, 0, false);
}

bool LayoutInfo::updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                            const RectLimiter& limit, bool flag, size_t slotIndex,
                                            bool useSlotIndex) {
    return c_->geometry.updateCurrentImageSlotRect(rect, mode, limit, flag, slotIndex,
                                                   useSlotIndex);
}

bool LayoutInfo::updateImageSlotRect(const Rect& rect, bool flag,
                                     const std::shared_ptr<LayoutPageInfo>& page,
                                     const std::shared_ptr<ImageSlotInfo>& slot) {
    return c_->geometry.updateImageSlotRect(rect, flag, page, slot);
}

void LayoutInfo::applyCurrentImageSlotRectToAll() {
    c_->geometry.applyCurrentImageSlotRectToAll();
}

// Takes a limiter and an anchor point, while applyCurrentImageSlotRectToAll above takes neither.
// Bounds the caller wants respected can therefore be given only here.
void LayoutInfo::applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit,
                                                        const Point& anchor) {
    c_->geometry.applyCurrentImageSlotSizeToCurrentPage(limit, anchor);
}

bool LayoutInfo::fitCurrentImageSlotToImageSize(const Size100mm& imageSize,
                                                const LayoutCalcInfo& info,
                                                ImageSlotApplyingMode mode, const Rect& bounds) {
    return c_->geometry.fitCurrentImageSlotToImageSize(imageSize, info, mode, bounds);
}

// Differs from the method above in naming its slot by index, so the selection need not be moved
// just to fit another slot.
bool LayoutInfo::fitTargetImageSlotToImageSize(const Size100mm& imageSize,
                                               const LayoutCalcInfo& info,
                                               ImageSlotApplyingMode mode, const Rect& bounds,
                                               size_t slotIndex) {
    return c_->geometry.fitTargetImageSlotToImageSize(imageSize, info, mode, bounds, slotIndex);
}

void LayoutInfo::fitImageSlotToImageSizeAllPage(const IImageRootAccessor* imageRoot,
                                                const Size& maxSize, bool reattachPhotoInfo,
                                                const Rect& area) {
    c_->geometry.fitImageSlotToImageSizeAllPage(imageRoot, maxSize, reattachPhotoInfo, area);
}

void LayoutInfo::scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit) {
    c_->geometry.scaleAllSlotsBySimilarity(sx, sy, limit);
}

void LayoutInfo::scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy,
                                                 const RectLimiter& limit) {
    c_->geometry.scaleAllSlotsOnPageBySimilarity(page, sx, sy, limit);
}

bool LayoutInfo::maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize) {
    return c_->geometry.maintainOutsideImageSlots(paperRect, maxSize);
}

// insertPagesAtCurrentPage accepts the same kinds of value, an alignment, a paper rectangle and
// two flags, so incoming pages can have their alignment dealt with on insertion and need no second
// call here.
void LayoutInfo::changeCenterAlignment(CenterAlignmentID id, const std::shared_ptr<Rect>& paperRect,
                                       bool reattachPhotoInfo, bool flag) {
    c_->geometry.changeCenterAlignment(id, paperRect, reattachPhotoInfo, flag);
}

void LayoutInfo::rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo) {
    c_->geometry.rotate90AngleAllPages(paperRect, reattachPhotoInfo);
}

// rotateBeforeCallback tells the geometry part on which side of the rotation onPage is to run. A
// callback that reads slot rectangles depends on it, since a quarter turn swaps width and height.
void LayoutInfo::rotate90AngleAllPagesWithScaleAllSlots(const Rect& paperRect,
                                                        bool reattachPhotoInfo,
                                                        bool rotateBeforeCallback,
                                                        const PageCallback& onPage,
                                                        const IImageRootAccessor* imageRoot) {
    c_->geometry.rotate90AngleAllPagesWithScaleAllSlots(paperRect, reattachPhotoInfo,
                                                        rotateBeforeCallback, onPage, imageRoot);
}

bool LayoutInfo::needRotate90AnglePagesWithScaleAllSlots(
    const IImageRootAccessor* imageRoot) const {
    return c_->geometry.needRotate90AnglePagesWithScaleAllSlots(imageRoot);
}

// Judges just the page passed in, by a static function, so it does not depend on this layout's own
// pages. The method above puts the question to the layout's geometry part instead.
bool LayoutInfo::needRotate90AnglePageWithScaleAllSlots(const LayoutPageInfo& page,
                                                        const IImageRootAccessor* imageRoot) {
    return LayoutInfoGeometry::needRotate90AnglePageWithScaleAllSlots(page, imageRoot);
}

void LayoutInfo::applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                                      const std::pair<bool, bool>& reinitialize,
                                      bool reinitializeSquare, const IImageRootAccessor* imageRoot,
                                      bool squareUsesImageSize) {
    c_->geometry.applyPrototypeLayout(prototype, flag, reinitialize, reinitializeSquare, imageRoot,
                                      squareUsesImageSize);
}

// ---- favourites -------------------------------------------------------------------------

void LayoutInfo::serializeFavorite(favorite::LayoutInfoData& data, LayoutInfoMemento* memento,
                                   const IImageRootAccessor* imageRoot) const {
    c_->favorites.serializeFavorite(data, memento, imageRoot);
}

// The first argument is unnamed and ignored, so true and false give the same result.
void LayoutInfo::serializeFavoriteOnCurrentPage(bool, favorite::LayoutInfoData& data) const {
    c_->favorites.serializeFavoriteOnCurrentPage(data);
}

// The deserializeFavorite methods here do not ask this first, so a caller who wants to know before
// anything is touched has to call it.
bool LayoutInfo::canDeserializeFavorite(const favorite::LayoutInfoData& data) const {
    return c_->favorites.canDeserializeFavorite(data);
}

// Gives two separate answers: the returned flag, and the page count change reported through
// pageCountChanged. This overload is fed with image ID sets; the next one restores from a memento.
bool LayoutInfo::deserializeFavorite(IImageRootModifier& root, const favorite::LayoutInfoData& data,
                                     const ImageIDSets& imageIDSets, bool fitSquareImages,
                                     bool ignorePageCountChange, bool* pageCountChanged) {
    return c_->favorites.deserializeFavorite(root, data, imageIDSets, fitSquareImages,
                                             ignorePageCountChange, pageCountChanged);
}

bool LayoutInfo::deserializeFavorite(const favorite::LayoutInfoData& data,
                                     const LayoutInfoMemento& memento,
                                     IImageRootModifier* imageRoot) {
    return c_->favorites.deserializeFavorite(data, memento, imageRoot);
}

void LayoutInfo::deserializeToDefault(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                      bool fitSquareImages) {
    c_->favorites.deserializeToDefault(root, imageIDSets, fitSquareImages);
}

bool LayoutInfo::deserializeFavoriteImages(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                           bool fitSquareImages) {
    return c_->favorites.deserializeFavoriteImages(root, imageIDSets, fitSquareImages);
}

std::shared_ptr<LayoutPageInfo>
LayoutInfo::createPageByFavorite(const std::vector<favorite::ImageSlotInfoData>& slots) const {
    return c_->favorites.createPageByFavorite(slots);
}

// Done by the favorites part, while removeSlotImageRelation, for chosen images, is done by the
// edits part. A change to how a slot lets go of its image may have to be made in both.
void LayoutInfo::removeAllSlotImageRelations() {
    c_->favorites.removeAllSlotImageRelations();
}

// ---- status manager -------------------------------------------------------------------------

void LayoutInfo::onRegisterToStatusManager(IModelStatusManager* manager) {
    // Either object may be missing, for example before a first page exists, and is then skipped.
    // Objects that become current later are registered by the two setters below, so a manager
    // keeps up without another call here.
    if (m_CurrentLayoutPageInfo) {
        m_CurrentLayoutPageInfo->registerToStatusManager(modelTypeId(), manager);
    }
    if (m_CurrentImageSlotInfo) {
        m_CurrentImageSlotInfo->registerToStatusManager(modelTypeId(), manager);
    }
}

void LayoutInfo::onUnregisterToStatusManager(IModelStatusManager* manager) {
    // Mirrors the registration above: an object added to one method must be added to the other, or
    // it stays registered with a manager that has been taken away.
    if (m_CurrentLayoutPageInfo) {
        m_CurrentLayoutPageInfo->unregisterFromStatusManager(manager);
    }
    if (m_CurrentImageSlotInfo) {
        m_CurrentImageSlotInfo->unregisterFromStatusManager(manager);
    }
}

void LayoutInfo::setFromObserverCurrentLayoutPageInfo(std::shared_ptr<LayoutPageInfo> page,
                                                      Observer* originator) {
    // The old page has to be taken off now, while the field still names it and keeps it alive;
    // once the base class has stored the new page, it can't be reached from here. Setting the same
    // page again unregisters it and registers it once more, so it ends up registered.
    if (m_CurrentLayoutPageInfo) {
        unregisterObservableFromStatusManagers(m_CurrentLayoutPageInfo.get());
    }
    if (page) {
        // Must come before the std::move below, which leaves page empty. A null page is simply not
        // registered, and the base class is given the null.
        registerObservableToStatusManagers(page.get());
    }
    LayoutInfoBase::setFromObserverCurrentLayoutPageInfo(std::move(page), originator);
}

void LayoutInfo::setFromObserverCurrentImageSlotInfo(std::shared_ptr<ImageSlotInfo> slot,
                                                     Observer* originator) {
    // Same order as for the page, and for the same reasons. The page setter does not touch the
    // slot's registration itself, so the old slot stays registered until this setter is called
    // with another slot or null.
    if (m_CurrentImageSlotInfo) {
        unregisterObservableFromStatusManagers(m_CurrentImageSlotInfo.get());
    }
    if (slot) {
        registerObservableToStatusManagers(slot.get());
    }
    // Comes last because it hands the pointer over; from here on the field, not the argument, is
    // what names the current slot.
    LayoutInfoBase::setFromObserverCurrentImageSlotInfo(std::move(slot), originator);
}

} // namespace qmk::model
