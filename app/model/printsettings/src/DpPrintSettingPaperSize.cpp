#include "qmk/printsettings/DpPrintSettingPaperSize.h"

#include "qmk/common/NestingDefines.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/DpPrintSettingCustomPaperSize.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <algorithm>

namespace qmk::model {
namespace {

bool isLibraryCustomId(const std::string& id) {
    return id == PrintSettingUtility::PAPER_SIZE_ID_CUSTOM;
}

// Makes the paper current and reads its rectangles.
void makePaperCurrent(const dp::print::PrintSettingManager& settings, PrintSetting& setting,
                      const std::shared_ptr<PaperSizeData>& paper) {
    setting.setCurrentPaperSize(paper);
    DpPrintSettingPaperSize::fetchPaperRectSize(settings, setting);
    DpPrintSettingPaperSize::fetchPrintableRect(settings, setting);
}

// From the valid-paper step on: the first acceptable paper into the library
// and the model.
bool selectValidPaper(dp::print::PrinterManager& manager, PrintSetting& setting,
                      const std::shared_ptr<PaperSizeData>& requested) {
    const auto configuration = manager.currentPrinter();
    if (!configuration) {
        return false;
    }
    const auto valid =
        DpPrintSettingPaperSize::getValidCurrentPaperSize(*configuration, setting, requested);
    if (!valid || !DpPrintSettingPaperSize::setDpCurrentPaperSize(manager, *valid)) {
        return false;
    }
    makePaperCurrent(*manager.currentPrinter(), setting, valid);
    return true;
}

} // namespace

std::shared_ptr<Size100mm> createFixedFormPaperSize_100mm(
    const std::unordered_map<std::string, dp::geometry::Size<unsigned int>>& sizes,
    const std::string& id) {
    const auto found = sizes.find(id);
    if (found == sizes.end()) {
        return Size100mm::create();
    }
    return Size100mm::create(static_cast<int32_t>(found->second.width()),
                             static_cast<int32_t>(found->second.height()));
}

bool DpPrintSettingPaperSize::isRecommended25mmMarginCurrentPapersize() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommended25mmMarginCurrentPapersize();
}

bool DpPrintSettingPaperSize::fetchPrinterPaperSizes(const dp::print::PrintSettingManager& settings,
                                                     PrintSetting& setting,
                                                     std::string& currentId) {
    const auto papers = settings.papersize();
    const auto sizes = settings.paperSizeSize();
    if (papers.status() != dp::PrintSettingStatus::Available ||
        sizes.status() == dp::PrintSettingStatus::Unsupported) {
        setting.setAllPrinterPaperSizes({});
        setting.setAllCustomPaperSizes({});
        setting.updateAllPaperSizes();
        setting.setPaperRectSize_100mm(nullptr);
        setting.setPrintableRect_100mm(nullptr);
        setting.setDefaultPaperSizeID("");
        setting.setCurrentPaperSize(nullptr);
        currentId.clear();
        return false;
    }
    const auto names = papers.names();
    const auto fixed = sizes.capabilities();
    PaperSizes list;
    for (const auto& id : papers.values()) {
        if (isLibraryCustomId(id)) {
            continue;
        }
        auto paper = PaperSizeData::create();
        paper->setId(id);
        const auto name = names.find(id);
        if (name != names.end()) {
            paper->setName(name->second);
        }
        paper->setFixedFormPaperSize_100mm(createFixedFormPaperSize_100mm(fixed, id));
        list.push_back(paper);
    }
    if (list.size() >= 2) {
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->getName() < b->getName(); });
    }
    setting.setAllPrinterPaperSizes(list);
    setting.setDefaultPaperSizeID(papers.defaultValue());
    currentId = papers.currentValue();
    return true;
}

std::shared_ptr<PaperSizeData>
DpPrintSettingPaperSize::getValidCurrentPaperSize(const dp::print::PrintSettingManager& settings,
                                                  const PrintSetting& setting,
                                                  const std::shared_ptr<PaperSizeData>& requested) {
    if (setting.numOfAllPaperSizes() == 0) {
        return nullptr;
    }
    PaperSizes candidates;
    const auto add = [&candidates](const std::shared_ptr<PaperSizeData>& paper) {
        if (paper && std::find(candidates.begin(), candidates.end(), paper) == candidates.end()) {
            candidates.push_back(paper);
        }
    };
    if (requested && setting.getPaperSizeByID(requested->getId())) {
        add(requested);
    }
    add(setting.getPaperSizeByID(setting.getDefaultPaperSizeID()));
    add(setting.getPaperSize(0));
    for (const auto& candidate : candidates) {
        const std::string id = candidate->getIsCustom()
                                   ? std::string(PrintSettingUtility::PAPER_SIZE_ID_CUSTOM)
                                   : candidate->getId();
        if (settings.canSetPaperSize(id)) {
            return candidate;
        }
    }
    return nullptr;
}

bool DpPrintSettingPaperSize::fetch(const dp::print::PrintSettingManager& settings,
                                    PrintSetting& setting, const std::string& customPaperId,
                                    int32_t& index) {
    const auto previous = setting.getCurrentPaperSize();
    std::string currentId;
    const bool offered = fetchPrinterPaperSizes(settings, setting, currentId);
    if (offered) {
        DpPrintSettingCustomPaperSize::fetch(setting);
    }
    setting.updateAllPaperSizes();

    const bool libraryCustom = isLibraryCustomId(currentId);
    std::string target = currentId;
    if (libraryCustom) {
        target = !customPaperId.empty() ? customPaperId : (previous ? previous->getId() : "");
    }
    if (target == common::NESTING_PAPERID) {
        dp::geometry::Size<unsigned int> size;
        if (!settings.customSize(&size)) {
            return false;
        }
        makePaperCurrent(settings, setting,
                         makeNestingPaper(Size100mm(static_cast<int32_t>(size.width()),
                                                    static_cast<int32_t>(size.height()))));
        return true;
    }
    const auto valid =
        getValidCurrentPaperSize(settings, setting, setting.getPaperSizeByID(target));
    if (!valid) {
        index = PrintSettingUtility::INVALID_INDEX;
        return false;
    }
    if (valid->getIsCustom() == libraryCustom &&
        (valid->getIsCustom() || valid->getId() == currentId)) {
        makePaperCurrent(settings, setting, valid);
        return offered;
    }
    index = setting.getPaperSizeIndexByID(valid->getId());
    return false;
}

bool DpPrintSettingPaperSize::changeCurrentIndex(dp::print::PrinterManager& manager,
                                                 PrintSetting& setting, int32_t index) {
    if (!manager.currentPrinter()) {
        return false;
    }
    const auto paper = setting.getPaperSize(index);
    if (!paper) {
        return false;
    }
    return selectValidPaper(manager, setting, paper);
}

bool DpPrintSettingPaperSize::setDpCurrentPaperSize(dp::print::PrinterManager& manager,
                                                    const PaperSizeData& paper) {
    if (paper.getIsCustom()) {
        return DpPrintSettingCustomPaperSize::setDpCurrentPaperSizeToCustom(manager, paper);
    }
    return manager.setPaperSize(paper.getId());
}

bool DpPrintSettingPaperSize::fetchPaperRectSize(const dp::print::PrintSettingManager& settings,
                                                 PrintSetting& setting) {
    const auto data = settings.paperSizeSize();
    if (data.status() != dp::PrintSettingStatus::Available) {
        setting.setPaperRectSize_100mm(nullptr);
        return false;
    }
    const auto current = data.currentValue();
    const auto layout = data.layoutValue();
    setting.setPaperRectSize_100mm(Size::create(static_cast<int32_t>(current.width()),
                                                static_cast<int32_t>(current.height())));
    setting.setLayoutPaperRectSize_100mm(
        Size::create(static_cast<int32_t>(layout.width()), static_cast<int32_t>(layout.height())));
    return true;
}

bool DpPrintSettingPaperSize::fetchPrintableRect(const dp::print::PrintSettingManager& settings,
                                                 PrintSetting& setting) {
    const auto data = settings.printArea();
    if (data.status() != dp::PrintSettingStatus::Available) {
        setting.setPrintableRect_100mm(nullptr);
        return false;
    }
    const auto current = data.currentValue();
    const auto layout = data.layoutValue();
    setting.setPrintableRect_100mm(
        Rect::create(current.x, current.y, current.width, current.height));
    setting.setLayoutPrintableRect_100mm(
        Rect::create(layout.x, layout.y, layout.width, layout.height));
    return true;
}

bool DpPrintSettingPaperSize::fetchAdditionals(const dp::print::PrintSettingManager& settings,
                                               PrintSetting& setting) {
    fetchPaperRectSize(settings, setting);
    return fetchPrintableRect(settings, setting);
}

bool DpPrintSettingPaperSize::updateCustomPaperSizes(dp::print::PrinterManager& manager,
                                                     PrintSetting& setting,
                                                     const PaperSizes& sizes) {
    if (!manager.currentPrinter()) {
        return false;
    }
    const auto current = setting.getCurrentPaperSize();
    // A list that could not be stored stays in use for this run, but is no
    // success: it would be gone at the next start.
    const bool stored = DpPrintSettingCustomPaperSize::updateCustomPaperSizes(setting, sizes);
    setting.updateAllPaperSizes();
    if (current && current->getId() == common::NESTING_PAPERID) {
        setting.setCurrentPaperSize(current);
        return stored;
    }
    return selectValidPaper(manager, setting, current) && stored;
}

bool DpPrintSettingPaperSize::applyNestingRollPaperSize(dp::print::PrinterManager& manager,
                                                        PrintSetting& setting,
                                                        const Size100mm& size) {
    if (!manager.currentPrinter()) {
        return false;
    }
    const auto paper = makeNestingPaper(size);
    if (!setDpCurrentPaperSize(manager, *paper)) {
        return false;
    }
    makePaperCurrent(*manager.currentPrinter(), setting, paper);
    return true;
}

bool DpPrintSettingPaperSize::updateCurrentPaperSize(dp::print::PrinterManager& manager,
                                                     PrintSetting& setting,
                                                     const std::shared_ptr<PaperSizeData>& paper) {
    return selectValidPaper(manager, setting, paper);
}

std::shared_ptr<PaperSizeData> DpPrintSettingPaperSize::makeNestingPaper(const Size100mm& size) {
    const std::string name = size.isEmpty() ? std::string(common::NESTING_PAPERNAME)
                                            : common::PrinterInfoUtility::makePaperRectText(
                                                  Rect(0, 0, size.width(), size.height()));
    return PaperSizeData::createCustom(common::NESTING_PAPERID, name, size);
}

} // namespace qmk::model
