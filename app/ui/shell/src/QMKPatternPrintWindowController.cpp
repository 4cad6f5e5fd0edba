/*
 * Drives the pattern print window: it registers the window's commands, then on the first load
 * creates two panel controllers, finds the preview and hands each its view model. Commands come
 * from a static table of names and methods and run on whatever view model the window holds at that
 * moment. Each panel is fed by a binding kept in panelBindings_. When the window's model object
 * changes, the bindings get the new root, and their callbacks look the panel's view model up again
 * under its key.
 */
#include "qmk/ui/shell/QMKPatternPrintWindowController.h"

#include "AreaControls.h"

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/MQTReadingOrderFocus.h"
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKPatternPrintSettingsPanelViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"

#include <QWidget>

#include <utility>

namespace qmk::ui {

namespace {

using PatternWindowCommand = void (QMKPatternPrintWindowViewModel::*)();

const std::vector<std::pair<std::string_view, PatternWindowCommand>>& patternWindowActions() {
    using VM = QMKPatternPrintWindowViewModel;
    // The constructor registers these names and actionNames reports them, so an entry added here
    // reaches both.
    static const std::vector<std::pair<std::string_view, PatternWindowCommand>> actions = {
        {"startPrint", &VM::startPrint},
        {"ok", &VM::ok},
        {"cancel", &VM::cancel},
        {"cancelImageTask", &VM::cancelImageTask},
        {"checkTaskState", &VM::checkTaskState},
        {"openPrintConfirmWindow", &VM::openPrintConfirmWindow},
        {"openPrintProgressWindow", &VM::openPrintProgressWindow},
    };
    return actions;
}

// The view model a view-model key of the window's view model holds; null for none.
std::shared_ptr<QMKObjectViewModel> panelViewModel(const std::shared_ptr<QMKWindowViewModel>& root,
                                                   std::string_view key) {
    if (!root) {
        return nullptr;
    }
    const ViewModelKey* found = root->keys().find(key);
    // An unknown key and a key without a linked accessor both give null, which the caller passes
    // on to the panel as its represented object.
    return found && found->linked ? found->linked(*root) : nullptr;
}

} // namespace

QMKPatternPrintWindowController::QMKPatternPrintWindowController(std::string interfaceName)
    : QMKDialogWindowController(std::move(interfaceName)) {
    for (const auto& [name, command] : patternWindowActions()) {
        // The view model is looked up when the action runs, not now, so the action follows a later
        // change of model and does nothing without one. The member pointer is captured under a new
        // name because a structured binding cannot be captured directly before C++20.
        addAction(std::string(name), [this, member = command] {
            if (const auto viewModel = patternPrintWindow()) {
                ((*viewModel).*member)();
            }
        });
    }
    addChildDialog("printConfirmWindow", "PrintCheckWindow");
    addChildDialog("printProgressWindow", "PrintProgressWindow");
}

QMKPatternPrintWindowController::~QMKPatternPrintWindowController() {
    // The panels let go of their view models before the window goes.
    panelBindings_.clear();
}

std::vector<std::string_view> QMKPatternPrintWindowController::actionNames() {
    return AreaControls::names(patternWindowActions());
}

std::shared_ptr<QMKPatternPrintWindowViewModel>
QMKPatternPrintWindowController::patternPrintWindow() const {
    return viewModelAs<QMKPatternPrintWindowViewModel>();
}

void QMKPatternPrintWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    // The base class hears of every load, but the setup below runs once. A second pass would
    // replace the panel controllers and add a second pair of bindings.
    if (isSetupDone_) {
        return;
    }
    isSetupDone_ = true;
    QWidget* root = window();
    const auto viewModel = modelObject();
    // The panels are installed after the window's own buttons are connected,
    // so that each panel's controls reach only its own controller.

    patternPrintSettingsPanelViewController_ =
        std::make_shared<QMKPatternPrintSettingsPanelViewController>();
    // Bound before its view is asked for below, so the panel is already following its view model
    // by then.
    followPanel(patternPrintSettingsPanelViewController_, "patternPrintSettingsPanel");
    patternPrintSettingsPanelView_ =
        UiFactory::outlet<QWidget>(root, "patternPrintSettingsPanelView");
    // Without the outlet the panel's controller still exists and follows its view model; only its
    // view is not installed.
    if (patternPrintSettingsPanelView_) {
        QMKViewController::installView(patternPrintSettingsPanelViewController_->view(),
                                       patternPrintSettingsPanelView_.data(), false, false);
    }

    colorSettingsPanelViewController_ =
        std::make_shared<QMKColorSettingsPanelUserControlViewController>();
    followPanel(colorSettingsPanelViewController_, "colorSettingsPanel");
    colorSettingsPanelView_ = UiFactory::outlet<QWidget>(root, "colorSettingsPanelView");
    if (colorSettingsPanelView_) {
        QMKViewController::installView(colorSettingsPanelViewController_->view(),
                                       colorSettingsPanelView_.data(), false, false);
    }

    // Null when the outlet is missing or is a widget of another class; the window then works
    // without a preview.
    preview_ = dynamic_cast<MQTPatternPrintPreviewView*>(
        UiFactory::outlet<QWidget>(root, "patternPrintPreviewView"));
    if (preview_) {
        // The preview gets its model before it is awakened, so awakeFromNib can already rely on
        // it.
        preview_->setObjectController(viewModel);
        preview_->awakeFromNib();
    }
}

void QMKPatternPrintWindowController::windowDidShowFirstTime() {
    QMKDialogWindowController::windowDidShowFirstTime();
    // The window opens with the focus on its first control in reading
    // order, its first setting.
    MQTReadingOrderFocus::focusFirstStop(window());
}

void QMKPatternPrintWindowController::modelObjectDidChange() {
    // Before the window has loaded there are no bindings and this does nothing; followPanel reads
    // the current model object itself when it adds one.
    for (const auto& binding : panelBindings_) {
        binding->setRoot(modelObject());
    }
}

void QMKPatternPrintWindowController::followPanel(const std::shared_ptr<QMKViewController>& panel,
                                                  const char* key) {
    // The callback holds the panel weakly, so a binding does not keep a panel alive. The key is
    // captured as a bare pointer and must outlive the binding, which the string literals passed by
    // windowDidLoad do.
    std::weak_ptr<QMKViewController> weak = panel;
    // The delivered value is ignored and the view model is fetched again by key, because taking it
    // out of the std::any would require naming each panel's exact type here.
    auto binding = std::make_unique<KeyPathBinding>(key, [this, weak, key](const std::any&) {
        if (const auto held = weak.lock()) {
            held->setRepresentedObject(panelViewModel(modelObject(), key));
        }
    });
    binding->setRoot(modelObject());
    panelBindings_.push_back(std::move(binding));
}

} // namespace qmk::ui
