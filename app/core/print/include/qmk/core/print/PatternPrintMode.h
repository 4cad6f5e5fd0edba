// The print layout mode of a pattern print window's main model. It copies the
// application's printer, colour, correction and pattern print settings into
// that second model, keeps only the pattern-print papers, builds the single
// pattern page, gives each cell's image item the cell's corrections, writes
// the page's texts, switches off what a test print has no use for (print
// history, favourites, layout categories, the launch's slot sizes) and, when
// the user accepts a result, copies the choices back into the application's
// model.
#pragma once

#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Rect.h"
#include "qmk/core/print/BasePrintLayoutMode.h"
#include "qmk/layoutgen/Font.h"
#include "qmk/layoutgen/PatternPrintModel.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class MainModel;

class PatternPrintMode : public BasePrintLayoutMode {
public:
    // The pattern-print papers in priority order: the first the printer
    // offers is the default.
    static const std::vector<std::string>& paperSizeIdsForPatternPrint();
    static bool isPaperSizeIdForPatternPrint(const std::string& id);
    // The first paper (in the given order) with the id of highest priority;
    // null when none is a pattern-print paper.
    static std::shared_ptr<PaperSizeData> determineDefaultPaperSizeForPatternPrint(
        const std::vector<std::shared_ptr<PaperSizeData>>& papers);

    // result 0, or 25 (and no mode) when the application's printer offers no
    // pattern-print paper.
    static std::shared_ptr<PatternPrintMode> create(const std::shared_ptr<MainModel>& mainModel,
                                                    MQTResult* result);
    // The pattern model's pattern print settings, its paper as their saved
    // paper, and its corrections but for some settings, into the application's
    // model. Nothing without both models.
    static void applyPatternPrintModelToMainModel(const std::shared_ptr<MainModel>& patternModel,
                                                  const std::shared_ptr<MainModel>& mainModel);

    // The corrections of the cell that shows the image item; null when no
    // cell shows it or before the pattern model exists.
    std::shared_ptr<CorrectionSettings> getAdjustedCorrectionSetting(int imageItemID) const;
    const PatternPrintModel& patternPrintModel() const { return patternPrintModel_; }
    // What the last page build answered.
    PatternPageResult lastBuildResult() const { return lastBuildResult_; }

    bool isPatternPrint() const override { return true; }

    // ---- the main model
    void mainModelInitializeAfter(MainModel& model) override;
    void mainModelInitializeAtStartupBefore(MainModel& model) override;
    void mainModelInitializeAtStartupAfter(MainModel& model) override;

    // ---- the mediator: every step answers "handled"
    bool mainMediatorInitializeOtherSettingData(const MainMediator& mediator,
                                                OtherSettingData& data) override;
    bool mainMediatorInitializePatternPrintSettings(const MainMediator& mediator,
                                                    PatternPrintSettings& settings) override;
    bool mainMediatorInitializeThumbnail(const MainMediator& mediator,
                                         Thumbnail& thumbnail) override;
    bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator& mediator) override;
    bool mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator& mediator) override;
    // The layout's own page instead of a favourite.
    bool mainMediatorApplyFavoriteAtStartup(const MainMediator& mediator, Layout& layout) override;
    bool mainMediatorInitializeFavoritePost(const MainMediator& mediator,
                                            Favorite& favorite) override;
    bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator& mediator) override;
    bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator& mediator) override;
    bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator& mediator) override;
    bool mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator& mediator) override;
    bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator& mediator) override;
    bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator& mediator) override;
    bool mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator& mediator) override;

    // ---- the image root: one copy of the application's current image
    bool imageRootSetUpImages(ImageRoot& root,
                              std::vector<std::shared_ptr<Image>>& images) override;

    // ---- the layout: the pattern page
    std::shared_ptr<LayoutInfoCreator>
    layoutCreateLayoutInfoCreator(const Layout& layout, const ImageSizes& imageSizes,
                                  const ImageIDSets& imageIDSets, const PaperSizeInfo& paper,
                                  const IRotate90AngleCalculator& rotate90,
                                  const ITextSettingAccessor& textSetting) override;
    bool layoutShouldRebuildOnUpdateLayout(const Layout& layout, bool paperChanged) override;
    void layoutIsCurrentLayoutFixed(const Layout& layout, bool* fixed) override;
    bool layoutInfoCreatorGetPrototypeLayout(
        const LayoutInfoCreatorFrame& creator,
        std::shared_ptr<GeneratedLayoutPrototypeInfo>* prototype) override;
    std::shared_ptr<LayoutInfo>
    layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame& creator) override;

    // ---- printing: page 1 only, no history
    void sendGAInfoEventPrintMode(int64_t mode) override;
    void
    printSettingUpdateAllPaperSizesAfter(PrintSetting& setting,
                                         std::vector<std::shared_ptr<PaperSizeData>>& paperSizes,
                                         std::string& paperSizeId) override;
    void printMediatorShouldRegistorPrintHistory(const PrintMediator& mediator,
                                                 bool& registor) override;
    bool printValidatorGetEffectivePages(const PrintValidator& validator,
                                         std::vector<uint32_t>& pages) const override;
    bool printValidatorEffectivePageExists(const PrintValidator& validator,
                                           bool& exists) const override;
    bool printValidatorShuldPrintOnlyCurrentPage(const PrintValidator& validator,
                                                 bool& onlyCurrent) const override;

    // ---- each cell's corrections
    std::shared_ptr<ImageAdjustSetting>
    imageDataCreatorItemGetImageAdjustSetting(ImageDataCreatorItem& item, const ImageID& id,
                                              int imageItemID) override;

    // ---- the page's texts
    std::shared_ptr<TextSlotContent> textSettingManagerGetContentForTextSlotWithImageSlot(
        const TextSettingManager& manager, const std::shared_ptr<TextDecoration>& decoration,
        const ImageID& id, int imageItemID) override;
    std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlot(const TextSettingManager& manager,
                                            const std::shared_ptr<TextDecoration>& decoration,
                                            const TextSlotInfo& slot) override;
    double textSlotContentGetFontSize(const TextSlotContent& content) override;

    // The label decoration of an image item's cell: the frame's alignment,
    // the given colour and the pattern font; the given decoration when the
    // cell has no label frame.
    std::shared_ptr<TextDecoration>
    decorationForImageItem(int imageItemID,
                           const std::shared_ptr<TextDecoration>& decoration) const;
    // The lowest three alignment bits: 1 left, 2 right, 4 centre, else 3.
    static TextAlignment textAlignmentFor(TextSlotAlignments alignments);

protected:
    explicit PatternPrintMode(const std::shared_ptr<MainModel>& mainModel);

private:
    std::shared_ptr<TextSlotContent> makeContent(const std::string& text,
                                                 const std::shared_ptr<TextDecoration>& decoration);
    std::string descriptionLine(int line) const;

    PatternPrintModel patternPrintModel_;
    MainModel* patternMainModel_ = nullptr;
    std::weak_ptr<MainModel> mainModel_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<Font> font_;
    Rect trimRect_;
    PatternPageResult lastBuildResult_ = PatternPageResult::NoSettings;
};

} // namespace qmk::model
