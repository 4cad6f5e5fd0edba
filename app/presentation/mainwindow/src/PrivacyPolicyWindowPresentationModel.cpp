/*
 * Records the user's answer to the privacy policy and closes the window. OK stores agreement;
 * cancelling and closing the window both store refusal through the same helper.
 */
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"

namespace qmk::view_model {

namespace {

// The answer goes both to the analytics manager and to the standard preferences, which are saved
// at once rather than at exit.
void storePrivacyAnswer(bool agreed) {
    common::GAManager::instance().setLicenseAgreement(agreed);
    common::Preferences* store = common::Preferences::getStandard();
    store->setValue(common::preferences_keys::KEY_USE_PRIVACY_POLICY, agreed);
    store->save();
}

} // namespace

std::shared_ptr<PrivacyPolicyWindowPresentationModel>
PrivacyPolicyWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<PrivacyPolicyWindowPresentationModel,
                               PrivacyPolicyWindowPresentationModelBase>(owner);
}

bool PrivacyPolicyWindowPresentationModel::onWindowClose() {
    storePrivacyAnswer(false);
    return false;
}

void PrivacyPolicyWindowPresentationModel::onOk() {
    storePrivacyAnswer(true);
    close();
}

void PrivacyPolicyWindowPresentationModel::onCancel() {
    // Called for its stored refusal; the returned false is not used here.
    onWindowClose();
    close();
}

} // namespace qmk::view_model
