/*
 * Runs a test print: a second main model, filled from the application's, whose single page repeats
 * one image in cells with differing corrections. create first checks that the printer has a usable
 * paper; mainModelInitializeAfter then fills the second model with clones, and
 * mainModelInitializeAtStartupBefore makes this object the delegate of its parts. The parts call
 * back from there: imageRootSetUpImages picks the image, layoutInfoCreatorMakeLayout builds the
 * page from it, and the correction and text callbacks look their cell up in that page.
 * applyPatternPrintModelToMainModel carries the outcome back to the document.
 */
#include "qmk/core/print/PatternPrintMode.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layoutgen/DefaultLayoutCreator.h"
#include "qmk/layoutgen/FontSize.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/serviceanalytics/GALabelConverter.h"
#include "qmk/userdata/Favorite.h"

#include <algorithm>

namespace qmk::model {

namespace {

// Adds nothing but a public constructor, which std::make_shared in create has to be able to call.
class ConcretePatternPrintMode : public PatternPrintMode {
public:
    explicit ConcretePatternPrintMode(const std::shared_ptr<MainModel>& mainModel)
        : PatternPrintMode(mainModel) {}
};

// Position of the line number within a text frame's index; the eight bits from here upwards hold
// it.
constexpr uint32_t kPatternTextLineShift = 16;

} // namespace

// The order is a ranking: determineDefaultPaperSizeForPatternPrint takes the earliest id the
// printer offers, so moving an entry changes the default paper. The list is built once and handed
// out by reference.
const std::vector<std::string>& PatternPrintMode::paperSizeIdsForPatternPrint() {
    static const std::vector<std::string> ids = {
        "iso_a4_210x297mm",
        "iso_a3_297x420mm",
        "na_letter_8.5x11in",
        "custom_tenzo_329x483mm",
        "custom_tenzo_210x297mm_blank25mm",
        "custom_tenzo_8.5x11in_blank25mm",
        "custom_tenzo_297x420mm_blank25mm",
        "custom_tenzo_329x483mm_blank25mm",
    };
    return ids;
}

bool PatternPrintMode::isPaperSizeIdForPatternPrint(const std::string& id) {
    const auto& ids = paperSizeIdsForPatternPrint();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids form the outer loop, so the ranking decides and not the printer's own order: papers
// listed as A3, then A4, still give A4. Null entries are skipped, and null comes back when nothing
// matches.
std::shared_ptr<PaperSizeData> PatternPrintMode::determineDefaultPaperSizeForPatternPrint(
    const std::vector<std::shared_ptr<PaperSizeData>>& papers) {
    for (const std::string& id : paperSizeIdsForPatternPrint()) {
        for (const auto& paper : papers) {
            if (paper && paper->getId() == id) {
                return paper;
            }
        }
    }
    return nullptr;
}

// The application's model is locked again wherever it is needed, so this object does not keep it
// alive and the callbacks have to cope with its being gone. The font is made once and shared by
// the text decorations.
PatternPrintMode::PatternPrintMode(const std::shared_ptr<MainModel>& mainModel)
    : mainModel_(mainModel)
    , font_(Font::createWithFontName(ResourceManager::getString("IDS_PATTERNPRINT_TEXT_FONTNAME"),
                                     FontSize::create())) {}

// The result pointer may be null. A missing model, printer or print setting gives the same answer
// as a printer with no suitable paper: null and NoPatternPrintPaper. The check runs over all the
// printer's paper sizes, so the paper currently chosen does not matter.
std::shared_ptr<PatternPrintMode>
PatternPrintMode::create(const std::shared_ptr<MainModel>& mainModel, MQTResult* result) {
    if (result != nullptr) {
        *result = MQTResult::Success;
    }
    const auto printer = mainModel ? mainModel->getPrinter() : nullptr;
    const auto setting = printer ? printer->getPrintSetting() : nullptr;
    if (!setting || !determineDefaultPaperSizeForPatternPrint(setting->getAllPrinterPaperSizes())) {
        if (result != nullptr) {
            *result = MQTResult::NoPatternPrintPaper;
        }
        return nullptr;
    }
    return std::make_shared<ConcretePatternPrintMode>(mainModel);
}

// Does nothing when either model is null. Pattern settings and corrections are carried over
// independently, so a model that lacks one still passes on the other.
void PatternPrintMode::applyPatternPrintModelToMainModel(
    const std::shared_ptr<MainModel>& patternModel, const std::shared_ptr<MainModel>& mainModel) {
    if (!patternModel || !mainModel) {
        return;
    }
    const auto settings = mainModel->getPatternPrintSettings();
    const auto patternSettings = patternModel->getPatternPrintSettings();
    if (settings && patternSettings) {
        settings->apply(patternSettings);
        if (const auto* printSetting = patternModel->getPrintSettingAccessor()) {
            // Stored after apply, and taken from the print setting, so the paper the test print
            // really stood on is what gets remembered. mainModelInitializeAfter tries this id
            // first the next time.
            settings->setSavedPaperSizeId(printSetting->currentPaperSizeId());
        }
    }
    const auto corrections = mainModel->getCorrectionSettings();
    const auto patternCorrections = patternModel->getCorrectionSettings();
    if (corrections && patternCorrections) {
        corrections->applyExceptSomeSettings(*patternCorrections);
    }
}

// The corrections for one cell: the pattern model's current values go in as the base, the pattern
// page works out the cell's values for the chosen parameter size, and these are written into a
// copy. Null when the item is not a cell of the built page or a setting is missing; callers take
// null as "not a cell".
std::shared_ptr<CorrectionSettings>
PatternPrintMode::getAdjustedCorrectionSetting(int imageItemID) const {
    if (patternMainModel_ == nullptr ||
        patternPrintModel_.findImageSlotData(imageItemID) == nullptr) {
        return nullptr;
    }
    const auto corrections = patternMainModel_->getCorrectionSettings();
    const auto settings = patternMainModel_->getPatternPrintSettings();
    if (!corrections || !settings || !settings->getParameterSize()) {
        return nullptr;
    }
    SamplePrintCorrectionValues current;
    current.brightness = corrections->getBrightness();
    current.contrast = corrections->getContrast();
    current.colorBalanceC = corrections->getColorBalanceC();
    current.colorBalanceM = corrections->getColorBalanceM();
    current.colorBalanceY = corrections->getColorBalanceY();
    // Without a monochrome point the base keeps the values the struct starts with.
    if (const auto point = corrections->getMonochromePoint()) {
        current.monochromePointX = point->getX();
        current.monochromePointY = point->getY();
    }
    const SamplePrintCorrectionValues adjusted = patternPrintModel_.getAdjustedCorrectionSetting(
        imageItemID, settings->getParameterSize()->getId(), current);
    // The values go into a clone because the cells share one base. Written into the model's own
    // corrections, one cell's result would become the starting point of the next.
    auto cell = corrections->clone(true);
    cell->setForSelfBrightness(static_cast<int16_t>(adjusted.brightness));
    cell->setForSelfContrast(static_cast<int16_t>(adjusted.contrast));
    cell->setForSelfColorBalanceC(static_cast<int16_t>(adjusted.colorBalanceC));
    cell->setForSelfColorBalanceM(static_cast<int16_t>(adjusted.colorBalanceM));
    cell->setForSelfColorBalanceY(static_cast<int16_t>(adjusted.colorBalanceY));
    cell->setForSelfMonochromePoint(
        std::make_shared<Point>(adjusted.monochromePointX, adjusted.monochromePointY));
    return cell;
}

// ---- the main model

void PatternPrintMode::mainModelInitializeAfter(MainModel& model) {
    // A plain pointer, set before the early return below, so the callbacks can reach the pattern
    // model even when the application's model is gone. It must stay valid for as long as they run.
    patternMainModel_ = &model;
    const auto app = mainModel_.lock();
    if (!app) {
        return;
    }
    // Other settings: a test print is one sheet made at once, without the
    // borderless margin level, shown as the plain preview with the colour
    // adjustments and without the printable area.
    auto other = app->getOtherSettingData()->cloneOtherSettingData();
    if (const auto configuration = other->getConfiguration()) {
        configuration->setIsPrintPageByPage(false);
        configuration->setIsPrintUnits(false);
        configuration->setCurrentMarginBorderlessLevel(MarginBorderlessLevel::Level0);
    }
    if (const auto settings = other->getOtherSettings()) {
        settings->setIsShowUsingHightDefinition(false);
        settings->setIsReflectColorAdjustInPreview(true);
        settings->setIsShowPrintableArea(false);
    }
    model.setOtherSettingData(other);
    // Colours and corrections are cloned like the other settings, so what is changed during the
    // test print reaches the document only through applyPatternPrintModelToMainModel.
    model.setColorManagement(app->getColorManagement()->clone());
    model.setCorrectionSettings(app->getCorrectionSettings()->clone(true));

    // The printer: one plain sheet, no layout modes, no CRP or DRP, a clear
    // coat only where it is one the pattern print can use.
    const auto printer = app->getPrinter()->clone();
    // Two print settings are in play from here on: setting belongs to the cloned printer and is
    // changed, appSetting is the document's and is only read.
    const auto setting = printer->getPrintSetting();
    const auto appSetting = app->getPrinter()->getPrintSetting();
    if (setting) {
        setting->setIsNesting(false);
        setting->setIsGalleryWrap(false);
        // Borderless is cleared for roll paper alone; with sheet paper the clone keeps the
        // document's choice.
        if (setting->hasRollPaper()) {
            setting->setIsBorderlessPrint(false);
        }
        setting->setIsFitRoll(false);
        setting->setIsRotate90Angle(false);
        setting->setUsingCRPState(SelectionStateID::Off);
        setting->setUsingDRPState(SelectionStateID::Off);
        // The level the configuration keeps for a pattern print.
        setting->setMarginBorderlessLevel(MarginBorderlessLevel::Level0);
        const auto clearCoat = setting->getCurrentClearCoat();
        // Ids 0 and 2 stay as they are. Another one, say 1, is replaced by id 0, provided the
        // printer lists it; if the index comes back negative, the current clear coat remains.
        if (clearCoat && static_cast<int>(clearCoat->getId()) != 0 &&
            static_cast<int>(clearCoat->getId()) != 2) {
            const int32_t index = setting->findIndexOfClearCoatId(static_cast<dp::ClearCoat>(0));
            if (index >= 0) {
                setting->setCurrentClearCoatIndex(index);
            }
        }

        // The paper: the one last used for a pattern print, else the
        // document's, when it is a pattern-print paper the printer knows;
        // else the default pattern-print paper.
        const auto appPatternSettings = app->getPatternPrintSettings();
        // With no saved id and the document on na_letter_8.5x11in, that id is kept if the printer
        // knows it. With the document on a paper outside the list, the id is cleared further down
        // and the ranking decides, giving A4 where the printer has it.
        std::string paperId = appPatternSettings ? appPatternSettings->getSavedPaperSizeId() : "";
        if (paperId.empty() && appSetting) {
            paperId = appSetting->currentPaperSizeId();
        }
        // The document's paper is tried only when no id was saved. A saved id that fails this test
        // is cleared and leads straight to the default paper.
        if (!isPaperSizeIdForPatternPrint(paperId) ||
            !(appSetting && appSetting->getPaperSizeByID(paperId))) {
            paperId.clear();
        }
        if (paperId.empty() && appSetting) {
            if (const auto paper = determineDefaultPaperSizeForPatternPrint(
                    appSetting->getAllPrinterPaperSizes())) {
                paperId = paper->getId();
            }
        }
        // If no id was found at all, the clone keeps the paper it was copied with.
        if (!paperId.empty()) {
            setting->trySetCurrentPaperSizeByID(paperId);
        }
    }
    model.setPrinter(printer);
    if (setting) {
        // Comes after the changes to the setting, so that the sync works with the paper, clear
        // coat and margin level chosen above.
        service::PatternPrintService::syncVuriraZovovLib(*setting, *other);
    }

    // The correction is made on the clone, so the document's saved pattern settings stay
    // untouched. Whether the page is monochrome and whether toning is possible are taken from the
    // document; without a print setting toning counts as impossible.
    auto patternSettings = app->getPatternPrintSettings()->clone();
    PatternPrintModel::correctPatternPrintSettings(*patternSettings,
                                                   app->getColorManagement()->isMonochrome(),
                                                   appSetting && appSetting->canMonochromeTone());
    model.setPatternPrintSettings(patternSettings);
}

// Reaches the objects the model holds at this moment; parts that are absent are skipped, and a
// printer put into the model later would not be covered. The parts are given a plain pointer, so
// this object has to outlive their use of it.
void PatternPrintMode::mainModelInitializeAtStartupBefore(MainModel& model) {
    if (const auto mediator = model.getMediator()) {
        mediator->setDelegate(this);
    }
    if (const auto root = model.getImageRoot()) {
        root->setDelegate(this);
    }
    if (const auto layout = model.getLayout()) {
        layout->setDelegate(this);
    }
    if (const auto printer = model.getPrinter()) {
        printer->setDelegate(this);
        if (const auto setting = printer->getPrintSetting()) {
            setting->setDelegate(this);
        }
    }
    if (const auto texts = model.getTextSettingManager()) {
        texts->setDelegate(this);
    }
}

void PatternPrintMode::mainModelInitializeAtStartupAfter(MainModel&) {}

// ---- the mediator

bool PatternPrintMode::mainMediatorInitializeOtherSettingData(const MainMediator&,
                                                              OtherSettingData&) {
    // The settings passed in are left alone, because mainModelInitializeAfter has already given
    // the model its prepared clone.
    return true;
}

bool PatternPrintMode::mainMediatorInitializePatternPrintSettings(const MainMediator&,
                                                                  PatternPrintSettings&) {
    // Nothing to do here either: the pattern settings were cloned and corrected in
    // mainModelInitializeAfter, and initialising them again would lose that.
    return true;
}

bool PatternPrintMode::mainMediatorInitializeThumbnail(const MainMediator&, Thumbnail&) {
    return true;
}

bool PatternPrintMode::mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorApplyFavoriteAtStartup(const MainMediator&, Layout& layout) {
    // Stands in for applying a favourite: the layout information is set up directly, and no
    // favourite is read.
    layout.initializeLayoutInfo();
    return true;
}

bool PatternPrintMode::mainMediatorInitializeFavoritePost(const MainMediator&, Favorite&) {
    return true;
}

bool PatternPrintMode::mainMediatorInitializeLastSlotSizeSetting(const MainMediator&) {
    return true;
}

// This answer and the ones that follow for colours, corrections, thumbnail, other settings and
// texts are given without touching the objects concerned, so a model change in the test print
// triggers no update work in this class.
bool PatternPrintMode::mainMediatorUpdateFavoriteOnModelRelation(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorUpdateColorManagementOnModelRelation(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorUpdateThumbnailOnModelRelation(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator&) {
    return true;
}

bool PatternPrintMode::mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator&) {
    return true;
}

// ---- the image root

bool PatternPrintMode::imageRootSetUpImages(ImageRoot&,
                                            std::vector<std::shared_ptr<Image>>& images) {
    // Starts from an empty list, so the test print holds at most one image: the one in the
    // application's current slot. When the model, slot or image is missing the list stays empty
    // and the answer is still true; with no image_ set, layoutInfoCreatorMakeLayout later returns
    // no layout.
    images.clear();
    const auto app = mainModel_.lock();
    if (!app) {
        return true;
    }
    const auto* layout = app->getLayoutAccessor();
    const auto slot = layout ? layout->getCurrentImageSlot() : nullptr;
    const auto set = slot ? slot->getImageIDSet() : nullptr;
    const auto root = app->getImageRoot();
    if (!set || !root) {
        return true;
    }
    Rect trim;
    // trimRect_ is replaced only when the image root reports a trim rectangle for this item;
    // otherwise it keeps its earlier value.
    if (root->imageTrimRect(set->getImageID(), set->getImageItemID(), &trim)) {
        trimRect_ = trim;
    }
    if (const auto image = root->getImage(set->getImageID())) {
        // Cloned because two filters are switched off below, which must not show in the document's
        // image. image_ and the list share this one clone, and its id is what the page is later
        // built with.
        image_ = image->clone();
        image_->setFilterState(kImageFilterContrastReproduction, false);
        image_->setFilterState(kImageFilterDepthReproduction, false);
        images.push_back(image_);
    }
    return true;
}

// ---- the layout

std::shared_ptr<LayoutInfoCreator> PatternPrintMode::layoutCreateLayoutInfoCreator(
    const Layout&, const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paper, const IRotate90AngleCalculator& rotate90,
    const ITextSettingAccessor& textSetting) {
    auto creator = std::make_shared<DefaultLayoutCreator>(imageSizes, imageIDSets, paper, &rotate90,
                                                          &textSetting);
    // This is what leads the creator to layoutInfoCreatorMakeLayout below, where the pattern page
    // is made.
    creator->setDelegate(this);
    return creator;
}

bool PatternPrintMode::layoutShouldRebuildOnUpdateLayout(const Layout&, bool) {
    // The flag is ignored: the cells depend on paper, colours and pattern settings, which
    // layoutInfoCreatorMakeLayout reads afresh on each build.
    return true;
}

void PatternPrintMode::layoutIsCurrentLayoutFixed(const Layout&, bool* fixed) {
    if (fixed != nullptr) {
        *fixed = true;
    }
}

bool PatternPrintMode::layoutInfoCreatorGetPrototypeLayout(
    const LayoutInfoCreatorFrame&, std::shared_ptr<GeneratedLayoutPrototypeInfo>*) {
    // The output pointer is left untouched; the prototype comes from patternPrintModel_ while the
    // layout is being made.
    return true;
}

std::shared_ptr<LayoutInfo>
PatternPrintMode::layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame& creator) {
    // Returning here or at the next check leaves lastBuildResult_ as it was; only a build that was
    // really tried changes it.
    if (patternMainModel_ == nullptr || !image_ || !image_->getId()) {
        return nullptr;
    }
    const auto settings = patternMainModel_->getPatternPrintSettings();
    const auto printer = patternMainModel_->getPrinter();
    const auto setting = printer ? printer->getPrintSetting() : nullptr;
    const auto* colors = patternMainModel_->getColorManagementAccessor();
    const auto root = patternMainModel_->getImageRoot();
    if (!settings || !setting || colors == nullptr || !root) {
        return nullptr;
    }
    const ImageID& imageId = *image_->getId();
    const ImageSize size = creator.getImageSize(imageId);

    // Used for both builds below. The second adds nothing but the image id sets, so the two passes
    // agree on the number of cells.
    PatternPageRequest request;
    request.paperSizeId = setting->currentPaperSizeId();
    request.productType = setting->getProductType();
    request.paperRect = setting->paperRect_100mm();
    request.isMonochrome = colors->isMonochrome();
    request.canMonochromeTone = setting->canMonochromeTone();
    request.imageSize = Size(static_cast<int32_t>(size.width), static_cast<int32_t>(size.height));
    request.trimRect = trimRect_;
    // A first build counts the cells; each cell then shows an item of its own.
    lastBuildResult_ = patternPrintModel_.build(request, *settings);
    if (lastBuildResult_ != PatternPageResult::Built) {
        return nullptr;
    }
    // The count is cleared first so that repeated rebuilds do not pile up items. If the first
    // build gives 9 cells, the loop counts the image up nine times and collects nine sets, one per
    // cell. The item ids in them are how the correction and text callbacks tell the cells apart,
    // although all show the same image.
    root->clearAllImageCount();
    for (size_t k = 0; k < patternPrintModel_.getCells().size(); ++k) {
        std::shared_ptr<ImageIDSet> set;
        root->countUpImage(imageId, &set);
        request.imageIDSets.push_back(set);
    }
    lastBuildResult_ = patternPrintModel_.build(request, *settings);
    const auto prototype = patternPrintModel_.getPrototypeLayout();
    if (lastBuildResult_ != PatternPageResult::Built || !prototype) {
        return nullptr;
    }
    // The slot count comes from the prototype of the second build, the one whose cells carry their
    // image items.
    auto layout = creator.createLayoutInfo(prototype->getSlotRects().size(), nullptr);
    layout->setPaperOrient(patternPrintModel_.getOrientation());
    const LayoutPageInfoBase::TextSlots texts = patternPrintModel_.getTextSlots();
    // The only page added, which is why the validator callbacks below speak of page 1 alone.
    layout->addPage(layout->createNewPage(patternPrintModel_.getImageSlots(), texts));
    return layout;
}

// ---- printing

void PatternPrintMode::sendGAInfoEventPrintMode(int64_t) {
    // Read from the printer library and not from the model, so the values reported are those the
    // library holds. Without a current printer nothing is recorded.
    const auto current = dp::print::PrinterManager::instance().currentPrinter();
    if (!current) {
        return;
    }
    std::string colorMode;
    common::GALabelConverter::DPParamToGAParamPatternPrint(current->colorMode().currentValue(),
                                                           colorMode);
    auto& analytics = common::GAManager::instance();
    analytics.setParamString("PrintSetting", "PatternPrint_Color", colorMode);
    analytics.setParamString("PrintSetting", "PatternPrint_MediaSize",
                             current->papersize().currentValue());
}

void PatternPrintMode::printSettingUpdateAllPaperSizesAfter(
    PrintSetting&, std::vector<std::shared_ptr<PaperSizeData>>& paperSizes,
    std::string& paperSizeId) {
    // The printer's order is kept, and entries that are null or not in the pattern-print list are
    // dropped.
    std::vector<std::shared_ptr<PaperSizeData>> kept;
    for (const auto& paper : paperSizes) {
        if (paper && isPaperSizeIdForPatternPrint(paper->getId())) {
            kept.push_back(paper);
        }
    }
    paperSizes = std::move(kept);
    // Replaces the incoming id even when it is still in the list: with A3 and A4 kept and A3
    // passed in, the id becomes that of A4. If nothing was kept, the id stays as it came and the
    // list is empty.
    if (const auto paper = determineDefaultPaperSizeForPatternPrint(paperSizes)) {
        paperSizeId = paper->getId();
    }
}

void PatternPrintMode::printMediatorShouldRegistorPrintHistory(const PrintMediator&,
                                                               bool& registor) {
    // Overrides whatever the caller had put in, so a test print is not entered in the history.
    registor = false;
}

bool PatternPrintMode::printValidatorGetEffectivePages(const PrintValidator&,
                                                       std::vector<uint32_t>& pages) const {
    // Earlier content is discarded. Page numbers count from 1 here.
    pages.clear();
    pages.push_back(1);
    return true;
}

bool PatternPrintMode::printValidatorEffectivePageExists(const PrintValidator&,
                                                         bool& exists) const {
    // Answered without consulting the layout; whether a page was built is recorded in
    // lastBuildResult_.
    exists = true;
    return true;
}

bool PatternPrintMode::printValidatorShuldPrintOnlyCurrentPage(const PrintValidator&,
                                                               bool& onlyCurrent) const {
    onlyCurrent = true;
    return true;
}

// ---- each cell's corrections

std::shared_ptr<ImageAdjustSetting>
PatternPrintMode::imageDataCreatorItemGetImageAdjustSetting(ImageDataCreatorItem&, const ImageID&,
                                                            int imageItemID) {
    auto corrections = getAdjustedCorrectionSetting(imageItemID);
    // Items that are not cells get no adjust setting of their own from here.
    if (!corrections) {
        return nullptr;
    }
    // patternMainModel_ needs no check of its own: getAdjustedCorrectionSetting returns null when
    // it is not set.
    return std::make_shared<ImageAdjustSetting>(patternMainModel_->getColorManagement(),
                                                patternMainModel_->getOtherSettingData(),
                                                std::move(corrections));
}

// ---- the page's texts

TextAlignment PatternPrintMode::textAlignmentFor(TextSlotAlignments alignments) {
    // Only the lowest three bits count, and just one of them may be set: 0x12 is reduced to 2 and
    // gives Right, while 0 or a combination such as 5 ends in the default.
    switch (alignments & 0x7) {
    case 1:
        return TextAlignment::Left;
    case 2:
        return TextAlignment::Right;
    case 4:
        return TextAlignment::Center;
    default:
        return static_cast<TextAlignment>(3);
    }
}

std::shared_ptr<TextDecoration>
PatternPrintMode::decorationForImageItem(int imageItemID,
                                         const std::shared_ptr<TextDecoration>& decoration) const {
    // An item without a text frame keeps the caller's decoration. Otherwise alignment comes from
    // the frame and the font from this class, and only the colour is taken over, null if there was
    // no decoration.
    const PreviewSlotFrameData* frame = patternPrintModel_.findTextSlotData(imageItemID);
    if (frame == nullptr) {
        return decoration;
    }
    return TextDecoration::create(textAlignmentFor(frame->alignments),
                                  decoration ? decoration->getColor() : nullptr, font_);
}

std::shared_ptr<TextSlotContent>
PatternPrintMode::makeContent(const std::string& text,
                              const std::shared_ptr<TextDecoration>& decoration) {
    auto content = TextSlotContent::create(text, decoration);
    // Makes the content ask textSlotContentGetFontSize below for its size, so the text follows the
    // built page's layout data.
    content->setDelegate(this);
    return content;
}

std::shared_ptr<TextSlotContent>
PatternPrintMode::textSettingManagerGetContentForTextSlotWithImageSlot(
    const TextSettingManager&, const std::shared_ptr<TextDecoration>& decoration, const ImageID&,
    int imageItemID) {
    std::string text;
    // The label reads the same corrections that imageDataCreatorItemGetImageAdjustSetting applies
    // to the image, so text and picture agree. The values are the cell's resulting ones, not the
    // distance from the base. An item that is no cell gets an empty text, not a null content.
    if (const auto cell = getAdjustedCorrectionSetting(imageItemID)) {
        const auto settings = patternMainModel_->getPatternPrintSettings();
        // Contrast is asked first, so a monochrome page that varies brightness and contrast shows
        // those values and not the tone point.
        if (settings && settings->isContrast()) {
            text = ResourceManager::getString(
                "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST",
                {std::to_string(cell->getBrightness()), std::to_string(cell->getContrast())});
        } else if (patternPrintModel_.isMonoXYMode()) {
            const auto point = cell->getMonochromePoint();
            text = ResourceManager::getString("IDS_PRINTSETTINGINFO_TONE_POINT",
                                              {std::to_string(point ? point->getX() : 0),
                                               std::to_string(point ? point->getY() : 0)});
        } else {
            text = ResourceManager::getString("IDS_PRINTSETTINGINFO_COLORBALANCE",
                                              {std::to_string(cell->getColorBalanceC()),
                                               std::to_string(cell->getColorBalanceM()),
                                               std::to_string(cell->getColorBalanceY())});
        }
    }
    return makeContent(text, decorationForImageItem(imageItemID, decoration));
}

std::shared_ptr<TextSlotContent> PatternPrintMode::textSettingManagerGetContentForTextSlot(
    const TextSettingManager&, const std::shared_ptr<TextDecoration>& decoration,
    const TextSlotInfo& slot) {
    const PreviewSlotFrameData* frame = patternPrintModel_.findTextSlotData(slot);
    if (frame == nullptr || patternMainModel_ == nullptr) {
        return nullptr;
    }
    const int line = static_cast<int>((frame->index >> kPatternTextLineShift) & 0xff);
    return makeContent(descriptionLine(line),
                       TextDecoration::create(textAlignmentFor(frame->alignments),
                                              decoration ? decoration->getColor() : nullptr,
                                              font_));
}

std::string PatternPrintMode::descriptionLine(int line) const {
    const auto* printer = patternMainModel_->getPrinterAccessor();
    const auto* setting = patternMainModel_->getPrintSettingAccessor();
    const auto* colors = patternMainModel_->getColorManagementAccessor();
    const auto corrections = patternMainModel_->getCorrectionSettings();
    const auto settings = patternMainModel_->getPatternPrintSettings();
    if (setting == nullptr || colors == nullptr || !corrections || !settings) {
        return {};
    }
    const auto number = [](int value) { return std::to_string(value); };
    const bool mono = colors->isMonochrome();
    const bool monoXY = patternPrintModel_.isMonoXYMode();
    const bool colorBalancePage =
        settings->getCorrectionType() == PatternPrintCorrectionColorBalance;
    // A missing point is printed as 0 and 0, as it is in the cell labels.
    const auto tonePoint = [&] {
        const auto point = corrections->getMonochromePoint();
        return std::vector<std::string>{number(point ? point->getX() : 0),
                                        number(point ? point->getY() : 0)};
    };
    switch (line) {
    case 1: {
        const auto info = printer ? printer->getCurrentPrinterInfo() : nullptr;
        const std::string name =
            info ? PrinterInfo::makePrinterUniqueName(info->getName(), info->getPortType(),
                                                      info->getPortName(), info->getSerialNo())
                 : std::string();
        return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PRINTER", {name});
    }
    case 2: {
        const auto media = setting->currentMediaTypeData();
        const auto quality = setting->currentPrintQualityInfo();
        return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY",
                                          {media ? media->getName() : std::string(),
                                           quality ? quality->getName() : std::string()});
    }
    case 3: {
        if (mono) {
            // The tone is named only if the print setting can tone and the tone's id is not 0; in
            // the other cases the plain grayscale text is used.
            const auto tone = corrections->getCurrentMonochroTone();
            if (setting->canMonochromeTone() && tone && tone->getId() != 0) {
                return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_GLAYSCALE",
                                                  {tone->getName()});
            }
            return ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_COLORMODE_GRAYSCALE");
        }
        const auto mode = colors->currentColorMode();
        // Without a colour mode the id is -1, which matches neither 0 nor 1, so the last text of
        // this case is used with an empty name.
        const int modeId = mode ? static_cast<int>(mode->getId()) : -1;
        if (modeId == 0) {
            const auto profile = colors->currentProfileData();
            return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PROFILE",
                                              {profile ? profile->getDescription() : std::string(),
                                               colors->currentMatchingMethodName()});
        }
        const std::string method = colors->currentMatchingMethodName();
        // Mode 1 with no matching method name falls through to the general text, which shows the
        // mode's own name.
        if (modeId == 1 && !method.empty()) {
            return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DRIVERMATCHING", {method});
        }
        return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_COLORMODE",
                                          {mode ? mode->getName() : std::string()});
    }
    case 4:
        // States base values from the pattern model's corrections, not those of a cell. The colour
        // balance test comes first, so such a page shows brightness and contrast even when it is a
        // monochrome tone page.
        if (colorBalancePage) {
            return ResourceManager::getString(
                "IDS_PATTERNPRINT_TEXT_PAGE_BC",
                {number(corrections->getBrightness()), number(corrections->getContrast())});
        }
        if (monoXY) {
            return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PAGE_XY", tonePoint());
        }
        // A monochrome page without tone points has no colour balance to state, so the brightness
        // and contrast description moves up into this line.
        if (mono) {
            return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DESC_BC");
        }
        return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PAGE_CMY",
                                          {number(corrections->getColorBalanceC()),
                                           number(corrections->getColorBalanceM()),
                                           number(corrections->getColorBalanceY())});
    case 5:
        if (colorBalancePage) {
            return monoXY ? std::string()
                          : ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DESC_CMY");
        }
        if (mono && !monoXY) {
            return {};
        }
        return ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DESC_BC");
    default:
        return {};
    }
}

double PatternPrintMode::textSlotContentGetFontSize(const TextSlotContent&) {
    // The record belongs to the page built last; while there is none, the size is 0.
    const SamplePrintLayoutData* record = patternPrintModel_.getCurrentLayoutData();
    return record != nullptr ? record->fontSize() : 0;
}

} // namespace qmk::model
