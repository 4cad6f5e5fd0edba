// The print setting manager: re-evaluation, setters, saved sets and derived
// print parameters, over the setting table (setting/PrintSettingTable.h).
#include "dp/setting/PrintSettingManager.h"

#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RegisteredPrinterData.h"
#include "setting/PrintSettingTable.h"

#include <algorithm>
#include <charconv>

namespace dp::print {

using ID = PrintSettingID;

PrintSettingManager::PrintSettingManager(std::shared_ptr<PrinterSpec> printerSpec,
                                         const std::shared_ptr<PrintSettingManager>& previous,
                                         bool borderlessForceOn, FitRollMode fitRollMode,
                                         double fitRollAspectRatio, bool finestQuality,
                                         MarginBorderlessLevel marginBorderlessLevel)
    : impl(std::make_unique<Impl>(printerSpec)) {
    impl->borderlessPrint.setIsForceON(borderlessForceOn);
    impl->fitRoll.setMode(fitRollMode);
    impl->fitRoll.setAspectRatio(fitRollAspectRatio);
    impl->printQuality.setUseFinestQuality(finestQuality);
    impl->marginBorderlessLevel = marginBorderlessLevel;
    initializeAllSettings(previous.get());
}

PrintSettingManager::PrintSettingManager(const PrintSettingManager& other)
    : impl(std::make_unique<Impl>(*other.impl)) {}

PrintSettingManager& PrintSettingManager::operator=(const PrintSettingManager& other) {
    if (this != &other) {
        impl = std::make_unique<Impl>(*other.impl);
    }
    return *this;
}

PrintSettingManager::~PrintSettingManager() = default;

void PrintSettingManager::initializeAllSettings(const PrintSettingManager* previous) {
    for (std::size_t id = 0; id < PrintSettingIDCount; ++id) {
        initializeSetting(static_cast<ID>(id), previous);
    }
}

void PrintSettingManager::initializeSetting(PrintSettingID id,
                                            const PrintSettingManager* previous) {
    Table::initialize(id, *impl, previous != nullptr ? previous->impl.get() : nullptr);
}

void PrintSettingManager::updateSetting(PrintSettingID id) {
    Table::update(id, *impl);
}

PrintSettingStatus PrintSettingManager::getStatus(PrintSettingID id) const {
    return impl ? Table::status(id, *impl) : PrintSettingStatus::Unavailable;
}

std::vector<PrintSettingID> PrintSettingManager::relatedIDs(PrintSettingID id) const {
    return Table::dependants(id);
}

void PrintSettingManager::indirectlyRelatedIDs(PrintSettingID id,
                                               std::vector<PrintSettingID>& ids) const {
    const std::vector<PrintSettingID> row = relatedIDs(id);
    ids.insert(ids.end(), row.begin(), row.end());
    for (const PrintSettingID related : row) {
        indirectlyRelatedIDs(related, ids);
    }
}

void PrintSettingManager::updateByPriority(PrintSettingID id) {
    std::vector<PrintSettingID> ids;
    indirectlyRelatedIDs(id, ids);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const PrintSettingID related : ids) {
        updateSetting(related);
    }
}

bool PrintSettingManager::setJobExecutionMode(JobExecutionMode v) {
    return Table::offer<ID::JobExecutionMode>(*this, v);
}
bool PrintSettingManager::setJobExecutionTiming(JobExecutionTiming v) {
    return Table::offer<ID::JobExecutionTiming>(*this, v);
}
bool PrintSettingManager::setBoxNumber(unsigned short v) {
    return Table::offer<ID::JobBoxNumber>(*this, v);
}
bool PrintSettingManager::setJobName(const std::string& v) {
    return Table::offer<ID::JobName>(*this, v);
}
bool PrintSettingManager::setJobCopies(unsigned short v) {
    return Table::offer<ID::JobCopies>(*this, v);
}
bool PrintSettingManager::setGrayscaleThroughMode(GrayscaleThroughMode v) {
    return Table::offer<ID::GrayscaleThroughMode>(*this, v);
}
bool PrintSettingManager::setDryingTimeBetweenPages(DryingtimeBetweenPages v) {
    return Table::offer<ID::DryingtimeBetweenPages>(*this, v);
}
bool PrintSettingManager::setDryingTimeBetweenScans(DryingtimeBetweenScans v) {
    return Table::offer<ID::DryingtimeBetweenScans>(*this, v);
}
bool PrintSettingManager::setCalibration(Calibration v) {
    return Table::offer<ID::Calibration>(*this, v);
}
bool PrintSettingManager::setJobCreatePerPage(bool v) {
    return Table::offer<ID::JobCreatePerPage>(*this, v);
}
bool PrintSettingManager::setPrintHeadWay(PrintHeadWay v) {
    return Table::offer<ID::PrintHeadWay>(*this, v);
}
bool PrintSettingManager::setMedia(const std::string& v) {
    return Table::offer<ID::Media>(*this, v);
}
bool PrintSettingManager::setPaperSize(const std::string& v) {
    return Table::offer<ID::PaperSize>(*this, v);
}
bool PrintSettingManager::setColorMode(PrintColorMode v) {
    return Table::offer<ID::ColorMode>(*this, v);
}
bool PrintSettingManager::setInputBin(const std::string& v) {
    return Table::offer<ID::InputBin>(*this, v);
}
bool PrintSettingManager::setBorderlessPrint(BorderlessPrint v) {
    return Table::offer<ID::BorderlessPrint>(*this, v);
}
bool PrintSettingManager::setFitRoll(bool v) {
    return Table::offer<ID::FitRoll>(*this, v);
}
bool PrintSettingManager::setRollMediaWidth(RollMediaWidth v) {
    return Table::offer<ID::RollMediaWidth>(*this, v);
}
bool PrintSettingManager::setPrintPurpose(PrintPurpose v) {
    return Table::offer<ID::PrintPurpose>(*this, v);
}
bool PrintSettingManager::setQuality(PrintQuality v) {
    return Table::offer<ID::PrintQuality>(*this, v);
}
bool PrintSettingManager::setCustomSize(const geometry::Size<unsigned int>& v) {
    return Table::offer<ID::PaperSizeCustomSize>(*this, v);
}
bool PrintSettingManager::setRotate90Angle(bool v) {
    return Table::offer<ID::Rotate90Angle>(*this, v);
}
bool PrintSettingManager::setPrintColorModeIntent(PrintColorModeIntent v) {
    return Table::offer<ID::PrintColorModeIntent>(*this, v);
}
bool PrintSettingManager::setRollPaperTopMargin(RollPaperTopMargin v) {
    return Table::offer<ID::RollPaperTopMargin>(*this, v);
}
bool PrintSettingManager::setCuttingType(CuttingType v) {
    return Table::offer<ID::CuttingType>(*this, v);
}
bool PrintSettingManager::setCutSpeed(CutSpeed v) {
    return Table::offer<ID::CutSpeed>(*this, v);
}
bool PrintSettingManager::setPaperSave(PaperSave v) {
    return Table::offer<ID::PaperSave>(*this, v);
}
bool PrintSettingManager::setMediaCenter(MediaCenter v) {
    return Table::offer<ID::MediaCenter>(*this, v);
}
bool PrintSettingManager::setClearCoat(ClearCoat v) {
    return Table::offer<ID::ClearCoat>(*this, v);
}
bool PrintSettingManager::setJobCollatePrintMode(bool v) {
    return Table::offer<ID::JobCollatePrint>(*this, v);
}

bool PrintSettingManager::setPrintSettingBitDepth(BitDepthPrinting v) {
    return impl->printSettingBitDepth.setCurrentValue(v);
}

void PrintSettingManager::setMarginBorderlessLevel(MarginBorderlessLevel v) {
    impl->marginBorderlessLevel = v;
    updateByPriority(ID::MarginBorderlessLevel);
}

void PrintSettingManager::setFinestQuality(bool v) {
    impl->printQuality.setUseFinestQuality(v);
    updateByPriority(ID::PrintQuality);
}

void PrintSettingManager::setFitRollMode(FitRollMode v) {
    impl->fitRoll.setMode(v);
    updateByPriority(ID::FitRoll);
}

void PrintSettingManager::setFitRollAspectRatio(double v) {
    impl->fitRoll.setAspectRatio(v);
    updateByPriority(ID::FitRoll);
}

void PrintSettingManager::setBorderlessPrintForceON(bool v) {
    impl->borderlessPrint.setIsForceON(v);
    updateByPriority(ID::InputBin);
}

bool PrintSettingManager::setRollMediaWidth(RollMediaWidth width, unsigned int size) {
    if (!setRollMediaWidth(width)) {
        return false;
    }
    if (impl->rollMediaWidth.currentValue() != RollMediaWidth::Custom ||
        impl->rollMediaWidthSize.currentValue() == size) {
        return true;
    }
    if (impl->rollMediaWidth.setCurrentValue(impl->rollMediaWidth.defaultValue())) {
        updateByPriority(ID::RollMediaWidth);
    }
    return false;
}

Result PrintSettingManager::setPaperSettings(const std::string& mediaId,
                                             const std::string& inputBinId, RollMediaWidth width) {
    impl->printerSpec->updateCustomRollPaperWidthList(inputBinId);
    if (!setMedia(mediaId) || !setInputBin(inputBinId)) {
        return ResultOperationFailed;
    }
    if (!impl->rollMediaWidth.canSetCurrentValue(width)) {
        return ResultSuccess;
    }
    return setRollMediaWidth(width) ? ResultSuccess : ResultOperationFailed;
}

Result PrintSettingManager::setSettings(const AllPrintSetting& all, bool continueOnRefusal) {
    const bool finest = impl->printQuality.getUseFinestQuality();
    impl->printQuality.setUseFinestQuality(false);
    Result result = ResultSuccess;
    bool stopped = false;
    for (const PrintSettingID id : AllPrintSetting::priorityList()) {
        if (!all.hasValue(id) || Table::applySaved(id, *this, all) != Table::Saved::Refused) {
            continue;
        }
        result = ResultSomeValuesRefused;
        if (!continueOnRefusal) {
            stopped = true;
            break;
        }
    }
    if (finest) {
        impl->printQuality.setUseFinestQuality(true);
        updateByPriority(ID::PrintQuality);
    }
    return stopped ? ResultOperationFailed : result;
}

bool PrintSettingManager::compareAllPrintSettingCurrentValues(
    const PrintSettingManager& other) const {
    return &other == this || Table::sameValues(*impl, *other.impl);
}

bool PrintSettingManager::areAllPrintSettingCurrentValuesDefualt() const {
    return Table::valuesAreDefault(*impl);
}

JobExecutionModeSettingData PrintSettingManager::jobExecutionMode() const {
    return impl->jobExecutionMode;
}
JobExecutionTimmingSettingData PrintSettingManager::jobExecutionTimming() const {
    return impl->jobExecutionTiming;
}
JobBoxNumberSettingData PrintSettingManager::jobBoxNumber() const {
    return impl->jobBoxNumber;
}
JobNameSettingData PrintSettingManager::jobName() const {
    return impl->jobName;
}
JobCopiesSettingData PrintSettingManager::jobCopies() const {
    return impl->jobCopies;
}
PaperSizeDetectionSettingData PrintSettingManager::paperSizeDetection() const {
    return impl->paperSizeDetection;
}
GrayscaleThroughModeSettingData PrintSettingManager::grayscaleThroughMode() const {
    return impl->grayscaleThroughMode;
}
DryingtimeBetweenPagesSettingData PrintSettingManager::dryingtimeBetweenPages() const {
    return impl->dryingtimeBetweenPages;
}
DryingtimeBetweenScansSettingData PrintSettingManager::dryingtimeBetweenScans() const {
    return impl->dryingtimeBetweenScans;
}
CalibrationSettingData PrintSettingManager::calibration() const {
    return impl->calibration;
}
PrintHeadWaySettingData PrintSettingManager::printHeadWay() const {
    return impl->printHeadWay;
}
MediaSettingData PrintSettingManager::media() const {
    return impl->media;
}
PaperSizeSettingData PrintSettingManager::papersize() const {
    return impl->paperSize;
}
ColorModeSettingData PrintSettingManager::colorMode() const {
    return impl->colorMode;
}
InputBinSettingData PrintSettingManager::inputBin() const {
    return impl->inputBin;
}
BorderlessPrintSettingData PrintSettingManager::borderlessPrint() const {
    return impl->borderlessPrint;
}
FitRollSettingData PrintSettingManager::fitRoll() const {
    return impl->fitRoll;
}
RollMediaWidthSettingData PrintSettingManager::rollMediaWidth() const {
    return impl->rollMediaWidth;
}
RollMediaWidthSizeSettingData PrintSettingManager::rollMediaWidthSize() const {
    return impl->rollMediaWidthSize;
}
PrintPurposeSettingData PrintSettingManager::printPurpose() const {
    return impl->printPurpose;
}
PrintQualitySettingData PrintSettingManager::printQuality() const {
    return impl->printQuality;
}
PaperSizeCustomSizeSettingData PrintSettingManager::paperSizeCustomSize() const {
    return impl->paperSizeCustomSize;
}
Rotate90AngleSettingData PrintSettingManager::rotate90Angle() const {
    return impl->rotate90Angle;
}
PaperSizeSizeSettingData PrintSettingManager::paperSizeSize() const {
    return impl->paperSizeSize;
}
PrintAreaSettingData PrintSettingManager::printArea() const {
    return impl->printArea;
}
PrintColorModeIntentSettingData PrintSettingManager::printColorModeIntent() const {
    return impl->printColorModeIntent;
}
RollPaperTopMarginSettingData PrintSettingManager::rollPaperTopMargin() const {
    return impl->rollPaperTopMargin;
}
CuttingTypeSettingData PrintSettingManager::cuttingType() const {
    return impl->cuttingType;
}
CutSpeedSettingData PrintSettingManager::cutSpeed() const {
    return impl->cutSpeed;
}
PaperSaveSettingData PrintSettingManager::paperSave() const {
    return impl->paperSave;
}
MediaCenterSettingData PrintSettingManager::mediaCenter() const {
    return impl->mediaCenter;
}
ClearCoatSettingData PrintSettingManager::clearCoat() const {
    return impl->clearCoat;
}
AppFilterIDSettingData PrintSettingManager::appFilterID() const {
    return impl->appFilterID;
}
IccProfileSettingData PrintSettingManager::iccProfile() const {
    return impl->iccProfile;
}
PrintSettingBitDepthSettingData PrintSettingManager::printSettingBitDepth() const {
    return impl->printSettingBitDepth;
}
MarginBorderlessLevel PrintSettingManager::marginBorderlessLevel() const {
    return impl->marginBorderlessLevel;
}

std::shared_ptr<PrinterSpec> PrintSettingManager::printerSpec() const {
    return impl->printerSpec;
}
discovery::PrinterInfo PrintSettingManager::printerInfo() const {
    return impl->printerSpec->printerInfo();
}
std::unordered_map<std::string, geometry::SizeRange>
PrintSettingManager::getCustomPaperSizeRanges() const {
    return impl->printerSpec->getCustomPaperSizeRanges();
}
std::unordered_set<InputBinType> PrintSettingManager::getInputBinTypeCapabilities() const {
    return impl->printerSpec->getInputBinTypeCapabilities();
}
bool PrintSettingManager::isJobCreatePerPage() const {
    return impl->jobCreatePerPage.currentValue();
}
bool PrintSettingManager::isJobCollatePrint() const {
    return impl->jobCollatePrint.currentValue();
}
bool PrintSettingManager::isApplyFitRoll() const {
    return impl->fitRoll.currentIsApplyFitRoll();
}
FitRollMode PrintSettingManager::fitRollMode() const {
    return impl->fitRoll.mode();
}
bool PrintSettingManager::isApplyRotate90Angle() const {
    return impl->rotate90Angle.currentIsApplyRotate90Angle();
}
bool PrintSettingManager::isCurrentMediaPlain() const {
    return impl->media.isCurrentMediaPlain();
}
bool PrintSettingManager::isCurrentColorModeColor() const {
    return impl->colorMode.isCurrentColorModeColor();
}
bool PrintSettingManager::canSetPaperSize(const std::string& paperSizeId) const {
    return impl->paperSize.canSetCurrentValue(paperSizeId);
}

bool PrintSettingManager::customSize(geometry::Size<unsigned int>* size) const {
    if (size == nullptr || impl->paperSizeCustomSize.status() != PrintSettingStatus::Available) {
        return false;
    }
    *size = impl->paperSizeCustomSize.currentValue();
    return true;
}

PrintSettingStatus PrintSettingManager::colorAdjustmentStatus() const {
    const auto& adjustments = impl->printerSpec->printCapabilityInfo().colorAdjustments;
    if (!adjustments.exists) {
        return PrintSettingStatus::Unsupported;
    }
    return adjustments.values.empty() ? PrintSettingStatus::Unavailable
                                      : PrintSettingStatus::Available;
}

bool PrintSettingManager::forcePaperOutSetting() const {
    return ForcePaperOutSettingData::settingValue(impl->inputBin.currentType());
}

bool PrintSettingManager::isUnitHDDEnabled() const {
    return impl->jobBoxNumber.status() == PrintSettingStatus::Available;
}
bool PrintSettingManager::isDateTimeEnabled() const {
    return impl->printerSpec->printCapabilityInfo().hasDateTime;
}
bool PrintSettingManager::isDataSizeEnabled() const {
    return impl->printerSpec->printCapabilityInfo().hasJobDataSize;
}
bool PrintSettingManager::isHostEnvironmentEnabled() const {
    return impl->printerSpec->printCapabilityInfo().hasHostEnvironment;
}

bool PrintSettingManager::isPrintPreparationEnabled(const std::string& inputBinId) const {
    const auto& bins = impl->printerSpec->printCapabilityInfo().printPreparationInputBins;
    return InputBinSettingData::isManualfeedInputBinId(inputBinId) &&
           std::find(bins.begin(), bins.end(), "manualfeed") != bins.end();
}

bool PrintSettingManager::isFluorescenceEnabled() const {
    const auto& purposes = impl->printerSpec->printCapabilityInfo().printPurposes;
    return purposes.exists && membership::contains(purposes.values, PrintPurpose::Fluorescence);
}

void PrintSettingManager::fitRollCommand(bool* sendRollFit, bool* borderless) const {
    *sendRollFit = false;
    *borderless = false;
    if (impl->printerSpec->printCapabilityInfo().rollFits.exists &&
        impl->inputBin.currentIsRollType()) {
        *sendRollFit = true;
        *borderless = impl->borderlessApplies();
    }
}

bool PrintSettingManager::getPrintQualityInfo(discovery::PrintQualityInfo* info) const {
    const Impl& s = *impl;
    return info != nullptr &&
           findQualityEntry(*s.printerSpec, s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                            s.printQuality, info);
}

unsigned int PrintSettingManager::resolutionByPrintQuality() const {
    discovery::PrintQualityInfo info;
    return getPrintQualityInfo(&info) ? info.resolutionSet.defaultResolution : 0;
}

unsigned short PrintSettingManager::bitByPrintQuality() const {
    discovery::PrintQualityInfo info;
    return getPrintQualityInfo(&info) ? info.bit : 16;
}

ColorFormat PrintSettingManager::renderColorFormat() const {
    discovery::PrintQualityInfo info;
    if (!getPrintQualityInfo(&info)) {
        return ColorFormat::Bits8;
    }
    switch (info.bit) {
    case 10:
        return ColorFormat::Bits10;
    case 12:
        return ColorFormat::Bits12;
    case 16:
        return ColorFormat::Bits16;
    default:
        return ColorFormat::Bits8;
    }
}

std::string PrintSettingManager::paperSizeIDForPrint() const {
    const std::string paperSize = impl->paperSize.currentValue();
    if (impl->fitRoll.currentIsApplyFitRoll() || PrintSettingUtility::isLandscapePaper(paperSize) ||
        impl->rotate90Angle.currentIsApplyRotate90Angle()) {
        return PrintSettingUtility::customSizeID();
    }
    return paperSize;
}

std::vector<std::pair<RollMediaWidth, std::string>>
PrintSettingManager::getRollPaperSizeWidth() const {
    const PrinterSpec& spec = *impl->printerSpec;
    const auto widths = spec.allRollWidthMap();
    std::vector<std::pair<RollMediaWidth, std::string>> result;
    for (const auto& entry : spec.printStatusInfo().currentPaperSizeWidths) {
        std::string inputBinId;
        if (!spec.printCapabilityInfo().inputBinCapability.findInputBinId(entry.attribute,
                                                                          &inputBinId) ||
            !PrintSettingUtility::IsRollPaperBin(inputBinId)) {
            continue;
        }
        int width = 0;
        const char* end = entry.element.data() + entry.element.size();
        const auto [ptr, error] = std::from_chars(entry.element.data(), end, width);
        if (error != std::errc() || ptr != end) {
            continue;
        }
        auto value = static_cast<RollMediaWidth>(-1);
        for (const auto& [roll, size] : widths) {
            if (static_cast<long long>(size) == width) {
                value = roll;
                break;
            }
        }
        result.emplace_back(value, inputBinId);
    }
    return result;
}

bool PrintSettingManager::isRecommended25mmMarginMedia() const {
    const auto hmi = impl->printerSpec->hmiInfo(impl->media.currentValue());
    return hmi && hmi->isRecommended25mmMarginMedia();
}

bool PrintSettingManager::isRecommended25mmMarginCurrentPapersize() const {
    const auto hmi = impl->printerSpec->hmiInfo(impl->media.currentValue());
    return hmi && hmi->isRecommended25mmMarginPapersize(impl->paperSize.currentValue());
}

bool PrintSettingManager::isRecommendedMonochromeMedia() const {
    const auto hmi = impl->printerSpec->hmiInfo(impl->media.currentValue());
    return hmi && hmi->isRecommendedMonochromeMedia();
}

bool PrintSettingManager::isMonochromeToneEnabled() const {
    const Impl& s = *impl;
    const auto hmi = s.printerSpec->hmiInfo(s.media.currentValue());
    discovery::PrintPurposeInfo purpose;
    return hmi &&
           hmi->findPrintPurposeInfo(s.colorMode.currentValue(), s.borderlessPrint.currentValue(),
                                     s.printPurpose.currentValue(), &purpose) &&
           purpose.isMonochromeToneEnable();
}

} // namespace dp::print
