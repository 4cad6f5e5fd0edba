// The layout mode commands, done by the layout mode editor.
#include "qmk/printsettings/PrintSettingLayoutModeCommands.h"

#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingLayoutModeEditor.h"

namespace qmk::model {

void PrintSettingLayoutModeCommands::setIsNesting(bool on) {
    PrintSettingCommandScope scope(host_);
    layoutModes_.setIsNesting(on);
}

void PrintSettingLayoutModeCommands::setIsGalleryWrap(bool on) {
    PrintSettingCommandScope scope(host_);
    layoutModes_.setIsGalleryWrap(on);
}

void PrintSettingLayoutModeCommands::updateIsNesting() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updateIsNesting();
}

void PrintSettingLayoutModeCommands::updateIsGalleryWrap() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updateIsGalleryWrap();
}

MQTResult PrintSettingLayoutModeCommands::updateAfterLayoutCategoryChange() {
    PrintSettingCommandScope scope(host_);
    return layoutModes_.updateAfterLayoutCategoryChange();
}

void PrintSettingLayoutModeCommands::prepareForChangingCurrentPrinter() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.prepareForChangingCurrentPrinter();
}

void PrintSettingLayoutModeCommands::updateAfterCurrentPrinterChange() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updateAfterCurrentPrinterChange();
}

bool PrintSettingLayoutModeCommands::changeMarginBorderlessLevel(MarginBorderlessLevel level) {
    PrintSettingCommandScope scope(host_);
    return layoutModes_.changeMarginBorderlessLevel(level, true);
}

bool PrintSettingLayoutModeCommands::changeMarginBorderlessLevel(MarginBorderlessLevel level,
                                                                 bool remember) {
    PrintSettingCommandScope scope(host_);
    return layoutModes_.changeMarginBorderlessLevel(level, remember);
}

void PrintSettingLayoutModeCommands::updateMarginBorderlessLevel() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updateMarginBorderlessLevel();
}

MQTResult PrintSettingLayoutModeCommands::changePrintHeadWay(bool oneWay) {
    PrintSettingCommandScope scope(host_);
    return layoutModes_.changePrintHeadWay(oneWay);
}

void PrintSettingLayoutModeCommands::updatePrintHeadWay() {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updatePrintHeadWay();
}

void PrintSettingLayoutModeCommands::updateIsBorderlessPrintAfterSwitchingGalleryWrap(
    bool galleryWrap) {
    PrintSettingCommandScope scope(host_);
    layoutModes_.updateIsBorderlessPrintAfterSwitchingGalleryWrap(galleryWrap);
}

} // namespace qmk::model
