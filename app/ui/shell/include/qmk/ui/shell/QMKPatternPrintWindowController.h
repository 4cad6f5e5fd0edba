// The pattern print window ("PatternPrintWindow"), run modally over the
// colour settings panel that opened it: its buttons send the window view
// model's commands of their names (startPrint, ok, cancel, cancelImageTask,
// checkTaskState, openPrintConfirmWindow, openPrintProgressWindow); when the
// window loads, the settings panel ("PatternPrintSettingsPanel") and a
// colour settings panel of its own ("ColorSettingsPanelUserControl") are
// made, each following its key of the window view model
// ("patternPrintSettingsPanel", "colorSettingsPanel") and installed in its
// container ("patternPrintSettingsPanelView", "colorSettingsPanelView") when
// the window file has one; the preview ("patternPrintPreviewView") draws
// the window view model's sheet. The print confirmation and the print
// progress dialogs open by key, each in a modal run nested in the window's.
// Main thread only.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"

#include <QPointer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace qmk::ui {

class KeyPathBinding;
class QMKColorSettingsPanelUserControlViewController;
class QMKPatternPrintSettingsPanelViewController;
class QMKPatternPrintWindowViewModel;
class QMKViewController;

class QMKPatternPrintWindowController : public QMKDialogWindowController {
public:
    explicit QMKPatternPrintWindowController(std::string interfaceName = "PatternPrintWindow");
    ~QMKPatternPrintWindowController() override;

    static std::vector<std::string_view> actionNames();
    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKPatternPrintWindowViewModel> patternPrintWindow() const;

    // Made when the window loads.
    const std::shared_ptr<QMKPatternPrintSettingsPanelViewController>&
    patternPrintSettingsPanelViewController() const {
        return patternPrintSettingsPanelViewController_;
    }
    const std::shared_ptr<QMKColorSettingsPanelUserControlViewController>&
    colorSettingsPanelViewController() const {
        return colorSettingsPanelViewController_;
    }
    QWidget* patternPrintSettingsPanelView() const { return patternPrintSettingsPanelView_.data(); }
    QWidget* colorSettingsPanelView() const { return colorSettingsPanelView_.data(); }
    MQTPatternPrintPreviewView* patternPrintPreviewView() const { return preview_.data(); }

protected:
    void windowDidLoad() override;
    void windowDidShowFirstTime() override;
    void modelObjectDidChange() override;

private:
    void followPanel(const std::shared_ptr<QMKViewController>& panel, const char* key);

    std::shared_ptr<QMKPatternPrintSettingsPanelViewController>
        patternPrintSettingsPanelViewController_;
    std::shared_ptr<QMKColorSettingsPanelUserControlViewController>
        colorSettingsPanelViewController_;
    std::vector<std::unique_ptr<KeyPathBinding>> panelBindings_;
    QPointer<QWidget> patternPrintSettingsPanelView_;
    QPointer<QWidget> colorSettingsPanelView_;
    QPointer<MQTPatternPrintPreviewView> preview_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
