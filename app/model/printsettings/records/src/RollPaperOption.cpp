/*
 * Keeps the roll paper and auto cutting choices, with the current and default selections held as
 * indexes into two lists. An id is turned into an index by firstIndexOf, and an index into an
 * entry or null by entryAt. As a selection is only a position, it has meaning only together with
 * its list, and reordering a list changes what is selected.
 */
#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::model {

namespace {

template <class R>
std::shared_ptr<R> entryAt(const std::vector<std::shared_ptr<R>>& list, int32_t index) {
    // The -1 that firstIndexOf returns for an unknown id ends up here and gives null, which lets
    // findRollPaperInfo chain the two calls.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

template <class R, class Id>
int32_t firstIndexOf(const std::vector<std::shared_ptr<R>>& list, Id id) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Null entries are skipped but keep their place: in {null, A} the entry A has index 1.
        // With duplicate ids the first one wins.
        if (list[i] && list[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace

RollPaperOption& RollPaperOption::operator=(const RollPaperOption& other) {
    if (this == &other) {
        return *this;
    }
    // No entry is cloned here; the lists pass on the shared pointers they hold.
    setRollPaperOptions(other.getRollPaperOptions());
    setCurrentPrinterRollPaperIndex(other.getCurrentPrinterRollPaperIndex());
    setCurrentRollPaperIndex(other.getCurrentRollPaperIndex());
    setDefaultRollPaperIndex(other.getDefaultRollPaperIndex());
    setAutoCuttings(other.getAutoCuttings());
    setCurrentAutoCuttingIndex(other.getCurrentAutoCuttingIndex());
    setDefaultAutoCuttingIndex(other.getDefaultAutoCuttingIndex());
    setCurrentPaperSave(other.getCurrentPaperSave());
    setDefaultPaperSave(other.getDefaultPaperSave());
    return *this;
}

std::shared_ptr<RollPaperOption> RollPaperOption::create() {
    return createInstance<RollPaperOption, RollPaperOptionBase>();
}

bool RollPaperOption::operator==(const RollPaperOption& other) const {
    // The lists compare their shared pointers, so two lists with equal but separate entries count
    // as different.
    return getRollPaperOptions() == other.getRollPaperOptions() &&
           getAutoCuttings() == other.getAutoCuttings() &&
           getCurrentPrinterRollPaperIndex() == other.getCurrentPrinterRollPaperIndex() &&
           getCurrentRollPaperIndex() == other.getCurrentRollPaperIndex() &&
           getDefaultRollPaperIndex() == other.getDefaultRollPaperIndex() &&
           getCurrentAutoCuttingIndex() == other.getCurrentAutoCuttingIndex() &&
           getDefaultAutoCuttingIndex() == other.getDefaultAutoCuttingIndex() &&
           getCurrentPaperSave() == other.getCurrentPaperSave() &&
           getDefaultPaperSave() == other.getDefaultPaperSave();
}

std::shared_ptr<RollPaperInfo> RollPaperOption::findRollPaperInfo(dp::RollMediaWidth id) const {
    return entryAt(m_RollPaperOptions, firstIndexOf(m_RollPaperOptions, id));
}

std::shared_ptr<RollPaperInfo> RollPaperOption::getRollPaperInfo(int32_t index) const {
    return entryAt(m_RollPaperOptions, index);
}

bool RollPaperOption::setCurrentRollPaperInfoByID(dp::RollMediaWidth id) {
    const int32_t index = firstIndexOf(m_RollPaperOptions, id);
    // An unknown id leaves the current selection as it was.
    if (index < 0) {
        return false;
    }
    setCurrentRollPaperIndex(index);
    return true;
}

std::shared_ptr<RollPaperCuttingTypeInfo> RollPaperOption::getAutoCutting(int32_t index) const {
    return entryAt(m_AutoCuttings, index);
}

// Follows the same rule as setCurrentRollPaperInfoByID: the index changes only when the id is
// found in the cutting list.
bool RollPaperOption::setCurrentAutoCuttingByID(dp::CuttingType id) {
    const int32_t index = firstIndexOf(m_AutoCuttings, id);
    if (index < 0) {
        return false;
    }
    setCurrentAutoCuttingIndex(index);
    return true;
}

// Puts each default over its current value; the lists and the defaults themselves are left alone.
void RollPaperOption::onSetDefaultSetting() {
    setFromObserverCurrentRollPaperIndex(getDefaultRollPaperIndex(), nullptr);
    setFromObserverCurrentAutoCuttingIndex(getDefaultAutoCuttingIndex(), nullptr);
    setFromObserverCurrentPaperSave(getDefaultPaperSave(), nullptr);
}

} // namespace qmk::model
