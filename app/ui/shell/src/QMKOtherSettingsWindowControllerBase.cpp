/*
 * Runs the other-settings window and its three pages. Loading the window connects the buttons,
 * creates a controller and a binding for each page, roots the bindings at the window's view model
 * and then installs the page views in their containers. A later change of model only re-roots the
 * bindings, which pass each page its own view model.
 */
#include "qmk/ui/shell/QMKOtherSettingsWindowControllerBase.h"

#include "qmk/ui/shell/QMKConfigurationInfoViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewController.h"
#include "qmk/ui/shell/QMKOtherSettingsInfoViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace qmk::ui {
namespace {

// The page's view model (a view-model key, read as the root class) as the
// page controller's represented object.
std::unique_ptr<KeyPathBinding> preferencesPage(const char* key,
                                                std::shared_ptr<QMKViewController> page) {
    // The binding must not keep the page alive, so the lambda captures a weak pointer and does
    // nothing once the controller is gone.
    std::weak_ptr<QMKViewController> weak = page;
    return std::make_unique<KeyPathBinding>(key, [weak](const std::any& value) {
        const auto controller = weak.lock();
        if (!controller) {
            return;
        }
        std::shared_ptr<QMKObjectViewModel> viewModel;
        // any_cast matches the exact stored type and knows nothing of base classes, so a
        // shared_ptr to a derived view model has to be named here itself. A page with a new view
        // model class needs its own branch; otherwise viewModel stays null.
        if (const auto* held =
                std::any_cast<std::shared_ptr<QMKConfigurationInfoViewModel>>(&value)) {
            viewModel = *held;
        } else if (const auto* other =
                       std::any_cast<std::shared_ptr<QMKOtherSettingsInfoViewModel>>(&value)) {
            viewModel = *other;
        } else if (const auto* layout = std::any_cast<std::shared_ptr<QMKViewViewModel>>(&value)) {
            viewModel = *layout;
        }
        // Reached for unmatched and empty values too. The null then clears the page, so it does
        // not go on showing a former view model.
        controller->setRepresentedObject(viewModel);
    });
}

} // namespace

QMKOtherSettingsWindowControllerBase::QMKOtherSettingsWindowControllerBase()
    : QMKWindowController("OtherSettingsWidndow") {}

QMKOtherSettingsWindowControllerBase::~QMKOtherSettingsWindowControllerBase() {
    // The pages let go of their view models before the controllers go.
    configurationInfo_.reset();
    otherSettingsInfo_.reset();
    layoutSettingsInfo_.reset();
}

// The local shared_ptr holds the view model until the command returns, even if the command leads
// to the window giving it up. Without a view model of this class nothing happens.
void QMKOtherSettingsWindowControllerBase::oK() {
    runAction([this] {
        if (const auto viewModel =
                std::dynamic_pointer_cast<QMKOtherSettingsWindowViewModel>(modelObject())) {
            viewModel->oK();
        }
    });
}

void QMKOtherSettingsWindowControllerBase::cancel() {
    runAction([this] {
        if (const auto viewModel =
                std::dynamic_pointer_cast<QMKOtherSettingsWindowViewModel>(modelObject())) {
            viewModel->cancel();
        }
    });
}

void QMKOtherSettingsWindowControllerBase::windowDidLoad() {
    QMKWindowController::windowDidLoad();
    QWidget* root = window();
    if (auto* button = UiFactory::outlet<QPushButton>(root, "okButton")) {
        connect(button, &QPushButton::clicked, this, [this] { oK(); });
    }
    if (auto* button = UiFactory::outlet<QPushButton>(root, "cancelButton")) {
        connect(button, &QPushButton::clicked, this, [this] { cancel(); });
    }
    // The window is the shortcut's parent and deletes it. Escape goes straight to close() and does
    // not pass through cancel().
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), root), &QShortcut::activated, this,
            [this] { window()->close(); });

    // The controllers have to exist before the bindings are made, because preferencesPage takes a
    // weak pointer from each. The members are what keeps them alive; the pages table below holds
    // only plain pointers.
    configurationInfoViewController_ = std::make_shared<QMKConfigurationInfoViewController>();
    otherSettingsInfoViewController_ = std::make_shared<QMKOtherSettingsInfoViewController>();
    layoutSettingsInfoViewController_ = std::make_shared<QMKLayoutSettingsInfoViewController>();
    configurationInfo_ = preferencesPage("configurationInfo", configurationInfoViewController_);
    otherSettingsInfo_ = preferencesPage("otherSettingsInfo", otherSettingsInfoViewController_);
    layoutSettingsInfo_ = preferencesPage("layoutSettingsInfo", layoutSettingsInfoViewController_);
    const struct {
        QMKViewController* page;
        const char* container;
    } pages[] = {
        {configurationInfoViewController_.get(), "configurationInfoView"},
        {otherSettingsInfoViewController_.get(), "otherSettingsInfoView"},
        {layoutSettingsInfoViewController_.get(), "layoutSettingsInfoView"},
    };
    // Called by hand because a model object set before loading found no bindings to update. It
    // comes before the views are asked for, so the bindings have their root by then.
    modelObjectDidChange();
    for (const auto& page : pages) {
        if (QWidget* container = UiFactory::outlet<QWidget>(root, page.container)) {
            // A page whose view could not be had is skipped, and the other pages are still
            // installed.
            if (QWidget* panel = page.page->view()) {
                QMKViewController::installView(panel, container, false, false);
            }
        }
    }
}

void QMKOtherSettingsWindowControllerBase::modelObjectDidChange() {
    const std::shared_ptr<QMKObjectViewModel> viewModel = modelObject();
    for (const auto& binding :
         {configurationInfo_.get(), otherSettingsInfo_.get(), layoutSettingsInfo_.get()}) {
        // The bindings are null until windowDidLoad has created them, and the model object may be
        // set earlier than that.
        if (binding) {
            binding->setRoot(viewModel);
        }
    }
}

} // namespace qmk::ui
