// The print setting manager: the setting table, re-evaluation, setters,
// saved sets and derived print parameters.
#include "dp/print/PrintSettingManager.h"

#include "dp/print/PrintSettingUtility.h"
#include "dp/print/RegisteredPrinterData.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace dp::print {

using ID = PrintSettingID;

struct PrintSettingManager::Impl {
    explicit Impl(const std::shared_ptr<PrinterSpec>& spec)
        : printerSpec(spec)
        , jobExecutionMode(spec)
        , jobExecutionTiming(spec)
        , jobBoxNumber(spec)
        , jobName(spec)
        , jobCopies(spec)
        , jobCollatePrint(spec)
        , jobCreatePerPage(spec)
        , paperSizeDetection(spec)
        , media(spec)
        , paperSize(spec)
        , colorMode(spec)
        , inputBin(spec)
        , borderlessPrint(spec)
        , fitRoll(spec)
        , printPurpose(spec)
        , printQuality(spec)
        , printColorModeIntent(spec)
        , grayscaleThroughMode(spec)
        , paperSizeCustomSize(spec)
        , paperSizeSize(spec)
        , rollMediaWidth(spec)
        , rollMediaWidthSize(spec)
        , rollPaperTopMargin(spec)
        , cuttingType(spec)
        , cutSpeed(spec)
        , paperSave(spec)
        , mediaCenter(spec)
        , clearCoat(spec)
        , appFilterID(spec)
        , iccProfile(spec)
        , dryingtimeBetweenPages(spec)
        , dryingtimeBetweenScans(spec)
        , calibration(spec)
        , printHeadWay(spec)
        , printArea(spec)
        , printSettingBitDepth(spec)
        , rotate90Angle(spec) {}

    std::shared_ptr<PrinterSpec> printerSpec;
    JobExecutionModeSettingData jobExecutionMode;
    JobExecutionTimmingSettingData jobExecutionTiming;
    JobBoxNumberSettingData jobBoxNumber;
    JobNameSettingData jobName;
    JobCopiesSettingData jobCopies;
    JobCollatePrintSettingData jobCollatePrint;
    JobCreatePerPageData jobCreatePerPage;
    PaperSizeDetectionSettingData paperSizeDetection;
    MediaSettingData media;
    PaperSizeSettingData paperSize;
    ColorModeSettingData colorMode;
    InputBinSettingData inputBin;
    BorderlessPrintSettingData borderlessPrint;
    FitRollSettingData fitRoll;
    PrintPurposeSettingData printPurpose;
    PrintQualitySettingData printQuality;
    PrintColorModeIntentSettingData printColorModeIntent;
    GrayscaleThroughModeSettingData grayscaleThroughMode;
    PaperSizeCustomSizeSettingData paperSizeCustomSize;
    PaperSizeSizeSettingData paperSizeSize;
    MarginBorderlessLevel marginBorderlessLevel = static_cast<MarginBorderlessLevel>(-1);
    RollMediaWidthSettingData rollMediaWidth;
    RollMediaWidthSizeSettingData rollMediaWidthSize;
    RollPaperTopMarginSettingData rollPaperTopMargin;
    CuttingTypeSettingData cuttingType;
    CutSpeedSettingData cutSpeed;
    PaperSaveSettingData paperSave;
    MediaCenterSettingData mediaCenter;
    ClearCoatSettingData clearCoat;
    AppFilterIDSettingData appFilterID;
    IccProfileSettingData iccProfile;
    DryingtimeBetweenPagesSettingData dryingtimeBetweenPages;
    DryingtimeBetweenScansSettingData dryingtimeBetweenScans;
    CalibrationSettingData calibration;
    PrintHeadWaySettingData printHeadWay;
    PrintAreaSettingData printArea;
    PrintSettingBitDepthSettingData printSettingBitDepth;
    Rotate90AngleSettingData rotate90Angle;

    bool borderlessApplies() const { return borderlessPrint.isApplyBorderlessPrint(); }
};

namespace {

const std::map<ID, std::vector<ID>>& dependencyTable() {
    static const std::map<ID, std::vector<ID>> table{
        {ID::Media, {ID::PaperSize, ID::ColorMode, ID::InputBin, ID::PrintSettingBitDepth}},
        {ID::PaperSize,
         {ID::InputBin, ID::BorderlessPrint, ID::PaperSizeCustomSize, ID::PaperSizeSize,
          ID::PrintArea}},
        {ID::ColorMode, {ID::BorderlessPrint, ID::PrintColorModeIntent}},
        {ID::InputBin,
         {ID::BorderlessPrint, ID::FitRoll, ID::RollMediaWidth, ID::RollPaperTopMargin,
          ID::CuttingType, ID::CutSpeed, ID::PaperSave, ID::PaperSizeCustomSize, ID::Rotate90Angle,
          ID::PaperSizeSize, ID::PrintArea}},
        {ID::BorderlessPrint,
         {ID::FitRoll, ID::PrintPurpose, ID::MarginBorderlessLevel, ID::RollPaperTopMargin,
          ID::CuttingType, ID::MediaCenter, ID::Rotate90Angle, ID::PaperSizeSize, ID::PrintArea}},
        {ID::FitRoll,
         {ID::MarginBorderlessLevel, ID::Rotate90Angle, ID::PaperSizeSize, ID::PrintArea}},
        {ID::RollMediaWidth, {ID::RollMediaWidthSize}},
        {ID::RollMediaWidthSize, {ID::PaperSizeSize}},
        {ID::PrintPurpose, {ID::PrintQuality}},
        {ID::PrintQuality,
         {ID::ClearCoat, ID::AppFilterID, ID::IccProfile, ID::PrintSettingBitDepth}},
        {ID::PaperSizeCustomSize, {ID::PaperSizeSize, ID::PrintArea}},
        {ID::MarginBorderlessLevel, {ID::PaperSizeSize, ID::PrintArea}},
        {ID::Rotate90Angle, {ID::PaperSizeSize, ID::PrintArea}},
        {ID::PaperSizeSize, {ID::PrintArea}},
    };
    return table;
}

// Offers a value; on acceptance re-evaluates from the id.
template <typename Setting, typename T>
bool offer(PrintSettingManager& manager, Setting& setting, const T& value, ID id) {
    if (!setting.setCurrentValue(value)) {
        return false;
    }
    manager.updateByPriority(id);
    return true;
}

} // namespace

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
    for (int id = 0; id <= static_cast<int>(ID::PrintSettingBitDepth); ++id) {
        initializeSetting(static_cast<ID>(id), previous);
    }
}

void PrintSettingManager::initializeSetting(PrintSettingID id,
                                            const PrintSettingManager* previous) {
    Impl& s = *impl;
    const Impl* p = previous != nullptr ? previous->impl.get() : nullptr;
    // A copy of the previous manager's setting, made for the call.
    const auto copy = [p](auto member) {
        using Setting = std::remove_cvref_t<decltype(p->*member)>;
        return p != nullptr ? std::make_unique<Setting>(p->*member) : std::unique_ptr<Setting>();
    };
    switch (id) {
    case ID::JobExecutionMode:
        s.jobExecutionMode.initialize(copy(&Impl::jobExecutionMode).get());
        break;
    case ID::JobExecutionTiming:
        s.jobExecutionTiming.initialize(copy(&Impl::jobExecutionTiming).get());
        break;
    case ID::JobBoxNumber:
        s.jobBoxNumber.initialize(copy(&Impl::jobBoxNumber).get());
        break;
    case ID::JobName:
        s.jobName.initialize(copy(&Impl::jobName).get());
        break;
    case ID::JobCopies:
        s.jobCopies.initialize(copy(&Impl::jobCopies).get());
        break;
    case ID::PaperSizeDetection:
        s.paperSizeDetection.initialize();
        break;
    case ID::GrayscaleThroughMode:
        s.grayscaleThroughMode.initialize(copy(&Impl::grayscaleThroughMode).get());
        break;
    case ID::DryingtimeBetweenPages:
        s.dryingtimeBetweenPages.initialize(copy(&Impl::dryingtimeBetweenPages).get());
        break;
    case ID::DryingtimeBetweenScans:
        s.dryingtimeBetweenScans.initialize(copy(&Impl::dryingtimeBetweenScans).get());
        break;
    case ID::Calibration:
        s.calibration.initialize(copy(&Impl::calibration).get());
        break;
    case ID::JobCreatePerPage:
        s.jobCreatePerPage.initialize(copy(&Impl::jobCreatePerPage).get());
        break;
    case ID::PrintHeadWay:
        s.printHeadWay.initialize(copy(&Impl::printHeadWay).get());
        break;
    case ID::Media:
        s.media.initialize(copy(&Impl::media).get());
        break;
    case ID::PaperSize:
        s.paperSize.initialize(s.media.currentValue(), copy(&Impl::paperSize).get());
        break;
    case ID::ColorMode:
        s.colorMode.initialize(s.media.currentValue(), copy(&Impl::colorMode).get());
        break;
    case ID::InputBin:
        s.inputBin.initialize(s.media.currentValue(), s.paperSize.currentValue(),
                              copy(&Impl::inputBin).get());
        break;
    case ID::BorderlessPrint:
        s.borderlessPrint.initialize(s.media.currentValue(), s.colorMode.currentValue(),
                                     s.inputBin.currentValue(), s.paperSize.currentValue(),
                                     copy(&Impl::borderlessPrint).get(),
                                     p != nullptr ? p->printerSpec : nullptr);
        break;
    case ID::FitRoll:
        s.fitRoll.initialize(s.paperSize, s.inputBin, s.borderlessPrint,
                             copy(&Impl::fitRoll).get());
        break;
    case ID::RollMediaWidth:
        s.rollMediaWidth.initialize(s.inputBin, copy(&Impl::rollMediaWidth).get(),
                                    copy(&Impl::rollMediaWidthSize).get());
        break;
    case ID::RollMediaWidthSize:
        s.rollMediaWidthSize.initialize(s.rollMediaWidth);
        break;
    case ID::PrintPurpose:
        s.printPurpose.initialize(s.media.currentValue(), s.colorMode.currentValue(),
                                  s.borderlessPrint.currentValue(),
                                  copy(&Impl::printPurpose).get());
        break;
    case ID::PrintQuality:
        s.printQuality.initialize(s.media.currentValue(), s.colorMode.currentValue(),
                                  s.borderlessPrint.currentValue(), s.printPurpose.currentValue(),
                                  copy(&Impl::printQuality).get());
        break;
    case ID::PaperSizeCustomSize:
        s.paperSizeCustomSize.initialize(s.paperSize.currentValue(), s.inputBin.currentValue(),
                                         copy(&Impl::paperSizeCustomSize).get());
        break;
    case ID::Rotate90Angle:
        s.rotate90Angle.initialize(s.inputBin, copy(&Impl::rotate90Angle).get());
        break;
    case ID::PaperSizeSize:
        s.paperSizeSize.initialize(s.paperSize, s.inputBin, s.borderlessPrint, s.fitRoll,
                                   s.rollMediaWidthSize, s.paperSizeCustomSize, s.rotate90Angle,
                                   s.marginBorderlessLevel);
        break;
    case ID::PrintArea:
        s.printArea.initialize(s.paperSize.currentValue(), s.inputBin.currentValue(),
                               s.borderlessApplies(), s.marginBorderlessLevel, s.paperSizeSize);
        break;
    case ID::PrintColorModeIntent:
        s.printColorModeIntent.initialize(s.colorMode.status(), s.colorMode.currentValue(),
                                          copy(&Impl::printColorModeIntent).get());
        break;
    case ID::RollPaperTopMargin:
        s.rollPaperTopMargin.initialize(s.inputBin, copy(&Impl::rollPaperTopMargin).get());
        break;
    case ID::CuttingType:
        s.cuttingType.initialize(s.borderlessApplies(), s.inputBin, copy(&Impl::cuttingType).get());
        break;
    case ID::CutSpeed:
        s.cutSpeed.initialize(s.inputBin, copy(&Impl::cutSpeed).get());
        break;
    case ID::PaperSave:
        s.paperSave.initialize(s.inputBin, copy(&Impl::paperSave).get());
        break;
    case ID::MediaCenter:
        s.mediaCenter.initialize(s.borderlessApplies(), copy(&Impl::mediaCenter).get());
        break;
    case ID::ClearCoat:
        s.clearCoat.initialize(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                               s.printQuality, copy(&Impl::clearCoat).get());
        break;
    case ID::AppFilterID:
        s.appFilterID.initialize(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                 s.printQuality);
        break;
    case ID::IccProfile:
        s.iccProfile.initialize(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                s.printQuality);
        break;
    case ID::JobCollatePrint:
        s.jobCollatePrint.initialize(copy(&Impl::jobCollatePrint).get(),
                                     p != nullptr && p->jobCollatePrint.currentValue());
        break;
    case ID::PrintSettingBitDepth:
        s.printSettingBitDepth.initialize(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                          s.printQuality);
        break;
    case ID::Reserved:
    case ID::MarginBorderlessLevel:
    default:
        break;
    }
}

void PrintSettingManager::updateSetting(PrintSettingID id) {
    Impl& s = *impl;
    switch (id) {
    case ID::PaperSize:
        s.paperSize.updateByPriority(s.media.currentValue());
        break;
    case ID::ColorMode:
        s.colorMode.updateByPriority(s.media.currentValue());
        break;
    case ID::InputBin:
        s.inputBin.updateByPriority(s.media.currentValue(), s.paperSize.currentValue());
        break;
    case ID::BorderlessPrint:
        s.borderlessPrint.updateByPriority(s.media.currentValue(), s.colorMode.currentValue(),
                                           s.inputBin.currentValue(), s.paperSize.currentValue());
        break;
    case ID::FitRoll:
        s.fitRoll.updateByPriority(s.paperSize, s.inputBin, s.borderlessPrint);
        break;
    case ID::RollMediaWidth:
        s.rollMediaWidth.updateByPriority(s.inputBin, s.rollMediaWidthSize);
        break;
    case ID::RollMediaWidthSize:
        s.rollMediaWidthSize.updateByPriority(s.rollMediaWidth);
        break;
    case ID::PrintPurpose:
        s.printPurpose.updateByPriority(s.media.currentValue(), s.colorMode.currentValue(),
                                        s.borderlessPrint.currentValue());
        break;
    case ID::PrintQuality:
        s.printQuality.updateByPriority(s.media.currentValue(), s.colorMode.currentValue(),
                                        s.borderlessPrint.currentValue(),
                                        s.printPurpose.currentValue());
        break;
    case ID::PaperSizeCustomSize:
        s.paperSizeCustomSize.updateByPriority(s.paperSize.currentValue(),
                                               s.inputBin.currentValue());
        break;
    case ID::Rotate90Angle:
        s.rotate90Angle.updateByPriority(s.inputBin);
        break;
    case ID::PaperSizeSize:
        s.paperSizeSize.updateByPriority(s.paperSize, s.inputBin, s.borderlessPrint, s.fitRoll,
                                         s.rollMediaWidthSize, s.paperSizeCustomSize,
                                         s.rotate90Angle, s.marginBorderlessLevel);
        break;
    case ID::PrintArea:
        s.printArea.updateByPriority(s.paperSize.currentValue(), s.inputBin.currentValue(),
                                     s.borderlessApplies(), s.marginBorderlessLevel,
                                     s.paperSizeSize);
        break;
    case ID::PrintColorModeIntent:
        s.printColorModeIntent.updateByPriority(s.colorMode.status(), s.colorMode.currentValue());
        break;
    case ID::RollPaperTopMargin:
        s.rollPaperTopMargin.updateByPriority(s.inputBin);
        break;
    case ID::CuttingType:
        s.cuttingType.updateByPriority(s.borderlessApplies(), s.inputBin);
        break;
    case ID::CutSpeed:
        s.cutSpeed.updateByPriority(s.inputBin);
        break;
    case ID::PaperSave:
        s.paperSave.updateByPriority(s.inputBin);
        break;
    case ID::MediaCenter:
        s.mediaCenter.updateByPriority(s.borderlessApplies());
        break;
    case ID::ClearCoat:
        s.clearCoat.updateByPriority(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                     s.printQuality);
        break;
    case ID::AppFilterID:
        s.appFilterID.updateByPriority(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                       s.printQuality);
        break;
    case ID::IccProfile:
        s.iccProfile.updateByPriority(s.media, s.colorMode, s.borderlessPrint, s.printPurpose,
                                      s.printQuality);
        break;
    case ID::PrintSettingBitDepth:
        s.printSettingBitDepth.updateByPriority(s.media, s.colorMode, s.borderlessPrint,
                                                s.printPurpose, s.printQuality);
        break;
    default:
        break;
    }
}

PrintSettingStatus PrintSettingManager::getStatus(PrintSettingID id) const {
    if (!impl) {
        return PrintSettingStatus::Unavailable;
    }
    const Impl& s = *impl;
    switch (id) {
    case ID::PrintHeadWay:
        return s.printHeadWay.status();
    case ID::Media:
        return s.media.status();
    case ID::PaperSize:
        return s.paperSize.status();
    case ID::InputBin:
        return s.inputBin.status();
    case ID::BorderlessPrint:
        return s.borderlessPrint.status();
    case ID::FitRoll:
        return s.fitRoll.status();
    case ID::RollMediaWidth:
        return s.rollMediaWidth.status();
    case ID::PrintQuality:
        return s.printQuality.status();
    case ID::PaperSizeCustomSize:
        return s.paperSizeCustomSize.status();
    case ID::Rotate90Angle:
        return s.rotate90Angle.status();
    case ID::CuttingType:
        return s.cuttingType.status();
    case ID::PaperSave:
        return s.paperSave.status();
    case ID::ClearCoat:
        return s.clearCoat.status();
    default:
        return PrintSettingStatus::NoStatus;
    }
}

std::vector<PrintSettingID> PrintSettingManager::relatedIDs(PrintSettingID id) const {
    const auto& table = dependencyTable();
    const auto it = table.find(id);
    return it == table.end() ? std::vector<PrintSettingID>() : it->second;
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
    return offer(*this, impl->jobExecutionMode, v, ID::JobExecutionMode);
}
bool PrintSettingManager::setJobExecutionTiming(JobExecutionTiming v) {
    return offer(*this, impl->jobExecutionTiming, v, ID::JobExecutionTiming);
}
bool PrintSettingManager::setBoxNumber(unsigned short v) {
    return offer(*this, impl->jobBoxNumber, v, ID::JobBoxNumber);
}
bool PrintSettingManager::setJobName(const std::string& v) {
    return offer(*this, impl->jobName, v, ID::JobName);
}
bool PrintSettingManager::setJobCopies(unsigned short v) {
    return offer(*this, impl->jobCopies, v, ID::JobCopies);
}
bool PrintSettingManager::setGrayscaleThroughMode(GrayscaleThroughMode v) {
    return offer(*this, impl->grayscaleThroughMode, v, ID::GrayscaleThroughMode);
}
bool PrintSettingManager::setDryingTimeBetweenPages(DryingtimeBetweenPages v) {
    return offer(*this, impl->dryingtimeBetweenPages, v, ID::DryingtimeBetweenPages);
}
bool PrintSettingManager::setDryingTimeBetweenScans(DryingtimeBetweenScans v) {
    return offer(*this, impl->dryingtimeBetweenScans, v, ID::DryingtimeBetweenScans);
}
bool PrintSettingManager::setCalibration(Calibration v) {
    return offer(*this, impl->calibration, v, ID::Calibration);
}
bool PrintSettingManager::setJobCreatePerPage(bool v) {
    return offer(*this, impl->jobCreatePerPage, v, ID::JobCreatePerPage);
}
bool PrintSettingManager::setPrintHeadWay(PrintHeadWay v) {
    return offer(*this, impl->printHeadWay, v, ID::PrintHeadWay);
}
bool PrintSettingManager::setMedia(const std::string& v) {
    return offer(*this, impl->media, v, ID::Media);
}
bool PrintSettingManager::setPaperSize(const std::string& v) {
    return offer(*this, impl->paperSize, v, ID::PaperSize);
}
bool PrintSettingManager::setColorMode(PrintColorMode v) {
    return offer(*this, impl->colorMode, v, ID::ColorMode);
}
bool PrintSettingManager::setInputBin(const std::string& v) {
    return offer(*this, impl->inputBin, v, ID::InputBin);
}
bool PrintSettingManager::setBorderlessPrint(BorderlessPrint v) {
    return offer(*this, impl->borderlessPrint, v, ID::BorderlessPrint);
}
bool PrintSettingManager::setFitRoll(bool v) {
    return offer(*this, impl->fitRoll, v, ID::FitRoll);
}
bool PrintSettingManager::setRollMediaWidth(RollMediaWidth v) {
    return offer(*this, impl->rollMediaWidth, v, ID::RollMediaWidth);
}
bool PrintSettingManager::setPrintPurpose(PrintPurpose v) {
    return offer(*this, impl->printPurpose, v, ID::PrintPurpose);
}
bool PrintSettingManager::setQuality(PrintQuality v) {
    return offer(*this, impl->printQuality, v, ID::PrintQuality);
}
bool PrintSettingManager::setCustomSize(const geometry::Size<unsigned int>& v) {
    return offer(*this, impl->paperSizeCustomSize, v, ID::PaperSizeCustomSize);
}
bool PrintSettingManager::setRotate90Angle(bool v) {
    return offer(*this, impl->rotate90Angle, v, ID::Rotate90Angle);
}
bool PrintSettingManager::setPrintColorModeIntent(PrintColorModeIntent v) {
    return offer(*this, impl->printColorModeIntent, v, ID::PrintColorModeIntent);
}
bool PrintSettingManager::setRollPaperTopMargin(RollPaperTopMargin v) {
    return offer(*this, impl->rollPaperTopMargin, v, ID::RollPaperTopMargin);
}
bool PrintSettingManager::setCuttingType(CuttingType v) {
    return offer(*this, impl->cuttingType, v, ID::CuttingType);
}
bool PrintSettingManager::setCutSpeed(CutSpeed v) {
    return offer(*this, impl->cutSpeed, v, ID::CutSpeed);
}
bool PrintSettingManager::setPaperSave(PaperSave v) {
    return offer(*this, impl->paperSave, v, ID::PaperSave);
}
bool PrintSettingManager::setMediaCenter(MediaCenter v) {
    return offer(*this, impl->mediaCenter, v, ID::MediaCenter);
}
bool PrintSettingManager::setClearCoat(ClearCoat v) {
    return offer(*this, impl->clearCoat, v, ID::ClearCoat);
}
bool PrintSettingManager::setJobCollatePrintMode(bool v) {
    return offer(*this, impl->jobCollatePrint, v, ID::JobCollatePrint);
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
        return ResultValueRefused;
    }
    if (!impl->rollMediaWidth.canSetCurrentValue(width)) {
        return ResultSuccess;
    }
    return setRollMediaWidth(width) ? ResultSuccess : ResultValueRefused;
}

Result PrintSettingManager::setSettings(const AllPrintSetting& all, bool continueOnRefusal) {
    Impl& s = *impl;
    const bool finest = s.printQuality.getUseFinestQuality();
    s.printQuality.setUseFinestQuality(false);
    Result result = ResultSuccess;
    bool stopped = false;
    for (const PrintSettingID id : AllPrintSetting::priorityList()) {
        if (!all.hasValue(id)) {
            continue;
        }
        bool accepted = true;
        switch (id) {
        case ID::Media:
            accepted = setMedia(all.mediaID());
            break;
        case ID::PaperSize:
            accepted = setPaperSize(all.paperSizeID());
            break;
        case ID::ColorMode:
            accepted = setColorMode(all.printColorMode());
            break;
        case ID::InputBin:
            accepted = setInputBin(all.inputBinID());
            break;
        case ID::BorderlessPrint:
            accepted = setBorderlessPrint(all.borderlessPrint());
            break;
        case ID::FitRoll:
            s.fitRoll.setMode(all.fitRollMode());
            accepted = setFitRoll(all.isFitRoll());
            break;
        case ID::RollMediaWidth:
            if (!s.inputBin.currentIsRollType()) {
                continue;
            }
            accepted = setRollMediaWidth(all.rollMediaWidthID(), all.rollMediaWidthSize());
            break;
        case ID::PrintPurpose:
            accepted = setPrintPurpose(all.printPurpose());
            break;
        case ID::PrintQuality:
            accepted = setQuality(all.qualityID());
            break;
        case ID::PaperSizeCustomSize:
            accepted = setCustomSize(all.customPaperSize());
            break;
        case ID::MarginBorderlessLevel:
            setMarginBorderlessLevel(all.marginBorderlessLevel());
            continue;
        case ID::Rotate90Angle:
            accepted = setRotate90Angle(all.isRotate90Angle());
            break;
        case ID::CuttingType:
            if (!s.inputBin.currentIsRollType()) {
                continue;
            }
            accepted = setCuttingType(all.cuttingTypeID());
            break;
        case ID::PaperSave:
            if (!s.inputBin.currentIsRollType()) {
                continue;
            }
            accepted = setPaperSave(all.paperSaveID());
            break;
        case ID::ClearCoat:
            accepted = setClearCoat(all.clearCoatID());
            break;
        default:
            continue;
        }
        if (!accepted) {
            result = ResultSomeValuesRefused;
            if (!continueOnRefusal) {
                stopped = true;
                break;
            }
        }
    }
    if (finest) {
        s.printQuality.setUseFinestQuality(true);
        updateByPriority(ID::PrintQuality);
    }
    return stopped ? ResultValueRefused : result;
}

bool PrintSettingManager::compareAllPrintSettingCurrentValues(
    const PrintSettingManager& other) const {
    if (&other == this) {
        return true;
    }
    const Impl& a = *impl;
    const Impl& b = *other.impl;
    return a.media.currentValue() == b.media.currentValue() &&
           a.paperSize.currentValue() == b.paperSize.currentValue() &&
           a.colorMode.currentValue() == b.colorMode.currentValue() &&
           a.inputBin.currentValue() == b.inputBin.currentValue() &&
           a.borderlessPrint.currentValue() == b.borderlessPrint.currentValue() &&
           a.fitRoll.currentValue() == b.fitRoll.currentValue() &&
           a.rollMediaWidth.currentValue() == b.rollMediaWidth.currentValue() &&
           a.printQuality.currentValue() == b.printQuality.currentValue() &&
           a.paperSizeCustomSize.currentValue() == b.paperSizeCustomSize.currentValue() &&
           a.rotate90Angle.currentValue() == b.rotate90Angle.currentValue() &&
           a.cuttingType.currentValue() == b.cuttingType.currentValue() &&
           a.paperSave.currentValue() == b.paperSave.currentValue() &&
           a.clearCoat.currentValue() == b.clearCoat.currentValue();
}

bool PrintSettingManager::areAllPrintSettingCurrentValuesDefualt() const {
    const Impl& s = *impl;
    const auto isDefault = [](const auto& setting) {
        return setting.defaultValue() == setting.currentValue();
    };
    return isDefault(s.media) && isDefault(s.paperSize) && isDefault(s.colorMode) &&
           isDefault(s.inputBin) && isDefault(s.borderlessPrint) && isDefault(s.rollMediaWidth) &&
           isDefault(s.printQuality) && isDefault(s.cuttingType) && isDefault(s.paperSave) &&
           isDefault(s.clearCoat);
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
Result PrintSettingManager::fetchStatus(const discovery::CommunicationOption& option) {
    return impl->printerSpec ? impl->printerSpec->fetchStatus(option) : ResultFailure;
}

// The status lists go to the printer spec's query of the same name.
#define DP_FORWARD_STATUS_QUERY(NAME, ITEM)                                                        \
    Result PrintSettingManager::NAME(const discovery::CommunicationOption& option,                 \
                                     std::vector<discovery::ITEM>* list) {                         \
        return impl->printerSpec ? impl->printerSpec->NAME(option, list) : ResultFailure;          \
    }

DP_FORWARD_STATUS_QUERY(fetchInputbinStatus, InputBinStatus)
DP_FORWARD_STATUS_QUERY(fetchCurrentPaperInfo, CurrentPaperInfo)
DP_FORWARD_STATUS_QUERY(fetchCurrentCustomPapertype, CurrentCustomPaperTypeInfo)
DP_FORWARD_STATUS_QUERY(fetchCurrentPaperSize, CurrentPaperSizeInfo)
DP_FORWARD_STATUS_QUERY(fetchStatusDetailList, PrinterDetailStatus)
DP_FORWARD_STATUS_QUERY(fetchInkStatus, InkStatus)
DP_FORWARD_STATUS_QUERY(fetchWasteInkStatus, WasteInkStatus)

#undef DP_FORWARD_STATUS_QUERY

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
