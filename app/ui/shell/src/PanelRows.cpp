/*
 * Describes the pattern print settings panel as one constant table of rows, which an interface
 * builder reads to make the widgets. The rows hold a kind and string keys, and the pop-ups also
 * name the view-model class of their entries. One row carries a function as well, which names its
 * pop-up from the text found under another key.
 */
#include "PanelRows.h"

#include "DialogWidgets.h"

#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"

#include <QComboBox>

namespace qmk::ui {

namespace {

using K = InterfaceRow::Kind;

// A pop-up named for assistive technology as the choice above it is.
void namedByText(QWidget* control, const std::any& value) {
    // The cast is unchecked, so this function may be set as follow only on a row whose control
    // really is a QComboBox, as a PopUp row's is.
    DialogWidgets::nameUntitledPopUp(static_cast<QComboBox*>(control),
                                     DialogWidgets::textOf(value));
}

// Designated initialisers must keep the order in which InterfaceRow declares its fields, and a
// field left out takes its default. The colour balance type pop-up has no labelKey: its followKey
// is colorBalanceName, the key the radio button above it takes its text from, so both change
// together.
constexpr InterfaceRow kPatternPrintSettingsPanel[] = {
    {.kind = K::PopUp,
     .name = "paperSizePopUpButton",
     .labelKey = "IDS_MAIN_PRINTSETTINGS_PAPERSIZE",
     .key = "paperSizes",
     .action = "selectedPaperSize",
     .entries = entriesOf<QMKPaperSizeDataViewModel>(),
     .textKey = "displayName",
     .currentKey = "currentPaperSize"},
    // Its text names the monochrome tone in a monochrome mode.
    {.kind = K::RadioButton,
     .name = "colorBalanceRadioButton",
     .titleKey = "IDS_PATTERNPRINT_COLOR_RADIOBUTTON",
     .key = "isColorBalance",
     .textFrom = "colorBalanceName",
     .enabled = "colorBalanceEnabled"},
    // Named as the choice above it is (colour balance or monochrome tone).
    {.kind = K::PopUp,
     .name = "colorBalanceTypePopUpButton",
     .key = "colorBalanceTypes",
     .enabled = "isColorBalanceTypeEnable",
     .entries = entriesOf<QMKPatternPrintColorBalanceTypeViewModel>(),
     .textKey = "name",
     .currentKey = "currentColorBalanceType",
     .followKey = "colorBalanceName",
     .follow = &namedByText},
    {.kind = K::RadioButton,
     .name = "contrastRadioButton",
     .titleKey = "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST_TITLE",
     .key = "isContrast"},
    {.kind = K::PopUp,
     .name = "patternSizePopUpButton",
     .labelKey = "IDS_PATTERNPRINT_PATTERNSIZE_TITLE",
     .key = "patternSizes",
     .entries = entriesOf<QMKPatternPrintPatternSizeViewModel>(),
     .textKey = "name",
     .currentKey = "currentPatternSize"},
    {.kind = K::PopUp,
     .name = "parameterSizePopUpButton",
     .labelKey = "IDS_PATTERNPRINT_VARIATION_TITLE",
     .key = "parameterSizes",
     .entries = entriesOf<QMKPatternPrintParameterSizeViewModel>(),
     .textKey = "name",
     .currentKey = "currentParameterSize"},
    {.kind = K::Button,
     .name = "resetButton",
     .titleKey = "IDS_DLG_PATTERNPRINT_RESET",
     .action = "reset"},
    {.kind = K::Stretch},
};

} // namespace

// The array has static storage, so a table that only refers to it stays valid after the return.
InterfaceTable PanelRows::patternPrintSettingsPanel() {
    return kPatternPrintSettingsPanel;
}

} // namespace qmk::ui
