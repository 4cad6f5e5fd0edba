// The page list of a layout (at most 100 pages) with the current page, the
// current image slot and the multi-slot selection, and the calculators that
// place the header, footer and photo-information text slots.
//
// Page indexes are 0-based except in gotoPageAt and CurrentPageNum. Slot
// indexes are positions in the current page's slot list (drawing order).
//
// Each group of members below is done by an object of its own, named in the
// group's heading (private to this library); this class forwards to them,
// runs their change hooks and keeps the status-manager registration.
#pragma once

#include "qmk/layout/LayoutInfoBase.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {

namespace favorite {
struct ImageSlotInfoData;
struct LayoutInfoData;
} // namespace favorite

class FixedLayoutTextSlotCalculator;
class IImageRootAccessor;
class IImageRootModifier;
class ILayoutSlotSorter;
class IRotate90AngleCalculator;
class Image;
class ImageTextSlotRectCalculator;
struct ImageSize;
struct LayoutCalcInfo;
class LayoutInfoMemento;
class LayoutPrototypeInfo;
class PaperSizeInfo;
class RegisteredPageSetting;
class Size100mm;

// Kept for the owner of a layout info; the layout info never calls it.
class ILayoutInfoDelegate {
public:
    virtual ~ILayoutInfoDelegate() = default;
};

class LayoutInfo : public LayoutInfoBase {
public:
    static constexpr size_t kMaxPageCount = 100;

    using TextInputCalcs = std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>;
    using ImageIDSets = std::vector<std::shared_ptr<ImageIDSet>>;
    using RectLimiter = std::function<Rect(const Rect&)>;
    using SlotMaker = std::function<void(std::shared_ptr<ImageSlotInfo>*)>;
    using RotatePair = std::pair<ImageRotate, RelativeImageRotate>;
    using PageCallback = std::function<void(bool turned, int pageIndex)>;

    // A layout info without pages, calculators or slot capacity.
    static std::shared_ptr<LayoutInfo> create();
    // The calculators are shared; the rotation rules and delegate are not owned.
    static std::shared_ptr<LayoutInfo>
    create(size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
           TextInputCalcs textInputCalcs,
           std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc,
           ILayoutInfoDelegate* delegate);

    LayoutInfo();
    LayoutInfo(size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
               TextInputCalcs textInputCalcs,
               std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc,
               ILayoutInfoDelegate* delegate);
    ~LayoutInfo() override;

    size_t getMaxSlotCount() const;
    ILayoutInfoDelegate* getDelegate() const;

    // ---- page list (LayoutInfoPageList) ------------------------------------------
    bool addPage(const Rect& slotRect);
    bool addPageAtFirstPageCopied();
    bool addPageWithOneSlot(const Rect& rect);
    bool addLastPage(const Rect& rect);
    void addEmptyPage();
    void addLastEmptyPage();
    // Appends without a limit check.
    void addPage(const std::shared_ptr<LayoutPageInfo>& page);
    bool insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page);
    // Inserts the pages after the current one, as many as the limit leaves
    // room for; the rest are dropped.
    bool insertPagesAtCurrentPage(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                                  const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                                  bool centerFlag, const Size& maxSize);
    bool addLayoutPages(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                        const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                        bool centerFlag, const Size& maxSize);
    // position 0 appends, any other value inserts after the current page.
    bool addPageWithPrototypeLayout(int position, const LayoutPrototypeInfo& prototype,
                                    const ImageIDSets& imageIDSets, bool initializeRotation,
                                    const IImageRootAccessor* imageRoot, bool squareUsesImageSize);
    void deletePage();
    void deletePage(const LayoutPageInfo& page);
    bool gotoPreviousPage();
    bool gotoNextPage();
    // 1-based.
    bool gotoPageAt(unsigned pageNumber);

    std::shared_ptr<LayoutPageInfo> createNewPage() const;
    std::shared_ptr<LayoutPageInfo> createNewPage(const ImageSlots& imageSlots) const;
    std::shared_ptr<LayoutPageInfo> createNewPage(const ImageSlots& imageSlots,
                                                  LayoutPageInfoBase::TextSlots textSlots) const;

    // ---- limits, counters and enablement (LayoutInfoPageList)
    bool canAddPage(size_t count) const;
    bool canAddPageAtSlotCount(size_t slots) const;
    void updatePageAddAndDeleteEnable();
    void updatePageTransitionEnable();
    // 0 when there is no current page or it is not in the list.
    size_t getCurrentPageIndex() const;
    bool isPrintablePage(int index, const std::function<bool(const ImageID&, int)>& valid) const;

    // ---- page queries (LayoutInfoPageList)
    std::shared_ptr<LayoutPageInfo> getFirstPage() const;
    bool getIsExistImageSlotInFirstpage() const;
    ImageSlots getImageSlotsAtPageIndex(size_t index) const;
    LayoutPageInfoBase::TextSlots getTextSlots() const;
    LayoutPageInfoBase::TextSlots getTextSlots(size_t index) const;
    ImageIDSets getImageIDSetsOnCurrentPage() const;
    ImageIDSets getAllImageIDSets() const;
    std::shared_ptr<ImageID> getFirstImageIDOfAllPages() const;
    // From pageIndex on; pageIndex moves to the page found.
    static std::shared_ptr<ImageSlotInfo> findFirstEmptyImageSlot(const Pages& pages,
                                                                  int& pageIndex);
    std::vector<std::shared_ptr<RegisteredPageSetting>> createRegisteredPageSetting() const;

    // ---- header, footer and photo-information slots (LayoutInfoTextSlots)
    std::shared_ptr<FixedLayoutTextSlotCalculator> getTextInputCalc(TextSlotTypeID type) const;
    void attachTextInputSlot(TextSlotTypeID type);
    void detachTextInputSlot(TextSlotTypeID type);
    void updateTextInputSlotSlot(TextSlotTypeID type);
    void setTextInputCalcs(TextInputCalcs calcs);
    void attachPhotoInfoSlot();
    void detachPhotoInfoSlot();
    std::shared_ptr<ImageTextSlotRectCalculator> getPhotoInfoCalc() const;
    void onPaperSizeInfoChanged(const PaperSizeInfo& info);
    Rect calcSlotLayoutRect_100mm(const Rect& area) const;

    // ---- selection by index (LayoutInfoSelection)
    // 0 without a current page or slot; the slot count for a slot not on the page.
    size_t getCurrentSlotIndex() const;
    std::vector<size_t> getCurrentSlotIndexes() const;
    int getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const;
    void setCurrentImageSlotAtIndex(size_t index, bool makeCurrent);
    void removeImageSlotInfoAtIndex(size_t index);
    void removeImageSlotInfoAll();
    void validateCurrentImageSlot();

    // ---- slot look-ups on the current page (LayoutInfoSlotLookup)
    std::shared_ptr<ImageSlotInfo> imageSlotAtPosition(const Point& point) const;
    // Throws std::out_of_range for an index beyond the current page's slots.
    std::shared_ptr<ImageSlotInfo> getImageSlotInfoAtIndex(size_t index) const;
    std::shared_ptr<Rect> getImageSlotRectAtIndex_100mm(size_t index) const;
    std::shared_ptr<ImageSlotInfo> searchImageSlotInfo(const ImageID& id, int itemID) const;
    bool isExistEmptySlotOnCurrentPage() const;
    std::shared_ptr<ImageSlotInfo> getFirstEmptyImageSlotOnCurrentPage() const;
    size_t getEmptySlotCountOnCurrentPage() const;
    size_t getCanAddImageSlotCountOnCurrentPage() const;
    bool canAddImageSlotOnCurrentPage(size_t n) const;

    // ---- slot edits on the current page and selection (LayoutInfoSlotEdits)
    std::shared_ptr<ImageSlotInfo> addImageSlot(const SlotMaker& maker, bool select);
    std::shared_ptr<ImageSlotInfo> addImageSlot(const Rect& rect, const Size& imageSize,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                bool isInscribed);
    std::shared_ptr<ImageSlotInfo> addImageSlot(const Rect& rect, bool isAspectRatioFixed,
                                                ImageRotate rotate, RelativeImageRotate relative,
                                                bool isInscribed,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                bool select);
    void deleteCurrentImageSlot();
    void removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images);
    void rotateCurrentImage(RotateOperation operation);
    void changeCurrentImageSlotZOrder(ZOrderOperation operation);
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed);
    void assignFirstEmptyImageSlotOnCurrentPage(const std::shared_ptr<ImageSize>& imageSize,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet);
    void assignSlotInfoAtPosition(const Point& point, const std::shared_ptr<ImageSize>& imageSize,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const std::function<bool(const Size&)>& useImageSize);
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet);
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                const Point& outOfRange);
    bool sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                          const Point& outOfRange);

    // ---- initial slot rotation (LayoutInfoRotations)
    LayoutPageInfo::RotationFunction createGetInitialISlotImageRotatesFunction() const;
    RotatePair getInitialISlotImageRotates(const Size& slotSize, const Size& imageSize,
                                           const ImageRotate* fixed) const;

    // ---- slot geometry across pages (LayoutInfoGeometry)
    bool updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                    const RectLimiter& limit, bool flag);
    // Throws std::out_of_range for a slot index beyond the current page.
    bool updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                    const RectLimiter& limit, bool flag, size_t slotIndex,
                                    bool useSlotIndex);
    // One given slot of one given page, stored as it is given: no applying
    // mode and no limits. False when the slot is not on the page or did not change.
    bool updateImageSlotRect(const Rect& rect, bool flag,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot);
    void applyCurrentImageSlotRectToAll();
    void applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit, const Point& anchor);
    bool fitCurrentImageSlotToImageSize(const Size100mm& imageSize, const LayoutCalcInfo& info,
                                        ImageSlotApplyingMode mode, const Rect& bounds);
    bool fitTargetImageSlotToImageSize(const Size100mm& imageSize, const LayoutCalcInfo& info,
                                       ImageSlotApplyingMode mode, const Rect& bounds,
                                       size_t slotIndex);
    void fitImageSlotToImageSizeAllPage(const IImageRootAccessor* imageRoot, const Size& maxSize,
                                        bool reattachPhotoInfo, const Rect& area);
    void scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit);
    void scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy, const RectLimiter& limit);
    bool maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize);
    void changeCenterAlignment(CenterAlignmentID id, const std::shared_ptr<Rect>& paperRect,
                               bool reattachPhotoInfo, bool flag);
    void rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo);
    void rotate90AngleAllPagesWithScaleAllSlots(const Rect& paperRect, bool reattachPhotoInfo,
                                                bool rotateBeforeCallback,
                                                const PageCallback& onPage,
                                                const IImageRootAccessor* imageRoot);
    bool needRotate90AnglePagesWithScaleAllSlots(const IImageRootAccessor* imageRoot) const;
    static bool needRotate90AnglePageWithScaleAllSlots(const LayoutPageInfo& page,
                                                       const IImageRootAccessor* imageRoot);
    void applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                              const std::pair<bool, bool>& reinitialize, bool reinitializeSquare,
                              const IImageRootAccessor* imageRoot, bool squareUsesImageSize);

    // ---- favourites and undo snapshots (LayoutInfoFavorites)
    void serializeFavorite(favorite::LayoutInfoData& data, LayoutInfoMemento* memento,
                           const IImageRootAccessor* accessor) const;
    void serializeFavoriteOnCurrentPage(bool flag, favorite::LayoutInfoData& data) const;
    bool canDeserializeFavorite(const favorite::LayoutInfoData& data) const;
    bool deserializeFavorite(IImageRootModifier& root, const favorite::LayoutInfoData& data,
                             const ImageIDSets& imageIDSets, bool fitSquareImages,
                             bool ignorePageCountChange, bool* pageCountChanged);
    // Restores an undo snapshot; the page objects stay.
    bool deserializeFavorite(const favorite::LayoutInfoData& data, const LayoutInfoMemento& memento,
                             IImageRootModifier* root);
    void deserializeToDefault(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                              bool fitSquareImages);
    bool deserializeFavoriteImages(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                   bool fitSquareImages);
    std::shared_ptr<LayoutPageInfo>
    createPageByFavorite(const std::vector<favorite::ImageSlotInfoData>& slots) const;
    void removeAllSlotImageRelations();

    // ---- status manager
    void setFromObserverCurrentLayoutPageInfo(std::shared_ptr<LayoutPageInfo> page,
                                              Observer* originator) override;
    void setFromObserverCurrentImageSlotInfo(std::shared_ptr<ImageSlotInfo> slot,
                                             Observer* originator) override;

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void onLayoutPagesChanged() override;
    void onCurrentLayoutPageInfoChanged() override;
    void onObservingCurrentImageSlotsChanged() override;

private:
    struct Components;

    std::unique_ptr<Components> c_;
    ILayoutInfoDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
