/*
 * Builds dialog window controllers from the name of their interface file. A maker function wires a
 * plain controller to its view model's commands, and a static bool beside it enters the maker in a
 * shared table before main. A request looks in that table first, then in the fixed chain for the
 * print dialogs, and ends in null when neither knows the name. Parents come in through a factory
 * that keeps a name and builds on demand, while a separate key table turns a parent's key into the
 * interface name.
 */
#include "qmk/ui/shell/QMKDialogWindowControllers.h"

#include "qmk/common/PreferencesKeys.h"
#include "qmk/ui/shell/QMKCorrectionSettingWindowController.h"
#include "qmk/ui/shell/QMKDialogWindowController.h"
#include "qmk/ui/shell/QMKPrintHistoryWindowController.h"
#include "qmk/ui/shell/QMKPrintProgressWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

namespace qmk::ui {
namespace {

using Controller = QMKDialogWindowController;

// The family's dialogs by interface file, filled before main from the files
// that add them, in no order one can rely on: made on first use.
std::map<std::string_view, QMKDialogWindowControllers::Maker, std::less<>>& familyDialogs() {
    // The keys are views, so a name passed to add must outlive the map, as string literals do.
    static std::map<std::string_view, QMKDialogWindowControllers::Maker, std::less<>> held;
    return held;
}

// Each action sends the view model's command of the same name.
template <class VM> struct DialogCommands {
    Controller& controller;
    // Returning the object lets calls chain: ("ok", &VM::ok)("cancel", &VM::cancel) adds two
    // actions.
    const DialogCommands& operator()(const char* name, void (VM::*command)()) const {
        // The lambda takes the controller's address and not this object, which is gone once the
        // chain ends. A plain pointer is enough, since the controller owns the action, and a
        // shared_ptr here would keep the controller alive for ever.
        Controller* owner = &controller;
        controller.addAction(name, [owner, command] {
            // Asked for at each run, so the action follows a view model set later; with none it
            // does nothing.
            if (const auto viewModel = owner->viewModelAs<VM>()) {
                ((*viewModel).*command)();
            }
        });
        return *this;
    }
};

template <class VM> DialogCommands<VM> commandsOf(Controller& controller) {
    return DialogCommands<VM>{controller};
}

std::shared_ptr<Controller> plainDialog(std::string_view name) {
    // Returned under its own type, so that makers can add actions before it is passed on as a
    // QMKWindowController.
    return std::make_shared<Controller>(std::string(name));
}

// The window's edit preview ("previewView") is given the window's view
// model and set up once the window has loaded.
template <class PreviewView> void installPreview(Controller& controller) {
    Controller* owner = &controller;
    // The preview exists only after loading, so the lookup waits in a load step, which
    // windowDidLoad runs last.
    controller.addLoadStep([owner] {
        auto* preview =
            dynamic_cast<PreviewView*>(UiFactory::outlet<QWidget>(owner->window(), "previewView"));
        // Null both when there is no previewView and when it is of another class; the setup is
        // then skipped.
        if (preview) {
            // The model is given first, so that awakeFromNib finds it in place.
            preview->setObjectController(owner->modelObject());
            preview->awakeFromNib();
        }
    });
}

// The family's dialogs without a class of their own.
std::shared_ptr<QMKWindowController> printerSearchWindow() {
    auto dialog = plainDialog("PrinterSearchWindow");
    Controller* owner = dialog.get();
    using VM = QMKPrinterSearchWindowViewModel;
    // These commands map one to one; searchPrinter is added apart because it also drives the
    // animation.
    commandsOf<VM> (*dialog)("cancelRegister", &VM::cancelRegister)(
        "registerPrinter", &VM::registerPrinter)("checkSearchType", &VM::checkSearchType)(
        "openPrinterIPInputWindow", &VM::openPrinterIPInputWindow);
    // The animation runs from the moment the search is asked for.
    dialog->addAction("searchPrinter", [owner] {
        auto* busy = dynamic_cast<MQTProgressAnimationImageView*>(
            UiFactory::outlet<QWidget>(owner->window(), "processingImage"));
        if (busy != nullptr) {
            busy->start();
        }
        if (const auto viewModel = owner->viewModelAs<VM>()) {
            viewModel->searchPrinter();
            // A cancelled address entry starts no search, so no end of one
            // would ever stop the animation.
            if (busy != nullptr && !viewModel->isSearching()) {
                busy->stop();
            }
        }
    });
    // The dialog's name is resolved when the child is made, so PrinterIPInputWindow may be added
    // after this maker.
    dialog->addChildDialog("printerIPInputWindow", "PrinterIPInputWindow");
    return dialog;
}
// The initialiser is what counts: it calls add during static initialisation, and the bool gives
// that call a place at namespace scope. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool addsPrinterSearchWindow =
    QMKDialogWindowControllers::add("PrinterSearchWindow", &printerSearchWindow);

std::shared_ptr<QMKWindowController> printerIPInputWindow() {
    auto dialog = plainDialog("PrinterIPInputWindow");
    using VM = QMKPrinterIPInputWindowViewModel;
    // Action names are matched exactly against the marks on the widgets, so renaming one here
    // means renaming the mark as well.
    commandsOf<VM> (*dialog)("cancelIP", &VM::cancelIP)("registerIP", &VM::registerIP);
    return dialog;
}
[[maybe_unused]] const bool addsPrinterIPInputWindow =
    QMKDialogWindowControllers::add("PrinterIPInputWindow", &printerIPInputWindow);

std::shared_ptr<QMKWindowController> printerRemoveWindow() {
    auto dialog = plainDialog("PrinterRemoveWindow");
    using VM = QMKPrinterRemoveWindowViewModel;
    // ok and cancel do not close the window here; each only calls the view model.
    commandsOf<VM> (*dialog)("removeItems", &VM::removeItems)("cancel", &VM::cancel)("ok", &VM::ok)(
        "updateCanDelete", &VM::updateCanDelete);
    return dialog;
}
[[maybe_unused]] const bool addsPrinterRemoveWindow =
    QMKDialogWindowControllers::add("PrinterRemoveWindow", &printerRemoveWindow);

std::shared_ptr<QMKWindowController> paperSizeSettingWindow() {
    auto dialog = plainDialog("PaperSizeSettingWindow");
    using VM = QMKPaperSizeSettingWindowViewModel;
    commandsOf<VM> (*dialog)("commit", &VM::commit)("cancel", &VM::cancel)("add", &VM::add)(
        "edit", &VM::edit)("remove", &VM::remove)("openPaperSizeEditWindow",
                                                  &VM::openPaperSizeEditWindow);
    // The key also appears in kDialogKeys with the same interface name; keep the two pairs equal.
    dialog->addChildDialog("paperSizeEditWindow", "PaperSizeEditWindow");
    return dialog;
}
[[maybe_unused]] const bool addsPaperSizeSettingWindow =
    QMKDialogWindowControllers::add("PaperSizeSettingWindow", &paperSizeSettingWindow);

std::shared_ptr<QMKWindowController> rollPaperOptionWindow() {
    auto dialog = plainDialog("RollPaperOptionWindow");
    using VM = QMKRollPaperOptionWindowViewModel;
    // setRollPaperOption and cancelRollPaperOption stand where other dialogs use ok and cancel, so
    // marks copied from another dialog find no action here.
    commandsOf<VM> (*dialog)("setRollPaperOption", &VM::setRollPaperOption)(
        "cancelRollPaperOption", &VM::cancelRollPaperOption)("setDefaultSetting",
                                                             &VM::setDefaultSetting);
    return dialog;
}
[[maybe_unused]] const bool addsRollPaperOptionWindow =
    QMKDialogWindowControllers::add("RollPaperOptionWindow", &rollPaperOptionWindow);

std::shared_ptr<QMKWindowController> customPrintQualityWindow() {
    auto dialog = plainDialog("CustomPrintQualityWindow");
    using VM = QMKCustomPrintQualityWindowViewModel;
    // Spelled oK, and the lookup minds case: a button marked ok would find no action.
    commandsOf<VM> (*dialog)("oK", &VM::oK)("cancel", &VM::cancel);
    return dialog;
}
[[maybe_unused]] const bool addsCustomPrintQualityWindow =
    QMKDialogWindowControllers::add("CustomPrintQualityWindow", &customPrintQualityWindow);

std::shared_ptr<QMKWindowController> crpSettingWindow() {
    auto dialog = plainDialog("CRPSettingWindow");
    using VM = QMKCRPSettingWindowViewModel;
    // The action names say DRP although the dialog is CRPSettingWindow; the widget marks must use
    // the DRP spelling.
    commandsOf<VM> (*dialog)("setDRPSetting", &VM::setDRPSetting)(
        "cancelDRPSetting", &VM::cancelDRPSetting)("systemDidChangeMonitorProfile",
                                                   &VM::systemDidChangeMonitorProfile);
    // Needs the systemDidChangeMonitorProfile action added above: windowDidLoad connects the
    // screen change to that name, and an unknown name is passed over without a message.
    dialog->followMonitorProfile();
    return dialog;
}
[[maybe_unused]] const bool addsCRPSettingWindow =
    QMKDialogWindowControllers::add("CRPSettingWindow", &crpSettingWindow);

std::shared_ptr<QMKWindowController> trimSettingWindow() {
    auto dialog = plainDialog("TrimSettingWindow");
    using VM = QMKTrimSettingWindowViewModel;
    commandsOf<VM> (*dialog)("ok", &VM::ok)("cancel", &VM::cancel)("clear", &VM::clear)(
        "systemDidChangeMonitorProfile", &VM::systemDidChangeMonitorProfile);
    dialog->followMonitorProfile();
    // Must be set before the window loads, because windowDidLoad reads the key to restore the
    // frame; the close then stores under the same key.
    dialog->rememberFrameUnder(common::preferences_keys::KEY_TRIM_SETTING_WINDOW_FRAME);
    installPreview<MQTTrimSettingPreviewView>(*dialog);
    return dialog;
}
[[maybe_unused]] const bool addsTrimSettingWindow =
    QMKDialogWindowControllers::add("TrimSettingWindow", &trimSettingWindow);

std::shared_ptr<QMKWindowController> gwImageEditWindow() {
    auto dialog = plainDialog("GWImageEditWindow");
    using VM = QMKGWImageEditWindowViewModel;
    commandsOf<VM> (*dialog)("ok", &VM::ok)("cancel", &VM::cancel)("clear", &VM::clear)(
        "systemDidChangeMonitorProfile", &VM::systemDidChangeMonitorProfile);
    dialog->followMonitorProfile();
    // A separate key from the trim window's, so neither frame overwrites the other.
    dialog->rememberFrameUnder(common::preferences_keys::KEY_GW_IMAGE_EDIT_WINDOW_FRAME);
    installPreview<GWImageEditPreviewView>(*dialog);
    return dialog;
}
[[maybe_unused]] const bool addsGWImageEditWindow =
    QMKDialogWindowControllers::add("GWImageEditWindow", &gwImageEditWindow);

std::shared_ptr<QMKWindowController> layoutRegisterWindow() {
    auto dialog = plainDialog("LayoutRegisterWindow");
    Controller* owner = dialog.get();
    using VM = QMKLayoutRegisterWindowViewModel;
    // registerLayout and deleteLayout take an argument, so they do not fit the void() commands
    // accepted here and are added by hand below.
    commandsOf<VM> (*dialog)("cancel", &VM::cancel)("ok", &VM::ok);
    // The name typed and the row chosen go with the two commands.
    dialog->addAction("registerLayout", [owner] {
        if (const auto viewModel = owner->viewModelAs<VM>()) {
            // Read when the action runs, so the name is the one the view model holds at the click.
            viewModel->registerLayout(viewModel->registerlayoutName());
        }
    });
    dialog->addAction("deleteLayout", [owner] {
        if (const auto viewModel = owner->viewModelAs<VM>()) {
            viewModel->deleteLayout(viewModel->deleteLayoutIndex());
        }
    });
    return dialog;
}
[[maybe_unused]] const bool addsLayoutRegisterWindow =
    QMKDialogWindowControllers::add("LayoutRegisterWindow", &layoutRegisterWindow);

std::shared_ptr<QMKWindowController> indexLayoutSettingsWindow() {
    auto dialog = plainDialog("IndexLayoutSettingsWindow");
    using VM = QMKIndexLayoutSettingsWindowViewModel;
    commandsOf<VM> (*dialog)("ok", &VM::ok)("cancel", &VM::cancel);
    return dialog;
}
[[maybe_unused]] const bool addsIndexLayoutSettingsWindow =
    QMKDialogWindowControllers::add("IndexLayoutSettingsWindow", &indexLayoutSettingsWindow);

std::shared_ptr<QMKWindowController> gwFrameSizeSettingWindow() {
    auto dialog = plainDialog("GWFrameSizeSettingWindow");
    using VM = QMKGWFrameSizeSettingWindowViewModel;
    commandsOf<VM> (*dialog)("commit", &VM::commit)("cancel", &VM::cancel)("add", &VM::add)(
        "edit", &VM::edit)("remove", &VM::remove)("openFrameSizeEditWindow",
                                                  &VM::openFrameSizeEditWindow);
    // Key and interface name differ by more than the first letter here: the key has no GW prefix.
    // kDialogKeys pairs them the same way.
    dialog->addChildDialog("frameSizeEditWindow", "GWFrameSizeEditWindow");
    return dialog;
}
[[maybe_unused]] const bool addsGWFrameSizeSettingWindow =
    QMKDialogWindowControllers::add("GWFrameSizeSettingWindow", &gwFrameSizeSettingWindow);

// The print dialogs: the confirmation and progress windows, the print
// history with its add-favourite window, the favourite register window, and
// the correction setting window with its HRP and LRP previews.
std::shared_ptr<QMKWindowController> makePrintDialog(std::string_view name) {
    // Names are compared exactly, one after another, and each match builds a new controller.
    if (name == "PrintProgressWindow") {
        return std::make_shared<QMKPrintProgressWindowController>();
    }
    if (name == "PrintHistoryWindow") {
        return std::make_shared<QMKPrintHistoryWindowController>();
    }
    if (name == "PrintCheckWindow") {
        auto dialog = plainDialog(name);
        using VM = QMKPrintConfirmWindowViewModel;
        // PrintCheckWindow is the interface of the print confirmation, so its commands come from
        // QMKPrintConfirmWindowViewModel.
        commandsOf<VM> (*dialog)("ok", &VM::ok)("cancel", &VM::cancel);
        return dialog;
    }
    if (name == "AddFavoriteSettingWindow") {
        auto dialog = plainDialog(name);
        using VM = QMKAddFavoriteSettingWindowViewModel;
        commandsOf<VM> (*dialog)("cancel", &VM::cancel)("oK", &VM::oK);
        return dialog;
    }
    if (name == "FavoriteRegisterWindow") {
        auto dialog = plainDialog(name);
        using VM = QMKFavoriteRegisterWindowViewModel;
        commandsOf<VM> (*dialog)("ok", &VM::ok)("cancel", &VM::cancel);
        return dialog;
    }
    if (name == "CorrectionSettingWindow") {
        // This class adds its own actions and child dialogs in its constructor, so nothing is
        // wired here.
        return std::make_shared<QMKCorrectionSettingWindowController>();
    }
    if (name == "HRPPreviewWindow") {
        auto dialog = plainDialog(name);
        using VM = QMKHrpPreviewWindowViewModel;
        // updateCheck is the one command that the LRP preview below lacks.
        commandsOf<VM> (*dialog)("closingWindow", &VM::closingWindow)(
            "updateCheck", &VM::updateCheck)("systemDidChangeMonitorProfile",
                                             &VM::systemDidChangeMonitorProfile);
        dialog->followMonitorProfile();
        return dialog;
    }
    if (name == "LRPPreviewWindow") {
        auto dialog = plainDialog(name);
        using VM = QMKLrpPreviewWindowViewModel;
        commandsOf<VM> (*dialog)("closingWindow", &VM::closingWindow)(
            "systemDidChangeMonitorProfile", &VM::systemDidChangeMonitorProfile);
        dialog->followMonitorProfile();
        return dialog;
    }
    // Reached for an unknown name; make passes the null on to its caller.
    return nullptr;
}

// The parents' keys and the dialogs they open.
constexpr std::pair<std::string_view, std::string_view> kDialogKeys[] = {
    {"printerSearchWindow", "PrinterSearchWindow"},
    {"printerIPInputWindow", "PrinterIPInputWindow"},
    {"printerRemoveWindow", "PrinterRemoveWindow"},
    {"printerStatusWindow", "PrinterStatusWindow"},
    {"paperSizeSettingWindow", "PaperSizeSettingWindow"},
    {"paperSizeEditWindow", "PaperSizeEditWindow"},
    {"rollPaperOptionWindow", "RollPaperOptionWindow"},
    {"customPrintQualityWindow", "CustomPrintQualityWindow"},
    {"crpSettingWindow", "CRPSettingWindow"},
    {"selectMediaTypeWindow", "SelectMediaTypeWindow"},
    {"trimSettingWindow", "TrimSettingWindow"},
    {"gwImageEditWindow", "GWImageEditWindow"},
    {"layoutRegisterWindow", "LayoutRegisterWindow"},
    {"indexLayoutSettingsWindow", "IndexLayoutSettingsWindow"},
    {"registrationMarksWindow", "RegistrationMarksWindow"},
    {"frameSizeSettingWindow", "GWFrameSizeSettingWindow"},
    {"frameSizeEditWindow", "GWFrameSizeEditWindow"},
    // The print dialogs.
    {"printConfirmWindow", "PrintCheckWindow"},
    {"printProgressWindow", "PrintProgressWindow"},
    {"printHistoryWindow", "PrintHistoryWindow"},
    {"addFavoriteSettingWindow", "AddFavoriteSettingWindow"},
    {"favoriteRegisterWindow", "FavoriteRegisterWindow"},
    {"correctionSettingWindow", "CorrectionSettingWindow"},
    {"hrpPreviewWindow", "HRPPreviewWindow"},
    {"lrpPreviewWindow", "LRPPreviewWindow"},
};

} // namespace

bool QMKDialogWindowControllers::add(std::string_view interfaceName, Maker make) {
    // emplace keeps the first maker and reports a second under the same name, which stops the
    // program at startup, before main when the call comes from a static bool.
    if (!familyDialogs().emplace(interfaceName, make).second) {
        std::fprintf(stderr, "dialog added twice: %.*s\n", static_cast<int>(interfaceName.size()),
                     interfaceName.data());
        std::abort();
    }
    // True is the only result; it gives the static bools above their value.
    return true;
}

std::shared_ptr<QMKWindowController> QMKDialogWindowControllers::make(std::string_view name) {
    const auto& family = familyDialogs();
    // The table comes first, so a maker added under a print dialog's name would win over the chain
    // in makePrintDialog.
    if (const auto found = family.find(name); found != family.end()) {
        return found->second();
    }
    return makePrintDialog(name);
}

ChildWindowSlot::Factory QMKDialogWindowControllers::factory(std::string interfaceName) {
    // The closure owns a std::string, so the view handed to make is valid on each call, however
    // late it comes.
    return [name = std::move(interfaceName)] { return make(name); };
}

std::string_view QMKDialogWindowControllers::interfaceForKey(std::string_view key) {
    for (const auto& [held, interface] : kDialogKeys) {
        // A linear search; keys are matched with their case, so printerSearchWindow gives
        // PrinterSearchWindow, while PrinterSearchWindow as a key gives nothing.
        if (held == key) {
            return interface;
        }
    }
    // An empty view marks an unknown key.
    return {};
}

std::vector<std::string_view> QMKDialogWindowControllers::interfaceNames() {
    // Taken from the key table in its order, not from the makers: a dialog added without a key is
    // not listed. The views point to literals and stay valid after the return.
    std::vector<std::string_view> names;
    for (const auto& entry : kDialogKeys) {
        names.push_back(entry.second);
    }
    return names;
}

} // namespace qmk::ui
