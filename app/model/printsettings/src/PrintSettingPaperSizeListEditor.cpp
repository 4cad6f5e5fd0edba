// The paper size and slot size menus, their histories and the lookups.
#include "qmk/printsettings/PrintSettingPaperSizeListEditor.h"

#include "qmk/printsettings/IPrintSettingDelegate.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"
#include "qmk/printsettings/SlotPaperSize.h"

#include <algorithm>

namespace qmk::model {

namespace {

using PaperSizes = PrintSettingPaperSizeListEditor::PaperSizes;

// Same length and pairwise equal entries.
bool samePaperSizes(const PaperSizes& a, const PaperSizes& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && (!a[i] || !b[i] || *a[i] != *b[i])) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<PaperSizeData> firstPaperSizeWithId(const PaperSizes& sizes,
                                                    const std::string& id) {
    for (const auto& size : sizes) {
        if (size && size->getId() == id) {
            return size;
        }
    }
    return nullptr;
}

// For each id, copies of its first entry in first and in second, and with
// menu entries the entry of a menu id; an id found nowhere adds nothing.
PaperSizes historyList(const PaperSizes& first, const PaperSizes& second,
                       const std::vector<std::string>& ids, bool withMenuEntries) {
    PaperSizes list;
    for (const auto& id : ids) {
        if (auto entry = firstPaperSizeWithId(first, id)) {
            list.push_back(PaperSizeData::create(*entry));
        }
        if (auto entry = firstPaperSizeWithId(second, id)) {
            list.push_back(PaperSizeData::create(*entry));
        }
        if (withMenuEntries && PrintSettingPaperSizeListEditor::isSlotSizeMenuId(id)) {
            list.push_back(PrintSettingPaperSizeListEditor::createMenuEntry(id));
        }
    }
    return list;
}

} // namespace

void PrintSettingPaperSizeListEditor::updateAllPaperSizes() {
    PrintSettingBase& properties = *context_.properties;
    properties.setPrinterPaperSizes(filterSelectable(properties.getAllPrinterPaperSizes()));
    auto custom = filterSelectable(properties.getAllCustomPaperSizes());
    if (!samePaperSizes(custom, properties.getCustomPaperSizes())) {
        properties.setCustomPaperSizes(custom);
    }
    updatePaperSizeHistory();

    PaperSizes slots;
    if (properties.getHasRollPaper()) {
        slots = properties.getAllSlotPaperSizes();
    } else {
        for (const auto& size : properties.getAllSlotPaperSizes()) {
            if (size && SlotPaperSize::isFilterTarget(size->getId())) {
                slots.push_back(size);
            }
        }
    }
    if (!samePaperSizes(slots, properties.getSlotPaperSizes())) {
        properties.setSlotPaperSizes(slots);
    }
    auto slotCustom = filterSlotSelectable(properties.getAllCustomPaperSizes());
    if (!samePaperSizes(slotCustom, properties.getSlotCustomPaperSizes())) {
        properties.setSlotCustomPaperSizes(slotCustom);
    }
    updateSlotSizeHistory();

    PaperSizes all = context_.selectHistoryPaperSizes;
    const auto customNow = properties.getCustomPaperSizes();
    const auto printerNow = properties.getPrinterPaperSizes();
    all.insert(all.end(), customNow.begin(), customNow.end());
    all.insert(all.end(), printerNow.begin(), printerNow.end());
    std::string defaultId = properties.getDefaultPaperSizeID();
    if (context_.delegate) {
        context_.delegate->printSettingUpdateAllPaperSizesAfter(*context_.model, all, defaultId);
    }
    if (!samePaperSizes(all, properties.getAllPaperSizes())) {
        properties.setAllPaperSizes(all);
    }
    properties.setDefaultPaperSizeID(defaultId);
}

void PrintSettingPaperSizeListEditor::updatePaperSizeHistory() {
    PrintSettingBase& properties = *context_.properties;
    const auto ids = properties.getSelectHistoryPaperSizeIds();
    if (ids.empty()) {
        return;
    }
    const auto printer = properties.getPrinterPaperSizes();
    const auto custom = properties.getCustomPaperSizes();
    std::vector<std::string> kept;
    for (const auto& id : ids) {
        if (firstPaperSizeWithId(printer, id) || firstPaperSizeWithId(custom, id)) {
            kept.push_back(id);
        }
    }
    properties.setSelectHistoryPaperSizeIds(kept);
    // The copies take the suffix; the entries they come from keep their ids.
    auto history = historyList(printer, custom, kept, false);
    for (const auto& copy : history) {
        copy->setForSelfId(copy->getId() + SELECT_HISTORY_SUFFIX);
    }
    context_.selectHistoryPaperSizes = history;
}

void PrintSettingPaperSizeListEditor::updateSlotSizeHistory() {
    PrintSettingBase& properties = *context_.properties;
    const auto ids = properties.getSelectHistorySlotSizeIds();
    if (ids.empty()) {
        return;
    }
    const auto slots = properties.getSlotPaperSizes();
    const auto custom = properties.getSlotCustomPaperSizes();
    const bool roll = properties.getHasRollPaper();
    std::vector<std::string> kept;
    for (const auto& id : ids) {
        const bool menu = id == MENU_ORIGINAL_SIZE || id == MENU_FIT_PAPER_SIZE ||
                          id == MENU_ASPECT_RATIO || (id == MENU_FIT_ROLL_PAPER && roll);
        if (menu || firstPaperSizeWithId(slots, id) || firstPaperSizeWithId(custom, id)) {
            kept.push_back(id);
        }
    }
    properties.setSelectHistorySlotSizeIds(kept);
    properties.setSelectHistorySlotSizes(historyList(slots, custom, kept, true));
}

PaperSizes PrintSettingPaperSizeListEditor::filterSelectable(const PaperSizes& sizes) const {
    PaperSizes selectable;
    if (sizes.empty() || !context_.properties->getCustomPaperSizeWidthRange_100mm() ||
        !context_.properties->getCustomPaperSizeHeightRange_100mm()) {
        return selectable;
    }
    for (const auto& size : sizes) {
        if (size && customSizes_.canSelectPaperSize(*size)) {
            selectable.push_back(size);
        }
    }
    return selectable;
}

PaperSizes PrintSettingPaperSizeListEditor::filterSlotSelectable(const PaperSizes& sizes) const {
    PaperSizes selectable;
    for (const auto& size : sizes) {
        if (size && customSizes_.canSelectSlotPaperSize(*size)) {
            selectable.push_back(size);
        }
    }
    return selectable;
}

void PrintSettingPaperSizeListEditor::recordHistoryId(std::vector<std::string>& history,
                                                      const std::string& id) {
    if (history.empty()) {
        history.push_back(id);
        return;
    }
    auto same = std::find(history.begin(), history.end(), id);
    if (same != history.end()) {
        history.erase(same);
    }
    if (history.size() >= HISTORY_LENGTH) {
        history.pop_back();
    }
    history.insert(history.begin(), id);
}

void PrintSettingPaperSizeListEditor::addSelectHistoryPaperSizeIdsAtIndex(int32_t index) {
    auto entry = getPaperSize(index);
    if (!entry) {
        return;
    }
    auto ids = context_.properties->getSelectHistoryPaperSizeIds();
    recordHistoryId(ids, entry->getId());
    context_.properties->setSelectHistoryPaperSizeIds(ids);
    updateAllPaperSizes();
    // Observers hear of it even when the same entry was current.
    context_.properties->setCurrentPaperSize(nullptr);
    context_.properties->setCurrentPaperSize(entry);
}

void PrintSettingPaperSizeListEditor::addSelectHistorySlotSizeIds(const std::string& id) {
    auto ids = context_.properties->getSelectHistorySlotSizeIds();
    recordHistoryId(ids, id);
    context_.properties->setSelectHistorySlotSizeIds(ids);
    updateSlotSizeHistory();
}

void PrintSettingPaperSizeListEditor::applySelectHistoryIds(const std::vector<std::string>& ids,
                                                            bool paperSize) {
    if (paperSize) {
        context_.properties->setSelectHistoryPaperSizeIds(ids);
    } else {
        context_.properties->setSelectHistorySlotSizeIds(ids);
    }
}

std::vector<std::string>
PrintSettingPaperSizeListEditor::getSaveSelectHistoryIds(bool paperSize) const {
    return paperSize ? context_.properties->getSelectHistoryPaperSizeIds()
                     : context_.properties->getSelectHistorySlotSizeIds();
}

std::shared_ptr<PaperSizeData> PrintSettingPaperSizeListEditor::getCurrentPaperSize() const {
    return context_.properties->getCurrentPaperSize();
}

std::string PrintSettingPaperSizeListEditor::currentPaperSizeId() const {
    auto current = getCurrentPaperSize();
    return current ? current->getId() : std::string();
}

size_t PrintSettingPaperSizeListEditor::numOfAllPaperSizes() const {
    return context_.properties->getAllPaperSizes().size();
}

std::shared_ptr<PaperSizeData> PrintSettingPaperSizeListEditor::getPaperSize(int32_t index) const {
    const auto all = context_.properties->getAllPaperSizes();
    if (index < 0 || static_cast<size_t>(index) >= all.size()) {
        return nullptr;
    }
    return all[static_cast<size_t>(index)];
}

std::shared_ptr<PaperSizeData>
PrintSettingPaperSizeListEditor::getPaperSizeByID(const std::string& id) const {
    return id.empty() ? nullptr : firstPaperSizeWithId(context_.properties->getAllPaperSizes(), id);
}

int32_t PrintSettingPaperSizeListEditor::getPaperSizeIndexByID(const std::string& id) const {
    return id.empty() ? -1 : getPaperSizeIndex(id);
}

int32_t PrintSettingPaperSizeListEditor::getPaperSizeIndex(const std::string& id) const {
    const auto all = context_.properties->getAllPaperSizes();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] && all[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t PrintSettingPaperSizeListEditor::getIndexOfPaperSize(
    const std::shared_ptr<PaperSizeData>& size) const {
    const auto all = context_.properties->getAllPaperSizes();
    auto found = std::find(all.begin(), all.end(), size);
    return found == all.end() || !size ? -1 : static_cast<int32_t>(found - all.begin());
}

std::string PrintSettingPaperSizeListEditor::getPaperSizeName(const std::string& id) const {
    auto entry = firstPaperSizeWithId(context_.properties->getAllPaperSizes(), id);
    return entry ? entry->getName() : std::string();
}

std::shared_ptr<Size100mm> PrintSettingPaperSizeListEditor::getDefaultPaperSize() const {
    auto entry = firstPaperSizeWithId(context_.properties->getAllPaperSizes(),
                                      context_.properties->getDefaultPaperSizeID());
    return entry ? entry->getFixedFormPaperSize_100mm() : nullptr;
}

std::shared_ptr<PaperSizeData>
PrintSettingPaperSizeListEditor::getSlotPaperSizeByID(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    if (auto slot = firstPaperSizeWithId(context_.properties->getSlotPaperSizes(), id)) {
        return slot;
    }
    return firstPaperSizeWithId(context_.properties->getSlotCustomPaperSizes(), id);
}

bool PrintSettingPaperSizeListEditor::isAvailableSlotPaperSizeData(
    const PaperSizeData& data) const {
    return firstPaperSizeWithId(context_.properties->getSlotPaperSizes(), data.getId()) ||
           firstPaperSizeWithId(context_.properties->getSlotCustomPaperSizes(), data.getId());
}

MQTResult PrintSettingPaperSizeListEditor::changeCurrentPaperSizeIndex(int32_t index,
                                                                       bool* changed) {
    if (!context_.manager) {
        return MQTResult::Success;
    }
    const std::string before = currentPaperSizeId();
    const bool taken = context_.manager->changeCurrentPaperSizeIndex(*context_.model, index);
    if (changed) {
        *changed = currentPaperSizeId() != before;
    }
    return taken ? MQTResult::Success : MQTResult::Nothing;
}

bool PrintSettingPaperSizeListEditor::trySetCurrentPaperSizeByID(const std::string& id) {
    auto entry = firstPaperSizeWithId(context_.properties->getAllPaperSizes(), id);
    if (!entry) {
        return false;
    }
    context_.properties->setCurrentPaperSize(entry);
    return true;
}

MQTResult PrintSettingPaperSizeListEditor::currentPaperSizeToDefault() {
    if (!context_.manager) {
        return MQTResult::Success;
    }
    auto entry = firstPaperSizeWithId(context_.properties->getAllPaperSizes(),
                                      context_.properties->getDefaultPaperSizeID());
    return context_.manager->updateCurrentPaperSize(*context_.model, entry) ? MQTResult::Success
                                                                            : MQTResult::Nothing;
}

bool PrintSettingPaperSizeListEditor::isSlotSizeMenuId(const std::string& id) {
    return id == MENU_ORIGINAL_SIZE || id == MENU_FIT_PAPER_SIZE || id == MENU_ASPECT_RATIO ||
           id == MENU_FIT_ROLL_PAPER;
}

std::shared_ptr<PaperSizeData>
PrintSettingPaperSizeListEditor::createMenuEntry(const std::string& id) {
    auto entry = PaperSizeData::create();
    entry->setForSelfId(id);
    entry->setForSelfName(id);
    entry->setForSelfIsCustom(false);
    entry->setForSelfFixedFormPaperSize_100mm(Size100mm::create(0, 0));
    return entry;
}

} // namespace qmk::model
