// The pattern print window's settings panel ("PatternPrintSettingsPanel"):
// its Reset button sends the view model's reset and a choice in the paper
// size pop-up sends selectedPaperSize after the binding has written the
// chosen paper; the other settings are bound to the view model's keys in
// the interface file. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKPatternPrintSettingsPanelViewModel;

class QMKPatternPrintSettingsPanelViewController : public QMKAreaViewController {
public:
    explicit QMKPatternPrintSettingsPanelViewController(
        std::string interfaceName = "PatternPrintSettingsPanel");
    ~QMKPatternPrintSettingsPanelViewController() override;

    std::shared_ptr<QMKPatternPrintSettingsPanelViewModel> patternPrintSettingsPanel() const;

    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
};

} // namespace qmk::ui
