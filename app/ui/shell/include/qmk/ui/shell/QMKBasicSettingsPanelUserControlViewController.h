// The basic settings panel's controller ("BasicSettingsPanelUserControl"):
// the first time its panel loads it makes the controllers of its five
// areas, in this order: print settings, layout settings, colour management,
// gallery-wrap frame settings and text settings. Each area's represented
// object follows the panel view model's key of that area, and each area's
// view is installed in the panel's container for it when the panel has that
// container and the area a view (a missing one is skipped). Destroying the
// panel's controller lets go of those bindings. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKViewController.h"

#include <QPointer>

#include <array>
#include <memory>
#include <string>

namespace qmk::ui {

class KeyPathBinding;
class QMKBasicSettingsPanelUserControlViewModel;
class QMKColorManagementSettingsAreaViewController;
class QMKGWFrameSettingsAreaViewController;
class QMKLayoutSettingsAreaViewController;
class QMKPrintSettingsAreaViewController;
class QMKTextSettingsAreaViewController;

class QMKBasicSettingsPanelUserControlViewController : public QMKViewController {
public:
    // The five areas in their order of installation.
    enum Area { PrintSettings, LayoutSettings, ColorManagement, GWFrameSettings, TextSettings };
    static constexpr size_t kAreaCount = 5;
    struct AreaEntry {
        const char* keyPath;   // of the panel's view model
        const char* container; // the container outlet
        // The window's first picture does not show the area: its view is
        // loaded after that picture is drawn.
        bool loadedLater;
    };
    static const std::array<AreaEntry, kAreaCount>& areaEntries();

    explicit QMKBasicSettingsPanelUserControlViewController(
        std::string interfaceName = "BasicSettingsPanelUserControl");
    ~QMKBasicSettingsPanelUserControlViewController() override;

    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKBasicSettingsPanelUserControlViewModel> basicSettingsPanel() const;

    // The area's controller once the panel has loaded; null before.
    const std::shared_ptr<QMKViewController>& areaController(Area area) const {
        return areas_[area];
    }
    std::shared_ptr<QMKPrintSettingsAreaViewController>
    printSettingsAreaViewModelViewController() const;
    std::shared_ptr<QMKLayoutSettingsAreaViewController>
    layoutSettingsAreaViewModelViewController() const;
    std::shared_ptr<QMKColorManagementSettingsAreaViewController>
    colorManagementSettingsAreaViewModelViewController() const;
    std::shared_ptr<QMKGWFrameSettingsAreaViewController>
    gwFrameSettingsAreaViewModelViewController() const;
    std::shared_ptr<QMKTextSettingsAreaViewController> textSettingsAreaViewController() const;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    static std::shared_ptr<QMKViewController> makeAreaController(Area area);

    std::array<std::shared_ptr<QMKViewController>, kAreaCount> areas_;
    std::array<std::unique_ptr<KeyPathBinding>, kAreaCount> areaBindings_;
    std::array<QPointer<QWidget>, kAreaCount> containers_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
