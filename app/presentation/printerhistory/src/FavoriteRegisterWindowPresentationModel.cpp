/*
 * Drives the dialog that names and registers a favorite. Editing the name toggles the register
 * button, and confirming runs the input checks, then the optional registration callback, and only
 * then records the trimmed name and closes. A failed check or registration leaves the window open,
 * with the typed name untouched.
 */
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"

#include <algorithm>

namespace qmk::view_model {

std::shared_ptr<FavoriteRegisterWindowPresentationModel>
FavoriteRegisterWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<FavoriteRegisterWindowPresentationModel,
                               FavoriteRegisterWindowPresentationModelBase>(parent);
}

std::shared_ptr<FavoriteRegisterWindowPresentationModel>
FavoriteRegisterWindowPresentationModel::create(VisualPresentationModel* parent,
                                                const model::IFavoriteAccessor& accessor) {
    auto window = create(parent);
    // Only the address is kept, so the accessor must outlive this window. A window made by the
    // other overload has none, and checkInputs() then rejects every name.
    window->accessor_ = &accessor;
    // The property holds at most 255.
    window->setMaxLengthOfName(
        static_cast<uint8_t>(std::min<size_t>(accessor.getMaxLengthOfName(), 255)));
    return window;
}

bool FavoriteRegisterWindowPresentationModel::onWindowClose() {
    setIsOK(false);
    return false;
}

void FavoriteRegisterWindowPresentationModel::onNameChanged() {
    setIsRegisterEnabled(!getName().empty());
}

// Stops at the first failure, so at most one error is shown; an empty name or absent accessor
// fails silently. The validity check has to run before the duplicate check, which compares the
// text it stored in trimmed.
bool FavoriteRegisterWindowPresentationModel::checkInputs(std::string& trimmed) {
    if (getName().empty() || accessor_ == nullptr) {
        return false;
    }
    if (!accessor_->checkMaxNumOfFavorites()) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::TooManyFavorites);
        return false;
    }
    if (!accessor_->checkIsValidFavoriteName(getName(), trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNameInvalid);
        return false;
    }
    if (!accessor_->checkFavoriteNameDuplication(trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNameTaken,
                                                         {trimmed}, nullptr);
        return false;
    }
    return true;
}

void FavoriteRegisterWindowPresentationModel::onOk() {
    std::string trimmed;
    if (!checkInputs(trimmed)) {
        return;
    }
    if (registration_) {
        const MQTResult result = registration_(trimmed);
        // Nothing to register (no current settings) closes as before.
        if (result != MQTResult::Success && result != MQTResult::Nothing) {
            ResultMessageAction::showErrorMessageIfNecessary(this, result);
            return;
        }
    }
    setName(trimmed);
    setIsOK(true);
    close();
}

void FavoriteRegisterWindowPresentationModel::onCancel() {
    setIsOK(false);
    close();
}

} // namespace qmk::view_model
