// The generated part of the main window's controller ("MainWindow"): the
// six area controllers installed into their containers the first time the
// window loads, each following its key of the window's view model; the 57
// menu and tool-bar actions, each sending the view model's command of the
// same name; their enabled states (the view model's key named can and the
// action's name, for the 29 actions that have one; every other action on);
// and the nine dialogs the view model opens by key, run modally over the
// main window and closed when the key goes back to null (the same view model
// again does nothing).
//
// The area controllers come from a maker the program sets
// (setAreaControllerMaker; without one a plain panel controller of the
// interface file), the dialogs' controllers from the shell's own classes or
// a maker registered for their interface file (registerDialogController).
// Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKWindowController.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKMainWindowViewModel;
class QMKViewController;

class QMKMainWindowControllerBase : public QMKWindowController {
public:
    using AreaControllerMaker =
        std::function<std::shared_ptr<QMKViewController>(std::string_view interfaceName)>;
    using DialogControllerMaker = std::function<std::shared_ptr<QMKWindowController>()>;

    // The six areas in their order of installation.
    enum Area {
        BasicSettingsPanel,
        ColorSettingsPanel,
        LayoutSettingsArea,
        ToolBarArea,
        ThumbnailArea,
        PreviewArea,
        AreaCount
    };
    struct AreaEntry {
        const char* interfaceName;
        const char* keyPath;   // of the window's view model
        const char* container; // the container outlet
        bool expandVertical;
        bool expandHorizontal;
    };
    static const std::array<AreaEntry, AreaCount>& areaEntries();
    // The interfaces the window loads up to its first picture, in the order
    // it loads them: its own, its areas' and theirs (not the views loaded
    // after the picture, nor the layout settings area, which has no
    // container). Loaded ahead (UiFactory::loadAhead), they are the trees
    // the window takes.
    static const std::vector<std::string_view>& firstPictureInterfaces();
    // The images those interfaces name (UiFactory::Interface::images), in
    // their order: what the views of the first picture look up, for a
    // start to read ahead.
    static std::vector<std::string> firstPictureImages();
    // Measures the tool buttons' texts beyond Latin-1 in the trees loaded
    // ahead, in their own fonts, and gives them. A glyph the widgets' face
    // lacks (the preview's fit button's) has its fallback faces looked up
    // and one set up at its first measurement, which the window's first
    // layout then finds done. Main thread (its fonts are the thread's own).
    static QStringList measureGlyphsLoadedAhead();

    static void setAreaControllerMaker(AreaControllerMaker maker);
    static void registerDialogController(std::string interfaceName, DialogControllerMaker maker);
    // The controller for a dialog's interface file: a registered maker's, the
    // shell's own class, or null when the shell has none.
    static std::shared_ptr<QMKWindowController>
    makeDialogController(std::string_view interfaceName);
    // The nine dialogs: the view-model key and the interface file.
    static const std::vector<std::pair<std::string_view, std::string_view>>& dialogEntries();

    QMKMainWindowControllerBase();
    ~QMKMainWindowControllerBase() override;

    std::shared_ptr<QMKMainWindowViewModel> mainWindowViewModel() const;
    const std::shared_ptr<QMKViewController>& areaController(Area area) const {
        return areas_[area];
    }

    // Sends the view-model command of the action; false for a name that is no action.
    virtual bool performAction(std::string_view name);
    // The action's enabled state.
    virtual bool validateAction(std::string_view name) const;
    // Every action name, in the order of the list.
    static std::vector<std::string_view> actionNames();
    // The view-model key that enables the action; empty for an action always on.
    static std::string_view enablingKey(std::string_view action);

protected:
    // Installs the areas the first time, then the base's loading.
    void windowDidLoad() override;
    // The areas' view models follow the new window view model.
    void modelObjectDidChange() override;
    // Every dialog's enabled state is read again after a command ran.
    virtual void actionDidRun() {}

private:
    void setUpAreas();

    std::array<std::shared_ptr<QMKViewController>, AreaCount> areas_;
    std::vector<std::unique_ptr<KeyPathBinding>> areaBindings_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
