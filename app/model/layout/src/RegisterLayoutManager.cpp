/*
 * Edits a working list of register items: filled from the known layout types, then extended or
 * shortened by the user's actions. Nothing is stored here; each change is made on a copy that is
 * handed back through the setter.
 */
#include "qmk/layout/RegisterLayoutManager.h"

#include "qmk/common/StringUtil.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

namespace {
// Space, ideographic space, tab, CR, LF.
constexpr const char* kTrimCharacters = " \xE3\x80\x80\t\r\n";
} // namespace

std::shared_ptr<RegisterLayoutManager> RegisterLayoutManager::create() {
    return qmk::createInstance<RegisterLayoutManager, RegisterLayoutManagerBase>();
}

bool RegisterLayoutManager::checkIsValidName(const std::string& name,
                                             std::string& trimmedName) const {
    // trimmedName is written even when the answer is false; a name of blanks alone leaves it
    // empty.
    trimmedName = StringUtil::trim(name, kTrimCharacters);
    return !trimmedName.empty();
}

void RegisterLayoutManager::onRegisterLayout(const std::string& name) {
    auto items = getEditingRegisterLayoutTypes();
    // The empty ID and the false flag mark a new layout, whose ID is generated when the list is
    // updated.
    items.push_back(RegisterLayoutItem::create(std::string(), name, false));
    setEditingRegisterLayoutTypes(std::move(items));
}

void RegisterLayoutManager::onDeleteLayout(int index) {
    auto items = getEditingRegisterLayoutTypes();
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        return;
    }
    items.erase(items.begin() + index);
    setEditingRegisterLayoutTypes(std::move(items));
}

void RegisterLayoutManager::onCreateEditingRegisterLayoutTypes(
    const std::vector<std::shared_ptr<LayoutTypeInfo>>& layoutTypes) {
    std::vector<std::shared_ptr<RegisterLayoutItem>> items;
    items.reserve(layoutTypes.size());
    for (const auto& type : layoutTypes) {
        // Null types are dropped, so item positions can differ from those in layoutTypes.
        if (type) {
            items.push_back(RegisterLayoutItem::create(type->getLayoutID(), type->getName(), true));
        }
    }
    setEditingRegisterLayoutTypes(std::move(items));
}

} // namespace qmk::model
