// The interface files of the colour settings panel
// ("ColorSettingsPanelUserControl"), the tool bar area ("ToolBarArea"), the
// pattern print window ("PatternPrintWindow") and its settings panel
// ("PatternPrintSettingsPanel"), registered in the program's UiFactory with
// the shell's own. Builders only; main thread only.
#pragma once

#include <memory>

class QWidget;

namespace qmk::ui {

class UiFactory;

class PanelInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);

    static std::unique_ptr<QWidget> buildColorSettingsPanelUserControl();
    static std::unique_ptr<QWidget> buildToolBarArea();
    static std::unique_ptr<QWidget> buildPatternPrintWindow();
    static std::unique_ptr<QWidget> buildPatternPrintSettingsPanel();
};

} // namespace qmk::ui
