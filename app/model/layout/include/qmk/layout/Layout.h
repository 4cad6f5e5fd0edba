// The layout document the user edits: the pages of the current layout (built
// by a layout creator from the current layout type), the layout settings, the
// registered layouts, the current slot's selection and the enablement of the
// slot commands.
//
// Start-up: create, setLayoutInfoCreatorFactory, initializeAtStartup, then
// initializePresetLayout. Every query answers an empty value without a page
// list; commands then do nothing.
//
// Slot edits, page edits, texts and print queries are done by editors over
// the document's LayoutContext (LayoutSlotEditor, LayoutPageEditor,
// LayoutTextEditor, LayoutPrintQueries); the document forwards to them and
// publishes the current slot's limits once a slot or page command is done.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutPageModifier.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/ILayoutTypeModifier.h"
#include "qmk/layout/IPrintValidationUpdater.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/layout/LayoutBase.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutCopyPasteEditor.h"
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/layout/LayoutNewSlotEditor.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutPrintQueries.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/LayoutSlotSizeEditor.h"
#include "qmk/layout/LayoutTextEditor.h"
#include "qmk/layout/MQTResult.h"
#include "qmk/layout/PrintSettingRelayoutPlan.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class IImageRootModifier;
class ILastSlotSizeSettingAccessor;
class ILastSlotSizeSettingModifier;
class ILayoutCategoryAccessor;
class IndexLayout;
class ILayoutSlotSorter;
class IPrintSettingAccessor;
class IRegisteredLayoutPrinterAccessor;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ITextSettingAccessor;
class Layout;
class LayoutInfoCreator;
class PositionType;
class PrinterMarks;
struct LayoutCalcInfo;
class RegisterLayoutItem;

// Lets the pattern print take over building and the fixed-layout question.
class ILayoutDelegate {
public:
    virtual ~ILayoutDelegate() = default;
    // None means the layout uses its own creator.
    virtual std::shared_ptr<LayoutInfoCreator>
    layoutCreateLayoutInfoCreator(const Layout& layout, const ImageSizes& imageSizes,
                                  const ImageIDSets& imageIDSets, const PaperSizeInfo& paper,
                                  const IRotate90AngleCalculator& rotate90,
                                  const ITextSettingAccessor& textSetting) = 0;
    virtual bool layoutShouldRebuildOnUpdateLayout(const Layout& layout, bool paperChanged) = 0;
    // May overwrite fixed.
    virtual void layoutIsCurrentLayoutFixed(const Layout& layout, bool* fixed) = 0;
};

class Layout : public LayoutBase,
               public ILayoutAccessor,
               public IFavoriteDataSerializable,
               public ILayoutSlotModifier,
               public ILayoutModifier,
               public ILayoutSettingModifier,
               public ILayoutPageModifier,
               public ILayoutTypeModifier,
               public ILayoutPrintValidator,
               public IPrintValidationUpdater,
               public IRegistrationMarksModifier,
               public IPrintable,
               private ILayoutSlotEditorHost,
               private ILayoutPageEditorHost {
public:
    using LayoutTypePair = std::pair<LayoutType, PresetLayoutType>;

    static std::shared_ptr<Layout> create();

    // ---- start-up
    // The creators of the layout generation and the delegate; not owned.
    void setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory);
    void setDelegate(ILayoutDelegate* delegate);
    // Takes the neighbours of the record; its page list and settings readers
    // are the document's own.
    void initializeAtStartup(const LayoutContext& context);
    // What the editors share.
    const LayoutContext& context() const;
    bool isInitialized() const;
    void initializePresetLayout();
    void toDefaultPresetLayout();
    void initializeLayoutInfo();

    // ---- building, preset and custom layouts
    std::shared_ptr<LayoutInfoCreator> createLayoutInfoCreator(const LayoutTypePair* type) const;
    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfoCreator(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                            unsigned columns, bool flag) const;
    bool isCurrentLayoutFixed() const;
    bool isCurrentLayoutUserSetting() const;
    bool isCurrentLayoutCustomizing() const;
    ImageIDSets getCurrentImageIDSets() const;
    ImageIDSets getResetedImageIDSets() const;
    void setDoResetImages(bool reset) { doResetImages_ = reset; }
    bool isBasedOnImageSize() const { return printQueries_.isBasedOnImageSize(); }
    void applyPrototypeLayout(bool applyInscribed, const std::pair<bool, bool>& reinitialize,
                              bool squareImages, const LayoutTypePair* type);
    void resetToCurrentPresetLayout(bool keepPage);
    void resetToCurrentLayout() override { toDefaultPresetLayout(); }
    void changeCurrentToCustom(const PresetLayoutType* preset);
    bool validateLayout(const std::string& layoutID, std::string* paperSizeID,
                        bool* isRollFit) const;
    void maintainAllSlots();
    bool maintainOutsideImageSlots();
    void fitImageSlotToImageSizeAllPage();
    void updateLastSlotSettingIfNeeds();
    std::shared_ptr<RegisteredLayoutSetting> getCustomLayoutSetting() const {
        return customLayoutSetting_;
    }
    // While set, changeCurrentLayoutType does nothing.
    void setCustomLayoutApplying(bool applying);
    bool needArrangeAfterApplyFavorite() const { return needArrangeAfterFavorite_; }

    // ---- selection and sorting
    void setCurrentImageSlotInfoAtIndex(size_t index) override;
    void setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    void setIsAreaSelectMode(bool on) override;
    void setIsApplyAllSelectedImageSlot(bool all) override;
    bool getIsApplyAllSelectedImageSlot() const;
    void removeImageSlotInfoAtIndex(size_t index) override;
    void removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) override;
    void removeImageSlotInfoAll() override;
    void selectAllImageSlotInCurrentPage() override;
    bool canSelectAllImageSlotInCurrentPage() const;
    void deselectAllImageSlotInCurrentPage() override;
    bool canDeselectAllImageSlotInCurrentPage() const;
    void deleteCurrentImageSlot();
    bool canDeleteCurrentImageSlot() const;
    bool isSelectMultiCurrentImageSlot() const override;
    bool isSelectedImageSlot(size_t index) const override;
    std::shared_ptr<ImageSlotInfo> slotInfoAtPosition(const Point& point) const override;
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) override;
    Rect slotLayoutRect_100mm() const;
    Point getSortOutRangePoint() const;

    // ---- geometry queries
    std::shared_ptr<Rect> getPaperRect() const override;
    std::shared_ptr<Rect> calcPaperRect(bool preview, unsigned paperWidth) const override;
    std::shared_ptr<Rect> getPrintableRect() const override;
    Rect paperRect_100mm() const override;
    Rect pageRect_100mm() const override;
    Rect currentPageUnionRect_100mm() const override;
    Rect getCurrentPageUnionRect_100mm() const override;
    TypeID layoutCategoryType() const override;
    bool isApplyBorderlessPrint() const override;
    bool isAddEmptyPageByAddSlotWithImage() const;
    bool isRollFit() const override;
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const override;
    ImageSlots getCurrentImageSlotInfos() const override;
    ImageSlots getCurrentImageSlots() const override;
    uint32_t currentLayoutPageIndex() const override;
    uint32_t getTotalPageCount() const override;
    uint32_t currentLayoutImageSlotIndex() const override;
    std::vector<size_t> currentLayoutImageSlotIndexes() const override;
    Rect currentImageSlotRect_100mm() const override;
    std::vector<Rect> currentImageSlotRects_100mm() const override;
    std::shared_ptr<Rect> imageSlotRectAtIndex_100mm(size_t index) const override;
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override;
    std::vector<std::shared_ptr<LayoutTypeInfo>> cloneRegisteredCustomLayoutTypes() const override;
    void updateRegisteredLayouts(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                 const std::string& layoutID,
                                 std::shared_ptr<LayoutTypeInfo>* result);

    // ---- accessors and enablement
    std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const override;
    std::shared_ptr<LayoutInfo> currentLayoutInfo() const override;
    std::shared_ptr<LayoutSetting> layoutSetting() const override;
    std::shared_ptr<ImageSlotInfo> imageSlotInfo(const ImageID& id, int itemID) const override;
    ImageSlots getImageSlotsAtPageIndex(size_t index) const override;
    std::shared_ptr<ImageTextSlotRectCalculator> getCurrentLayoutPhotoInfoCalc() const;
    std::shared_ptr<MarginAlignment> currentMarginAlignment() const override;
    std::shared_ptr<CenterAlignment> currentCenterAlignment() const override;
    std::shared_ptr<CenterAlignment> prevCenterAlignment() const override;
    Margin currentImageMargin_100mm() const override;
    bool isAvailableSlotOperation() const override;
    bool isAvailableAutoArrangeSlot() const;
    bool needToSortAfterAddingSlot() const;
    bool sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) override;
    void notifyPaperSizeInfoChanged();
    void updateAutoArrangeSlotVisibility();
    void updateIsAutoArrangeSlotEnable();
    void updateAlignmentEnable();
    void adjustImageItems();

    // ---- slot edits (LayoutSlotEditor); commands publish the limits once
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio) const;
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                bool limitToAreaOrigin) const;
    // None of these turns the layout custom.
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio);
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode);
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode, size_t index);
    bool updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot);
    void moveCurrentImageSlot(const Point& point) override;
    void moveCurrentImageSlot(int32_t value, RectOriginType type) override;
    void moveCurrentImageSlotByRightMargin(int32_t margin) override;
    void moveCurrentImageSlotByBottomMargin(int32_t margin) override;
    void alignCenter() override;
    void alignVerticalCenter() override;
    void alignHorizontalCenter() override;
    void moveCurrentImageSlotToCenter();
    void moveCurrentImageSlotToHorizontalCenter();
    void moveCurrentImageSlotToVerticalCenter();
    bool getIsChangedAlignOrientation() const;
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner) override;
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                size_t index) override;
    void resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                Corner corner) override;
    void resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                const std::vector<Size100mm>& sizes, Corner corner) override;
    void setCurrentImageSlotType(ImageSlotResizeType type);
    ImageSlotResizeType currentImageSlotType() const;
    void updateLastSlotSetting();
    void repositionImageOnCenteringMode(bool centeringMode);
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Corner dragged,
                                       bool ignoreAspect) override;
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                       Corner anchor, bool ignoreAspect) override;
    bool canRotateCurrentImageSlot() const;
    void rotateCurrentImageSlot(RotateOperation operation) override;
    bool changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) override;
    bool changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) override;
    bool changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) override;
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) override;
    void changeCurrentImageSlotMargin(int32_t margin, MarginType type) override;
    Size100mm getMinWidthAndHeightInfo() const;
    void updateRectLimit();
    void clearRectLimit();
    void updateMarginLimit();
    void clearMarginLimit();
    void updateCurrentImageMargin();
    void clearCurrentImageMargin();

    // ---- page edits (LayoutPageEditor); each command publishes the current
    // slot's limits once it is done
    // Called before the print settings follow a page change; may be empty.
    using Completion = LayoutCompletion;
    void changePage(bool next, const Completion& completion) override;
    void addPageAtNext(const Completion& completion) override;
    void addLastPage(const Completion& completion);
    void deletePage() override;
    MQTResult addPageLayout(const Completion& completion,
                            const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                            unsigned columns, bool flag);
    MQTResult addSelectedLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                    const Completion& completion) override;
    bool needToCreateNewPageAndSlotToAssignImage() const;
    void updatePrintSettingAndFitCurrentSlotToPrintableRect(const Completion& completion);
    void updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(const Completion& completion);
    bool addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                        const Completion& completion);
    void fitCurrentSlotToPrintableRect();

    // ---- layout types
    bool changeCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& type, bool apply) override;
    bool canAddPageLayout(const std::shared_ptr<LayoutTypeInfo>& type) const override;
    // The type's paper orientation is the current one; true for no type.
    bool isSamePaperOrient(const std::shared_ptr<LayoutTypeInfo>& type) const;
    // Sets the printer's paper and roll-fit state for the registered layout;
    // the paper size is restored when that fails.
    bool setupRegisteredLayout(const std::string& layoutID);
    // While set, the print-setting re-layout does nothing.
    void setRegisteredLayoutApplying(bool applying);

    // ---- placing the current slot after paper and image changes
    // Fits the current slot to the printable area when the roll paper changed.
    void updateLayoutByFitRollPaperSizeChanged();
    void updateLayoutByDisplayedImageChanged() override;
    // Leaves the settings gallery wrap does not use at their defaults.
    void clearAtGalleryWrap();
    // The default preset of the new category; header and footer trade places
    // when nesting is left or entered.
    void updateLayoutByLayoutCategoryChanged() override;
    // Nothing while a favourite is being applied.
    void updateLayoutByImageChanged() override;
    void updateLayoutInfoOnTextSettingChanged();
    void setDefaultHeaderFooterPositionBasedOnLayout();
    // The current image slot of the current page; may be none.
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlotInfo() const;

    // ---- page options
    void changeLayoutOrientation(LayoutOrientation orientation) override;
    void updateIsBlackBlankArea(bool black) override;
    void updateIsApplyingAllPages(bool all) override;
    void updateIsApplyingAllImages(bool all) override;
    bool getIsBlackBlankArea() const override;
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override;
    bool getIsUsingRegistrationMarks() const override;
    // False without layout settings.
    bool isUsingRegistrationMarks() const override;
    void updateRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) override;
    void updateIsUsingRegistrationMarks(bool using_) override;
    // 7 rows, 3 columns, upper limit 10, lower limit 1.
    std::shared_ptr<IndexLayout> createDefaultIndexLayout() const;
    void changeIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    MQTResult addIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    std::shared_ptr<LayoutTypeInfo> createCustomLayout(PresetLayoutType preset) const;
    // Created on first use, refilled afterwards.
    std::shared_ptr<RegisteredLayoutSetting> createCustomRegisteredLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages);

    // ---- re-layout after print-setting changes (the plans in PrintSettingRelayoutPlan.h)
    using PrintSettingChange = qmk::model::PrintSettingChange;
    using PrintSettingRelayout = qmk::model::PrintSettingRelayout;
    using PrintSettingRelayoutPlan = qmk::model::PrintSettingRelayoutPlan;
    // False while a favourite or a registered layout is being applied.
    bool updateLayoutByPrintSettingChanged() override;
    // False before the start-up has finished.
    bool updateLayoutWithCurrentSetting();
    void updateLayoutByPrintSettingChangedAndPapersizeNotChanged(bool rollFitSame, bool rollFitNow,
                                                                 bool fixed, bool borderlessBefore,
                                                                 bool borderlessNow,
                                                                 bool rotateBefore, bool rotateNow);
    void updateLayoutByPrintSettingChangedAndPapersizeChanged(
        bool rollFitSame, bool rollFitNow, bool fixed, bool borderlessBefore, bool borderlessNow,
        bool rotateBefore, bool rotateNow, double widthScale, double heightScale,
        const Rect& oldPaper, const Rect& newPaper);
    void scaleAllSlotsBySimilarity(double widthScale, double heightScale);
    void scaleAllSlotsBySimilarityAtPage(int page, double widthScale, double heightScale);
    void rotate90AngleAllPages(const Rect& paperRect);
    bool needRotate90AnglePagesWithScaleAllSlots() const;
    void rotate90AngleAllPagesAndScaleAllSlots(bool rollFit, const Rect& paperRect,
                                               const LayoutInfo::PageCallback& onPage);
    bool isTypeNesting() const;

    void setIsBorderlessLayout(bool borderless) override;
    void setIsApplyingAllPages(bool all);

    // ---- text settings: header, footer and photo information (LayoutTextEditor)
    // The text settings model; none until the main model hands it over.
    void setTextSetting(std::shared_ptr<ITextSettingModel> textSetting);
    std::shared_ptr<ITextSettingModel> getTextSetting() const;
    const ITextSettingAccessor* getTextSettingAccessor() const override;
    void setIsPrintPrintSettings(bool print) override;
    void setIsPrintPhotoInfo(bool print) override;
    void setIsPrintHeaderSettings(bool print) override;
    void setIsPrintFooterSettings(bool print) override;
    void setHeaderText(const std::string& text) override;
    void setFooterText(const std::string& text) override;
    void setHeaderFooterPosition(HeaderFooterPositionID position) override;
    void setIsAlignPhotoInfoWithHFPosition(bool align) override;
    HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation() const override;
    PreviewOrientID pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const override;
    void setCurrentPageDirection(PreviewOrientID direction) override;
    void updatePrintHeaderSettingsLayout();
    void updatePrintFooterSettingsLayout();
    void updatePhotoInfoLayout();
    LayoutPageInfoBase::TextSlots getTextSlots() const override;
    LayoutPageInfoBase::TextSlots getTextSlots(size_t pageIndex) const override;

    // ---- assigning images to slots (LayoutNewSlotEditor); each command
    // publishes the current slot's limits once it is done
    using ImageSizeRule = LayoutNewSlotEditor::ImageSizeRule;
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet) override;
    // Fits the current slot of a fixed standard layout to the image's shape.
    void resizeImageWithAspectRatio(const std::shared_ptr<ImageIDSet>& imageIDSet);
    // Onto the slot under the point, else into a new slot.
    void assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const std::shared_ptr<ImageSize>& imageSize,
                                  const Completion& completion, const Point& point,
                                  const Size& slotSize, bool inscribed,
                                  const ILayoutSlotSorter& sorter) override;
    bool canAssignThumbnailDropImage(const Point& point) const override;
    // Runs assignToSlot when a slot lies under the point, else addSlot (given
    // whether an empty page comes first) when a slot may be added; either may
    // be empty. True when one of them applied.
    bool executeAssignThumbnailDropImage(const Point& point,
                                         const std::function<void()>& assignToSlot,
                                         const std::function<bool(bool)>& addSlot,
                                         bool* slotAdded) const;
    bool canAddImageSlots(size_t count, bool onNewPages) const;
    // One more use of the image, without a drop point.
    MQTResult assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                          const std::shared_ptr<ImageSize>& imageSize,
                                          const Completion& completion, const Size& slotSize,
                                          bool inscribed, const ILayoutSlotSorter& sorter) override;
    MQTResult assignThumbnailCountupImageToEmptySlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                     const std::shared_ptr<ImageSize>& imageSize,
                                                     const Completion& completion);
    // The point is not used.
    MQTResult assignThumbnailCountupImageToNewPage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                   const std::shared_ptr<ImageSize>& imageSize,
                                                   const std::shared_ptr<Point>& point,
                                                   const Completion& completion);
    bool canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const override;
    // Every image is tried; those not assigned go to notAssigned (may be null).
    // The result is the first failure, or success when every image was assigned.
    MQTResult assignOutsideImages(const ImageIDSets& imageIDSets, const ImageSizeList& imageSizes,
                                  const Point& start, const Completion& completion,
                                  const std::vector<Size>& slotSizes, bool inscribed,
                                  const ILayoutSlotSorter& sorter,
                                  ImageIDSets* notAssigned) override;
    bool canAssignOutsideImages(size_t count) const override;
    // Whether the image's own size, not the slot's, sets the image's initial
    // rotation while it is assigned.
    bool useImageSizeInsteadOfSlotSizeAtInitializeRotate(const Size& imageSize) const;
    bool useImageSizeForInitializeRotateAtAssignImage(const Size& imageSize) const override;
    ImageSizeRule basedOnImageSizeAtInitializeRotateFunction() const;
    bool getCurrentImageSlotIsInscribed() const override;
    void setCurrentImageSlotInscribed(bool inscribed) override;
    // Turns the images of the current slot or the selection, not the slots.
    void rotateCurrentImage(RotateOperation operation) override;

    // ---- new slots and stacking order (LayoutNewSlotEditor)
    // Makes room for one more slot: 0 when the current page has room or an
    // empty page was appended, 2 when no page can be added, 19 when the page
    // of a free layout is full, 1 without a current page.
    MQTResult prepareForAssignImageToNewSlot();
    // The arrange and nesting categories, whose slots are placed freely.
    bool isTypeLayout() const;
    // At the paper's centre, or at its top-left corner in a free layout.
    MQTResult assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                   const std::shared_ptr<ImageSize>& imageSize,
                                   const Size& slotSize, bool inscribed,
                                   const ILayoutSlotSorter& sorter, const Completion& completion);
    MQTResult assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                   const std::shared_ptr<ImageSize>& imageSize, const Point& center,
                                   const Size& slotSize, bool inscribed,
                                   const ILayoutSlotSorter& sorter, const Completion& completion);
    // A slot within the slot limits, made current; none without a page list.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                const Point& center,
                                                const std::shared_ptr<ImageSize>& imageSize,
                                                const Size& slotSize, bool inscribed);
    // recenter keeps the rectangle's centre when the limits shrank it.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                const Rect& rect,
                                                const std::shared_ptr<ImageSize>& imageSize,
                                                bool inscribed, bool recenter);
    void addEmptyImageSlot(const Point& center, const Size& size, bool inscribed) override;
    bool canFrontBackCurrentImageSlot() const;
    void changeCurrentImageSlotZOrder(ZOrderOperation operation) override;
    // A copy the caller may edit without touching the layout; none without
    // layout settings or marks.
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override;

    // ---- copy and paste of slots (LayoutCopyPasteEditor)
    // A page list and a current slot, and slot operations available.
    bool canCopyCurrentImageSlot() const;
    // Copies the current slot, or every selected slot in multiple selection.
    void copyCurrentImageSlot() override;
    // Pastes the copies on the current page with the given images (one per
    // copy in the order of the copies; an empty list pastes them without
    // images). A single copy is centred on the point; copied selections land
    // a tenth of their size right of and below their originals and end as the
    // selection. 0 pasted, 1 not allowed or failed, 4 the copies do not fit.
    MQTResult pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                             const ILayoutSlotSorter& sorter) override;
    // One copy centred on the point, turned when the 90-degree rotation
    // changed since it was copied; none when no slot was made.
    std::shared_ptr<ImageSlotInfo>
    pasteImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
                   const ILayoutSlotSorter& sorter, bool copiedRotate90Angle,
                   const Rect& copiedPaperRect, const std::shared_ptr<ImageSlotInfo>& copied,
                   bool makeCurrent);
    // The flag is passed to the image root's maximum use count check.
    bool canPasteImageSlotOnCurrentPage(bool includingCurrent) const override;
    // Whether the current page has room for all the copies.
    bool canPasteImageSlotsOnCurrentPage() const override;
    bool canCreateImageSlotOnCurrentPage() const override;
    // The image of every copy, in order (empty entries for copies without an
    // image).
    std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const override;
    // Forgets copies whose images are no longer among the images; called when
    // the image list changed.
    void clearPasteboardIfNeeds(const std::vector<std::shared_ptr<Image>>& images);

    // ---- slot sizes at start-up (LayoutSlotSizeEditor); commands publish the limits once
    void updateAllImageSlotWithSlotSizeSettingsAtStartup() override;
    void updateImageSlotWithSlotSizeSettingsAtStartup(const std::shared_ptr<LayoutPageInfo>& page,
                                                      const std::shared_ptr<ImageSlotInfo>& slot);
    bool needImageRotateWithSlotSizeSettingsAtStartup(const std::shared_ptr<ImageSlotInfo>& slot,
                                                      ImageRotate* target,
                                                      RotateOperation* operation) const;
    void getImageSlotSizeWithSlotSizeSettings(const std::shared_ptr<ImageSlotInfo>& slot,
                                              Size* size, bool* inscribed, bool* rotate,
                                              RotateOperation* operation) const;
    void rotateImageSlot(RotateOperation operation, const std::shared_ptr<LayoutPageInfo>& page,
                         const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(int32_t value, RectSizeType type, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(const Size100mm& size, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);

    // ---- printable pages and print checks (LayoutPrintQueries)
    // The page holds a print target showing an image item the image root has.
    bool isValidPage(int pageIndex) const override;
    uint32_t currentPageIndex() const override;
    uint32_t printablePageCount() const override;
    bool isPrintOnlyCurrentPageSetting() const override;
    std::vector<uint32_t> printablePageNumbers() const override;
    bool isPrintable() const override;
    bool isBlackBlankArea() const override;
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override;
    std::shared_ptr<ImageID> getFirstImageIDOfAllPages() const;
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const override;
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override;
    bool hasUseCRPImage(const IImageRootAccessor& imageRoot) const override;
    LayoutInfo::ImageIDSets getImageIDSetsOnCurrentPage() const override;
    void updateIsExistEffectivePage(const PrintValidator& validator) override;
    void synchronizePrintSetting() override;

    // ---- favourites, print history and undo (LayoutFavoriteEditor)
    // Writes the layout type, the settings with their texts and the pages (in
    // nesting and for the custom favourite only the current page; with a
    // snapshot also the exact slots and selection); always 0.
    int serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    // False before the start-up has finished, for a registered layout that no
    // longer exists and for an unset orientation.
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    // The default preset layout with the images laid out again.
    void deserializeToDefault() override;
    // Rebuilds the layout from the record (of any stored version): 0, 10 when
    // it cannot be applied, 11 when applied with substitutions.
    int deserializeFavorite(const favorite::FavoriteInfoData& data,
                            const Memento* memento) override;
    // Undo and redo: the layout type of the record, then the pages and
    // selection of the snapshot; 0, or 10 when they cannot be restored.
    MQTResult deserializeFavorite(const favorite::LayoutData& data, const Memento& memento);
    // The custom layout setting described by the record's pages.
    std::shared_ptr<RegisteredLayoutSetting>
    createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data, bool isRollFit);
    // Re-applies the centring once the page direction is known.
    void updateImagePositionIfNeeds();

    // ---- overridden generated members
    void setFromObserverCurrentLayoutTypeInfo(std::shared_ptr<LayoutTypeInfo> type,
                                              Observer* originator) override;
    void setFromObserverCurrentLayoutInfo(std::shared_ptr<LayoutInfo> info,
                                          Observer* originator) override;

protected:
    void initialize() override;
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void onObservingPaperSizeInfoChanged() override;
    void onObservingCurrentImageSlotInfoChanged() override;
    void onObservingCurrentImageSlotInfoRectChanged() override;
    void onObservingCustomPaperSizeMax_100mmChanged() override;
    void onObservingCurrentImageSlotsChanged() override;
    void onObservingLayoutCategoryTypeChanged() override;
    void onObservingIsBorderlessLayoutChanged() override;
    void onObservingIsCurrentInputBinRollPaperChanged() override;
    void onObservingCurrentMarginAlignmentChanged() override;
    void onObservingCurrentCenterAlignmentChanged() override;

private:
    // Points the context's page list and settings readers at this document.
    void bindContext();
    // The limit and margin properties of the current slot.
    void updateLimits();
    // Builds the pages of the current layout type and fits them; previous is
    // the type current before.
    void applyCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& previous);
    // Sets the current layout type without building pages.
    void recordCurrentLayoutType(std::shared_ptr<LayoutTypeInfo> type);
    void forgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& type);
    ImageSizes createImageSizes() const;
    void updateRegisteredLayoutInfo();
    MarginAlignmentID marginAlignmentId() const;
    std::shared_ptr<LayoutInfoCreator>
    callFactory(LayoutType type, PresetLayoutType preset, unsigned long registeredIndex,
                const std::shared_ptr<RegisteredLayoutSetting>& customSetting,
                const ImageSizes& sizes, const ImageIDSets& sets, const PaperSizeInfo& paper) const;

    const LayoutInfoCreatorFactory* factory_ = nullptr;
    ILayoutDelegate* delegate_ = nullptr;
    LayoutContext context_;
    LayoutPrintQueries printQueries_{context_};
    LayoutSlotEditor slots_{context_, *this};
    LayoutSlotSizeEditor slotSizes_{context_, slots_, *this, *this};
    LayoutTextEditor texts_{context_};
    LayoutPageEditor pages_{context_, *this, slots_};
    // Holds the limit properties back while a command runs (LayoutLimitsHold.h).
    class LimitsHold;
    bool holdingLimits_ = false;
    bool limitsPending_ = false;
    // ILayoutSlotEditorHost: the slot editors' edits turn the layout custom.
    bool slotEditorSwitchAlignment() const override;
    void slotEditorSlotChanged() override;
    // ILayoutPageEditorHost
    bool pageEditorIsCurrentLayoutFixed() const override;
    std::shared_ptr<LayoutTypeInfo> pageEditorCurrentLayoutType() const override;
    std::shared_ptr<LayoutInfoCreator> pageEditorCurrentCreator() const override;
    std::shared_ptr<LayoutInfoCreator>
    pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                         unsigned columns, bool flag) const override;
    bool pageEditorSwitchAlignment() const override;
    void pageEditorPagesChanged(const PresetLayoutType* preset) override;
    void pageEditorCustomPagesChanged() override;
    const ILayoutAccessor& pageEditorLayout() const override;
    bool pageEditorAppliesToAllSelected() const override;
    void pageEditorSortAddedSlots(const ILayoutSlotSorter& sorter) override;
    void pageEditorSelectSlots(const std::vector<size_t>& indexes) override;

    // Re-entry guards: the print-setting re-layout and changeCurrentLayoutType
    // do nothing while set (scoped inside the commands; callers may set them
    // too).
    bool registeredLayoutApplying_ = false;
    bool customLayoutApplying_ = false;
    bool doResetImages_ = true;
    bool initialized_ = false;
    bool needArrangeAfterFavorite_ = true;
    bool applyAllSelected_ = false;
    std::shared_ptr<RegisteredLayoutSetting> customLayoutSetting_;
    RegisteredLayoutIDGenerator idGenerator_;

    // -- assigning images and new slots
    LayoutNewSlotEditor newSlots_{context_, *this, slots_, pages_};

    // -- copy and paste
    LayoutCopyPasteEditor copyPaste_{context_, *this, newSlots_, slots_};

    // -- favourites, print history and undo
    // The editor reaches back into the document through the host.
    class FavoriteHost;
    std::unique_ptr<ILayoutFavoriteEditorHost> makeFavoriteHost();
    std::unique_ptr<ILayoutFavoriteEditorHost> favoriteHost_ = makeFavoriteHost();
    LayoutFavoriteEditor favorites_{context_, *favoriteHost_};
};

} // namespace qmk::model
