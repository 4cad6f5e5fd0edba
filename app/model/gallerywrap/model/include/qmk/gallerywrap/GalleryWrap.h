// The gallery wrap: while the layout category is gallery wrap, the printable
// object of the application. It owns the frame setting, builds the frame set
// from it and the current image (GWFrameSetBuilder), answers the print road
// (GWPrintableAnswers), follows the print setting and the layout category,
// swaps the roll paper's centring when the paper turns (GWCenterAlignmentSwap)
// and is saved in and restored from favourites.
#pragma once

#include "qmk/gallerywrap/GalleryWrapBase.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/layout/IPrintValidationUpdater.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

class GWPrintableAnswers;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class LayoutSetting;
class PrinterMarks;

// The model is both the printable object and the edit target, so the frame set in the FrameSet
// property is shared state: the printing answers read it, and a change to the frame setting
// rebuilds it. Until a frame set and a valid current image id exist, the object reports nothing to
// print.
class GalleryWrap : public GalleryWrapBase,
                    public IFavoriteDataSerializable,
                    public IGalleryWrapModifier,
                    public IGalleryWrapAccessor,
                    public IPrintable,
                    public IPrintValidationUpdater {
public:
    // Takes no accessors, so categories_, printSetting_ and layoutSetting_ are still null
    // afterwards. initializeAtStartup must run before any call that reads them.
    static std::shared_ptr<GalleryWrap> create();

    // Keeps the two accessors and the layout setting (none is owned) and
    // starts the frame setting up with the printer marks.
    void initializeAtStartup(const ILayoutCategoryAccessor& categories,
                             const IPrintSettingAccessor& printSetting,
                             const std::shared_ptr<PrinterMarks>& printerMarks,
                             const std::shared_ptr<LayoutSetting>& layoutSetting);
    // At start-up and after a favourite was applied.
    void updateOnModelRelationAfterFavoriteChanged();

    bool isCurrentImageValid() const;
    uint32_t totalPageCount() const;
    MQTResult prepareMakeFrameSet(const Size* imageSize, bool force);

    // Favourites.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    // Accepts data of any content without reading it, so a problem with a favourite can only show
    // in the result of deserializeFavorite.
    bool canDeserializeFavorite(const favorite::FavoriteInfoData&) const override { return true; }
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const override {
        return false;
    }
    // Must be paired with postDeserializeFavorite, on failure too: while the flag is set,
    // changeFrameSetting refuses. It is a plain flag and not a counter, so with nested pairs the
    // first post call already lifts the refusal.
    void preDeserializeFavorite() override { restoring_ = true; }
    void postDeserializeFavorite() override { restoring_ = false; }
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

    // Changes.
    MQTResult start() override;
    void stop() override;
    void updateGalleryWrapByPrintSettingChanged() override;
    void updateGalleryWrapByLayoutCategoryChanged() override;
    void assignImageToFrameSet(const Size& imageSize_100mm,
                               const std::shared_ptr<GWImageInfo>& image) override;
    void changeCurrentFrame(int32_t frameNo) override;
    MQTResult changeCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split,
                                      bool force) override;
    MQTResult changeCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size) override;
    MQTResult changeCurrentFrameSizeToDefaultFrameSize() override;
    std::string generateCustomFrameSizeId() override;
    // The way back for the lists handed out by cloneAllCustomFrameSizes: those are copies, so
    // edits to them do not reach the model by themselves.
    MQTResult updateCustomFrameSizes(const GWFrameSizeInfoList& sizes) override;
    MQTResult changeIsImageRotate90(bool rotate) override;
    MQTResult
    changeCurrentFrameThickness(const std::shared_ptr<GWFrameThicknessInfo>& thickness) override;
    // The length is in 1/100 mm, so 38.1 mm is passed as 3810. The limits kept for a custom
    // thickness, 0 to 76.2 mm, are 0 to 7620 in this unit.
    MQTResult changeCurrentFrameThickness(int32_t thickness_100mm) override;
    MQTResult changeIsUsingFoldingAmount(bool isUsing) override;
    // The length is kept apart from the on/off choice. With 500 (5 mm) stored and folding off, the
    // geometry still uses 0, and 500 counts once folding is on.
    MQTResult changeFoldingAmount(int32_t length_100mm) override;
    MQTResult
    changeCurrentFrameSideEffect(const std::shared_ptr<GWFrameSideEffectInfo>& effect) override;
    MQTResult changeHasFoldLine(bool hasFoldLine) override;
    MQTResult changePreviewType(GWPreviewType type) override;
    IGWFrameSetModifier* getFrameSetModifier() override;
    MQTResult setDefaultFrameSettings() override;
    void changeCurrentPreviewType(GWPreviewType type) override { setCurrentPreviewType(type); }

    // Reading.
    const IGWFrameSettingAccessor* getFrameSettingAccessor() const override;
    // A plain pointer into the current frame set. Fetch it again after a change instead of keeping
    // it, because a rebuild may replace the frame set.
    const IGWFrameSetAccessor* getFrameSetAccessor() const override;
    Size currentImageSize_100mm() const override;
    ImageRotate currentImageRotate() const override;
    Rect pageRect_100mm() const override;
    Size getPaperSize_100mm() const override;
    Rect getPrintableRect_100mm() const override;
    bool getIsBlackBlankArea() const override { return false; }
    SizeRange customFrameSizeRanges_100mm() const override;
    GWFrameSizeInfoList cloneAllCustomFrameSizes() const override;
    GWPreviewType gwPreviewType() const override { return getCurrentPreviewType(); }
    // True for the initial value, since the property starts as kGWWholePreview.
    bool isWholePreview() const override { return getCurrentPreviewType() == kGWWholePreview; }
    // Check getFrameSetAccessor for null before calling this.
    std::vector<Rect> getFrameRectsOnUnionFrames() const override;
    TypeID layoutCategoryType() const override;
    // Reads CurrentPreviewTypeID, a property separate from the CurrentPreviewType behind
    // isWholePreview. The two answers are therefore independent, and both can be true at once.
    bool isRollpaperPreview() const override { return getCurrentPreviewTypeID() == 1; }

    // Printing: the pages are the frames.
    uint32_t currentPageIndex() const override;
    // Stricter than totalPageCount, which needs only a frame set: four frames without a valid
    // current image id give a total of 4 but 0 printable pages.
    uint32_t printablePageCount() const override;
    bool isPrintOnlyCurrentPageSetting() const override { return false; }
    bool isValidPage(int pageIndex) const override;
    std::vector<uint32_t> printablePageNumbers() const override;
    // Derived from the count, so it cannot disagree with printablePageCount.
    bool isPrintable() const override { return printablePageCount() > 0; }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isBlackBlankArea() const override { return getIsBlackBlankArea(); }
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override;
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& images) const override;
    // Null stands for no text setting, so callers must test the pointer before use.
    const ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override;
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override;
    bool hasUseCRPImage(const IImageRootAccessor& images) const override;

    void updateIsExistEffectivePage(const PrintValidator& validator) override;

    void setFromObserverFrameSet(std::shared_ptr<GWFrameSet> frameSet,
                                 Observer* originator) override;

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void onCurrentPreviewTypeIDChanged() override;

private:
    // Built anew for each use from the current frame set, image id and frame setting. The result
    // holds plain pointers to the frame set and the setting, so it must not be kept across a
    // rebuild.
    GWPrintableAnswers answers() const;
    bool isGalleryWrapCategory() const;
    void synchronizeWithPrintSetting();
    MQTResult makeFrameSet(const Size* imageSize, bool force);
    MQTResult updateFrameSetByChangeFrameSetting(const Size* imageSize, bool keepCurrentFrame,
                                                 bool force);
    // Refuses while a favourite is being applied; otherwise applies the
    // change and rebuilds for the current image size.
    template <class Change>
    MQTResult changeFrameSetting(Change change, bool keepCurrentFrame, bool force);

    // Plain pointers that keep nothing alive: both accessors must outlive this model.
    const ILayoutCategoryAccessor* categories_ = nullptr;
    const IPrintSettingAccessor* printSetting_ = nullptr;
    // A shared pointer, unlike the two above, so the layout setting stays alive while it is held
    // here.
    std::shared_ptr<LayoutSetting> layoutSetting_;
    bool restoring_ = false;
};

} // namespace qmk::model
