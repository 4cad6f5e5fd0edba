// The two layout modes that constrain the print settings, nesting (roll bins
// only, margin level 0, no turn by 90 degrees) and gallery wrap (margin level
// 0, borderless off on roll printers, forced on on the others); the user's
// margin level and one-way printing applied again; the steps around a change
// of the current printer.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class PrintSettingDerivedStateEditor;
class PrintSettingPaperSizeListEditor;
class PrintSettingPaperSourceEditor;

class PrintSettingLayoutModeEditor {
public:
    // All outlive the editor.
    PrintSettingLayoutModeEditor(PrintSettingContext& context,
                                 PrintSettingPaperSourceEditor& paperSources,
                                 PrintSettingPaperSizeListEditor& paperSizes,
                                 PrintSettingDerivedStateEditor& derivedStates)
        : context_(context)
        , paperSources_(paperSources)
        , paperSizes_(paperSizes)
        , derivedStates_(derivedStates) {}

    // Nothing when the mode is already so.
    void setIsNesting(bool on);
    void setIsGalleryWrap(bool on);
    // The mode of the layout category.
    void updateIsNesting();
    void updateIsGalleryWrap();
    MQTResult updateAfterLayoutCategoryChange();
    void prepareForChangingCurrentPrinter();
    void updateAfterCurrentPrinterChange();

    // False without a manager (the level is then not remembered either); in
    // a mode a level other than 0 is remembered and answered true without
    // reaching the printer.
    bool changeMarginBorderlessLevel(MarginBorderlessLevel level, bool remember);
    // The user's level outside the modes, 0 in them.
    void updateMarginBorderlessLevel();
    // Remembers the choice also without a manager; 0 without one.
    MQTResult changePrintHeadWay(bool oneWay);
    // The remembered choice again, on a printer that can print one way.
    void updatePrintHeadWay();
    void updateIsBorderlessPrintAfterSwitchingGalleryWrap(bool galleryWrap);

private:
    std::string currentInputBinId() const;

    PrintSettingContext& context_;
    PrintSettingPaperSourceEditor& paperSources_;
    PrintSettingPaperSizeListEditor& paperSizes_;
    PrintSettingDerivedStateEditor& derivedStates_;
};

} // namespace qmk::model
