// The other-settings page: the language and matching lists from the copy,
// the preview-only and thumbnails choices kept opposite, and per host the
// monitor-profile method, which needs a profile file: choosing it asks for
// one (unless the host had one before it was switched away), a cancelled
// choice is refused and put back by the next colorMatchingChanged, and the
// reference button picks another file. Restoring defaults goes to the copy.
#pragma once

#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModelBase.h"

#include <array>
#include <memory>
#include <string>

namespace qmk::view_model {

class OtherSettingsInfoPresentationModel : public OtherSettingsInfoPresentationModelBase {
public:
    using OtherSettingsInfoPresentationModelBase::OtherSettingsInfoPresentationModelBase;

    static std::shared_ptr<OtherSettingsInfoPresentationModel>
    create(VisualPresentationModel* parent);
    // One without a parent, for the registry of bound pages.
    static std::shared_ptr<OtherSettingsInfoPresentationModel> create() { return create(nullptr); }

    // The file types the profile dialog offers.
    static constexpr const char* kFilterTypes = "icc,icm";

    // Whether the file can be a display's profile; when it cannot, says so
    // over the parent, naming the file.
    static bool isUsableMonitorProfile(VisualPresentationModel* parent, const std::string& path);

    // Binds the copied other settings (getCopyOtherSettings), neither choice
    // of the preview pair shown while the values change.
    void setCopyOtherSettings(std::shared_ptr<model::OtherSettings> copy);

    // The thumbnails' choice is the negation of the preview-only one.
    bool convertUseApplyPreviewThumbnail(bool value) const { return !value; }
    bool convertBackUseApplyPreviewThumbnail(bool value) const { return !value; }

    void setFromObserverCurrentMatchingTypeIndexRWL(int32_t index, model::Observer* originator,
                                                    bool notifyView) override;
    void setFromObserverCurrentMatchingTypeIndexPS(int32_t index, model::Observer* originator,
                                                   bool notifyView) override;
    void setFromObserverCurrentMatchingTypeIndexPSE(int32_t index, model::Observer* originator,
                                                    bool notifyView) override;
    void setFromObserverCurrentMatchingTypeIndexPSLR(int32_t index, model::Observer* originator,
                                                     bool notifyView) override;
    void setFromObserverCurrentMatchingTypeIndexMQT(int32_t index, model::Observer* originator,
                                                    bool notifyView) override;
    void setFromObserverUseOnlyApplyPreview(bool value, model::Observer* originator,
                                            bool notifyView) override;
    void setFromObserverUseApplyPreviewThumbnail(bool value, model::Observer* originator,
                                                 bool notifyView) override;

    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    void onModelChanged() override;
    void onCurrentMatchingTypeIndexRWLChanged() override;
    void onCurrentMatchingTypeIndexPSChanged() override;
    void onCurrentMatchingTypeIndexPSEChanged() override;
    void onCurrentMatchingTypeIndexPSLRChanged() override;
    void onCurrentMatchingTypeIndexMQTChanged() override;
    void onSelectedRWLMonitorProfilePathChanged() override;
    void onSelectedPSMonitorProfilePathChanged() override;
    void onSelectedPSEMonitorProfilePathChanged() override;
    void onSelectedPSLRMonitorProfilePathChanged() override;
    void onSelectedMQTMonitorProfilePathChanged() override;
    void onColorMatchingChanged() override;
    void onShowReferenceDialog(ApplicationType host) override;
    void onSetDefaultOtherSetting() override;

private:
    static constexpr size_t kHosts = 5;

    // The host's members, picked by host.
    model::DisplayColorMatchings matchingsOf(ApplicationType host) const;
    int32_t indexOf(ApplicationType host) const;
    std::string pathOf(ApplicationType host) const;
    void setPath(ApplicationType host, const std::string& path);
    void storeIndex(ApplicationType host, int32_t index, model::Observer* originator,
                    bool notifyView);
    void tellIndex(ApplicationType host);
    void setReferenceButton(ApplicationType host, bool enabled);
    void setProfileName(ApplicationType host, const std::string& name);

    // The method at the index, with the profile file it needs; false when
    // the user gave none.
    void chooseMatching(ApplicationType host, int32_t index, model::Observer* originator,
                        bool notifyView);
    void updateReferenceButton(ApplicationType host);
    void updateProfileName(ApplicationType host);
    void fillLists();
    // The profile file the user chose in the dialog; false when none, or
    // when the file chosen is no RGB profile (the user is told).
    bool showMonitorProfileDialog(std::string& path);
    void tellThumbnailChoice();

    // Per host: a refused monitor-profile choice to put back, and the path
    // it had when it was switched away from the monitor-profile method.
    std::array<bool, kHosts> pendingRevert_{};
    std::array<std::string, kHosts> rememberedPath_{};
};

} // namespace qmk::view_model
