/*
 * Connects the page to a copy of the other settings: a colour matching method and monitor profile
 * for each host application, the preview choice, and the lists of names. The base class has
 * separate properties for each host, so switch helpers map the host to its members and the logic
 * is written once. A chosen method passes through chooseMatching, which may first ask for a
 * profile file; the hooks on the index and the path then refresh the file name and the reference
 * button. A choice refused in the dialog is marked, and onColorMatchingChanged later makes the
 * view read the old index again. Each host's last profile path is remembered separately from the
 * path in use.
 */
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"

#include "qmk/color/DisplayColorMatchingInfo.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/mediator/LanguageInfo.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/MessageBox.h"

#include <vector>

namespace qmk::view_model {

void OtherSettingsInfoPresentationModel::setCopyOtherSettings(
    std::shared_ptr<model::OtherSettings> copy) {
    // Binding the same copy again returns before the clearing, so the preview pair does not lose
    // its choice.
    if (getModel() == copy) {
        return;
    }
    // Neither choice of the pair is shown while the values change.
    setForSelfUseOnlyApplyPreview(false);
    // The former copy is still bound at this point, and the ordinary setter of this flag leads to
    // an override that writes into it. With setForSelf the clearing stays on the page.
    setForSelfUseApplyPreviewThumbnail(false);
    notifyForViewModelUseOnlyApplyPreviewChanged(true);
    notifyForViewModelUseApplyPreviewThumbnailChanged(true);
    // Comes last, so that the values of the new copy replace the cleared pair; onModelChanged
    // derives the thumbnail choice and fills the lists.
    setModel(std::move(copy));
}

namespace {

using model::DisplayColorMatchingType;

// The numeric value of the host is its index into pendingRevert_ and rememberedPath_, so it has to
// lie below kHosts wherever it is used that way.
size_t slotOf(ApplicationType host) {
    return static_cast<size_t>(host);
}

// The hosts in the order refused choices are put back.
constexpr ApplicationType kHostOrder[] = {ApplicationType::RWL, ApplicationType::PS,
                                          ApplicationType::PSE, ApplicationType::PSLR,
                                          ApplicationType::MQT};

} // namespace

std::shared_ptr<OtherSettingsInfoPresentationModel>
OtherSettingsInfoPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<OtherSettingsInfoPresentationModel,
                               OtherSettingsInfoPresentationModelBase>(parent);
}

// ---- one host's members ----------------------------------------------------------

model::DisplayColorMatchings
OtherSettingsInfoPresentationModel::matchingsOf(ApplicationType host) const {
    // A missing copy and a host outside the switch both give an empty list. Callers therefore need
    // only their index test and no separate test for the copy.
    const auto copy = getCopyOtherSettings();
    if (!copy) {
        return {};
    }
    switch (host) {
    case ApplicationType::RWL:
        return copy->getRWLcolorMatchings();
    case ApplicationType::PS:
        return copy->getPSColorMatchings();
    case ApplicationType::PSE:
        return copy->getPSEColorMatchings();
    case ApplicationType::PSLR:
        return copy->getPSLRColorMatchings();
    case ApplicationType::MQT:
        return copy->getMQTColorMatchings();
    }
    return {};
}

int32_t OtherSettingsInfoPresentationModel::indexOf(ApplicationType host) const {
    switch (host) {
    case ApplicationType::RWL:
        return getCurrentMatchingTypeIndexRWL();
    case ApplicationType::PS:
        return getCurrentMatchingTypeIndexPS();
    case ApplicationType::PSE:
        return getCurrentMatchingTypeIndexPSE();
    case ApplicationType::PSLR:
        return getCurrentMatchingTypeIndexPSLR();
    case ApplicationType::MQT:
        return getCurrentMatchingTypeIndexMQT();
    }
    // Zero is also a valid first index, so it does not signal failure; updateReferenceButton still
    // checks the index against the list before using it.
    return 0;
}

// An empty path means that the host has no monitor profile in use, which chooseMatching and
// updateReferenceButton both rely on.
std::string OtherSettingsInfoPresentationModel::pathOf(ApplicationType host) const {
    switch (host) {
    case ApplicationType::RWL:
        return getSelectedRWLMonitorProfilePath();
    case ApplicationType::PS:
        return getSelectedPSMonitorProfilePath();
    case ApplicationType::PSE:
        return getSelectedPSEMonitorProfilePath();
    case ApplicationType::PSLR:
        return getSelectedPSLRMonitorProfilePath();
    case ApplicationType::MQT:
        return getSelectedMQTMonitorProfilePath();
    }
    return {};
}

void OtherSettingsInfoPresentationModel::setPath(ApplicationType host, const std::string& path) {
    // Uses the ordinary setters, not setForSelf, so that the path hooks follow and bring the file
    // name and the reference button up to date.
    switch (host) {
    case ApplicationType::RWL:
        setSelectedRWLMonitorProfilePath(path);
        break;
    case ApplicationType::PS:
        setSelectedPSMonitorProfilePath(path);
        break;
    case ApplicationType::PSE:
        setSelectedPSEMonitorProfilePath(path);
        break;
    case ApplicationType::PSLR:
        setSelectedPSLRMonitorProfilePath(path);
        break;
    case ApplicationType::MQT:
        setSelectedMQTMonitorProfilePath(path);
        break;
    }
}

void OtherSettingsInfoPresentationModel::storeIndex(ApplicationType host, int32_t index,
                                                    model::Observer* originator, bool notifyView) {
    using Base = OtherSettingsInfoPresentationModelBase;
    // The base versions are named explicitly. The overrides in this class lead to chooseMatching,
    // which ends by calling this method, so an unqualified call would recurse without end.
    switch (host) {
    case ApplicationType::RWL:
        Base::setFromObserverCurrentMatchingTypeIndexRWL(index, originator, notifyView);
        break;
    case ApplicationType::PS:
        Base::setFromObserverCurrentMatchingTypeIndexPS(index, originator, notifyView);
        break;
    case ApplicationType::PSE:
        Base::setFromObserverCurrentMatchingTypeIndexPSE(index, originator, notifyView);
        break;
    case ApplicationType::PSLR:
        Base::setFromObserverCurrentMatchingTypeIndexPSLR(index, originator, notifyView);
        break;
    case ApplicationType::MQT:
        Base::setFromObserverCurrentMatchingTypeIndexMQT(index, originator, notifyView);
        break;
    }
}

void OtherSettingsInfoPresentationModel::tellIndex(ApplicationType host) {
    // Announces the index without storing anything. After a refused choice the stored index is
    // still the old one, and the view is made to read it again.
    switch (host) {
    case ApplicationType::RWL:
        notifyForViewModelCurrentMatchingTypeIndexRWLChanged(true);
        break;
    case ApplicationType::PS:
        notifyForViewModelCurrentMatchingTypeIndexPSChanged(true);
        break;
    case ApplicationType::PSE:
        notifyForViewModelCurrentMatchingTypeIndexPSEChanged(true);
        break;
    case ApplicationType::PSLR:
        notifyForViewModelCurrentMatchingTypeIndexPSLRChanged(true);
        break;
    case ApplicationType::MQT:
        notifyForViewModelCurrentMatchingTypeIndexMQTChanged(true);
        break;
    }
}

void OtherSettingsInfoPresentationModel::setReferenceButton(ApplicationType host, bool enabled) {
    // Changes only whether the button can be used; the condition itself is worked out in
    // updateReferenceButton.
    switch (host) {
    case ApplicationType::RWL:
        setIsRWLReferenceButtonEnabled(enabled);
        break;
    case ApplicationType::PS:
        setIsPSReferenceButtonEnabled(enabled);
        break;
    case ApplicationType::PSE:
        setIsPSEReferenceButtonEnabled(enabled);
        break;
    case ApplicationType::PSLR:
        setIsPSLRReferenceButtonEnabled(enabled);
        break;
    case ApplicationType::MQT:
        setIsMQTReferenceButtonEnabled(enabled);
        break;
    }
}

void OtherSettingsInfoPresentationModel::setProfileName(ApplicationType host,
                                                        const std::string& name) {
    // Sets the short name shown for the profile. The full path is a property of its own, and
    // updateProfileName derives this name from it.
    switch (host) {
    case ApplicationType::RWL:
        setSelectedRWLMonitorProfileName(name);
        break;
    case ApplicationType::PS:
        setSelectedPSMonitorProfileName(name);
        break;
    case ApplicationType::PSE:
        setSelectedPSEMonitorProfileName(name);
        break;
    case ApplicationType::PSLR:
        setSelectedPSLRMonitorProfileName(name);
        break;
    case ApplicationType::MQT:
        setSelectedMQTMonitorProfileName(name);
        break;
    }
}

// ---- choosing a method --------------------------------------------------------------

void OtherSettingsInfoPresentationModel::setFromObserverCurrentMatchingTypeIndexRWL(
    int32_t index, model::Observer* originator, bool notifyView) {
    // This override and its counterparts for the other hosts put chooseMatching in front of the
    // base setter, so an index is stored only after it is accepted and any profile it needs is at
    // hand.
    chooseMatching(ApplicationType::RWL, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::setFromObserverCurrentMatchingTypeIndexPS(
    int32_t index, model::Observer* originator, bool notifyView) {
    chooseMatching(ApplicationType::PS, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::setFromObserverCurrentMatchingTypeIndexPSE(
    int32_t index, model::Observer* originator, bool notifyView) {
    chooseMatching(ApplicationType::PSE, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::setFromObserverCurrentMatchingTypeIndexPSLR(
    int32_t index, model::Observer* originator, bool notifyView) {
    chooseMatching(ApplicationType::PSLR, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::setFromObserverCurrentMatchingTypeIndexMQT(
    int32_t index, model::Observer* originator, bool notifyView) {
    chooseMatching(ApplicationType::MQT, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::chooseMatching(ApplicationType host, int32_t index,
                                                        model::Observer* originator,
                                                        bool notifyView) {
    // The list is taken from the copy on each call, so the index is checked against the entries
    // that the bound copy offers now.
    const auto matchings = matchingsOf(host);
    // An index that names no entry of the host's list is not taken.
    if (index < 0 || static_cast<size_t>(index) >= matchings.size() || !matchings[index]) {
        return;
    }
    const size_t slot = slotOf(host);
    if (matchings[index]->getId() == DisplayColorMatchingType::MonitorProfile) {
        // A reference into the array, so the assignment after the dialog is what remembers the
        // file for this host.
        std::string& path = rememberedPath_[slot];
        if (path.empty()) {
            // The file chosen is remembered: the method chosen again later,
            // even after the defaults, brings it back without a dialog.
            std::string chosen;
            if (!showMonitorProfileDialog(chosen)) {
                // The index is not stored, but the view may already show the refused method. The
                // mark makes the next onColorMatchingChanged announce the old index again.
                pendingRevert_[slot] = true;
                return;
            }
            path = chosen;
        }
        // Set before the index is stored. The path hook still sees the old method at this point,
        // and the index hook that follows finds both the new method and its path, which is what
        // enables the reference button.
        setPath(host, path);
    } else {
        const std::string current = pathOf(host);
        // Leaving the profile method puts its path aside and then clears it. When the choice moves
        // between two methods without a profile the current path is already empty, and it must not
        // overwrite the remembered one.
        if (!current.empty()) {
            rememberedPath_[slot] = current;
            setPath(host, std::string());
        }
    }
    // Reached only when the choice stands; an invalid index and a refused dialog have returned
    // earlier with the stored index unchanged.
    storeIndex(host, index, originator, notifyView);
}

void OtherSettingsInfoPresentationModel::onColorMatchingChanged() {
    // Handles one refused choice per call: the first marked host in kHostOrder is put back, and
    // other marks wait for later calls.
    for (ApplicationType host : kHostOrder) {
        bool& pending = pendingRevert_[slotOf(host)];
        if (pending) {
            // Cleared before the announcement, so that a call coming back from the view does not
            // put the same host back twice.
            pending = false;
            tellIndex(host);
            return;
        }
    }
}

void OtherSettingsInfoPresentationModel::onShowReferenceDialog(ApplicationType host) {
    // Keeps a host value outside the known range from indexing rememberedPath_.
    if (slotOf(host) >= kHosts) {
        return;
    }
    std::string path;
    // A cancelled or refused file leaves both the path in use and the remembered one as they were.
    if (showMonitorProfileDialog(path)) {
        // The new file also replaces the remembered one; otherwise leaving the method by way of an
        // empty path and choosing it again could bring back the older file.
        rememberedPath_[slotOf(host)] = path;
        setPath(host, path);
    }
}

bool OtherSettingsInfoPresentationModel::isUsableMonitorProfile(VisualPresentationModel* parent,
                                                                const std::string& path) {
    // A usable file passes without a message. For any other the user is told here, with only the
    // last part of the path, so callers just act on the result and show nothing themselves.
    if (model::ColorProfileUtils::isRGBProfile(path)) {
        return true;
    }
    MessageBox::show(
        parent,
        model::ResourceManager::getString("IDS_MESSAGE_ERR_MONITOR_PROFILE_UNUSABLE",
                                          {common::FileSystemUtils::getLastPathComponent(path)}),
        std::string(), MessageBox::Button::OK, MessageBox::Image::None, MessageBox::Result::None);
    return false;
}

bool OtherSettingsInfoPresentationModel::showMonitorProfileDialog(std::string& path) {
    // The dialog fills a local string, so the caller's path changes only when a file has been
    // chosen and accepted.
    std::string chosen;
    if (!FileDialog::showOpenFileDialog(this, chosen, kFilterTypes, 1, getProfileDirectoryPath())) {
        return false;
    }
    // A file of the right extension that holds no RGB profile cannot match
    // the display, while the page would name it as the profile in use: it
    // is refused, as a cancelled dialog is.
    if (!isUsableMonitorProfile(this, chosen)) {
        return false;
    }
    path = chosen;
    return true;
}

void OtherSettingsInfoPresentationModel::updateReferenceButton(ApplicationType host) {
    const auto matchings = matchingsOf(host);
    const int32_t index = indexOf(host);
    // The index is tested against the list because without a copy the list is empty while the
    // index property still has a value.
    const bool monitorProfile =
        index >= 0 && static_cast<size_t>(index) < matchings.size() && matchings[index] &&
        matchings[index]->getId() == DisplayColorMatchingType::MonitorProfile;
    // Both conditions are needed: the method has to be the monitor profile one and a profile has
    // to be set. The button thus serves to exchange a file, while the first one is asked for by
    // chooseMatching.
    setReferenceButton(host, monitorProfile && !pathOf(host).empty());
}

void OtherSettingsInfoPresentationModel::updateProfileName(ApplicationType host) {
    // An empty path gives an empty name, so clearing the path also removes the name of the former
    // profile from the page.
    const std::string path = pathOf(host);
    setProfileName(host, path.empty() ? std::string()
                                      : common::FileSystemUtils::getLastPathComponent(path));
    // The button depends on the path as well as on the method, so a change of path has to refresh
    // it even when the index stays the same.
    updateReferenceButton(host);
}

// The index hooks refresh only the button, since the shown file name depends on the path alone.
void OtherSettingsInfoPresentationModel::onCurrentMatchingTypeIndexRWLChanged() {
    updateReferenceButton(ApplicationType::RWL);
}
void OtherSettingsInfoPresentationModel::onCurrentMatchingTypeIndexPSChanged() {
    updateReferenceButton(ApplicationType::PS);
}
void OtherSettingsInfoPresentationModel::onCurrentMatchingTypeIndexPSEChanged() {
    updateReferenceButton(ApplicationType::PSE);
}
void OtherSettingsInfoPresentationModel::onCurrentMatchingTypeIndexPSLRChanged() {
    updateReferenceButton(ApplicationType::PSLR);
}
void OtherSettingsInfoPresentationModel::onCurrentMatchingTypeIndexMQTChanged() {
    updateReferenceButton(ApplicationType::MQT);
}
// The path hooks go through updateProfileName, which refreshes the name first and then the
// reference button.
void OtherSettingsInfoPresentationModel::onSelectedRWLMonitorProfilePathChanged() {
    updateProfileName(ApplicationType::RWL);
}
void OtherSettingsInfoPresentationModel::onSelectedPSMonitorProfilePathChanged() {
    updateProfileName(ApplicationType::PS);
}
void OtherSettingsInfoPresentationModel::onSelectedPSEMonitorProfilePathChanged() {
    updateProfileName(ApplicationType::PSE);
}
void OtherSettingsInfoPresentationModel::onSelectedPSLRMonitorProfilePathChanged() {
    updateProfileName(ApplicationType::PSLR);
}
void OtherSettingsInfoPresentationModel::onSelectedMQTMonitorProfilePathChanged() {
    updateProfileName(ApplicationType::MQT);
}

// ---- the preview pair ---------------------------------------------------------------

void OtherSettingsInfoPresentationModel::setFromObserverUseOnlyApplyPreview(
    bool value, model::Observer* originator, bool notifyView) {
    // The base setter has to run first, because tellThumbnailChoice reads the stored preview-only
    // value to work out the other button.
    OtherSettingsInfoPresentationModelBase::setFromObserverUseOnlyApplyPreview(value, originator,
                                                                               notifyView);
    tellThumbnailChoice();
}

void OtherSettingsInfoPresentationModel::setFromObserverUseApplyPreviewThumbnail(
    bool value, model::Observer* originator, bool notifyView) {
    OtherSettingsInfoPresentationModelBase::setFromObserverUseApplyPreviewThumbnail(
        value, originator, notifyView);
    // The copy is written in terms of the preview-only flag, so the thumbnail choice is converted
    // back before it is passed on.
    const bool previewOnly = convertBackUseApplyPreviewThumbnail(value);
    if (const auto copy = getCopyOtherSettings()) {
        copy->setFromObserverUseOnlyApplyPreview(previewOnly, this);
    }
    // Stored with setForSelf, since the override for this flag would derive the thumbnail choice
    // once more from the value just worked out from it. The announcement and hook are then called
    // by hand.
    setForSelfUseOnlyApplyPreview(previewOnly);
    notifyForViewModelUseOnlyApplyPreviewChanged(true);
    onUseOnlyApplyPreviewChanged();
}

void OtherSettingsInfoPresentationModel::tellThumbnailChoice() {
    // The thumbnail flag is derived from the preview-only flag and not read from the copy, so that
    // flag has to be current before this call.
    setForSelfUseApplyPreviewThumbnail(convertUseApplyPreviewThumbnail(getUseOnlyApplyPreview()));
    notifyForViewModelUseApplyPreviewThumbnailChanged(true);
    onUseApplyPreviewThumbnailChanged();
}

// ---- binding and the copy's changes ----------------------------------------------------

void OtherSettingsInfoPresentationModel::onModelChanged() {
    // A newly bound copy brings the preview-only flag but no thumbnail flag, so the second button
    // has to be worked out again on each binding.
    tellThumbnailChoice();
    fillLists();
}

void OtherSettingsInfoPresentationModel::fillLists() {
    std::vector<std::string> languages;
    // Without a copy the languages stay empty, and matchingsOf gives empty lists below, so the
    // names of a former copy do not remain.
    if (const auto copy = getCopyOtherSettings()) {
        for (const auto& language : copy->getLanguages()) {
            // A null language becomes an empty name and is not skipped, so the entries keep the
            // positions they have in the copy.
            languages.push_back(language ? language->getName() : std::string());
        }
    }
    setLanguages(languages);
    const auto names = [this](ApplicationType host) {
        std::vector<std::string> list;
        for (const auto& matching : matchingsOf(host)) {
            // Keeping the place of a null entry matters because the chosen position is used by
            // chooseMatching as an index into the copy's list. With the entries A, null, B,
            // position 2 still means B; choosing position 1 is refused there.
            list.push_back(matching ? matching->getName() : std::string());
        }
        return list;
    };
    setRWLcolorMatchings(names(ApplicationType::RWL));
    setPSColorMatchings(names(ApplicationType::PS));
    setPSEColorMatchings(names(ApplicationType::PSE));
    setPSLRColorMatchings(names(ApplicationType::PSLR));
    setMQTColorMatchings(names(ApplicationType::MQT));
}

void OtherSettingsInfoPresentationModel::onSetDefaultOtherSetting() {
    if (const auto copy = getCopyOtherSettings()) {
        // Only the copy is reset here. rememberedPath_ is not touched, so a profile chosen earlier
        // is still at hand when its method is chosen again.
        copy->toDefault();
    }
}

} // namespace qmk::view_model
