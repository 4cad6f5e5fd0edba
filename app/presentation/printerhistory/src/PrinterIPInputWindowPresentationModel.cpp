/*
 * Lets the user choose between IPv4 and IPv6 for a search setting that the window creates for
 * itself. The setting has a single address type, while the view has two radio flags, so the
 * conversions translate between them and chooseRadio keeps at most one flag on. Binding a setting,
 * or a type change made by someone else, first clears both radios before the base class continues.
 * isSettingCancel_ records that the window was cancelled.
 */
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"

namespace qmk::view_model {

namespace {

// The type the setting holds while no radio is chosen.
constexpr auto kNoAddressType = static_cast<model::IPAddressType>(-1);

} // namespace

std::shared_ptr<PrinterIPInputWindowPresentationModel>
PrinterIPInputWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrinterIPInputWindowPresentationModel,
                               PrinterIPInputWindowPresentationModelBase>(parent);
}

void PrinterIPInputWindowPresentationModel::initialize() {
    PrinterIPInputWindowPresentationModelBase::initialize();
    // The base is initialized first, then the setting is created and bound. ownSetting_ holds a
    // reference of this object's own to it.
    ownSetting_ = model::SearchSetting::create();
    setSearchSetting(ownSetting_);
}

bool PrinterIPInputWindowPresentationModel::onWindowClose() {
    isSettingCancel_ = true;
    return false;
}

void PrinterIPInputWindowPresentationModel::onCancelIP() {
    isSettingCancel_ = true;
    close();
}

// Leaves isSettingCancel_ as it is, which is what distinguishes registering from the two ways of
// cancelling.
void PrinterIPInputWindowPresentationModel::onRegisterIP() {
    close();
}

bool PrinterIPInputWindowPresentationModel::convertIsIpV4Address(model::IPAddressType value) const {
    return value == model::IPAddressType::IPv4;
}

// A radio that is off says nothing about the other one, so false becomes kNoAddressType and not
// IPv6. Neither convertIs method accepts that value, so both radios read as off.
model::IPAddressType
PrinterIPInputWindowPresentationModel::convertBackIsIpV4Address(bool value) const {
    return value ? model::IPAddressType::IPv4 : kNoAddressType;
}

bool PrinterIPInputWindowPresentationModel::convertIsIpV6Address(model::IPAddressType value) const {
    return value == model::IPAddressType::IPv6;
}

model::IPAddressType
PrinterIPInputWindowPresentationModel::convertBackIsIpV6Address(bool value) const {
    return value ? model::IPAddressType::IPv6 : kNoAddressType;
}

// Clears the flags and the view but does not write to the setting, whose address type stays as it
// was.
void PrinterIPInputWindowPresentationModel::showNoAddressType() {
    setForSelfIsIpV4Address(false);
    setForSelfIsIpV6Address(false);
    notifyForViewModelIsIpV4AddressChanged(true);
    notifyForViewModelIsIpV6AddressChanged(true);
}

void PrinterIPInputWindowPresentationModel::setFromObserverSearchSetting(
    const std::shared_ptr<model::SearchSetting>& value, model::Observer* originator,
    bool notifyView) {
    // Clearing comes before the base call, so it cannot wipe out what the base does with the new
    // setting. For null the radios are left to the base.
    if (value) {
        showNoAddressType();
    }
    PrinterIPInputWindowPresentationModelBase::setFromObserverSearchSetting(value, originator,
                                                                            notifyView);
}

void PrinterIPInputWindowPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable* source,
                                                                   model::Observer* originator) {
    // Changes made by chooseRadio carry qmkOwnObserver() as originator and are excluded; otherwise
    // the radio just chosen would be cleared again.
    if (originator != qmkOwnObserver() && id == model::pid::SearchSetting_IpAddressType &&
        PrinterIPInputWindowPresentationModelBase::getSearchSetting()) {
        showNoAddressType();
    }
    PrinterIPInputWindowPresentationModelBase::recievePropertyChanged(id, source, originator);
}

// Sets one radio and always turns the other off. Choosing IPv4 from the view with notifyView false
// stores the flag without telling the view, writes the type to the setting, then clears IPv6 and
// does tell the view, which cannot know of that change. With value false both radios end up off.
void PrinterIPInputWindowPresentationModel::chooseRadio(bool ipV4, bool value, bool notifyView) {
    if (ipV4) {
        setForSelfIsIpV4Address(value);
        notifyForViewModelIsIpV4AddressChanged(notifyView);
        setForObservableIsIpV4Address(value, qmkOwnObserver());
        // The other flag is cleared locally and not through the setting: its false converts back
        // to kNoAddressType, which would replace the type just written.
        setForSelfIsIpV6Address(false);
        onIsIpV6AddressChanged();
        notifyForViewModelIsIpV6AddressChanged(true);
        onIsIpV4AddressChanged();
    } else {
        // The mirror image of the branch above; the two must keep the same order of steps, with
        // the hook of the chosen radio last.
        setForSelfIsIpV6Address(value);
        notifyForViewModelIsIpV6AddressChanged(notifyView);
        setForObservableIsIpV6Address(value, qmkOwnObserver());
        setForSelfIsIpV4Address(false);
        onIsIpV4AddressChanged();
        notifyForViewModelIsIpV4AddressChanged(true);
        onIsIpV6AddressChanged();
    }
}

void PrinterIPInputWindowPresentationModel::setFromObserverIsIpV4Address(bool value,
                                                                         model::Observer*,
                                                                         bool notifyView) {
    chooseRadio(true, value, notifyView);
}

void PrinterIPInputWindowPresentationModel::setFromObserverIsIpV6Address(bool value,
                                                                         model::Observer*,
                                                                         bool notifyView) {
    chooseRadio(false, value, notifyView);
}

} // namespace qmk::view_model
