/*
 * Runs the dialog in which registered layouts are added and deleted on a working list held by a
 * RegisterLayoutManager. The three-argument create() seeds that list and remembers how many
 * layouts there were and which are in use. Registering and deleting change only the working list;
 * onOk() compares it with the opening state and hands it to the apply_ callback, and a failure
 * there keeps the window open. The opener reads isSettingSuccess_ afterwards to learn how the
 * dialog ended.
 */
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"

#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisterLayoutManager.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>
#include <utility>

namespace qmk::view_model {

std::shared_ptr<LayoutRegisterWindowPresentationModel>
LayoutRegisterWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<LayoutRegisterWindowPresentationModel,
                               LayoutRegisterWindowPresentationModelBase>(owner);
}

std::shared_ptr<LayoutRegisterWindowPresentationModel>
LayoutRegisterWindowPresentationModel::create(VisualPresentationModel* owner,
                                              const LayoutTypes& registeredLayouts,
                                              LayoutTypes inUseLayouts) {
    auto window = create(owner);
    // Kept for onOk(), which compares it with the final number of entries.
    window->openingCount_ = static_cast<int32_t>(registeredLayouts.size());
    // Set before the working list is filled, because a list change leads to
    // updateIsDeleteEnable(), which reads the layouts in use.
    window->inUseLayouts_ = std::move(inUseLayouts);
    // The manager is used unchecked below, so initialize() must have run by the time create(owner)
    // returns.
    const auto manager = window->getRegisterLayoutManager();
    window->setMaxLengthOfName(static_cast<uint8_t>(manager->getMaxLenghtOfName()));
    manager->createEditingRegisterLayoutTypes(registeredLayouts);
    // Settles the delete button for the seeded list even if no index change follows.
    window->updateIsDeleteEnable();
    return window;
}

void LayoutRegisterWindowPresentationModel::initialize() {
    LayoutRegisterWindowPresentationModelBase::initialize();
    setRegisterLayoutManager(model::RegisterLayoutManager::create());
}

LayoutRegisterWindowPresentationModelBase::Items
LayoutRegisterWindowPresentationModel::getEditedRegisterLayoutTypes() const {
    const auto manager = getRegisterLayoutManager();
    return manager ? manager->getEditingRegisterLayoutTypes() : Items{};
}

// Delete is offered for an entry added in this session, or for an existing one whose layout ID is
// not among those in use. With layout 7 in use, an existing entry with ID 7 is locked, while one
// with ID 8 can go.
void LayoutRegisterWindowPresentationModel::updateIsDeleteEnable() {
    const int32_t index = getDeleteLayoutIndex();
    const auto manager = getRegisterLayoutManager();
    bool enable = false;
    // A negative index means no entry is chosen. The upper bound is tested as well, since the
    // index can lag behind a list that has just become shorter.
    if (index >= 0 && manager) {
        const auto items = manager->getEditingRegisterLayoutTypes();
        if (static_cast<size_t>(index) < items.size()) {
            const auto& item = items[static_cast<size_t>(index)];
            enable = !item->getIsExistingRegisterLayout() ||
                     std::none_of(inUseLayouts_.begin(), inUseLayouts_.end(),
                                  [&](const std::shared_ptr<model::LayoutTypeInfo>& inUse) {
                                      return inUse && inUse->getLayoutID() == item->getLayoutID();
                                  });
        }
    }
    setIsDeleteEnable(enable);
}

bool LayoutRegisterWindowPresentationModel::onWindowClose() {
    isSettingSuccess_ = false;
    return false;
}

void LayoutRegisterWindowPresentationModel::onEditingRegisterLayoutItemsChanged() {
    updateIsDeleteEnable();
}

void LayoutRegisterWindowPresentationModel::onRegisterlayoutNameChanged() {
    setIsRegisterEnabled(!getRegisterlayoutName().empty());
}

void LayoutRegisterWindowPresentationModel::onDeleteLayoutIndexChanged() {
    updateIsDeleteEnable();
}

void LayoutRegisterWindowPresentationModel::onDeleteLayout(int32_t index) {
    if (const auto manager = getRegisterLayoutManager()) {
        manager->deleteLayout(index);
    }
}

void LayoutRegisterWindowPresentationModel::onRegisterLayout(const std::string& name) {
    const auto manager = getRegisterLayoutManager();
    if (name.empty() || !manager) {
        return;
    }
    std::string trimmed;
    // From here on the trimmed form is used, so the duplicate test and the registered name agree.
    if (!manager->checkIsValidName(name, trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::LayoutNameInvalid);
        return;
    }
    const auto& names = getEditingRegisterLayoutItems();
    // Compared with the names on show, which include entries added since the dialog opened. The
    // match is exact, so case matters.
    if (std::find(names.begin(), names.end(), trimmed) != names.end()) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::LayoutNameTaken,
                                                         {trimmed}, nullptr);
        return;
    }
    // The list may reach the maximum but not pass it: with a limit of 10, the tenth name is
    // accepted and the eleventh refused.
    if (names.size() >= static_cast<size_t>(manager->getMaxNumberOfLayout())) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::TooManyLayouts);
        return;
    }
    manager->registerLayout(trimmed);
    // Cleared only after a registration; the refusals above return earlier and leave the typed
    // name for correction.
    setRegisterlayoutName(std::string());
}

void LayoutRegisterWindowPresentationModel::onCancel() {
    isSettingSuccess_ = false;
    close();
}

void LayoutRegisterWindowPresentationModel::onOk() {
    // New entries are appended, so an unchanged count whose last entry is an
    // existing one means nothing was registered or deleted.
    const auto items = getEditedRegisterLayoutTypes();
    // Opened with 3 layouts, deleting one leaves 2, a change. Deleting one and registering another
    // gives 3 again, but the last entry is new, so that counts too. The empty test must precede
    // back(), and an empty list counts as a change.
    isSettingSuccess_ = !(static_cast<int32_t>(items.size()) == openingCount_ && !items.empty() &&
                          items.back()->getIsExistingRegisterLayout());
    if (isSettingSuccess_ && apply_) {
        const MQTResult result = apply_(items);
        // Nothing is accepted like Success and lets the window close. After another result the
        // window stays open, and cancelling it sets the success flag back to false.
        if (result != MQTResult::Success && result != MQTResult::Nothing) {
            ResultMessageAction::showErrorMessageIfNecessary(this, result);
            return;
        }
    }
    close();
}

std::vector<std::string>
LayoutRegisterWindowPresentationModel::convertEditingRegisterLayoutItems(const Items& items) const {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const auto& item : items) {
        // A null entry still yields an empty name, so positions in the name list match indexes in
        // the working list, which deletion relies on.
        names.push_back(item ? item->getName() : std::string());
    }
    return names;
}

} // namespace qmk::view_model
