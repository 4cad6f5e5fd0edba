// The address entry window: edits a search setting of its own, which the
// search window copies in before it is shown and copies back after it
// closed unless it was cancelled. Register closes it whether or not the
// address is usable; cancel and the close box close it as cancelled.
#pragma once

#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrinterIPInputWindowPresentationModel : public PrinterIPInputWindowPresentationModelBase {
public:
    using PrinterIPInputWindowPresentationModelBase::PrinterIPInputWindowPresentationModelBase;

    static std::shared_ptr<PrinterIPInputWindowPresentationModel>
    create(VisualPresentationModel* parent);

    // Makes and binds the window's own setting (automatic search at 0.0.0.0).
    void initialize() override;

    // The window's own setting (the base holds it weakly).
    std::shared_ptr<model::SearchSetting> getSearchSetting() const { return ownSetting_; }
    bool getIsSettingCancel() const { return isSettingCancel_; }

    // Binding a setting shows neither radio chosen before the setting's own.
    void setFromObserverSearchSetting(const std::shared_ptr<model::SearchSetting>& value,
                                      model::Observer* originator, bool notifyView) override;
    // A radio chosen or left: the setting's address type, then the other one off.
    void setFromObserverIsIpV4Address(bool value, model::Observer* originator,
                                      bool notifyView) override;
    void setFromObserverIsIpV6Address(bool value, model::Observer* originator,
                                      bool notifyView) override;
    // A new address type from the setting: neither radio shown chosen first.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // The address type as the radio pair shows it: IPv4 chosen exactly for
    // type 0, IPv6 for type 1; a radio chosen writes its type, one left
    // writes -1 (neither).
    bool convertIsIpV4Address(model::IPAddressType value) const override;
    model::IPAddressType convertBackIsIpV4Address(bool value) const override;
    bool convertIsIpV6Address(model::IPAddressType value) const override;
    model::IPAddressType convertBackIsIpV6Address(bool value) const override;

protected:
    bool onWindowClose() override;
    void onCancelIP() override;
    void onRegisterIP() override;

private:
    // Both radio flags off and shown so, so the view never shows both chosen.
    void showNoAddressType();
    void chooseRadio(bool ipV4, bool value, bool notifyView);

    std::shared_ptr<model::SearchSetting> ownSetting_;
    bool isSettingCancel_ = false;
};

} // namespace qmk::view_model
