/*
 * Drives the main window. Action names go through one table to view model commands, and the same
 * table names the key that tells whether an action is enabled. Once the window has loaded, six
 * areas get a controller each, along with a binding that hands it the matching part of the
 * window's view model; later model changes only re-root those bindings. The makers for area and
 * dialog controllers are shared by the whole process, so they have to be set before the area or
 * dialog they concern is made. Two further helpers gather images and measure glyphs ahead of
 * display.
 */
#include "qmk/ui/shell/QMKMainWindowControllerBase.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKOtherSettingsWindowController.h"
#include "qmk/ui/shell/QMKPrivacyPolicyWindowController.h"
#include "qmk/ui/shell/QMKViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

#include "qmk/ui/views/MQTToolButton.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <any>
#include <map>
#include <utility>

namespace qmk::ui {

namespace {

using MainWindowCommand = void (QMKMainWindowViewModelBase::*)();

// One row of the action table. A null enablingKey means that no condition applies, so
// validateAction answers true for the row even when there is no view model.
struct MainWindowAction {
    std::string_view name;
    MainWindowCommand command;
    const char* enablingKey;
};

// Each action sends the command of its name; the key enables it.
const MainWindowAction kMainWindowActions[] = {
    {"showPrintSettings", &QMKMainWindowViewModelBase::showPrintSettings, nullptr},
    {"startPrint", &QMKMainWindowViewModelBase::startPrint, nullptr},
    {"updatePaperInfo", &QMKMainWindowViewModelBase::updatePaperInfo, nullptr},
    {"systemDidChangeMonitorProfile", &QMKMainWindowViewModelBase::systemDidChangeMonitorProfile,
     nullptr},
    {"favoriteSelectChanged", &QMKMainWindowViewModelBase::favoriteSelectChanged, nullptr},
    {"printerSelectionChanged", &QMKMainWindowViewModelBase::printerSelectionChanged, nullptr},
    {"openImageFile", &QMKMainWindowViewModelBase::openImageFile, "canOpenImageFile"},
    {"contentRendered", &QMKMainWindowViewModelBase::contentRendered, nullptr},
    {"sortByDefaults", &QMKMainWindowViewModelBase::sortByDefaults, "canSortByDefaults"},
    {"sortByDate", &QMKMainWindowViewModelBase::sortByDate, "canSortByDate"},
    {"sortByName", &QMKMainWindowViewModelBase::sortByName, "canSortByName"},
    {"sortByOrientation", &QMKMainWindowViewModelBase::sortByOrientation, "canSortByOrientation"},
    {"sortByReversing", &QMKMainWindowViewModelBase::sortByReversing, "canSortByReversing"},
    {"switchThumbnailAreaDeployed", &QMKMainWindowViewModelBase::switchThumbnailAreaDeployed,
     nullptr},
    {"switchSettingsAreaDeployed", &QMKMainWindowViewModelBase::switchSettingsAreaDeployed,
     nullptr},
    {"showInstructions", &QMKMainWindowViewModelBase::showInstructions, nullptr},
    {"showPrivacyPolicy", &QMKMainWindowViewModelBase::showPrivacyPolicy, nullptr},
    {"copySlot", &QMKMainWindowViewModelBase::copySlot, "canCopySlot"},
    {"pasteSlot", &QMKMainWindowViewModelBase::pasteSlot, "canPasteSlot"},
    {"deleteSlot", &QMKMainWindowViewModelBase::deleteSlot, "canDeleteSlot"},
    {"rotateSlotRight", &QMKMainWindowViewModelBase::rotateSlotRight, "canRotateSlotRight"},
    {"rotateSlotLeft", &QMKMainWindowViewModelBase::rotateSlotLeft, "canRotateSlotLeft"},
    {"bingToFront", &QMKMainWindowViewModelBase::bingToFront, "canBingToFront"},
    {"sendToBack", &QMKMainWindowViewModelBase::sendToBack, "canSendToBack"},
    {"createImageSlot", &QMKMainWindowViewModelBase::createImageSlot, "canCreateImageSlot"},
    {"pageAdd", &QMKMainWindowViewModelBase::pageAdd, "canPageAdd"},
    {"pageDelete", &QMKMainWindowViewModelBase::pageDelete, "canPageDelete"},
    {"zoomOut", &QMKMainWindowViewModelBase::zoomOut, "canZoomOut"},
    {"zoomIn", &QMKMainWindowViewModelBase::zoomIn, "canZoomIn"},
    {"gotoPreviousPage", &QMKMainWindowViewModelBase::gotoPreviousPage, "canGotoPreviousPage"},
    {"gotoNextPage", &QMKMainWindowViewModelBase::gotoNextPage, "canGotoNextPage"},
    {"autoArrangeSlots", &QMKMainWindowViewModelBase::autoArrangeSlots, "canAutoArrangeSlots"},
    {"setZoomPresetWidthFit", &QMKMainWindowViewModelBase::setZoomPresetWidthFit, nullptr},
    {"setZoomPresetAllDisplay", &QMKMainWindowViewModelBase::setZoomPresetAllDisplay, nullptr},
    {"setZoomPreset400", &QMKMainWindowViewModelBase::setZoomPreset400, nullptr},
    {"setZoomPreset200", &QMKMainWindowViewModelBase::setZoomPreset200, nullptr},
    {"setZoomPreset100", &QMKMainWindowViewModelBase::setZoomPreset100, nullptr},
    {"setZoomPreset75", &QMKMainWindowViewModelBase::setZoomPreset75, nullptr},
    {"setZoomPreset50", &QMKMainWindowViewModelBase::setZoomPreset50, nullptr},
    {"setZoomPreset25", &QMKMainWindowViewModelBase::setZoomPreset25, nullptr},
    {"deleteThumbnail", &QMKMainWindowViewModelBase::deleteThumbnail, "canDeleteThumbnail"},
    {"alignSlotCenter", &QMKMainWindowViewModelBase::alignSlotCenter, "canAlignSlotCenter"},
    {"alignSlotVerticalCenter", &QMKMainWindowViewModelBase::alignSlotVerticalCenter,
     "canAlignSlotVerticalCenter"},
    {"alignSlotHorizontalCenter", &QMKMainWindowViewModelBase::alignSlotHorizontalCenter,
     "canAlignSlotHorizontalCenter"},
    {"undoAction", &QMKMainWindowViewModelBase::undoAction, "canUndoAction"},
    {"redoAction", &QMKMainWindowViewModelBase::redoAction, "canRedoAction"},
    {"selectAllSlot", &QMKMainWindowViewModelBase::selectAllSlot, "canSelectAllSlot"},
    {"deselectAllSlot", &QMKMainWindowViewModelBase::deselectAllSlot, "canDeselectAllSlot"},
    {"openPrinterStatusWindow", &QMKMainWindowViewModelBase::openPrinterStatusWindow, nullptr},
    {"openPrinterSearchWindow", &QMKMainWindowViewModelBase::openPrinterSearchWindow, nullptr},
    {"openPrinterRemoveWindow", &QMKMainWindowViewModelBase::openPrinterRemoveWindow, nullptr},
    {"openOtherSettingsWindow", &QMKMainWindowViewModelBase::openOtherSettingsWindow, nullptr},
    {"openFavoriteRegisterWindow", &QMKMainWindowViewModelBase::openFavoriteRegisterWindow,
     nullptr},
    {"openPrintConfirmWindow", &QMKMainWindowViewModelBase::openPrintConfirmWindow, nullptr},
    {"openPrintHistoryWindow", &QMKMainWindowViewModelBase::openPrintHistoryWindow, nullptr},
    {"openPrintProgressWindow", &QMKMainWindowViewModelBase::openPrintProgressWindow, nullptr},
    {"openPrivacyPolicyWindow", &QMKMainWindowViewModelBase::openPrivacyPolicyWindow, nullptr},
};

// Searches the table from the top for an exact, case-sensitive match. The pointer leads into a
// static array and so stays valid for the whole run; an unknown name gives null, which callers
// must check.
const MainWindowAction* mainWindowActionNamed(std::string_view name) {
    for (const MainWindowAction& action : kMainWindowActions) {
        if (action.name == name) {
            return &action;
        }
    }
    return nullptr;
}

// The view model a view-model key of the window's view model holds; null for none.
std::shared_ptr<QMKObjectViewModel> linkedViewModel(const std::shared_ptr<QMKWindowViewModel>& root,
                                                    std::string_view key) {
    if (!root) {
        return nullptr;
    }
    // A key can be known and still have an empty linked function, when its value is not a view
    // model. Both that case and an unknown key end in null.
    const ViewModelKey* found = root->keys().find(key);
    return found && found->linked ? found->linked(*root) : nullptr;
}

// The maker lives inside the function so that it is constructed on first use. Code that runs
// during static initialization elsewhere can therefore set it whatever the order of the source
// files.
QMKMainWindowControllerBase::AreaControllerMaker& mainWindowAreaMaker() {
    static QMKMainWindowControllerBase::AreaControllerMaker maker;
    return maker;
}

// Constructed on first use, like the area maker. The transparent std::less<> lets find take a
// string_view without building a std::string for the lookup.
std::map<std::string, QMKMainWindowControllerBase::DialogControllerMaker, std::less<>>&
mainWindowDialogMakers() {
    static std::map<std::string, QMKMainWindowControllerBase::DialogControllerMaker, std::less<>>
        makers;
    return makers;
}

} // namespace

// The position of a row is its area index: setUpAreas stores the controller under it and compares
// it with PreviewArea. Moving or adding a row therefore has to go together with the area constants
// in the header.
const std::array<QMKMainWindowControllerBase::AreaEntry, QMKMainWindowControllerBase::AreaCount>&
QMKMainWindowControllerBase::areaEntries() {
    static const std::array<AreaEntry, AreaCount> entries = {{
        {"BasicSettingsPanelUserControl", "basicSettingsPanelUserControlViewModel",
         "basicSettingsPanelUserControlViewModelView", true, false},
        {"ColorSettingsPanelUserControl", "colorSettingsPanelUserControlViewModel",
         "colorSettingsPanelUserControlViewModelView", true, false},
        {"LayoutSettingsArea", "layoutSettingsArea", "layoutSettingsAreaView", false, false},
        {"ToolBarArea", "toolBarArea", "toolBarAreaView", false, false},
        {"ThumbnailArea", "thumbnailArea", "thumbnailAreaView", false, false},
        {"PreviewArea", "previewArea", "previewAreaView", false, false},
    }};
    return entries;
}

// The order of these names also decides the order in which firstPictureImages returns the images.
// The views refer to string literals, so they never dangle.
const std::vector<std::string_view>& QMKMainWindowControllerBase::firstPictureInterfaces() {
    static const std::vector<std::string_view> names = {
        "MainWindow",
        // The basic settings panel with its areas but the text settings.
        "BasicSettingsPanelUserControl",
        "PrintSettingsArea",
        "LayoutSettingsArea",
        "ColorManagementSettingsArea",
        "GWFrameSettingsArea",
        "ColorSettingsPanelUserControl",
        "ToolBarArea",
        "ThumbnailArea",
        // The preview with its information line and its slot's menu.
        "PreviewArea",
        "PreviewInformationArea",
        "ImageSlotLeftClickMenu",
    };
    return names;
}

// Walks the names in their order and appends the images of each interface that UiFactory knows,
// keeping the first occurrence of a repeated one. If one interface lists a and b and the next
// lists b and c, the result is a, b, c.
std::vector<std::string> QMKMainWindowControllerBase::firstPictureImages() {
    std::vector<std::string> images;
    const std::vector<UiFactory::Interface>& interfaces = UiFactory::shared().interfaces();
    for (const std::string_view name : firstPictureInterfaces()) {
        const auto found =
            std::find_if(interfaces.begin(), interfaces.end(),
                         [name](const UiFactory::Interface& entry) { return entry.name == name; });
        // A name without an interface entry adds nothing and does not stop the rest from being
        // gathered.
        if (found == interfaces.end()) {
            continue;
        }
        // Each read once, though several interfaces name it.
        for (const std::string& image : found->images) {
            if (std::find(images.begin(), images.end(), image) == images.end()) {
                images.push_back(image);
            }
        }
    }
    return images;
}

// Returns the texts it measured, in the order the buttons were found. A text that stands on two
// buttons is measured with each button's font and listed twice. "É" (0xC9) is left out as Latin-1,
// while "印" (0x5370) is measured.
QStringList QMKMainWindowControllerBase::measureGlyphsLoadedAhead() {
    // The face the widgets' font takes for Latin text has Latin-1's
    // characters: only a text with one beyond may need a fallback face.
    const auto beyondLatin1 = [](const QString& text) {
        // The test looks at UTF-16 units. A character outside the basic plane is stored as
        // surrogates from 0xD800 up, so it counts as beyond Latin-1 too. An empty text gives false
        // and is skipped.
        return std::any_of(text.begin(), text.end(),
                           [](QChar character) { return character.unicode() > 0xff; });
    };
    QStringList measured;
    for (QWidget* tree : UiFactory::shared().treesLoadedAhead()) {
        for (const MQTToolButton* button : tree->findChildren<MQTToolButton*>()) {
            if (const QString text = button->text(); beyondLatin1(text)) {
                // The width is thrown away. The call matters for its side effect: laying out the
                // text makes Qt find and load the fallback face now and not at the first paint.
                QFontMetrics(button->font()).horizontalAdvance(text);
                measured << text;
            }
        }
    }
    return measured;
}

// Pairs the child window's key with the name of its interface. The two can differ by more than the
// first letter, as printConfirmWindow opens PrintCheckWindow. The spelling "OtherSettingsWidndow"
// has to stay the same here, in makeDialogController and in that window's own controller.
const std::vector<std::pair<std::string_view, std::string_view>>&
QMKMainWindowControllerBase::dialogEntries() {
    static const std::vector<std::pair<std::string_view, std::string_view>> entries = {
        {"printerStatusWindow", "PrinterStatusWindow"},
        {"printerSearchWindow", "PrinterSearchWindow"},
        {"printerRemoveWindow", "PrinterRemoveWindow"},
        {"otherSettingsWindow", "OtherSettingsWidndow"},
        {"favoriteRegisterWindow", "FavoriteRegisterWindow"},
        {"printConfirmWindow", "PrintCheckWindow"},
        {"printHistoryWindow", "PrintHistoryWindow"},
        {"printProgressWindow", "PrintProgressWindow"},
        {"privacyPolicyWindow", "PrivacyPolicyWindow"},
    };
    return entries;
}

// Replaces the previous maker for the whole process. Windows whose areas are already set up keep
// their controllers; an empty maker brings back the plain QMKViewController for areas set up
// afterwards.
void QMKMainWindowControllerBase::setAreaControllerMaker(AreaControllerMaker maker) {
    mainWindowAreaMaker() = std::move(maker);
}

// A second registration under the same name replaces the first. The map is read when a dialog
// controller is made, so controllers that already exist are not affected.
void QMKMainWindowControllerBase::registerDialogController(std::string interfaceName,
                                                           DialogControllerMaker maker) {
    mainWindowDialogMakers()[std::move(interfaceName)] = std::move(maker);
}

// Tries the sources in a fixed order: a registered maker, the controllers named here, the printer
// dialogs of QMKDialogWindowControllers, then a plain window. A registered maker thus overrides a
// built-in controller of the same name. The result is null when none applies, so callers have to
// allow for that.
std::shared_ptr<QMKWindowController>
QMKMainWindowControllerBase::makeDialogController(std::string_view interfaceName) {
    const auto& makers = mainWindowDialogMakers();
    // An empty maker is passed over and the built-in choices still get their turn. A maker that
    // runs and returns null is final: its null is returned without trying the others.
    if (const auto found = makers.find(interfaceName); found != makers.end() && found->second) {
        return found->second();
    }
    if (interfaceName == "OtherSettingsWidndow") {
        return std::make_shared<QMKOtherSettingsWindowController>();
    }
    if (interfaceName == "PrivacyPolicyWindow") {
        return std::make_shared<QMKPrivacyPolicyWindowController>();
    }
    if (interfaceName == "PrinterStatusWindow" || interfaceName == "PrinterSearchWindow" ||
        interfaceName == "PrinterRemoveWindow") {
        return QMKDialogWindowControllers::make(interfaceName);
    }
    // A dialog whose controller the shell lacks opens as its plain window,
    // when its interface file exists.
    if (UiFactory::shared().contains(interfaceName)) {
        return std::make_shared<QMKWindowController>(std::string(interfaceName));
    }
    return nullptr;
}

QMKMainWindowControllerBase::QMKMainWindowControllerBase()
    : QMKWindowController("MainWindow") {
    for (const auto& [key, interfaceName] : dialogEntries()) {
        // The lambda keeps its own std::string and no pointer to this window. The choice of
        // controller is made when the lambda runs, so it uses the makers registered at that
        // moment.
        addChildWindow(std::string(key),
                       [name = std::string(interfaceName)] { return makeDialogController(name); });
    }
}

// The body of a destructor runs before the members are destroyed, so clearing here gives the right
// order however the members are declared.
QMKMainWindowControllerBase::~QMKMainWindowControllerBase() {
    // The areas' view models are let go of before the controllers.
    areaBindings_.clear();
}

// Null both when no model object is set and when it is of another class, so each use in this class
// checks the result first.
std::shared_ptr<QMKMainWindowViewModel> QMKMainWindowControllerBase::mainWindowViewModel() const {
    return std::dynamic_pointer_cast<QMKMainWindowViewModel>(modelObject());
}

std::vector<std::string_view> QMKMainWindowControllerBase::actionNames() {
    std::vector<std::string_view> names;
    for (const MainWindowAction& action : kMainWindowActions) {
        names.push_back(action.name);
    }
    return names;
}

// An empty result has two meanings: the action is unknown, or it has no condition. Callers that
// need to tell them apart have to look at actionNames.
std::string_view QMKMainWindowControllerBase::enablingKey(std::string_view action) {
    const MainWindowAction* found = mainWindowActionNamed(action);
    return found && found->enablingKey ? std::string_view(found->enablingKey) : std::string_view();
}

// The result tells whether the name is in the table, not whether a command ran. With a known name
// and no view model nothing is sent, yet actionDidRun is still called and the answer is true.
bool QMKMainWindowControllerBase::performAction(std::string_view name) {
    const MainWindowAction* action = mainWindowActionNamed(name);
    if (!action) {
        return false;
    }
    // The view model is looked up inside the closure, so the command goes to the one set when the
    // closure runs. The local shared_ptr keeps it alive even if the command makes the window drop
    // its model.
    runAction([this, command = action->command] {
        if (const auto viewModel = mainWindowViewModel()) {
            ((*viewModel).*command)();
        }
    });
    actionDidRun();
    return true;
}

// "startPrint" has no key and is valid even without a view model, and so is a name the table
// lacks. "zoomIn" reads canZoomIn and is valid only when a view model is there and holds true
// under that key.
bool QMKMainWindowControllerBase::validateAction(std::string_view name) const {
    const std::string_view key = enablingKey(name);
    if (key.empty()) {
        return true;
    }
    const auto viewModel = mainWindowViewModel();
    if (!viewModel) {
        return false;
    }
    const std::any value = viewModel->valueForKey(key);
    // The pointer form of any_cast gives null on a type mismatch where the other form would throw.
    // The type must be exactly bool: an int of 1 or an empty value counts as disabled.
    const bool* enabled = std::any_cast<bool>(&value);
    return enabled && *enabled;
}

// The areas are put in place first, so the base class's step already finds their views in the
// window.
void QMKMainWindowControllerBase::windowDidLoad() {
    setUpAreas();
    QMKWindowController::windowDidLoad();
}

// Before setUpAreas has run there are no bindings and this does nothing. That loses no change,
// since setUpAreas roots each new binding at the model object of that moment.
void QMKMainWindowControllerBase::modelObjectDidChange() {
    for (const auto& binding : areaBindings_) {
        binding->setRoot(modelObject());
    }
}

void QMKMainWindowControllerBase::setUpAreas() {
    if (isSetupDone_) {
        return;
    }
    // Set before the work begins, so a call that comes back here while views are loading returns
    // at once. Without the flag a second pass would add a second set of bindings and replace the
    // controllers.
    isSetupDone_ = true;
    QWidget* root = window();
    const AreaControllerMaker& maker = mainWindowAreaMaker();
    for (size_t index = 0; index < AreaCount; ++index) {
        const AreaEntry& entry = areaEntries()[index];
        std::shared_ptr<QMKViewController> controller =
            maker ? maker(entry.interfaceName) : nullptr;
        // Covers both a missing maker and a maker that returns null for this name, so an area is
        // never left without a controller.
        if (!controller) {
            controller = std::make_shared<QMKViewController>(entry.interfaceName);
        }
        areas_[index] = controller;
        // The area's view model follows the window's.
        auto binding = std::make_unique<KeyPathBinding>(
            entry.keyPath, [this, key = entry.keyPath,
                            weak = std::weak_ptr<QMKViewController>(controller)](const std::any&) {
                // The binding holds its controller weakly and so does not prolong its life; a
                // notification that arrives after the controller is gone is ignored.
                const auto area = weak.lock();
                if (!area) {
                    return;
                }
                // The value handed to the callback is not used. Reading the key again through
                // linkedViewModel gives a pointer to the common base class, whatever concrete
                // class the std::any holds. A null result clears the area's represented object.
                area->setRepresentedObject(linkedViewModel(modelObject(), key));
            });
        // The root is given before the view is asked for below. It may still be null at this
        // point; modelObjectDidChange supplies it later.
        binding->setRoot(modelObject());
        areaBindings_.push_back(std::move(binding));
        QWidget* container = UiFactory::outlet<QWidget>(root, entry.container);
        // An area without a container loads its view when it is asked for.
        QWidget* view = container ? controller->view() : nullptr;
        if (container && view) {
            QMKViewController::installView(view, container, entry.expandVertical,
                                           entry.expandHorizontal);
        } else if (index == PreviewArea) {
            break;
        }
    }
}

} // namespace qmk::ui
