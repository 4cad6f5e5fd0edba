/*
 * Runs the dialog that turns a print history entry into a named favorite. The factory binds a new
 * manager made from the entry, the base class carries each edit into that manager, and confirming
 * checks the name before the window closes. Success is a flag: confirming sets it, cancelling
 * clears it, and the favorite is handed out only while it is set.
 */
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/userdata/IFavoriteAccessor.h"

#include <algorithm>

namespace qmk::view_model {

std::shared_ptr<AddFavoriteSettingWindowPresentationModel>
AddFavoriteSettingWindowPresentationModel::create(
    VisualPresentationModel* parent, const model::IFavoriteAccessor& accessor,
    const model::PrintHistoryInfo& entry,
    const std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>& favorites) {
    auto manager = model::AddFavoriteWindowManager::create(entry);
    auto window = qmk::createInstance<AddFavoriteSettingWindowPresentationModel,
                                      AddFavoriteSettingWindowPresentationModelBase>(parent);
    // Only the address is kept, so the accessor must outlive the window.
    window->accessor_ = &accessor;
    window->setCustomFavorites(favorites);
    // Binding runs onNameChanged, so the OK state already matches the entry's name when the window
    // is returned.
    window->setAddFavoriteWindowManager(std::move(manager));
    // The properties hold at most 255.
    window->setMaxLengthOfName(
        static_cast<uint8_t>(std::min<size_t>(accessor.getMaxLengthOfName(), 255)));
    window->setMaxLengthOfComment(
        static_cast<uint8_t>(std::min<size_t>(accessor.getMaxLengthOfComment(), 255)));
    return window;
}

bool AddFavoriteSettingWindowPresentationModel::getAddFavoriteSettingData(
    std::shared_ptr<model::FavoriteInfo>& out) const {
    const auto manager = getAddFavoriteWindowManager();
    if (!isSuccess_ || !manager) {
        return false;
    }
    out = manager->getAddFavoriteInfo();
    return true;
}

// True means the name is free. Null and disabled favorites do not block a name, and the comparison
// is exact, so "Photo" and "photo" can both exist.
bool AddFavoriteSettingWindowPresentationModel::checkFavoriteNameDuplication(
    const std::string& name) const {
    const auto favorites = getCustomFavorites();
    return std::none_of(favorites.begin(), favorites.end(), [&](const auto& entry) {
        return entry && entry->getIsEnabled() && entry->getName() == name;
    });
}

bool AddFavoriteSettingWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

void AddFavoriteSettingWindowPresentationModel::onNameChanged() {
    setIsOkEnabled(!getName().empty());
}

void AddFavoriteSettingWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

void AddFavoriteSettingWindowPresentationModel::onOK() {
    std::string trimmed;
    if (accessor_ == nullptr || !accessor_->checkIsValidFavoriteName(getName(), trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNameInvalid);
        return;
    }
    // The trimmed text is compared, so blanks that the accessor strips cannot hide a duplicate.
    if (!checkFavoriteNameDuplication(trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNameTaken,
                                                         {trimmed}, nullptr);
        return;
    }
    // Writes the trimmed name to the manager too, so the favorite read from it carries the checked
    // text.
    setName(trimmed);
    isSuccess_ = true;
    close();
}

} // namespace qmk::view_model
