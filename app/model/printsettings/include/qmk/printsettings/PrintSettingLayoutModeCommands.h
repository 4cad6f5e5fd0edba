// The print settings in the nesting and gallery-wrap layout modes, the
// user's margin level and one-way printing, and the steps around a change of
// the current printer; done by its PrintSettingLayoutModeEditor.
#pragma once

#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class PrintSettingLayoutModeEditor;

class PrintSettingLayoutModeCommands : public virtual IPrintSettingModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingLayoutModeCommands(IPrintSettingCommandHost& host,
                                   PrintSettingLayoutModeEditor& layoutModes)
        : host_(host)
        , layoutModes_(layoutModes) {}

    void setIsNesting(bool on);
    void setIsGalleryWrap(bool on);
    void updateIsNesting();
    void updateIsGalleryWrap();
    MQTResult updateAfterLayoutCategoryChange();
    void prepareForChangingCurrentPrinter() override;
    void updateAfterCurrentPrinterChange() override;
    // The level is remembered as the user's; false without a manager.
    bool changeMarginBorderlessLevel(MarginBorderlessLevel level);
    bool changeMarginBorderlessLevel(MarginBorderlessLevel level, bool remember);
    void updateMarginBorderlessLevel();
    MQTResult changePrintHeadWay(bool oneWay);
    void updatePrintHeadWay();
    void updateIsBorderlessPrintAfterSwitchingGalleryWrap(bool galleryWrap);

private:
    IPrintSettingCommandHost& host_;
    PrintSettingLayoutModeEditor& layoutModes_;
};

} // namespace qmk::model
