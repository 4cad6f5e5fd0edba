#include "DialogRows.h"

#include "DialogWidgets.h"

#include "qmk/ui/views/MQTTextFormatter.h"

#include <QLineEdit>

namespace qmk::ui {

namespace {

using K = InterfaceRow::Kind;

// The name's formatter holds it to the length the key gives.
void nameLengthFollows(QWidget* control, const std::any& value) {
    const auto length = DialogWidgets::numberOf(value);
    for (QObject* child : control->children()) {
        if (auto* formatter = dynamic_cast<MQTTextFormatter*>(child)) {
            formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
        }
    }
}

// The progress text is the controller's.
constexpr InterfaceRow kPrinterStatusWindow[] = {
    {.kind = K::Label, .name = "printerNameLabel", .key = "targetPrinterInfo.displayName"},
    {.kind = K::Label, .name = "progressTextField", .minimumWidth = 320},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "stopButton",
     .titleKey = "IDS_DLG_PRINTERSTATUS_STOP",
     .enabled = "isGettingDetails",
     .action = "stopGetPrinterDetails"},
    {.kind = K::Button,
     .name = "detailsButton",
     .titleKey = "IDS_DLG_PRINTERSTATUS_DETAILS",
     .action = "getPrinterDetails"},
};

constexpr InterfaceRow kLayoutRegisterWindow[] = {
    {.kind = K::Line},
    {.kind = K::TextField,
     .name = "nameTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_NAME",
     .key = "registerlayoutName",
     .formatter = "",
     .followKey = "maxLengthOfName",
     .follow = &nameLengthFollows},
    {.kind = K::Button,
     .name = "registerButton",
     .titleKey = "IDS_DLG_LAYOUTREGISTER_REGISTER",
     .enabled = "isRegisterEnabled",
     .action = "registerLayout"},
    {.kind = K::Column},
    {.kind = K::TextList,
     .name = "registerLayoutTable",
     .labelKey = "IDS_DLG_LAYOUTREGISTER_LIST",
     .key = "editingRegisterLayoutItems",
     .currentKey = "deleteLayoutIndex"},
    {.kind = K::Button,
     .name = "deleteButton",
     .titleKey = "IDS_DLG_LAYOUTREGISTER_DELETE",
     .enabled = "isDeleteEnable",
     .action = "deleteLayout",
     .atLeft = true},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// The rows and columns, each titled by the dialog's own text.
constexpr InterfaceRow kIndexLayoutSettingsWindow[] = {
    {.kind = K::Form},
    {.kind = K::NumberField,
     .name = "rowsTextField",
     .key = "rows",
     .labelName = "rowsTitleLabel",
     .limitKey = "rowsTitle"},
    {.kind = K::NumberField,
     .name = "columnsTextField",
     .key = "columns",
     .labelName = "columnsTitleLabel",
     .limitKey = "columnsTitle"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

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

// Its controller runs the cancel button.
constexpr InterfaceRow kProgressWindow[] = {
    {.kind = K::Label, .name = "messageLabel", .key = "message", .minimumWidth = 280},
    {.kind = K::BusyBar},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL"},
};

// Its controller fills the text and runs the buttons.
constexpr InterfaceRow kPrivacyPolicyWindow[] = {
    {.kind = K::WindowTitle, .key = "title"},
    {.kind = K::TextView, .name = "textView", .minimumWidth = 420, .minimumHeight = 240},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL"},
    {.kind = K::Button, .name = "okButton", .titleKey = "IDS_ANY_OK", .isDefault = true},
};

// Each page's panel is put into its container by the window's controller.
constexpr InterfaceRow kOtherSettingsWindow[] = {
    {.kind = K::Tabs},
    {.kind = K::Container,
     .name = "configurationInfoView",
     .titleKey = "IDS_PREFERENCES_TAB_CONFIGURATION"},
    {.kind = K::Container,
     .name = "otherSettingsInfoView",
     .titleKey = "IDS_PREFERENCES_TAB_OTHERSETTINGS"},
    {.kind = K::Container,
     .name = "layoutSettingsInfoView",
     .titleKey = "IDS_PREFERENCES_TAB_LAYOUTSETTINGS"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL"},
    {.kind = K::Button, .name = "okButton", .titleKey = "IDS_ANY_OK", .isDefault = true},
};

// Its controller puts a row of each input bin into the stack.
constexpr InterfaceRow kSelectMediaTypeWindow[] = {
    {.kind = K::Container, .name = "inputBinsStackView"},
    {.kind = K::Stretch},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

} // namespace

InterfaceTable DialogRows::selectMediaTypeWindow() {
    return kSelectMediaTypeWindow;
}

InterfaceTable DialogRows::otherSettingsWindow() {
    return kOtherSettingsWindow;
}

InterfaceTable DialogRows::progressWindow() {
    return kProgressWindow;
}

InterfaceTable DialogRows::privacyPolicyWindow() {
    return kPrivacyPolicyWindow;
}

InterfaceTable DialogRows::printerStatusWindow() {
    return kPrinterStatusWindow;
}

InterfaceTable DialogRows::layoutRegisterWindow() {
    return kLayoutRegisterWindow;
}

InterfaceTable DialogRows::indexLayoutSettingsWindow() {
    return kIndexLayoutSettingsWindow;
}

InterfaceTable DialogRows::rollPaperOptionWindow() {
    return kRollPaperOptionWindow;
}

} // namespace qmk::ui
