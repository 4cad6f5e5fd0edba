#include "DialogRows.h"

namespace qmk::ui {

namespace {

using K = InterfaceRow::Kind;

constexpr InterfaceRow kRollPaperOptionWindow[] = {
    {.kind = K::Form},
    {.kind = K::Label,
     .name = "installedRollPaperLabel",
     .labelKey = "IDS_DLG_ROLLPAPEROPTION_INSTALLED",
     .key = "installedRollPaperName"},
    {.kind = K::TextListPopUp,
     .name = "rollPaperPopUp",
     .labelKey = "IDS_DLG_ROLLPAPEROPTION_ROLL",
     .key = "rollPaperOptions",
     .currentKey = "currentRollPaperIndex"},
    {.kind = K::TextListPopUp,
     .name = "autoCuttingPopUp",
     .labelKey = "IDS_DLG_ROLLPAPEROPTION_CUT",
     .key = "autoCuttings",
     .currentKey = "currentAutoCuttingIndex"},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "noSpacesTopCheckBox",
     .titleKey = "IDS_DLG_ROLLPAPEROPTION_NOSPACE",
     .key = "isNoSpacesTopButton"},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "defaultButton",
     .titleKey = "IDS_DLG_ANY_DEFAULT",
     .action = "setDefaultSetting",
     .leading = true},
    {.kind = K::Button,
     .name = "cancelButton",
     .titleKey = "IDS_ANY_CANCEL",
     .action = "cancelRollPaperOption"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "setRollPaperOption",
     .isDefault = true},
};

} // namespace

InterfaceTable DialogRows::rollPaperOptionWindow() {
    return kRollPaperOptionWindow;
}

} // namespace qmk::ui
