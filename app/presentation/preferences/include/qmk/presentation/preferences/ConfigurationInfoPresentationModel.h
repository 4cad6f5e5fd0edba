// The configuration page: the unit and output radio pairs over the copy's
// unit type and save-in-box flag, collation following page-by-page
// printing, the box list and its range text, the margin level names, the
// one-way choice shown only where the printer can print one way, set
// default on the copy, and the paper information update of the current
// printer behind a progress window (which acts at once on the printer, not
// on the copy).
#pragma once

#include "qmk/presentation/preferences/ConfigurationInfoPresentationModelBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {
class MainModel;
class PrintSetting;
} // namespace qmk::model

namespace qmk::view_model {

class OtherSettingsWindowPresentationModel;

class ConfigurationInfoPresentationModel : public ConfigurationInfoPresentationModelBase {
public:
    using ConfigurationInfoPresentationModelBase::ConfigurationInfoPresentationModelBase;
    static std::shared_ptr<ConfigurationInfoPresentationModel>
    create(VisualPresentationModel* parent);
    // One without a parent, for the registry of bound pages.
    static std::shared_ptr<ConfigurationInfoPresentationModel> create() { return create(nullptr); }

    // The window that holds the page, or none; its main model gives the
    // printer and the mediator.
    OtherSettingsWindowPresentationModel* getOwner() const { return owner_; }
    void setOwner(OtherSettingsWindowPresentationModel* owner);

    // Binds the copied configuration (getCopyConfiguration), no radio group
    // showing two chosen buttons while the values change.
    void setCopyConfiguration(std::shared_ptr<model::Configuration> copy);

    void setFromObserverUseMilimeter(bool value, model::Observer* originator,
                                     bool notifyView) override;
    void setFromObserverUseInch(bool value, model::Observer* originator, bool notifyView) override;
    void setFromObserverUsePrint(bool value, model::Observer* originator, bool notifyView) override;
    void setFromObserverUseSaveBox(bool value, model::Observer* originator,
                                   bool notifyView) override;
    void setFromObserverIsPrintPageByPage(bool value, model::Observer* originator,
                                          bool notifyView) override;

    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    void onModelChanged() override;
    void onUpdatePaperInfo() override;
    void onSetDefaultConfiguration() override;

private:
    // The unit, output, collation, box and margin values read again from the
    // copy, with their callbacks.
    void readUnitType();
    void readSaveInJobBox();
    void readDerived();
    void rebuildBoxNumbers();
    void rebuildMarginLevels();
    // The print setting of the owner's main model, observed for its one-way
    // ability.
    void bindPrintSetting();
    void readPrintOneWay();
    // The task's result shown on the window (1 as a general error, 16, the
    // cancellation, not at all).
    void showFailure(MQTResult result);

    OtherSettingsWindowPresentationModel* owner_ = nullptr;
    std::weak_ptr<model::PrintSetting> printSetting_;
};

} // namespace qmk::view_model
