/*
 * Turns the print models, the preferences and the current printer's settings into the keyed
 * parameters of one "PrintSetting" event, and records the job's timing and the screen view after
 * the print. The constructor fixes the number of printable pages and the frame settings' accessor;
 * the copies arrive through setJobCopiesCount. The send steps then write their parameters to the
 * GAManager through setText and setNumber. sendEndPrintEvent closes the sequence by recording the
 * event, so parameters meant for it must be set before.
 */
#include "qmk/serviceanalytics/GAPrintEventRecorderServiceBase.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/printjob/IPrintDelegate.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/serviceanalytics/GALabelConverter.h"
#include "qmk/serviceanalytics/IGAPrinterSettingsSource.h"

namespace qmk::service {
namespace {

using common::GALabelConverter;
using common::GAManager;

constexpr char LABLE_DELIMITER[] = "_";
constexpr char SIZE_CONNECTOR[] = "x";
// The two prefixes carry their own underscore and are joined without LABLE_DELIMITER: "GP_",
// "Generic_" and "photo" give "GP_Generic_photo".
constexpr char PRINTPURPOSE_LABEL_GP[] = "GP_";
constexpr char PRINTPURPOSE_LABEL_GENERIC[] = "Generic_";
constexpr char PRINTPURPOSE_LABEL_PHOTO[] = "photo";
constexpr char kReportOn[] = "ON";
constexpr char kPreferenceTopQuality[] = "PrintTopQuality";
constexpr char kPreferencePreviewType[] = "PreviewType";
// The paper size that makes sendCustomMediaSize report measurements for layouts other than
// nesting.
constexpr char kUserDefinitionPaperSize[] = "UserDefinitionSize";

// Height "x" width, each in millimetres with two decimals.
std::string sizeTextOfReport(int32_t width, int32_t height) {
    // The arguments come width first but the text starts with the height: a sheet 200 mm wide and
    // 300 mm high reads "300.00x200.00".
    return model::Length100mm::toString_mm(height) + SIZE_CONNECTOR +
           model::Length100mm::toString_mm(width);
}

std::string lengthTextOfReport(const std::shared_ptr<model::Length100mm>& length) {
    // A null length gives an empty text, so the caller can join both sides without testing them.
    return length ? length->getText() : std::string();
}

} // namespace

// The printer source and the preferences are kept by address as well, so they too must outlive the
// recorder. The validator delegate is used only during construction. The frame settings' accessor
// may be null, which the gallery-wrap steps test for.
GAPrintEventRecorderServiceBase::GAPrintEventRecorderServiceBase(
    const model::IPrintSettingAccessor& printSetting,
    const model::ILayoutCategoryAccessor& layoutCategory, const model::ILayoutAccessor& layout,
    const model::IGalleryWrapAccessor& galleryWrap, const model::IPrintable& printable,
    model::IPrintDelegate* printDelegate, const model::IPrintValidatorDelegate* validatorDelegate,
    const IGAPrinterSettingsSource& printer, const common::Preferences* preferences)
    : printSetting_(printSetting)
    , layoutCategory_(layoutCategory)
    , layout_(layout)
    , galleryWrap_(galleryWrap)
    , printable_(printable)
    , printDelegate_(printDelegate)
    , frameSetting_(galleryWrap.getFrameSettingAccessor())
    , printer_(printer)
    , preferences_(preferences) {
    // The pages are counted once, here. Changes to the printable pages after construction do not
    // reach getTotalPrintCount, so the recorder has to be built when the pages to print are
    // settled.
    const model::PrintValidator validator(printable_, validatorDelegate);
    printablePageCount_ = static_cast<uint32_t>(validator.getPrintablePageNumbers().size());
}

void GAPrintEventRecorderServiceBase::sendCreateJobEvent(uint64_t milliseconds) {
    // The timing is recorded at once and needs no printer, while the clear coat below waits among
    // the parameters until sendEndPrintEvent.
    GAManager::instance().recordTimingInfo(common::TIMING_CATEROGY_PRINTINGTIME,
                                           common::TIMING_NAME_CREATEJOB,
                                           static_cast<int64_t>(milliseconds));
    if (const auto printer = currentPrinterSettings()) {
        std::string text;
        GALabelConverter::DPParamToGAParam(printer->clearCoat, text);
        setText(common::PARAMETER_KEY_CLEARCOAT, text);
    }
}

void GAPrintEventRecorderServiceBase::sendEndPrintEvent(uint32_t inscribedCount,
                                                        uint32_t circumscribedCount) {
    GAManager::instance().recordScreenInfo(common::SCREEN_NAME_MAIN_AFTERPRINT);
    // A virtual call: a derived recorder may add its fit counts here, and the base version adds
    // none. It has to come before the event is recorded, or the counts would miss it.
    sendFillMethod(inscribedCount, circumscribedCount);
    GAManager::instance().recordParameterInfo(common::PARAMETER_EVENT_NAME_PRINTSETTING);
}

void GAPrintEventRecorderServiceBase::setJobCopiesCount(int32_t copies) {
    jobCopiesCount_ = copies;
}

int64_t GAPrintEventRecorderServiceBase::getTotalPrintCount() const {
    // Both factors are widened before multiplying, so 100,000 copies of 50,000 pages give
    // 5,000,000,000 and do not wrap at 32 bits. Until the copies are set the result is 0.
    return static_cast<int64_t>(jobCopiesCount_) * static_cast<int64_t>(printablePageCount_);
}

std::string GAPrintEventRecorderServiceBase::concatString(const std::string& delimiter,
                                                          const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The delimiter goes before every text but the first, so "a", "b" and "c" with "_" give
        // "a_b_c" and an empty list gives an empty text. An empty text keeps its place: "a", ""
        // and "c" give "a__c".
        if (i > 0) {
            joined += delimiter;
        }
        joined += texts[i];
    }
    return joined;
}

model::TypeID GAPrintEventRecorderServiceBase::category() const {
    return layoutCategory_.getCurrentLayoutCategoryTypeID();
}

std::optional<GAPrinterSettings> GAPrintEventRecorderServiceBase::currentPrinterSettings() const {
    return printer_.currentPrinterSettings();
}

void GAPrintEventRecorderServiceBase::setText(const std::string& key,
                                              const std::string& value) const {
    // The event name must be the one that sendEndPrintEvent records, as it ties the parameter to
    // that event.
    GAManager::instance().setParamString(common::PARAMETER_EVENT_NAME_PRINTSETTING, key, value);
}

void GAPrintEventRecorderServiceBase::setNumber(const std::string& key, int64_t value) const {
    GAManager::instance().setParamNumber(common::PARAMETER_EVENT_NAME_PRINTSETTING, key, value);
}

bool GAPrintEventRecorderServiceBase::topQuality() const {
    // Without preferences the answer is no, and sendGrade reports the numeric quality.
    return preferences_ && preferences_->getBoolValue(kPreferenceTopQuality);
}

// ---- print settings ----

void GAPrintEventRecorderServiceBase::sendPrinter(const GAPrinterSettings& printer) const {
    setText(common::PARAMETER_KEY_PRINTER, printer.deviceName);
}

void GAPrintEventRecorderServiceBase::sendMedia(const GAPrinterSettings& printer) const {
    setText(common::PARAMETER_KEY_MEDIA, printer.mediaType);
}

void GAPrintEventRecorderServiceBase::sendMediaSize(const GAPrinterSettings& printer) const {
    setText(common::PARAMETER_KEY_MEDIASIZE, printer.paperSize);
}

void GAPrintEventRecorderServiceBase::sendPrintCount() const {
    // Three copies of four printable pages are reported as 12.
    setNumber(common::PARAMETER_KEY_PRINTCOUNT, getTotalPrintCount());
}

void GAPrintEventRecorderServiceBase::sendRollWidth(const GAPrinterSettings& printer) const {
    if (!printer.rollMediaWidthApplies) {
        return;
    }
    std::string text;
    GALabelConverter::DPParamToGAParam(printer.rollMediaWidth, text);
    setText(common::PARAMETER_KEY_ROLLWIDTH, text);
}

void GAPrintEventRecorderServiceBase::sendRollFit(const GAPrinterSettings& printer) const {
    // Fitting must apply to the printer and also be chosen in the print settings. The parameter is
    // either "ON" or absent; there is no text for off.
    if (printer.rollMediaWidthApplies && printer.fitRollApplies && printSetting_.isFitRoll()) {
        setText(common::PARAMETER_KEY_ROLLFIT, kReportOn);
    }
}

void GAPrintEventRecorderServiceBase::sendLayoutType() const {
    std::string text;
    // A pattern print, known by its delegate, has no layout type to report, and the delegate is
    // tested before the category is looked up.
    if (!hasPrintDelegate() && GALabelConverter::convertTypeID(category(), text)) {
        setText(common::PARAMETER_KEY_LAYOUTTYPE, text);
    }
}

void GAPrintEventRecorderServiceBase::sendPaperSource(const GAPrinterSettings& printer) const {
    setText(common::PARAMETER_KEY_PAPERSOURSE, printer.inputBin);
}

void GAPrintEventRecorderServiceBase::sendColorMode(const GAPrinterSettings& printer) const {
    std::string text;
    GALabelConverter::DPParamToGAParam(printer.colorMode, text);
    setText(common::PARAMETER_KEY_COLORMODE, text);
}

void GAPrintEventRecorderServiceBase::sendGrade(const GAPrinterSettings& printer) const {
    // sendGradeTop tests the same preference the other way round, so a run of both steps sets just
    // one of the three grade keys. A custom quality of 4 is reported as "4" under
    // PARAMETER_KEY_PRINTGRADE_5.
    if (topQuality()) {
        return;
    }
    setText(printSetting_.useCustomPrintQuality() ? common::PARAMETER_KEY_PRINTGRADE_5
                                                  : common::PARAMETER_KEY_PRINTGRADE_3,
            std::to_string(printer.printQuality));
}

void GAPrintEventRecorderServiceBase::sendGradeTop() const {
    if (topQuality()) {
        setText(common::PARAMETER_KEY_PRINTGRADE_TOP, kReportOn);
    }
}

void GAPrintEventRecorderServiceBase::sendEtoE(const GAPrinterSettings& printer) const {
    // The borderless flag counts only if the setting applies to the printer; its value alone says
    // nothing.
    if (printer.borderlessApplies && printer.borderless) {
        setText(common::PARAMETER_KEY_ETOE, kReportOn);
    }
}

void GAPrintEventRecorderServiceBase::sendPrintPhotoInfo() const {
    const auto* text = printable_.getTextSettingAccessor();
    // The accessor may be null, in which case there is no text to report;
    // sendPrintPrintSettingsInfo and sendTextPosition test for the same.
    if (text && text->isDisplayPrintPhotoInfo()) {
        setText(common::PARAMETER_KEY_TEXTPRINT_PHOTOINFO, "PhotoInfo");
    }
}

void GAPrintEventRecorderServiceBase::sendPrintPrintSettingsInfo() const {
    const auto* text = printable_.getTextSettingAccessor();
    if (text && text->isDisplayPrintPrintSettings()) {
        setText(common::PARAMETER_KEY_TEXTPRINT_PRINTSETTINGSINFO, "PrintSettingsInfo");
    }
}

void GAPrintEventRecorderServiceBase::sendCropMark() const {
    if (!printable_.isUsingRegistrationMarks()) {
        return;
    }
    const auto marks = printable_.getRegistrationMarksAccessor();
    if (!marks) {
        return;
    }
    // Centre, corner and inner corner marks are tested independently, so one print may set all
    // three keys.
    if (marks->isUsingCenterMarks()) {
        setText(common::PARAMETER_KEY_CROPMARK_CENTERCROP, "Center Crop");
    }
    // One index serves both tables below, and each use is checked against the length of its own
    // table.
    const int type = marks->currentCornerMarksTypeIndex();
    if (marks->isUsingCornerMarks()) {
        static const char* const kCorner[] = {
            "Single Crop Mark1(Bleed)", "Single Crop Mark2(No Bleed)", "Double Crop Mark(Japan)"};
        if (type >= 0 && type < 3) {
            setText(common::PARAMETER_KEY_CROPMARK_CORNERCROP, kCorner[type]);
        }
    }
    if (marks->isUsingInnerCornerMarks()) {
        static const char* const kInner[] = {"Single Crop Mark1(Bleed) - Inside Corner Crop",
                                             "Single Crop Mark2(No Bleed) - Inside Corner Crop"};
        // There are two inner texts against three outer ones: index 2 reports "Double Crop
        // Mark(Japan)" for the corners and nothing for the inner corners.
        if (type >= 0 && type < 2) {
            setText(common::PARAMETER_KEY_CROPMARK_INSIDECORNERCROP, kInner[type]);
        }
    }
    // Sent whenever registration marks are in use, even if none of the three kinds above is
    // switched on.
    setNumber(common::PARAMETER_KEY_CROPMARK_OFFSET, marks->offsetPosition_100mm());
}

void GAPrintEventRecorderServiceBase::sendCustomMediaSize(const GAPrinterSettings& printer) const {
    // A nesting layout gets past this with any paper size, other layouts only with the
    // user-defined one.
    if (category() != model::kCategoryNesting && printer.paperSize != kUserDefinitionPaperSize) {
        return;
    }
    const auto paper = printSetting_.currentPaperSizeData();
    // Either the paper data or its fixed-form size may be missing, and both cases end as a null
    // size.
    const auto size = paper ? paper->getFixedFormPaperSize_100mm() : nullptr;
    if (!size) {
        return;
    }
    // Height first, the same order as in sizeTextOfReport.
    setText(common::PARAMETER_KEY_CUSTOMMEDIASIZE, lengthTextOfReport(size->getHeight()) +
                                                       SIZE_CONNECTOR +
                                                       lengthTextOfReport(size->getWidth()));
}

void GAPrintEventRecorderServiceBase::sendRegisteredLayouts() const {
    const auto kind = category();
    if (kind != model::kCategoryStandard && kind != model::kCategoryArrange) {
        return;
    }
    const auto type = layout_.currentLayoutTypeInfo();
    if (!type) {
        return;
    }
    std::string text;
    // The order of the tests decides when a layout answers yes to more than one: customized wins
    // over user-added, and user-added over fixed.
    if (type->isCustomizingLayout()) {
        text = "Custom";
    } else if (type->isUserSettingLayout()) {
        text = "UserAdded";
    } else if (type->isFixedLayout()) {
        static const char* const kPresets[] = {"1slots", "2slots", "4slots", "6slots"};
        // The unsigned cast lets one comparison reject both ends, since -1 becomes 4294967295.
        // Preset 2 gives "4slots".
        const auto preset = static_cast<uint32_t>(type->getPresetLayoutType());
        if (preset >= 4) {
            return;
        }
        text = kPresets[preset];
    } else {
        return;
    }
    setText(common::PARAMETER_KEY_REGISTEREDLAYOUTS, text);
}

void GAPrintEventRecorderServiceBase::sendGAInfoEventPrintMode() const {
    if (printDelegate_) {
        // What a pattern print reports here is left to its delegate, which is handed the total
        // count.
        printDelegate_->sendGAInfoEventPrintMode(getTotalPrintCount());
    }
}

void GAPrintEventRecorderServiceBase::sendLastPreviewMode() const {
    if (hasPrintDelegate()) {
        return;
    }
    // Without preferences the type is 0, so a single-image layout is reported as
    // "SingleImage_Print".
    const int previewType = preferences_ ? preferences_->getIntValue(kPreferencePreviewType) : 0;
    std::string kind;
    std::string preview;
    // Both halves must have a text; otherwise the key stays unset, so no half label is sent.
    if (GALabelConverter::convertTypeID(category(), kind) &&
        GALabelConverter::convertPreviweTypeID(previewType, preview)) {
        setText(common::PARAMETER_KEY_LAST_PREVIEW_MODE, kind + LABLE_DELIMITER + preview);
    }
}

void GAPrintEventRecorderServiceBase::sendOneWay() const {
    if (hasPrintDelegate() || !printSetting_.usePrintOneWay()) {
        return;
    }
    const auto media = printSetting_.currentMediaTypeData();
    const auto quality = printSetting_.currentPrintQualityInfo();
    // The label needs both identifiers, so a missing medium or quality drops the parameter. A
    // medium "M" with quality 4 gives "M_4".
    if (!media || !quality) {
        return;
    }
    setText(common::PARAMETER_KEY_ONEWAY,
            media->getId() + LABLE_DELIMITER +
                std::to_string(static_cast<int32_t>(quality->getId())));
}

void GAPrintEventRecorderServiceBase::sendPrinterMode(const GAPrinterSettings& printer) const {
    std::string kind;
    if (!hasPrintDelegate() && GALabelConverter::convertTypeID(category(), kind)) {
        // A printer named "P" with a free layout gives "P_FreeLayout".
        setText(common::PARAMETER_KEY_PRINTER_MODE, printer.deviceName + LABLE_DELIMITER + kind);
    }
}

void GAPrintEventRecorderServiceBase::sendPrintPurpose(const GAPrinterSettings& printer) const {
    const auto status = static_cast<int32_t>(printSetting_.getPrintPurposeStatus());
    // This status fixes the label as "Generic_photo" whatever purpose the printer holds, so it is
    // handled before the purpose is looked up.
    if (status == 2) {
        setText(common::PARAMETER_KEY_PRINTPRIORITY,
                std::string(PRINTPURPOSE_LABEL_GENERIC) + PRINTPURPOSE_LABEL_PHOTO);
        return;
    }
    std::string purpose;
    if (!GALabelConverter::DPParamToGAParamPrintPurpose(printer.printPurpose, purpose)) {
        return;
    }
    if (status == 1) {
        // Status 1 puts both prefixes before the purpose, giving "GP_Generic_fluorescence" for
        // fluorescence; other statuses leave it bare. The std::string is needed because two
        // character arrays cannot be joined with +.
        purpose = std::string(PRINTPURPOSE_LABEL_GP) + PRINTPURPOSE_LABEL_GENERIC + purpose;
    }
    setText(common::PARAMETER_KEY_PRINTPRIORITY, purpose);
}

void GAPrintEventRecorderServiceBase::sendRotate90(const GAPrinterSettings& printer) const {
    // Besides being set and applicable, the rotation is reported only for a print without a
    // delegate, outside nesting, and not based on a square image size.
    if (!hasPrintDelegate() && category() != model::kCategoryNesting && printer.rotate90Applies &&
        printer.rotate90 && !printSetting_.isBasedOnSquareImageSize()) {
        setText(common::PARAMETER_KEY_ROTATE90, kReportOn);
    }
}

void GAPrintEventRecorderServiceBase::sendTextPosition() const {
    if (hasPrintDelegate()) {
        return;
    }
    const auto* text = printable_.getTextSettingAccessor();
    // The position matters only when a header or a footer is printed, and one of them is enough.
    if (!text || !(text->isDisplayPrintHeader() || text->isDisplayPrintFooter())) {
        return;
    }
    std::string position;
    if (GALabelConverter::convertHeaderFooterPositionType(text->currentHeaderFooterPosition(),
                                                          position)) {
        setText(common::PARAMETER_KEY_TEXTPOSITION, position);
    }
}

// ---- gallery wrap ----

void GAPrintEventRecorderServiceBase::sendGWLastPreviewMode() const {
    const auto previewType = galleryWrap_.gwPreviewType();
    // Type 1 hands over to the general step, where the preference chooses between print and roll
    // paper: with the preference at 1 the label is "GalleryWrap_RollPaper". Type 0 goes on below
    // and gives "GalleryWrap_GWFinish". Both ways write the same key, hence the return.
    if (previewType == 1) {
        sendLastPreviewMode();
        return;
    }
    std::string kind;
    std::string preview;
    if (GALabelConverter::convertTypeID(category(), kind) &&
        GALabelConverter::convertGWPreviewType(previewType, preview)) {
        setText(common::PARAMETER_KEY_LAST_PREVIEW_MODE, kind + LABLE_DELIMITER + preview);
    }
}

void GAPrintEventRecorderServiceBase::sendGalleryWrapBlockNum() const {
    if (!frameSetting_) {
        return;
    }
    model::GWImageSplitType type = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    std::string text;
    // The call also fills in the rows and columns, but the label comes from the split type alone.
    if (frameSetting_->getCurrentImageSplitInfo(&type, &rows, &columns) &&
        GALabelConverter::convertGWImageSplitType(type, text)) {
        setText(common::PARAMETER_KEY_GW_GALLERYWRAP_BLOCK_NUM, text);
    }
}

bool GAPrintEventRecorderServiceBase::frameSizeText(std::string& size,
                                                    model::GWFrameSizeType& type) const {
    // A true result also promises that frameSetting_ is not null. sendFrameSize and
    // sendCombination rely on this and use the pointer without a test of their own.
    if (!frameSetting_) {
        return false;
    }
    model::Size frame;
    if (!frameSetting_->getCurrentFrameSizeInfo(&type, &frame)) {
        return false;
    }
    size = sizeTextOfReport(frame.getWidth(), frame.getHeight());
    return true;
}

void GAPrintEventRecorderServiceBase::sendFrameSize() const {
    std::string size;
    std::string mark;
    model::GWFrameSizeType type = model::GWFrameSizeTypeCustom;
    // The size must be fetched first: it fills in the type and guards the use of frameSetting_ in
    // the next operand. A preset of type 0, 200 mm wide and 300 mm high, gives "300.00x200.00_p".
    if (frameSizeText(size, type) &&
        GALabelConverter::convertGWFrameSizeTypeIdentifierMark(
            type, frameSetting_->isCurrentFrameSizeCustomizing(), mark)) {
        setText(common::PARAMETER_KEY_GW_FRAME_SIZE, size + LABLE_DELIMITER + mark);
    }
}

void GAPrintEventRecorderServiceBase::sendFrameThickness() const {
    if (!frameSetting_) {
        return;
    }
    std::string mark;
    if (GALabelConverter::convertGWFrameThicknessToIdentifierMark(
            frameSetting_->isCurrentFrameThichnessCustomizing(), mark)) {
        // The thickness is followed by "c" or "p", so a customized value can be told from a preset
        // of the same thickness.
        setText(common::PARAMETER_KEY_GW_FRAME_THICKNESS,
                model::Length100mm::toString_mm(frameSetting_->getCurrentFrameThickness_100mm()) +
                    LABLE_DELIMITER + mark);
    }
}

void GAPrintEventRecorderServiceBase::sendAmountOfFolding() const {
    // The length is reported on its own only while a folding amount is in use; sendCombination
    // includes it without this test.
    if (frameSetting_ && frameSetting_->isUsingFoldingAmount()) {
        setText(
            common::PARAMETER_KEY_GW_AMOUNT_OF_FOLDING,
            model::Length100mm::toString_mm(frameSetting_->getActualFoldingAmountLength_100mm()));
    }
}

void GAPrintEventRecorderServiceBase::sendSideEffect() const {
    std::string text;
    // The null test comes first because the next operand reads through the pointer.
    if (frameSetting_ && GALabelConverter::convertGWFrameSideEffectType(
                             frameSetting_->getCurrentFrameSideEffectType(), text)) {
        setText(common::PARAMETER_KEY_GW_SIDE_EFFECT, text);
    }
}

void GAPrintEventRecorderServiceBase::sendAddLine() const {
    // Reported as "ON" or not at all, whereas sendCombination writes "1" or "0" for the same flag.
    if (frameSetting_ && frameSetting_->hasFoldLine()) {
        setText(common::PARAMETER_KEY_GW_ADD_LINE, kReportOn);
    }
}

void GAPrintEventRecorderServiceBase::sendCombination() const {
    std::string frameSize;
    model::GWFrameSizeType type = model::GWFrameSizeTypeCustom;
    std::string foldLine;
    // The order matters: when frameSizeText fails, the second operand is skipped, and with it the
    // use of a frameSetting_ that may be null.
    if (!frameSizeText(frameSize, type) || !GALabelConverter::convertFoldLineToIdentifierMark(
                                               frameSetting_->hasFoldLine(), foldLine)) {
        return;
    }
    const auto actual = frameSetting_->getFrameActualSize_100mm();
    // Without the actual size the whole parameter is dropped, so a label that is sent has all six
    // parts.
    if (!actual) {
        return;
    }
    const auto paper = printSetting_.paperRectSize_100mm();
    // The parts carry no names, so their order is their meaning: paper size, actual frame size,
    // chosen frame size, thickness, folding length and fold-line flag. The sizes inside it again
    // put the height first.
    setText(
        common::PARAMETER_KEY_GW_COMBINATION,
        concatString(
            LABLE_DELIMITER,
            {sizeTextOfReport(paper.getWidth(), paper.getHeight()),
             sizeTextOfReport(actual->getWidth()->getValue(), actual->getHeight()->getValue()),
             frameSize,
             model::Length100mm::toString_mm(frameSetting_->getCurrentFrameThickness_100mm()),
             model::Length100mm::toString_mm(frameSetting_->getActualFoldingAmountLength_100mm()),
             foldLine}));
}

void GAPrintEventRecorderServiceBase::sendAlignment() const {
    // The alignment belongs to the layout and not to the frame settings, so this step works
    // without frameSetting_; a null alignment reports nothing.
    const auto alignment = layout_.currentCenterAlignment();
    std::string text;
    if (alignment && GALabelConverter::convertGWCenterAlignmentType(alignment->getId(), text)) {
        setText(common::PARAMETER_KEY_GW_ALIGNMENT, text);
    }
}

void GAPrintEventRecorderServiceBase::sendRotateImage90() const {
    // The category is checked as well because the frame settings' accessor is held whatever layout
    // is current.
    if (category() == model::kCategoryGalleryWrap && frameSetting_ &&
        frameSetting_->isImageRotate90()) {
        setText(common::PARAMETER_KEY_GW_ROTATE_IMAGE_90, kReportOn);
    }
}

} // namespace qmk::service
