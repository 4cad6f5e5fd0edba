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

#include "qmk/common/ValueSaver.h"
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
#include "qmk/layout/ITextSettingModel.h"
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
#include "qmk/layout/LayoutTextEditor.h"
#include "qmk/layout/MQTResult.h"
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
    // The creators of the layout generation; not owned.
    void setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory) {
        factory_ = factory;
    }
    void setDelegate(ILayoutDelegate* delegate) { delegate_ = delegate; }
    // Takes the neighbours of the record; its page list and settings readers
    // are the document's own.
    void initializeAtStartup(const LayoutContext& context);
    // What the editors share.
    const LayoutContext& context() const { return context_; }
    bool isInitialized() const { return initialized_; }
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
    void setIsAreaSelectMode(bool on) override { LayoutBase::setIsAreaSelectMode(on); }
    void setIsApplyAllSelectedImageSlot(bool all) override { applyAllSelected_ = all; }
    bool getIsApplyAllSelectedImageSlot() const { return applyAllSelected_; }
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
    // The paper as the print (preview false) or preview pipeline needs it; none
    // without settings or a page list.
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
    uint32_t currentLayoutPageIndex() const override { return printQueries_.currentPageIndex(); }
    uint32_t getTotalPageCount() const override { return printQueries_.printablePageCount(); }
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

    // ---- printing
    // The page holds a print target showing an image item the image root has.
    bool isValidPage(int pageIndex) const override { return printQueries_.isValidPage(pageIndex); }

    // ---- accessors and enablement
    std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const override {
        return getCurrentLayoutTypeInfo();
    }
    std::shared_ptr<LayoutInfo> currentLayoutInfo() const override {
        return getCurrentLayoutInfo();
    }
    std::shared_ptr<LayoutSetting> layoutSetting() const override { return getSetting(); }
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

    // ---- slot edits (LayoutSlotEditor); each command publishes the current
    // slot's limits once it is done
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio) const {
        return slots_.getCalcInfo(keepAspectRatio, aspectRatio);
    }
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                bool limitToAreaOrigin) const {
        return slots_.getCalcInfo(keepAspectRatio, aspectRatio, limitToAreaOrigin);
    }
    // None of these turns the layout custom.
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio) {
        LimitsHold hold(*this);
        return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio);
    }
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode) {
        LimitsHold hold(*this);
        return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode);
    }
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode, size_t index) {
        LimitsHold hold(*this);
        return slots_.updateCurrentImageSlotRect(rect, updateAspectRatio, mode, index);
    }
    bool updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot) {
        LimitsHold hold(*this);
        return slots_.updateImageSlotRect(rect, updateAspectRatio, page, slot);
    }
    void moveCurrentImageSlot(const Point& point) override {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlot(point);
    }
    void moveCurrentImageSlot(int32_t value, RectOriginType type) override {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlot(value, type);
    }
    void moveCurrentImageSlotByRightMargin(int32_t margin) override {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlotByRightMargin(margin);
    }
    void moveCurrentImageSlotByBottomMargin(int32_t margin) override {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlotByBottomMargin(margin);
    }
    void alignCenter() override { moveCurrentImageSlotToCenter(); }
    void alignVerticalCenter() override {
        LimitsHold hold(*this);
        slots_.alignVerticalCenter();
    }
    void alignHorizontalCenter() override {
        LimitsHold hold(*this);
        slots_.alignHorizontalCenter();
    }
    void moveCurrentImageSlotToCenter() {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlotToCenter();
    }
    void moveCurrentImageSlotToHorizontalCenter() {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlotToHorizontalCenter();
    }
    void moveCurrentImageSlotToVerticalCenter() {
        LimitsHold hold(*this);
        slots_.moveCurrentImageSlotToVerticalCenter();
    }
    bool getIsChangedAlignOrientation() const { return getSwitchAlignment(); }
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner) override {
        LimitsHold hold(*this);
        slots_.resizeCurrentImageSlot(size, ignoreAspect, corner);
    }
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                size_t index) override {
        LimitsHold hold(*this);
        slots_.resizeCurrentImageSlot(size, ignoreAspect, corner, index);
    }
    void resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                Corner corner) override {
        LimitsHold hold(*this);
        slots_.resizeCurrentImageSlot(value, type, ignoreAspect, corner);
    }
    void resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                const std::vector<Size100mm>& sizes, Corner corner) override {
        LimitsHold hold(*this);
        slots_.resizeCurrentImageSlot(type, value, sizes, corner);
    }
    void setCurrentImageSlotType(ImageSlotResizeType type) { slots_.setCurrentImageSlotType(type); }
    ImageSlotResizeType currentImageSlotType() const { return slots_.currentImageSlotType(); }
    void updateLastSlotSetting() { slots_.updateLastSlotSetting(); }
    void repositionImageOnCenteringMode(bool centeringMode) {
        LimitsHold hold(*this);
        slots_.repositionImageOnCenteringMode(centeringMode);
    }
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Corner dragged,
                                       bool ignoreAspect) override {
        LimitsHold hold(*this);
        slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, dragged, ignoreAspect);
    }
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                       Corner anchor, bool ignoreAspect) override {
        LimitsHold hold(*this);
        slots_.moveAndResizeCurrentImageSlot(oldRect, newRect, edge, anchor, ignoreAspect);
    }
    bool canRotateCurrentImageSlot() const { return slots_.canRotateCurrentImageSlot(); }
    void rotateCurrentImageSlot(RotateOperation operation) override {
        LimitsHold hold(*this);
        slots_.rotateCurrentImageSlot(operation);
    }
    bool changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) override {
        LimitsHold hold(*this);
        return slots_.changeCurrentMarginAlignment(alignment);
    }
    bool changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) override {
        LimitsHold hold(*this);
        return slots_.changeCurrentImagePositionType(type);
    }
    bool changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) override {
        LimitsHold hold(*this);
        return slots_.changeCurrentCenterAlignment(alignment);
    }
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) override {
        LimitsHold hold(*this);
        return slots_.changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
    }
    void changeCurrentImageSlotMargin(int32_t margin, MarginType type) override {
        LimitsHold hold(*this);
        slots_.changeCurrentImageSlotMargin(margin, type);
    }
    Size100mm getMinWidthAndHeightInfo() const { return slots_.getMinWidthAndHeightInfo(); }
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
    // With apply false the type is only recorded and the pages stay. False
    // when a registered layout cannot be set up on the printer.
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
    void updateLayoutInfoOnTextSettingChanged() { texts_.updateLayoutInfoOnTextSettingChanged(); }
    void setDefaultHeaderFooterPositionBasedOnLayout() {
        texts_.setDefaultHeaderFooterPositionBasedOnLayout();
    }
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
    // Replaces the current layout by an index print of the images.
    void changeIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    MQTResult addIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    std::shared_ptr<LayoutTypeInfo> createCustomLayout(PresetLayoutType preset) const;
    // Created on first use, refilled afterwards.
    std::shared_ptr<RegisteredLayoutSetting> createCustomRegisteredLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages);

    // ---- re-layout after print-setting changes
    // What the print settings changed, read before and after the layout
    // settings followed them.
    struct PrintSettingChange {
        bool rollFitSame = true;
        bool rollFitNow = false;
        bool fixed = false;
        bool borderlessBefore = false;
        bool borderlessNow = false;
        bool rotateBefore = false;
        bool rotateNow = false;
        TypeID category = kCategoryStandard;
        // Some page must be turned and rescaled (asked only when it matters).
        bool needTurnAndScale = false;
    };
    enum class PrintSettingRelayout {
        Nothing,
        Prototype,
        PrototypeOneInOne,
        DefaultPreset,
        ResetKeepingPage,
        PrototypeThenCustomIfRegistered,
        TurnThenScaleIfRollFit,
        TurnIfRotatedThenReset,
        TurnIfRotatedThenPrototypeThenCustomIfRegistered,
        ScaleThenTurnTurnedPaper,
        TurnThenScale,
        TurnAndScalePages,
        Scale,
    };
    struct PrintSettingRelayoutPlan {
        PrintSettingRelayout action = PrintSettingRelayout::Nothing;
        // The arguments of the prototype re-generation.
        bool applyInscribed = false;
        std::pair<bool, bool> reinitialize{false, false};
        bool squareImages = false;
    };
    static PrintSettingRelayoutPlan planWhenPaperUnchanged(const PrintSettingChange& change);
    static PrintSettingRelayoutPlan planWhenPaperChanged(const PrintSettingChange& change);

    // True when the layout was updated; false while a favourite or a registered
    // layout is being applied.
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

    // ---- text settings: header, footer and photo information
    // The text settings model; none until the main model hands it over.
    void setTextSetting(std::shared_ptr<ITextSettingModel> textSetting) {
        context_.textSetting = std::move(textSetting);
    }
    std::shared_ptr<ITextSettingModel> getTextSetting() const { return context_.textSetting; }
    const ITextSettingAccessor* getTextSettingAccessor() const override {
        return context_.textSetting.get();
    }
    // Texts (LayoutTextEditor)
    void setIsPrintPrintSettings(bool print) override { texts_.setIsPrintPrintSettings(print); }
    void setIsPrintPhotoInfo(bool print) override { texts_.setIsPrintPhotoInfo(print); }
    void setIsPrintHeaderSettings(bool print) override { texts_.setIsPrintHeaderSettings(print); }
    void setIsPrintFooterSettings(bool print) override { texts_.setIsPrintFooterSettings(print); }
    void setHeaderText(const std::string& text) override { texts_.setHeaderText(text); }
    void setFooterText(const std::string& text) override { texts_.setFooterText(text); }
    void setHeaderFooterPosition(HeaderFooterPositionID position) override {
        texts_.setHeaderFooterPosition(position);
    }
    void setIsAlignPhotoInfoWithHFPosition(bool align) override {
        texts_.setIsAlignPhotoInfoWithHFPosition(align);
    }
    HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation() const override {
        return texts_.headerFooterPositionBasedOnPaperSizeAndOrientation();
    }
    PreviewOrientID pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const override {
        return texts_.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition();
    }
    void setCurrentPageDirection(PreviewOrientID direction) override {
        texts_.setCurrentPageDirection(direction);
    }
    void updatePrintHeaderSettingsLayout() { texts_.updatePrintHeaderSettingsLayout(); }
    void updatePrintFooterSettingsLayout() { texts_.updatePrintFooterSettingsLayout(); }
    void updatePhotoInfoLayout() { texts_.updatePhotoInfoLayout(); }
    LayoutPageInfoBase::TextSlots getTextSlots() const override { return texts_.getTextSlots(); }
    LayoutPageInfoBase::TextSlots getTextSlots(size_t pageIndex) const override {
        return texts_.getTextSlots(pageIndex);
    }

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

    // ---- slot sizes at start-up
    // Gives every slot that holds an image the size the slot size settings
    // choose, centred on the paper, turning it first where the image lies
    // across it; then applying to all pages (all images when nesting) is
    // switched off and the layout turns custom.
    void updateAllImageSlotWithSlotSizeSettingsAtStartup() override;
    // Slots without a valid image are left alone.
    void updateImageSlotWithSlotSizeSettingsAtStartup(const std::shared_ptr<LayoutPageInfo>& page,
                                                      const std::shared_ptr<ImageSlotInfo>& slot);
    // Whether the slot must turn by a quarter so that its image is upright on
    // the (possibly turned) page; fills the image rotation it aims at and the
    // turn to make, each when given.
    bool needImageRotateWithSlotSizeSettingsAtStartup(const std::shared_ptr<ImageSlotInfo>& slot,
                                                      ImageRotate* target,
                                                      RotateOperation* operation) const;
    // The size the slot size settings give the slot (0 x 0 when none), its
    // inscribed flag and whether it must turn first; nothing unless all four
    // out-pointers are given.
    void getImageSlotSizeWithSlotSizeSettings(const std::shared_ptr<ImageSlotInfo>& slot,
                                              Size* size, bool* inscribed, bool* rotate,
                                              RotateOperation* operation) const;
    // Turns the slot by a quarter on the paper and its image with it.
    void rotateImageSlot(RotateOperation operation, const std::shared_ptr<LayoutPageInfo>& page,
                         const std::shared_ptr<ImageSlotInfo>& slot);
    // Resize about the paper's centre; true when the rectangle changed. A zero
    // value or an empty size changes nothing.
    bool resizeImageSlotWithSlotSizeSettings(int32_t value, RectSizeType type, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(const Size100mm& size, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);

    // ---- printable pages and print checks (LayoutPrintQueries)
    uint32_t currentPageIndex() const override { return printQueries_.currentPageIndex(); }
    uint32_t printablePageCount() const override { return printQueries_.printablePageCount(); }
    bool isPrintOnlyCurrentPageSetting() const override {
        return printQueries_.isPrintOnlyCurrentPageSetting();
    }
    std::vector<uint32_t> printablePageNumbers() const override {
        return printQueries_.printablePageNumbers();
    }
    bool isPrintable() const override { return printQueries_.isPrintable(); }
    bool isBlackBlankArea() const override { return printQueries_.isBlackBlankArea(); }
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override {
        return printQueries_.firstImageIDOfAllPages();
    }
    std::shared_ptr<ImageID> getFirstImageIDOfAllPages() const {
        return printQueries_.firstImageIDOfAllPages();
    }
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const override {
        return printQueries_.isNecessaryToProcessWith16Bits(imageRoot);
    }
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override {
        return printQueries_.registrationMarks();
    }
    bool hasUseCRPImage(const IImageRootAccessor& imageRoot) const override {
        return printQueries_.hasUseCRPImage(imageRoot);
    }
    LayoutInfo::ImageIDSets getImageIDSetsOnCurrentPage() const override {
        return printQueries_.imageIDSetsOnCurrentPage();
    }
    void updateIsExistEffectivePage(const PrintValidator& validator) override {
        printQueries_.updateIsExistEffectivePage(validator);
    }
    void synchronizePrintSetting() override { printQueries_.synchronizePrintSetting(); }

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
    LayoutTextEditor texts_{context_};
    LayoutPageEditor pages_{context_, *this, slots_};
    // Holds the limit properties of the current slot back while a command
    // runs; the outermost hold publishes them once, after the command.
    class LimitsHold {
    public:
        explicit LimitsHold(Layout& layout);
        ~LimitsHold();
        LimitsHold(const LimitsHold&) = delete;
        LimitsHold& operator=(const LimitsHold&) = delete;

    private:
        Layout& layout_;
        common::ValueSaver<bool> holding_;
    };
    bool holdingLimits_ = false;
    bool limitsPending_ = false;
    // ILayoutSlotEditorHost
    bool slotEditorSwitchAlignment() const override { return getSwitchAlignment(); }
    void slotEditorSlotChanged() override { changeCurrentToCustom(nullptr); }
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
