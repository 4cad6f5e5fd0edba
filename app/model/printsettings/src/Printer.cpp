// The printer model: start-up, its copy, and the forwards to the print
// settings and the change editor.
#include "qmk/printsettings/Printer.h"

#include "qmk/image/ImageProcessor.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/printsettings/DpPrintSettingManager.h"
#include "qmk/printsettings/PrintAbility.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/printsettings/PrinterProfileList.h"

#include <optional>
#include <utility>

namespace qmk::model {

std::shared_ptr<Printer> Printer::create() {
    return createInstance<Printer, PrinterBase>();
}

Printer::Printer()
    : change_(context_)
    , favorites_(context_, change_) {
    context_.model = this;
}

std::shared_ptr<Printer> Printer::clone() const {
    auto copy = create();
    copy->setForSelfRegisteredPrinters(getRegisteredPrinters());
    copy->setForSelfCurrentPrinter(getCurrentPrinter());
    const auto setting = getPrintSetting();
    copy->setForSelfPrintSetting(setting ? setting->clone() : nullptr);
    copy->setForSelfPrintAbility(getPrintAbility());
    copy->context_.defaultCurrentPrinterInfoData = context_.defaultCurrentPrinterInfoData;
    return copy;
}

void Printer::initializeAtStartup(bool hasDrpImage, bool isCrpAvailable, bool useFinestPrintQuality,
                                  MarginBorderlessLevel level, const std::string& language,
                                  IImageRootAccessor* imageRoot, const ILayoutAccessor* layout,
                                  const ILayoutCategoryAccessor* category) {
    const auto ability = getPrintAbility();
    if (ability) {
        ability->initializeAtStartup(hasDrpImage);
    }
    if (const auto setting = getPrintSetting()) {
        setting->setPrintAbility(ability);
        setting->initializeAtStartup(std::make_unique<DpPrintSettingManager>(), isCrpAvailable,
                                     useFinestPrintQuality, level, language, imageRoot, layout,
                                     category);
    }
    updateRegisteredPrinters();
}

void Printer::updateRegisteredPrinters() {
    change_.updateRegisteredPrinters();
}

void Printer::setDefaultCurrentPrinterInfoData(const favorite::PrinterInfoData& data) {
    change_.setDefaultCurrentPrinterInfoData(data);
}

void Printer::clearDefaultCurrentPrinterInfoData() {
    change_.clearDefaultCurrentPrinterInfoData();
}

int32_t Printer::getRegisteredPrinterIndex(const std::string& name, const std::string& serialNo,
                                           PortType portType, const std::string& portName,
                                           uint32_t locationId, int32_t nicIndex) const {
    return change_.getRegisteredPrinterIndex(name, serialNo, portType, portName, locationId,
                                             nicIndex);
}

int32_t
Printer::getRegisteredPrinterIndexByFavoriteData(const favorite::PrinterInfoData& data) const {
    return change_.getRegisteredPrinterIndexByFavoriteData(data);
}

std::shared_ptr<PrinterInfo> Printer::getRegisteredPrinter(int32_t index) const {
    return change_.getRegisteredPrinter(index);
}

void Printer::updatePrintSettingAfterPrinterChange(
    ColorModeID colorMode, const std::shared_ptr<TypeInfo>& layoutCategory) {
    const auto setting = getPrintSetting();
    if (!getCurrentPrinter() || !setting || context_.isDeserializingFavorite ||
        (layoutCategory && layoutCategory->getTypeID() == kCategoryNesting)) {
        return;
    }
    setting->initializeToDefault();
    setting->changeCurrentColorMode(colorMode);
    setting->updatePrintHeadWay();
}

void Printer::updatePrintSettingAfterLayoutCategoryChange() {
    const auto setting = getPrintSetting();
    if (getCurrentPrinter() && setting && !context_.isDeserializingFavorite) {
        setting->updateAfterLayoutCategoryChange();
    }
}

MQTResult Printer::needUpdateCurrentPrinter(bool& needUpdate, common::ProgressInfo& progress) {
    PrinterInfoManager registry;
    return registry.needUpdatePrinter(registry.currentPrinterIndex(), progress, needUpdate);
}

MQTResult Printer::updateCurrentPrinter(common::ProgressInfo& progress) {
    PrinterInfoManager registry;
    return registry.updatePrinter(registry.currentPrinterIndex(), progress);
}

uint32_t Printer::getNumOfRegisteredPrinters() const {
    return change_.getNumOfRegisteredPrinters();
}

bool Printer::printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                              std::string& selectedFileName) const {
    ImageProcessor processor;
    const auto setting = getPrintSetting();
    const std::string mediaProfile =
        setting ? setting->currentMediaProfileFileName() : std::string();
    const auto current = getCurrentPrinter();
    return PrinterProfileList(processor).list(
        mediaProfile, current ? std::optional<std::string>(current->getName()) : std::nullopt,
        profiles, selectedFileName);
}

MQTResult Printer::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    return favorites_.serializeFavorite(data);
}

bool Printer::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    return favorites_.canDeserializeFavorite(data);
}

bool Printer::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void Printer::preDeserializeFavorite() {
    favorites_.preDeserializeFavorite();
}

void Printer::postDeserializeFavorite() {
    favorites_.postDeserializeFavorite();
}

void Printer::deserializeToDefault() {
    favorites_.deserializeToDefault();
}

MQTResult Printer::deserializeFavorite(const favorite::FavoriteInfoData& data, const Memento*) {
    return favorites_.deserializeFavorite(data);
}

std::shared_ptr<PrinterInfo> Printer::getCurrentPrinterInfo() const {
    return getCurrentPrinter();
}

bool Printer::isNestingSupported() const {
    const auto setting = getPrintSetting();
    return getCurrentPrinter() && setting && setting->isAvailableNesting();
}

bool Printer::isRollPaperSupported() const {
    const auto setting = getPrintSetting();
    return setting && setting->hasRollPaper();
}

std::string Printer::getCurrentPaperSizeID() const {
    const auto setting = getPrintSetting();
    const auto paper = setting ? setting->getCurrentPaperSize() : nullptr;
    return paper ? paper->getId() : std::string();
}

bool Printer::isAvailablePaperSize(const std::string& paperSizeId) const {
    const auto setting = getPrintSetting();
    if (!setting) {
        return false;
    }
    for (const auto& paper : setting->getAllPaperSizes()) {
        if (paper && paper->getId() == paperSizeId) {
            return true;
        }
    }
    return false;
}

bool Printer::isRollFitSupported() const {
    const auto setting = getPrintSetting();
    return setting && setting->isRollFitSupported();
}

bool Printer::isRollFit() const {
    const auto setting = getPrintSetting();
    return setting && setting->isRollFit();
}

bool Printer::isCurrentInputBinRollPaper() const {
    const auto setting = getPrintSetting();
    return setting && setting->isCurrentInputBinRollPaper();
}

bool Printer::setIsRollFit(bool rollFit) {
    return changeIsFitRoll(rollFit);
}

MQTResult Printer::setRegisteredPaperSize(const std::string& paperSizeId) {
    return change_.setRegisteredPaperSize(paperSizeId);
}

MQTResult Printer::changeCurrentPrinter(uint32_t index, bool* changed) {
    return change_.changeCurrentPrinter(index, changed);
}

void Printer::updatePrinters() {
    change_.updatePrinters();
}

bool Printer::resetCurrentPrinterInfo(bool* changed, bool* allDefault) {
    const auto setting = getPrintSetting();
    return setting && setting->resetCurrentPrinterInfo(changed, allDefault);
}

bool Printer::changeCurrentRollPaperIndex(int32_t index) {
    return change_.changeCurrentRollPaperIndex(index);
}

bool Printer::changeRollPaperOption(const std::shared_ptr<RollPaperOption>& option) {
    const auto setting = getPrintSetting();
    return setting && setting->changeRollPaperOption(option);
}

bool Printer::updatePrintSettingAfterLayoutChange() {
    const auto setting = getPrintSetting();
    if (!getCurrentPrinter() || context_.isDeserializingFavorite || !setting) {
        return false;
    }
    // Only a fit-roll aspect ratio the print setting took changes the paper
    // the layout must refit to.
    const bool refit = setting->getIsAspectRatioFitRollMode() &&
                       setting->updateFitRollAspectRatio() == MQTResult::Success;
    setting->updateCanRotate90Angle();
    return refit;
}

bool Printer::changeBorderless(bool flag) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentBorderless(flag);
}

bool Printer::changeCurrentPaperSettings(const std::shared_ptr<MediaTypeData>& mediaType,
                                         const std::string& paperSizeId,
                                         const std::shared_ptr<RollPaperInfo>& roll) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentPaperSettings(mediaType, paperSizeId, roll);
}

bool Printer::changeCurrentMediaType(const std::shared_ptr<MediaTypeData>& mediaType) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentMediaType(mediaType);
}

MQTResult Printer::changeCurrentPaperSizeIndex(int32_t index, bool* changed) {
    return change_.changeCurrentPaperSizeIndex(index, changed);
}

bool Printer::changeCurrentInputBinIndex(int32_t index) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentInputBinIndex(index);
}

bool Printer::changeIsFitRoll(bool flag) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentFitRoll(flag);
}

MQTResult Printer::updateCustomPaperSizes(const std::vector<std::shared_ptr<PaperSizeData>>& sizes,
                                          bool* changed) {
    const auto setting = getPrintSetting();
    return setting ? setting->updateCustomPaperSizes(sizes, changed) : MQTResult::Success;
}

bool Printer::changeCurrentPrintQualityIndex(int32_t index, bool useCustomQuality) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentPrintQualityIndex(index, useCustomQuality);
}

bool Printer::changeCurrentClearCoatIndex(int32_t index) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentClearCoatIndex(index);
}

uint32_t Printer::getRollpaperWidthBeforeCurrentPrinterChange() const {
    return context_.rollPaperWidthBeforeCurrentPrinterChange;
}

bool Printer::isRollPaperWidthChangeApplyFavorite() const {
    return context_.rollPaperWidthChangeApplyFavorite;
}

bool Printer::isBorderlessChangeApplyFavorite() const {
    return context_.borderlessChangeApplyFavorite;
}

bool Printer::changeCurrentRotate90Angle(bool flag) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentRotate90Angle(flag);
}

bool Printer::changeCurrentPrintPurposeIndex(int32_t index) {
    const auto setting = getPrintSetting();
    return setting && setting->changeCurrentPrintPurposeIndex(index);
}

} // namespace qmk::model
