/*
 * Keeps the user's custom paper sizes in one static list shared by the whole process and stored
 * through CustomPaperUserData, and sends a chosen custom size to the library. fetch loads the list
 * on first use, updateCustomPaperSizes replaces it and writes it out, and both then hand it to the
 * model.
 */
#include "qmk/printsettings/DpPrintSettingCustomPaperSize.h"

#include "qmk/common/CustomPaperInfo.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/CustomPaperUserData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <string>

namespace qmk::model {

bool DpPrintSettingCustomPaperSize::isLoaded_ = false;
DpPrintSettingCustomPaperSize::PaperSizes DpPrintSettingCustomPaperSize::customPaperSizes_;

bool DpPrintSettingCustomPaperSize::fetch(PrintSetting& setting) {
    const bool result = isLoaded_ ? true : load();
    setting.setAllCustomPaperSizes(customPaperSizes_);
    return result;
}

bool DpPrintSettingCustomPaperSize::updateCustomPaperSizes(PrintSetting& setting,
                                                           const PaperSizes& sizes) {
    // Marks the list as loaded, so a later fetch does not read the stored sizes over this one.
    isLoaded_ = true;
    customPaperSizes_ = sizes;
    const bool saved = save(customPaperSizes_);
    // The model receives the new list even if saving failed; the return value reports the save
    // alone.
    setting.setAllCustomPaperSizes(customPaperSizes_);
    return saved;
}

bool DpPrintSettingCustomPaperSize::load() {
    // Set before the read, so fetch starts a load at most once.
    isLoaded_ = true;
    customPaperSizes_.clear();
    std::vector<CustomPaperInfo> papers;
    if (!CustomPaperUserData::read(&papers,
                                   PrintSettingUtility::MAX_NUMBER_OF_CUSTOM_PAPER_SIZES)) {
        return false;
    }
    for (const auto& paper : papers) {
        customPaperSizes_.push_back(
            PaperSizeData::createCustom(paper.id(), paper.name(),
                                        Size100mm(static_cast<int32_t>(paper.width_100mm()),
                                                  static_cast<int32_t>(paper.height_100mm()))));
    }
    return true;
}

bool DpPrintSettingCustomPaperSize::save(const PaperSizes& sizes) {
    std::vector<CustomPaperInfo> papers;
    for (const auto& size : sizes) {
        // A null entry would be dereferenced below. Skipped entries are missing from the stored
        // data but remain in the shared list.
        if (!size || !size->isValid()) {
            continue;
        }
        const auto fixed = size->getFixedFormPaperSize_100mm();
        papers.emplace_back(size->getId(), size->getName(), static_cast<uint32_t>(fixed->width()),
                            static_cast<uint32_t>(fixed->height()));
    }
    return CustomPaperUserData::write(papers);
}

bool DpPrintSettingCustomPaperSize::setDpCurrentPaperSizeToCustom(
    dp::print::PrinterManager& manager, const PaperSizeData& paper) {
    const auto size = paper.getFixedFormPaperSize_100mm();
    const auto configuration = manager.currentPrinter();
    if (!size || !configuration) {
        return false;
    }
    // Copied before the change, because this is the value put back if the dimensions are refused.
    const std::string previous = configuration->papersize().currentValue();
    if (!manager.setPaperSize(PrintSettingUtility::PAPER_SIZE_ID_CUSTOM)) {
        return false;
    }
    // The custom id is selected first and its dimensions follow. If those are refused, the earlier
    // paper is selected again, so the library is not left on the custom id without the requested
    // size.
    if (setDpCustomPaperSize(manager, *size)) {
        return true;
    }
    manager.setPaperSize(previous);
    return false;
}

bool DpPrintSettingCustomPaperSize::setDpCustomPaperSize(dp::print::PrinterManager& manager,
                                                         const Size100mm& size) {
    return manager.setCustomSize(dp::geometry::Size<unsigned int>(
        static_cast<unsigned int>(size.width()), static_cast<unsigned int>(size.height())));
}

} // namespace qmk::model
