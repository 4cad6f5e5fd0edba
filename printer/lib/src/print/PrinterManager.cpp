// The printer manager facade.
#include "dp/print/PrinterManager.h"

#include "dp/LanguageSetting.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/FitRollSettingData.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/setting/PrinterMediaReader.h"
#include "dp/setting/RegisteredPrinterData.h"

#include "qmk/platform/AtomicFile.h"

#include <exception>
#include <optional>

namespace dp::print {

namespace {

// Width over height as a double: 300 by 200 gives 1.5, where unsigned division would give 1. A
// height of zero returns 0.0 instead of dividing.
double ratioOf(const geometry::Size<unsigned int>& size) {
    return size.height() == 0
               ? 0.0
               : static_cast<double>(size.width()) / static_cast<double>(size.height());
}

// The comparison is strict here and in higher(), so a square size is neither wide nor tall, and
// the rotation code leaves it unswapped.
bool wider(const geometry::Size<unsigned int>& size) {
    return size.width() > size.height();
}

bool higher(const geometry::Size<unsigned int>& size) {
    return size.height() > size.width();
}

} // namespace

// The function-local static is built on the first call and shared by later callers, with the
// shared EntryPrinterManager as its store.
PrinterManager& PrinterManager::instance() {
    static PrinterManager manager(printer_entry::EntryPrinterManager::instance());
    return manager;
}

// A null mediaReader is replaced by the standard one, so createPrinterConfig can hand mediaReader_
// to each PrinterSpec without choosing a reader itself.
PrinterManager::PrinterManager(std::shared_ptr<printer_entry::EntryPrinterManager> store,
                               std::shared_ptr<PrinterMediaReader> mediaReader)
    : store_(std::move(store))
    , mediaReader_(mediaReader ? std::move(mediaReader) : PrinterMediaReader::standard()) {}

PrinterManager::~PrinterManager() = default;

std::shared_ptr<printer_entry::AdditionalPrinterInfo>
PrinterManager::createAdditionalPrinterInfo(const discovery::PrinterInfo& printerInfo,
                                            const discovery::CommunicationOption& option,
                                            const discovery::PrinterAddProgress& progress) {
    return store_->createAdditionalPrinterInfo(printerInfo, option, progress);
}

Result PrinterManager::needUpdatePrinter(unsigned int index,
                                         const discovery::CommunicationOption& option,
                                         bool& needUpdate) {
    return store_->needUpdatePrinter(index, option, needUpdate);
}

// Only the store entry is touched. A configuration already held in current_ stays as it was built
// until resetCurrentPrinterConfig() rebuilds it.
Result PrinterManager::updatePrinter(unsigned int index,
                                     const discovery::CommunicationOption& option) {
    return store_->update(index, option);
}

Result
PrinterManager::addPrinter(const std::shared_ptr<printer_entry::AdditionalPrinterInfo>& info) {
    // The counter has to be read before the add, because it marks the point from which
    // firstFailureSince() looks for failed saves. Read afterwards, it would miss the failures of
    // this very call.
    const unsigned long long saves = qmk::platform::AtomicFile::saveCount();
    const Result result = store_->add(info);
    // A failed save is looked up only when the add itself failed. A success, or a failure without
    // a failed save, leaves an empty path and error 0, so details of an earlier call never linger.
    const auto refused = result != ResultSuccess
                             ? qmk::platform::AtomicFile::firstFailureSince(saves)
                             : std::nullopt;
    addRefusedPath_ = refused ? refused->path : std::string();
    addRefusedError_ = refused ? refused->error : 0;
    return result;
}

Result
PrinterManager::insertPrinter(unsigned int index,
                              const std::shared_ptr<printer_entry::AdditionalPrinterInfo>& info) {
    const Result result = store_->insert(index, info);
    // An entry inserted at or before the selected one pushes it back by one, so the index must
    // follow to keep naming the same printer. With 2 selected, inserting at 2 makes it 3, while
    // inserting at 3 leaves it at 2. The value -1 means no selection and is not shifted.
    if (result == ResultSuccess && currentIndex_ >= 0 &&
        static_cast<unsigned int>(currentIndex_) >= index) {
        ++currentIndex_;
    }
    return result;
}

Result PrinterManager::removePrinter(unsigned int index) {
    const Result result = store_->remove(index);
    // The selection changes only after the store has really removed the entry.
    if (result != ResultSuccess || currentIndex_ < 0) {
        return result;
    }
    const auto current = static_cast<unsigned int>(currentIndex_);
    // Removing the selected printer clears the selection, and its configuration moves to
    // previous_, where it serves as the base for the next printer chosen. Removing an earlier one
    // only shifts the index: with 3 selected, removing 1 makes it 2 and the configuration is kept.
    if (current == index) {
        currentIndex_ = -1;
        releaseCurrentPrintConfig();
    } else if (current > index) {
        --currentIndex_;
    }
    return result;
}

unsigned int PrinterManager::numOfPrinters() const {
    return store_->numOfPrinters();
}

std::vector<discovery::PrinterInfo> PrinterManager::printerInfos() const {
    return store_->printerInfos();
}

Result PrinterManager::setCurrentPrinterIndex(unsigned int index) {
    if (index >= store_->numOfPrinters()) {
        return ResultNoSuchPrinter;
    }
    // Selecting the same printer again keeps its configuration and settings. A different index
    // only retires the old configuration; the new one is built later by currentPrinter().
    if (currentIndex_ < 0 || static_cast<unsigned int>(currentIndex_) != index) {
        releaseCurrentPrintConfig();
        currentIndex_ = static_cast<int>(index);
    }
    return ResultSuccess;
}

// Builds the configuration on first use after a selection or release, passing the retired one as
// base. The base is dropped after that attempt whether or not it succeeded. Returns null when no
// printer is selected or creation fails; in the latter case the next call tries again, without the
// base.
std::shared_ptr<PrintSettingManager> PrinterManager::currentPrinter() {
    if (currentIndex_ >= 0 && !current_) {
        current_ = createPrinterConfig(static_cast<unsigned int>(currentIndex_), previous_);
        previous_.reset();
    }
    return current_;
}

Result PrinterManager::resetCurrentPrinterConfig(bool* changed, bool* allDefault) {
    if (currentIndex_ < 0) {
        return ResultOperationFailed;
    }
    // Both pointers are saved because the release overwrites previous_ and currentPrinter() then
    // clears it. Putting them back on failure leaves the caller with the configuration it had
    // before.
    const auto oldCurrent = current_;
    const auto oldPrevious = previous_;
    releaseCurrentPrintConfig();
    const auto made = currentPrinter();
    if (!made) {
        current_ = oldCurrent;
        previous_ = oldPrevious;
        return ResultOperationFailed;
    }
    // With no earlier configuration to compare against, the result counts as changed. Both output
    // pointers are optional, and neither is written on the failure paths.
    if (changed != nullptr) {
        *changed = !oldCurrent || !made->compareAllPrintSettingCurrentValues(*oldCurrent);
    }
    if (allDefault != nullptr) {
        *allDefault = made->areAllPrintSettingCurrentValuesDefualt();
    }
    return ResultSuccess;
}

// The check keeps a second release in a row from replacing the saved base with null.
void PrinterManager::releaseCurrentPrintConfig() {
    if (current_) {
        previous_ = current_;
        current_.reset();
    }
}

// Builds a configuration without storing it, so currentPrinter() and validatePrintSettings() can
// share it. The mode, ratio, quality and margin values held by this manager are passed in, which
// is how values set while no configuration existed take effect. An unknown index or a standard
// exception during construction gives null, which callers must check.
std::shared_ptr<PrintSettingManager>
PrinterManager::createPrinterConfig(unsigned int index,
                                    const std::shared_ptr<PrintSettingManager>& base) const {
    if (index >= store_->numOfPrinters()) {
        return nullptr;
    }
    try {
        auto spec = std::make_shared<PrinterSpec>(store_->getPrinter(index),
                                                  LanguageSetting::hmnLanguageID(), mediaReader_);
        return std::make_shared<PrintSettingManager>(
            spec, base, borderlessForceOn_, fitRollMode_, aspectRatioValue(), finestQuality_,
            marginLevel_.getStandardConvertedCurrentValue());
    } catch (const std::exception&) {
        return nullptr;
    }
}

Result PrinterManager::validatePrintSettings(unsigned int index, const AllPrintSetting& settings,
                                             bool continueOnRefusal) const {
    if (index >= store_->numOfPrinters()) {
        return ResultNoSuchPrinter;
    }
    // The settings are tried on a temporary configuration with no base, so current_ and previous_
    // stay untouched and earlier user settings do not influence the answer.
    const auto fresh = createPrinterConfig(index, nullptr);
    if (!fresh) {
        return ResultOperationFailed;
    }
    return fresh->setSettings(settings, continueOnRefusal);
}

// Works only on an existing configuration and does not build one, so after selecting a printer
// currentPrinter() has to be called first.
Result PrinterManager::setPrintSettings(const AllPrintSetting& settings, bool continueOnRefusal) {
    return current_ ? current_->setSettings(settings, continueOnRefusal) : ResultOperationFailed;
}

void PrinterManager::initializeAllSettings() {
    if (current_) {
        current_->initializeAllSettings(nullptr);
    }
}

Result PrinterManager::initializeAllSettings(const AllPrintSetting& settings,
                                             bool continueOnRefusal) {
    if (!current_) {
        return ResultOperationFailed;
    }
    // Resetting first means that values absent from the given settings start from the initial
    // state rather than from earlier edits. Nothing here rolls the reset back if setSettings()
    // then reports an error.
    current_->initializeAllSettings(nullptr);
    return current_->setSettings(settings, continueOnRefusal);
}

Result PrinterManager::setPaperSettings(const std::string& media, const std::string& inputBin,
                                        RollMediaWidth rollMediaWidth) {
    return current_ ? current_->setPaperSettings(media, inputBin, rollMediaWidth)
                    : ResultOperationFailed;
}

// The single settings go to the configuration as they are.
#define DP_FORWARD_SETTER(NAME, TYPE)                                                              \
    bool PrinterManager::NAME(TYPE value) {                                                        \
        return current_ && current_->NAME(value);                                                  \
    }

// Each setter generated here returns false when there is no configuration, and the value is not
// remembered for a later one.
DP_FORWARD_SETTER(setJobExecutionMode, JobExecutionMode)
DP_FORWARD_SETTER(setJobExecutionTiming, JobExecutionTiming)
DP_FORWARD_SETTER(setCuttingType, CuttingType)
DP_FORWARD_SETTER(setPaperSave, PaperSave)
DP_FORWARD_SETTER(setRollMediaWidth, RollMediaWidth)
DP_FORWARD_SETTER(setCalibration, Calibration)
DP_FORWARD_SETTER(setCutSpeed, CutSpeed)
DP_FORWARD_SETTER(setDryingTimeBetweenPages, DryingtimeBetweenPages)
DP_FORWARD_SETTER(setDryingTimeBetweenScans, DryingtimeBetweenScans)
DP_FORWARD_SETTER(setRollPaperTopMargin, RollPaperTopMargin)
DP_FORWARD_SETTER(setClearCoat, ClearCoat)
DP_FORWARD_SETTER(setColorMode, PrintColorMode)
DP_FORWARD_SETTER(setMediaCenter, MediaCenter)
DP_FORWARD_SETTER(setBoxNumber, unsigned short)
DP_FORWARD_SETTER(setJobCopies, unsigned short)
DP_FORWARD_SETTER(setBorderlessPrint, BorderlessPrint)
DP_FORWARD_SETTER(setInputBin, const std::string&)
DP_FORWARD_SETTER(setMedia, const std::string&)
DP_FORWARD_SETTER(setPrintColorModeIntent, PrintColorModeIntent)
DP_FORWARD_SETTER(setGrayscaleThroughMode, GrayscaleThroughMode)
DP_FORWARD_SETTER(setFitRoll, bool)
DP_FORWARD_SETTER(setJobCollatePrintMode, bool)
DP_FORWARD_SETTER(setJobCreatePerPage, bool)
DP_FORWARD_SETTER(setQuality, PrintQuality)
DP_FORWARD_SETTER(setJobName, const std::string&)
DP_FORWARD_SETTER(setPaperSize, const std::string&)
DP_FORWARD_SETTER(setCustomSize, const geometry::Size<unsigned int>&)
DP_FORWARD_SETTER(setPrintHeadWay, PrintHeadWay)
DP_FORWARD_SETTER(setPrintSettingBitDepth, BitDepthPrinting)

#undef DP_FORWARD_SETTER

bool PrinterManager::canSetPaperSize(const std::string& paperSize) const {
    return current_ && current_->canSetPaperSize(paperSize);
}

bool PrinterManager::setBorderlessPrintForceON(bool on) {
    if (on == borderlessForceOn_) {
        return false;
    }
    // The value is stored even without a configuration, for createPrinterConfig() to use later.
    // False therefore means that no live configuration was updated, not that the value was
    // rejected.
    borderlessForceOn_ = on;
    if (!current_) {
        return false;
    }
    current_->setBorderlessPrintForceON(on);
    return true;
}

bool PrinterManager::setFitRollMode(FitRollMode mode) {
    if (mode == fitRollMode_) {
        return false;
    }
    fitRollMode_ = mode;
    if (!current_) {
        return false;
    }
    current_->setFitRollMode(mode);
    return true;
}

bool PrinterManager::setFinestQuality(bool on) {
    // There is no check for an equal value, so with a live configuration this returns true even
    // when nothing changes.
    finestQuality_ = on;
    if (!current_) {
        return false;
    }
    current_->setFinestQuality(on);
    return true;
}

bool PrinterManager::setMarginBorderlessLevel(MarginBorderlessLevel level) {
    // An unchanged level stops before setCurrentValue() is called, and a level that marginLevel_
    // refuses never reaches the configuration.
    if (level == marginLevel_.currentValue() || !marginLevel_.setCurrentValue(level)) {
        return false;
    }
    if (!current_) {
        return false;
    }
    // The converted value is passed on, not the raw level, matching what createPrinterConfig()
    // gives a new configuration.
    current_->setMarginBorderlessLevel(marginLevel_.getStandardConvertedCurrentValue());
    return true;
}

bool PrinterManager::setFitRollAspectRatio(const geometry::Size<unsigned int>& size) {
    // A size with a zero side, such as 0 by 500, selects the default ratio.
    const geometry::Size<unsigned int> ratio =
        size.width() == 0 || size.height() == 0 ? defaultAspectRatio_ : size;
    if (ratio == aspectRatio_) {
        return false;
    }
    // This must be decided before aspectRatio_ is overwritten, since it compares the old shape
    // with the new one. Going from 300 by 200 to 200 by 300 while rotated fit-roll by aspect ratio
    // is active turns the rotation off.
    const bool rotationOff = current_ && current_->isApplyRotate90Angle() &&
                             current_->isApplyFitRoll() &&
                             current_->fitRollMode() == FitRollMode::ByAspectRatio &&
                             wider(aspectRatio_) && higher(ratio);
    aspectRatio_ = ratio;
    if (!current_) {
        return false;
    }
    current_->setFitRollAspectRatio(aspectRatioValue());
    // The stored ratio is already tall here, so setRotate90Angle() does not swap its sides again
    // and only switches the rotation.
    if (rotationOff) {
        setRotate90Angle(false);
    }
    return true;
}

bool PrinterManager::resetFitRollAspectRatio() {
    return setFitRollAspectRatio(defaultAspectRatio_);
}

bool PrinterManager::setRotate90Angle(bool rotate) {
    if (!current_ || current_->isApplyRotate90Angle() == rotate) {
        return false;
    }
    // Keeps the ratio's shape in step with the rotation: wide when rotated, tall when not. Turning
    // rotation on with 200 by 300 stores 300 by 200, so the value passed on goes from about 0.67
    // to 1.5. The new ratio is sent before the rotation itself.
    if ((!rotate && wider(aspectRatio_)) || (rotate && higher(aspectRatio_))) {
        aspectRatio_ = geometry::Size<unsigned int>(aspectRatio_.height(), aspectRatio_.width());
        current_->setFitRollAspectRatio(aspectRatioValue());
    }
    return current_->setRotate90Angle(rotate);
}

bool PrinterManager::setPrintPurpose(PrintPurpose purpose) {
    // Unlike the generated setters, this builds the configuration if the selected printer has none
    // yet.
    const auto configuration = currentPrinter();
    return configuration && configuration->setPrintPurpose(purpose);
}

FitRollMode PrinterManager::getFitRollMode() const {
    // The mode is read from the live configuration, so without one the answer is None even if
    // setFitRollMode() has stored another mode.
    return current_ ? current_->fitRoll().mode() : FitRollMode::None;
}

bool PrinterManager::isCommonICCProfile(const std::string& name) const {
    return name == printer_entry::COMMON_ICCPROFILE;
}

// The status queries go to the printer spec of the current configuration,
// made when needed.
#define DP_FORWARD_STATUS_QUERY(NAME, QUERY, ITEM)                                                 \
    Result PrinterManager::NAME(const discovery::CommunicationOption& option,                      \
                                std::vector<discovery::ITEM>* list) {                              \
        const auto configuration = currentPrinter();                                               \
        const auto spec = configuration ? configuration->printerSpec() : nullptr;                  \
        return spec ? spec->QUERY(option, list) : ResultFailure;                                   \
    }

// Since these queries go through currentPrinter(), a status request can itself build the
// configuration and use up the saved base. Without a configuration or spec the result is
// ResultFailure and the list is left untouched.
DP_FORWARD_STATUS_QUERY(fetchInputbinStatusOfCurrentPrinter, fetchInputbinStatus, InputBinStatus)
DP_FORWARD_STATUS_QUERY(fetchCurrentPaperInfoOfCurrentPrinter, fetchCurrentPaperInfo,
                        CurrentPaperInfo)
DP_FORWARD_STATUS_QUERY(fetchCurrentCustomPapertypeOfCurrentPrinter, fetchCurrentCustomPapertype,
                        CurrentCustomPaperTypeInfo)
DP_FORWARD_STATUS_QUERY(fetchCurrentPaperSizeOfCurrentPrinter, fetchCurrentPaperSize,
                        CurrentPaperSizeInfo)
DP_FORWARD_STATUS_QUERY(fetchStatusDetailListOfCurrentPrinter, fetchStatusDetailList,
                        PrinterDetailStatus)
DP_FORWARD_STATUS_QUERY(fetchInkStatusOfCurrentPrinter, fetchInkStatus, InkStatus)
DP_FORWARD_STATUS_QUERY(fetchWasteInkStatusOfCurrentPrinter, fetchWasteInkStatus, WasteInkStatus)

#undef DP_FORWARD_STATUS_QUERY

double PrinterManager::aspectRatioValue() const {
    // New and live configurations both get the ratio through this conversion, so they agree: above
    // 1 is wide, below 1 is tall.
    return ratioOf(aspectRatio_);
}

} // namespace dp::print
