/*
 * Builds the basic settings panel out of five area controllers, each placed in its own container
 * of the panel's view. One table row per area ties together a view-model key, a container name and
 * the time of loading. A key path binding per area follows the panel's view model and hands the
 * linked view model to that area's controller. When the panel's view model changes, the bindings
 * are rooted anew first, and then the widgets of the installed areas are rooted back at their own
 * view models.
 */
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKPrintSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKTextSettingsAreaViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"

#include <QWidget>

namespace qmk::ui {

namespace {

// The view model a view-model key of the panel's view model holds; null for none.
std::shared_ptr<QMKObjectViewModel> linkedViewModel(const std::shared_ptr<QMKObjectViewModel>& root,
                                                    std::string_view key) {
    if (!root) {
        return nullptr;
    }
    // The result is null when the key is not in the table and also when it is there but has no
    // linked accessor. The caller passes a null on to the area, which then has no view model.
    const ViewModelKey* found = root->keys().find(key);
    return found && found->linked ? found->linked(*root) : nullptr;
}

} // namespace

const std::array<QMKBasicSettingsPanelUserControlViewController::AreaEntry,
                 QMKBasicSettingsPanelUserControlViewController::kAreaCount>&
QMKBasicSettingsPanelUserControlViewController::areaEntries() {
    // The row order is part of the contract: viewDidLoad turns the row's index into an Area value,
    // so each row must stand at the index of its enumerator. A swapped pair of rows would put one
    // area's controller into another's container, under the wrong key.
    static const std::array<AreaEntry, kAreaCount> entries = {{
        {"printSettingsAreaViewModel", "printSettingsAreaViewModelView", false},
        {"layoutSettingsAreaViewModel", "layoutSettingsAreaViewModelView", false},
        {"colorManagementSettingsAreaViewModel", "colorManagementSettingsAreaViewModelView", false},
        // Shown for the gallery wrap alone, but built with the panel: the
        // width the panel takes in a gallery wrap follows from its rows.
        {"gwFrameSettingsAreaViewModel", "gwFrameSettingsAreaViewModelView", false},
        // Below the window's first picture.
        {"textSettingsArea", "textSettingsAreaView", true},
    }};
    return entries;
}

QMKBasicSettingsPanelUserControlViewController::QMKBasicSettingsPanelUserControlViewController(
    std::string interfaceName)
    : QMKViewController(std::move(interfaceName)) {}

// The bindings' handlers capture this and call representedObject(), so the bindings go first,
// while the controller's members and base are still whole.
QMKBasicSettingsPanelUserControlViewController::~QMKBasicSettingsPanelUserControlViewController() {
    for (auto& binding : areaBindings_) {
        binding.reset();
    }
}

std::shared_ptr<QMKBasicSettingsPanelUserControlViewModel>
QMKBasicSettingsPanelUserControlViewController::basicSettingsPanel() const {
    // Null when no view model is set, and also when the one set is of another type.
    return std::dynamic_pointer_cast<QMKBasicSettingsPanelUserControlViewModel>(
        representedObject());
}

std::shared_ptr<QMKViewController>
QMKBasicSettingsPanelUserControlViewController::makeAreaController(Area area) {
    // A new Area value needs a case here as well as a row in areaEntries(), since viewDidLoad
    // calls view() on the result for a row that is not loaded later.
    switch (area) {
    case PrintSettings:
        return std::make_shared<QMKPrintSettingsAreaViewController>();
    case LayoutSettings:
        return std::make_shared<QMKLayoutSettingsAreaViewController>();
    case ColorManagement:
        return std::make_shared<QMKColorManagementSettingsAreaViewController>();
    case GWFrameSettings:
        return std::make_shared<QMKGWFrameSettingsAreaViewController>();
    case TextSettings:
        return std::make_shared<QMKTextSettingsAreaViewController>();
    }
    return nullptr;
}

std::shared_ptr<QMKPrintSettingsAreaViewController>
QMKBasicSettingsPanelUserControlViewController::printSettingsAreaViewModelViewController() const {
    // Null until viewDidLoad has filled areas_; the same holds for the other typed getters below.
    return std::dynamic_pointer_cast<QMKPrintSettingsAreaViewController>(areas_[PrintSettings]);
}

std::shared_ptr<QMKLayoutSettingsAreaViewController>
QMKBasicSettingsPanelUserControlViewController::layoutSettingsAreaViewModelViewController() const {
    return std::dynamic_pointer_cast<QMKLayoutSettingsAreaViewController>(areas_[LayoutSettings]);
}

std::shared_ptr<QMKColorManagementSettingsAreaViewController>
QMKBasicSettingsPanelUserControlViewController::colorManagementSettingsAreaViewModelViewController()
    const {
    return std::dynamic_pointer_cast<QMKColorManagementSettingsAreaViewController>(
        areas_[ColorManagement]);
}

std::shared_ptr<QMKGWFrameSettingsAreaViewController>
QMKBasicSettingsPanelUserControlViewController::gwFrameSettingsAreaViewModelViewController() const {
    return std::dynamic_pointer_cast<QMKGWFrameSettingsAreaViewController>(areas_[GWFrameSettings]);
}

std::shared_ptr<QMKTextSettingsAreaViewController>
QMKBasicSettingsPanelUserControlViewController::textSettingsAreaViewController() const {
    return std::dynamic_pointer_cast<QMKTextSettingsAreaViewController>(areas_[TextSettings]);
}

void QMKBasicSettingsPanelUserControlViewController::viewDidLoad() {
    // A second run would replace the area controllers and install their views again.
    if (isSetupDone_) {
        return;
    }
    isSetupDone_ = true;
    QWidget* root = view();
    for (size_t index = 0; index < kAreaCount; ++index) {
        const AreaEntry& entry = areaEntries()[index];
        std::shared_ptr<QMKViewController> controller =
            makeAreaController(static_cast<Area>(index));
        areas_[index] = controller;
        QWidget* container = UiFactory::outlet<QWidget>(root, entry.container);
        containers_[index] = container;
        // With loadedLater true, as for the text settings, the controller exists at once but its
        // view is left to installViewLater. Otherwise view() is called before the container is
        // tested, so a missing container skips only the installing.
        if (entry.loadedLater) {
            installViewLater(controller, container, false, false);
        } else if (QWidget* areaView = controller->view(); container && areaView) {
            installView(areaView, container, false, false);
        }
        // The area's view model follows the panel's key; bound once the view
        // is in place, so that what the area's bindings hide stays hidden.
        auto binding = std::make_unique<KeyPathBinding>(
            entry.keyPath, [this, key = entry.keyPath,
                            weak = std::weak_ptr<QMKViewController>(controller)](const std::any&) {
                // The binding holds the area weakly and so does not keep it alive. The value
                // passed in is ignored: the handler looks the key up again in the panel's current
                // view model.
                if (const auto area = weak.lock()) {
                    area->setRepresentedObject(linkedViewModel(representedObject(), key));
                }
            });
        // The panel's view model may still be null at this point; representedObjectDidChange roots
        // the binding again when one is set.
        binding->setRoot(representedObject());
        areaBindings_[index] = std::move(binding);
    }
}

void QMKBasicSettingsPanelUserControlViewController::representedObjectDidChange() {
    const auto panel = representedObject();
    for (const auto& binding : areaBindings_) {
        // Before viewDidLoad has run there are no bindings yet.
        if (binding) {
            binding->setRoot(panel);
        }
    }
    // The panel's bindings were just rooted at the panel's view model, the
    // installed areas' among them: each area's go back to its own.
    for (size_t index = 0; index < kAreaCount; ++index) {
        const auto& area = areas_[index];
        // One still to be loaded roots its bindings when it is.
        QWidget* areaView = area ? area->loadedView() : nullptr;
        // Only a view that really sits in its container is rooted again. An area whose view is not
        // loaded, or has another parent, is passed over.
        if (areaView && containers_[index] && areaView->parentWidget() == containers_[index]) {
            WidgetBinding::setRootOfAll(areaView, area->representedObject());
        }
    }
}

} // namespace qmk::ui
