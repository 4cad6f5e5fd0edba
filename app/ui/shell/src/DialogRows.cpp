/*
 * Describes the print program's dialogs and preference pages as constexpr arrays of InterfaceRow,
 * each handed out by one DialogRows method. A row names a control, its texts and the keys it
 * reads, so the tables hold no live widget and no state that changes. Where plain data is not
 * enough, a row points to one of the small functions here: make creates a special widget, follow
 * reacts to the value of followKey, and a column's unnamed supplies a missing text. Rows count by
 * their order, since rows such as Line, Form, Group and Buttons set the place of those that come
 * after them. Keys, actions and names are plain strings which the compiler does not check, so a
 * rename must be made on both sides by hand.
 */
#include "DialogRows.h"

#include "DialogWidgets.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QLineEdit>
#include <QPushButton>

namespace qmk::ui {

namespace {

using K = InterfaceRow::Kind;

// The name's formatter holds it to the length the key gives.
void nameLengthFollows(QWidget* control, const std::any& value) {
    // The value arrives as std::any, so it is first read as an optional number. The result may be
    // empty, and the test below has to come before it is dereferenced.
    const auto length = DialogWidgets::numberOf(value);
    // Only the text control is handed in, so its formatter is looked for among its direct
    // children; children() does not go down to grandchildren. If there is no formatter, the loop
    // changes nothing and no limit is set.
    for (QObject* child : control->children()) {
        // The cast gives null for children of other types, which are passed over. The loop does
        // not stop at the first match, so a second formatter would get the same limit.
        if (auto* formatter = dynamic_cast<MQTTextFormatter*>(child)) {
            // The limit is passed as an eight-bit number, so a key used with this function has to
            // give 0 to 255: 40 arrives as 40. A value that is no number sets 0 instead of leaving
            // the former limit in place.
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

// The list's currentKey is deleteLayoutIndex, so the selected line and the Delete button work on
// the same index. Register, Delete and OK are three separate actions, and Register and Delete each
// have their own enabled key while OK has none. Fields left out of a row keep the defaults of
// InterfaceRow, and those written must follow the order of its declaration, as C++ asks of
// designated initializers; a new field put in the wrong place does not compile.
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

// Each pop-up needs a pair of keys, one for the texts and one for the current index, such as
// autoCuttings with currentAutoCuttingIndex; changing one without the other would make the choice
// point into the wrong list. A TextListPopUp row gives no entries or textKey, unlike the PopUp
// rows further down, whose lists hold objects.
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

// The corner marks' kind beside their switch; the offset's field is limited
// and written by the window's controller.
constexpr InterfaceRow kRegistrationMarksWindow[] = {
    {.kind = K::Line},
    {.kind = K::CheckBox,
     .name = "cornerMarksCheckBox",
     .titleKey = "IDS_DLG_REGISTRATIONMARKS_CORNER",
     .key = "isUsingCornerMarks"},
    {.kind = K::TextListPopUp,
     .name = "cornerMarksPopUp",
     .key = "cornerMarksItems",
     .enabled = "isUsingCornerMarks",
     .currentKey = "currentCornerMarksTypeIndex",
     .accessibleKey = "IDS_DLG_REGISTRATIONMARKS_CORNER"},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "innerCornerMarksCheckBox",
     .titleKey = "IDS_DLG_REGISTRATIONMARKS_INNER",
     .key = "isUsingInnerCornerMarks",
     .enabled = "usingInnerCornerMarksEnable"},
    {.kind = K::CheckBox,
     .name = "centerMarksCheckBox",
     .titleKey = "IDS_DLG_REGISTRATIONMARKS_CENTER",
     .key = "isUsingCenterMarks"},
    {.kind = K::Line},
    {.kind = K::DecimalField,
     .name = "offsetTextField",
     .labelKey = "IDS_DLG_REGISTRATIONMARKS_OFFSET",
     .key = "offsetPositionStr"},
    {.kind = K::Label, .name = "offsetUnitLabel", .key = "offsetPositionUnitStr"},
    {.kind = K::Column},
    {.kind = K::Label, .name = "offsetRangeLabel", .key = "offsetPositionRangeLabel"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// Used as the make function of the trim dialog's preview row. The table is a compile-time constant
// and cannot hold a widget, so it keeps this function's address and the view is created when the
// function is called. The view is given its parent at once, and by Qt's rule a parent deletes its
// children, so the caller must not delete it as well.
QWidget* trimPreview(QWidget* parent) {
    return new MQTTrimSettingPreviewView(parent);
}

// Differs from trimPreview only in the class it creates. The signature has to stay the same,
// QWidget* in and QWidget* out, because both addresses are stored in the same make field.
QWidget* galleryWrapPreview(QWidget* parent) {
    return new GWImageEditPreviewView(parent);
}

// The photograph a photographer draws the edit area on (named as its
// window is; the window's controller gives it its view model), Clear beside
// OK and Cancel.
constexpr InterfaceRow kTrimSettingWindow[] = {
    {.kind = K::View,
     .name = "previewView",
     .accessibleKey = "IDS_DLG_TRIM_TITLE",
     .stretch = 1,
     .minimumWidth = 400,
     .minimumHeight = 300,
     .make = &trimPreview},
    {.kind = K::Line},
    {.kind = K::CheckBox,
     .name = "guideCheckBox",
     .titleKey = "IDS_DLG_TRIM_GUIDE",
     .key = "isGuide",
     .enabled = "isEnableGuide"},
    {.kind = K::CheckBox,
     .name = "fixedAspectRatioCheckBox",
     .titleKey = "IDS_DLG_SIZEEDIT_FIXEDRATIO",
     .key = "isFixedAspectRatio",
     .enabled = "isEnableFixedAspectRatio"},
    {.kind = K::Stretch},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "clearButton",
     .titleKey = "IDS_DLG_IMAGEEDIT_CLEAR",
     .enabled = "isEnableClear",
     .action = "clear",
     .leading = true},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// Built like the trim dialog but without the line of check boxes, so Buttons comes straight after
// the preview. The row gives the preview no key: the table only creates it, and its data has to be
// supplied by other means. Clear is marked leading, which Cancel and OK are not, and isEnableClear
// decides whether it can be pressed.
constexpr InterfaceRow kGWImageEditWindow[] = {
    {.kind = K::View,
     .name = "previewView",
     .accessibleKey = "IDS_DLG_GWIMAGEEDIT_TITLE",
     .stretch = 1,
     .minimumWidth = 400,
     .minimumHeight = 300,
     .make = &galleryWrapPreview},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "clearButton",
     .titleKey = "IDS_DLG_IMAGEEDIT_CLEAR",
     .enabled = "isEnableClear",
     .action = "clear",
     .leading = true},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// Creates the small animation of the printer search. It returns a plain QWidget*, as make
// requires, and animatedWhileSearching later casts it back, so the class created here and the
// class named there must change together.
QWidget* searchAnimation(QWidget* parent) {
    auto* busy = new MQTProgressAnimationImageView(parent);
    // A fixed size sets the minimum and the maximum at once, so the layout can neither stretch the
    // image nor squeeze it, and the controls beside it keep their places when the animation starts
    // or stops.
    busy->setFixedSize(24, 24);
    return busy;
}

// The animation runs while the search does.
void animatedWhileSearching(QWidget* control, const std::any& value) {
    // The pointer form of any_cast gives null when the value is empty or holds another type, where
    // the reference form would throw. The type must match exactly: an int of 1 is not taken for
    // true.
    const bool* searching = std::any_cast<bool>(&value);
    // This cast is not checked at run time. It holds because the one row that uses this function
    // also has searchAnimation as its make; put on a row with another widget, it would be
    // undefined behaviour.
    auto* view = static_cast<MQTProgressAnimationImageView*>(control);
    // The null test has to stand first, since the pointer is dereferenced right after it. An empty
    // value, a value of another type and false all lead to the stop branch.
    if (searching && *searching) {
        view->start();
    } else {
        view->stop();
    }
}

// Registered printers are listed marked, their marks fixed; Return
// registers the printers marked.
constexpr InterfaceRow kPrinterSearchWindow[] = {
    {.kind = K::Line},
    {.kind = K::PopUp,
     .name = "searchTypePopUp",
     .labelKey = "IDS_DLG_PRINTERSEARCH_TYPE",
     .key = "searchTypes",
     .action = "checkSearchType",
     .entries = entriesOf<QMKSearchTypeInfoViewModel>(),
     .textKey = "name",
     .currentKey = "currentSearchType",
     .accessibleKey = "IDS_DLG_PRINTERSEARCH_TYPE"},
    {.kind = K::Button,
     .name = "searchButton",
     .titleKey = "IDS_DLG_PRINTERSEARCH_SEARCH",
     .enabled = "isSearchPrinterEnable",
     .action = "searchPrinter"},
    {.kind = K::Button,
     .name = "ipInputButton",
     .titleKey = "IDS_DLG_PRINTERSEARCH_IP",
     .action = "openPrinterIPInputWindow"},
    {.kind = K::View,
     .name = "processingImage",
     .followKey = "isSearching",
     .follow = &animatedWhileSearching,
     .make = &searchAnimation},
    {.kind = K::Column},
    {.kind = K::CheckList,
     .name = "printerInfoTable",
     .key = "searchedPrinterItems",
     .entries = entriesOf<QMKObjectViewModel>(),
     .textKey = "displayName",
     .markKey = "isTarget",
     .markableKey = "notRegistered",
     .accessibleKey = "IDS_DLG_PRINTERSEARCH_LIST"},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "cancelButton",
     .titleKey = "IDS_ANY_CANCEL",
     .action = "cancelRegister"},
    {.kind = K::Button,
     .name = "registerButton",
     .titleKey = "IDS_DLG_PRINTERSEARCH_REGISTER",
     .enabled = "isRegisterPrinterEnable",
     .action = "registerPrinter",
     .isDefault = true},
};

// Each mark recounts whether Remove is offered; the note under it says why
// Remove is grey while every printer is marked.
constexpr InterfaceRow kPrinterRemoveWindow[] = {
    {.kind = K::CheckList,
     .name = "printerInfoTable",
     .labelKey = "IDS_DLG_PRINTERREMOVE_LIST",
     .key = "printers",
     .action = "updateCanDelete",
     .entries = entriesOf<QMKObjectViewModel>(),
     .textKey = "displayName",
     .markKey = "isTarget"},
    {.kind = K::Button,
     .name = "removeButton",
     .titleKey = "IDS_DLG_PRINTERREMOVE_REMOVE",
     .enabled = "canDelete",
     .action = "removeItems",
     .atLeft = true},
    {.kind = K::Heading, .name = "lastPrinterLabel", .titleKey = "IDS_DLG_PRINTERREMOVE_LASTSTAYS"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

using Column = InterfaceColumn::Kind;

// The program's own text of a level the printer names none for ("Quality
// Level 2"), as the main window's summary gives it.
QString qualityLevelText(int level) {
    // The cast to PrintQuality does no range check, so the conversion gets whatever number the
    // table passes. The text comes back as a std::string, which fromStdString reads as UTF-8. Only
    // the quality column names this function, as its unnamed; the level column does without it.
    return QString::fromStdString(view_model::enum_localize::convertPrintQualityToString(
        static_cast<dp::PrintQuality>(level)));
}

// A row per level, greyed where the printer does not offer it.
constexpr InterfaceColumn kQualityColumns[] = {
    {.titleKey = "IDS_DLG_CUSTOMQUALITY_LEVEL",
     .key = "",
     .kind = Column::Position,
     .enabledKey = "isEnabled"},
    {.titleKey = "IDS_DLG_CUSTOMQUALITY_QUALITY",
     .key = "name",
     .enabledKey = "isEnabled",
     .unnamed = &qualityLevelText},
};

// The OK action is spelled "oK" here and in kAddFavoriteSettingWindow, while many other dialogs
// use "ok". The strings are case-sensitive, so a row copied from another dialog must not bring its
// own spelling along. The entries type belongs to the list named by key and has to be changed with
// it.
constexpr InterfaceRow kCustomPrintQualityWindow[] = {
    {.kind = K::Table,
     .name = "qualityTable",
     .labelKey = "IDS_DLG_CUSTOMQUALITY_LABEL",
     .key = "customPrintQualities",
     .entries = entriesOf<QMKPrintQualityInfoViewModel>(),
     .currentKey = "currentCustomPrintQualityIndex",
     .columns = kQualityColumns,
     .minimumWidth = 320,
     .minimumHeight = 200},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "oK",
     .isDefault = true},
};

// A row per image: its thumbnail, the CRP switch and the DRP switch titled
// by the row (hidden where the image allows no DRP).
constexpr InterfaceColumn kCRPColumns[] = {
    {.titleKey = "IDS_DLG_CRPSETTING_IMAGE", .key = "thumbnail", .kind = Column::Image},
    {.titleKey = "IDS_DLG_CRPSETTING_CRP", .key = "isCRP", .kind = Column::Check},
    {.titleKey = "IDS_DLG_CRPSETTING_DRP",
     .key = "isDRP",
     .kind = Column::Check,
     .checkTitleKey = "drpTitle",
     .hiddenKey = "isDRPHidden"},
};

// The key is spelled crpSrttingDatas and has to stay so unless the property it names changes as
// well. Unlike the quality table, this one has no currentKey: the choices are made by the check
// boxes within the rows, not by selecting a row.
constexpr InterfaceRow kCRPSettingWindow[] = {
    {.kind = K::Table,
     .name = "crpTable",
     .labelKey = "IDS_DLG_CRPSETTING_LABEL",
     .key = "crpSrttingDatas",
     .entries = entriesOf<QMKCRPSettingDataViewModel>(),
     .columns = kCRPColumns,
     .minimumWidth = 480,
     .minimumHeight = 260},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "cancelButton",
     .titleKey = "IDS_ANY_CANCEL",
     .action = "cancelDRPSetting"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "setDRPSetting",
     .isDefault = true},
};

// Shared by the paper size and the frame size tables, whose entries are of different types, so
// both kinds of entry have to answer to name and displayName. Neither column gives a kind, so both
// take the default of InterfaceColumn, and a change of that default reaches both dialogs. Like
// every array or function used by a row, the columns have to be declared before the table that
// names them.
constexpr InterfaceColumn kSizeColumns[] = {
    {.titleKey = "IDS_DLG_SIZEEDIT_NAME", .key = "name"},
    {.titleKey = "IDS_DLG_SIZELIST_SIZE", .key = "displayName"},
};

// The list of sizes with add, edit and remove beside it, commit and cancel
// below (the paper size and the gallery-wrap frame size setting dialogs);
// their windows offer Edit and Remove while a row is selected.
constexpr InterfaceRow kPaperSizeSettingWindow[] = {
    {.kind = K::Table,
     .name = "paperSizeListTable",
     .labelKey = "IDS_DLG_PAPERSIZESETTING_LIST",
     .key = "paperSizes",
     .entries = entriesOf<QMKPaperSizeDataViewModel>(),
     .currentKey = "selectedIndex",
     .columns = kSizeColumns,
     .minimumWidth = 360,
     .minimumHeight = 220},
    {.kind = K::Side},
    {.kind = K::Button, .name = "addButton", .titleKey = "IDS_DLG_SIZELIST_ADD", .action = "add"},
    {.kind = K::Button,
     .name = "editButton",
     .titleKey = "IDS_DLG_SIZELIST_EDIT",
     .action = "edit"},
    {.kind = K::Button,
     .name = "removeButton",
     .titleKey = "IDS_DLG_SIZELIST_REMOVE",
     .action = "remove"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "commit",
     .isDefault = true},
};

// Repeats the paper size list with its own table name, label, key and entries type. Only the
// columns are shared, so a button added to one of the two dialogs does not appear in the other by
// itself.
constexpr InterfaceRow kGWFrameSizeSettingWindow[] = {
    {.kind = K::Table,
     .name = "frameSizeListTable",
     .labelKey = "IDS_DLG_FRAMESIZESETTING_LIST",
     .key = "frameSizes",
     .entries = entriesOf<QMKObjectViewModel>(),
     .currentKey = "selectedIndex",
     .columns = kSizeColumns,
     .minimumWidth = 360,
     .minimumHeight = 220},
    {.kind = K::Side},
    {.kind = K::Button, .name = "addButton", .titleKey = "IDS_DLG_SIZELIST_ADD", .action = "add"},
    {.kind = K::Button,
     .name = "editButton",
     .titleKey = "IDS_DLG_SIZELIST_EDIT",
     .action = "edit"},
    {.kind = K::Button,
     .name = "removeButton",
     .titleKey = "IDS_DLG_SIZELIST_REMOVE",
     .action = "remove"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "commit",
     .isDefault = true},
};

// The name and the two lengths (the paper size and the frame size edit
// dialogs), each length with its arrows, its unit and its range; the
// controllers bind the lengths and their arrows.
constexpr InterfaceRow kPaperSizeEditWindow[] = {
    {.kind = K::Form},
    {.kind = K::TextField,
     .name = "nameTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_NAME",
     .key = "name"},
    {.kind = K::DecimalField,
     .name = "widthTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_WIDTH",
     .stretch = 1},
    {.kind = K::Stepper,
     .name = "widthStepper",
     .accessibleKey = "IDS_DLG_SIZEEDIT_WIDTH",
     .beside = true},
    {.kind = K::Label, .name = "unitLabel", .key = "unit", .beside = true},
    {.kind = K::Label, .name = "widthRangeLabel", .key = "widthRange", .beside = true},
    {.kind = K::DecimalField,
     .name = "heightTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_HEIGHT",
     .stretch = 1},
    {.kind = K::Stepper,
     .name = "heightStepper",
     .accessibleKey = "IDS_DLG_SIZEEDIT_HEIGHT",
     .beside = true},
    {.kind = K::Label, .name = "unitLabel", .key = "unit", .beside = true},
    {.kind = K::Label, .name = "heightRangeLabel", .key = "heightRange", .beside = true},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// The frame's size also in either unit, its aspect ratio fixed where it can be.
constexpr InterfaceRow kGWFrameSizeEditWindow[] = {
    {.kind = K::Form},
    {.kind = K::TextField,
     .name = "nameTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_NAME",
     .key = "name"},
    {.kind = K::DecimalField,
     .name = "widthTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_WIDTH",
     .stretch = 1},
    {.kind = K::Stepper,
     .name = "widthStepper",
     .accessibleKey = "IDS_DLG_SIZEEDIT_WIDTH",
     .beside = true},
    {.kind = K::Label, .name = "unitLabel", .key = "unit", .beside = true},
    {.kind = K::Label, .name = "widthRangeLabel", .key = "widthRange", .beside = true},
    {.kind = K::DecimalField,
     .name = "heightTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_HEIGHT",
     .stretch = 1},
    {.kind = K::Stepper,
     .name = "heightStepper",
     .accessibleKey = "IDS_DLG_SIZEEDIT_HEIGHT",
     .beside = true},
    {.kind = K::Label, .name = "unitLabel", .key = "unit", .beside = true},
    {.kind = K::Label, .name = "heightRangeLabel", .key = "heightRange", .beside = true},
    {.kind = K::Line},
    {.kind = K::RadioButton,
     .name = "millimetreRadio",
     .titleKey = "IDS_ANY_MM",
     .key = "useMilimeter"},
    {.kind = K::RadioButton, .name = "inchRadio", .titleKey = "IDS_ANY_INCHES", .key = "useInch"},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "aspectRatioCheckBox",
     .titleKey = "IDS_DLG_SIZEEDIT_FIXEDRATIO",
     .key = "isAspectRatioFixed",
     .enabled = "canBeAspectRatioFixed"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// The print's summary, a line each, its warnings, and whether it is asked
// again.
constexpr InterfaceRow kPrintCheckWindow[] = {
    {.kind = K::TextLines,
     .name = "printInfoTextView",
     .key = "printInfoItems",
     .stretch = 1,
     .minimumWidth = 360,
     .minimumHeight = 200},
    {.kind = K::Note, .name = "rollPaperWarningLabel", .key = "rollPaperWarningMessage"},
    {.kind = K::Note, .name = "crpWarningLabel", .key = "crpWarningMessage"},
    {.kind = K::CheckBox,
     .name = "notShowCheckBox",
     .titleKey = "IDS_DLG_PRINTCHECK_NOTSHOW",
     .key = "isNotShowPrintConfirmWindow"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .action = "ok",
     .isDefault = true},
};

// The copies and the page printed, the work done, a note while CRP prints.
constexpr InterfaceRow kPrintProgressWindow[] = {
    {.kind = K::Label, .name = "copiesNumberLabel", .hidden = "isCopiesHidden"},
    {.kind = K::Line},
    {.kind = K::Heading, .titleKey = "IDS_DLG_PRINTPROGRESS_PAGE"},
    {.kind = K::Label, .name = "pageLabel", .stretch = 1},
    {.kind = K::Column},
    {.kind = K::ProgressBar, .name = "progressIndecator", .minimumWidth = 320},
    {.kind = K::Note,
     .name = "crpMessageLabel",
     .titleKey = "IDS_DLG_PRINTPROGRESS_CRP",
     .hidden = "isCrpMessageHidden"},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "stopButton",
     .titleKey = "IDS_DLG_PRINTPROGRESS_STOP",
     .action = "stopPrint"},
};

// The name and the comment, each held to the length its key gives, beside
// the photograph's file and the time it printed.
constexpr InterfaceRow kAddFavoriteSettingWindow[] = {
    {.kind = K::Form},
    {.kind = K::TextField,
     .name = "nameTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_NAME",
     .key = "name",
     .formatter = "",
     .followKey = "maxLengthOfName",
     .follow = &nameLengthFollows},
    {.kind = K::TextField,
     .name = "commentTextField",
     .labelKey = "IDS_DLG_ADDFAVORITE_COMMENT",
     .key = "comment",
     .formatter = "",
     .followKey = "maxLengthOfComment",
     .follow = &nameLengthFollows},
    {.kind = K::Label,
     .name = "imageFileNameLabel",
     .labelKey = "IDS_MYSETTINGS_FILENAME",
     .key = "imageFileName"},
    {.kind = K::Label,
     .name = "printTimeLabel",
     .labelKey = "IDS_DLG_PRINTHISTORY_DATE",
     .key = "printTime.dateTime"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .enabled = "isOkEnabled",
     .action = "oK",
     .isDefault = true},
};

// Takes over only the name field of the larger favourite dialog, with the same followKey and
// length function. OK is greyed by isRegisterEnabled here and by isOkEnabled there, and the
// actions differ too ("ok" against "oK"), so the two button rows cannot be swapped.
constexpr InterfaceRow kFavoriteRegisterWindow[] = {
    {.kind = K::Form},
    {.kind = K::TextField,
     .name = "nameTextField",
     .labelKey = "IDS_DLG_SIZEEDIT_NAME",
     .key = "name",
     .formatter = "",
     .followKey = "maxLengthOfName",
     .follow = &nameLengthFollows},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL", .action = "cancel"},
    {.kind = K::Button,
     .name = "okButton",
     .titleKey = "IDS_ANY_OK",
     .enabled = "isRegisterEnabled",
     .action = "ok",
     .isDefault = true},
};

// A button is the default while its flag key holds.
void defaultWhileFlagged(QWidget* control, const std::any& value) {
    // Null when the value is empty or not exactly a bool, so such a value counts as not flagged
    // and does not throw.
    const bool* flagged = std::any_cast<bool>(&value);
    // The control must be a QPushButton, since the cast is not checked; both rows that use this
    // function are of kind Button. Passing false matters as much as true: it takes the default
    // away from a button that had it, so Return does not go on pressing the former one.
    static_cast<QPushButton*>(control)->setDefault(flagged && *flagged);
}

// The question, its choices, the check box and the two buttons, every text
// the view model's.
constexpr InterfaceRow kConfirmWindow[] = {
    {.kind = K::WindowTitle, .key = "title"},
    {.kind = K::Note, .name = "textLabel", .key = "text", .minimumWidth = 320},
    {.kind = K::Group, .name = "radioButtonGroup", .hidden = "isRadioButtonGroupHidden"},
    {.kind = K::RadioButton,
     .name = "firstRadioButton",
     .key = "isSelectedFirstRadioButton",
     .textFrom = "firstRadioButtonTitle",
     .enabled = "isEnableFirstRadioButton"},
    {.kind = K::RadioButton,
     .name = "secondRadioButton",
     .key = "isSelectedSecondRadioButton",
     .textFrom = "secondRadioButtonTitle",
     .enabled = "isEnableSecondRadioButton"},
    {.kind = K::End},
    {.kind = K::CheckBox,
     .name = "checkbox",
     .key = "isCheckboxChecked",
     .textFrom = "checkboxText",
     .hidden = "isCheckboxHidden"},
    {.kind = K::Buttons},
    {.kind = K::Button,
     .name = "secondButton",
     .textFrom = "secondButtonTitle",
     .hidden = "isSecondButtonHidden",
     .followKey = "isSecondButtonDefault",
     .follow = &defaultWhileFlagged},
    {.kind = K::Button,
     .name = "firstButton",
     .textFrom = "firstButtonTitle",
     .followKey = "isFirstButtonDefault",
     .follow = &defaultWhileFlagged},
};

// How the printer prints, the unit (read as the program starts: a new
// choice shows from the next start, and the page says so), the output to
// the printer or to its save box, and the confirmations.
constexpr InterfaceRow kConfigurationInfo[] = {
    {.kind = K::CheckBox,
     .name = "isPrintPageByPage",
     .titleKey = "IDS_PREFERENCES_PRINT_PAGE_BY_PAGE",
     .key = "isPrintPageByPage"},
    {.kind = K::CheckBox,
     .name = "isPrintUnits",
     .titleKey = "IDS_PREFERENCES_PRINT_UNITS",
     .key = "isPrintUnits",
     .enabled = "isPrintUnitsEnabled"},
    {.kind = K::Form},
    {.kind = K::TextListPopUp,
     .name = "marginBorderlessLevelPopUp",
     .labelKey = "IDS_PREFERENCES_BORDERLESS_MARGIN",
     .key = "marginBorderlessLevels",
     .currentKey = "currentMarginBorderlessIndex"},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "isPrintTopQuality",
     .titleKey = "IDS_PREFERENCES_PRINT_TOP_QUALITY",
     .key = "isPrintTopQuality"},
    {.kind = K::Group, .name = "unitGroup", .titleKey = "IDS_PREFERENCES_UNIT"},
    {.kind = K::RadioButton,
     .name = "useMilimeter",
     .titleKey = "IDS_PREFERENCES_UNIT_MM",
     .key = "useMilimeter"},
    {.kind = K::RadioButton,
     .name = "useInch",
     .titleKey = "IDS_PREFERENCES_UNIT_INCH",
     .key = "useInch"},
    {.kind = K::Note, .name = "unitNextStartLabel", .titleKey = "IDS_PREFERENCES_UNIT_NEXT_START"},
    {.kind = K::End},
    {.kind = K::Group,
     .name = "outputMethod",
     .titleKey = "IDS_PREFERENCES_OUTPUT_METHOD",
     .hidden = "isOutputMethodHidden"},
    {.kind = K::RadioButton,
     .name = "usePrint",
     .titleKey = "IDS_PREFERENCES_OUTPUT_PRINT",
     .key = "usePrint"},
    {.kind = K::RadioButton,
     .name = "useSaveBox",
     .titleKey = "IDS_PREFERENCES_OUTPUT_SAVEBOX",
     .key = "useSaveBox"},
    {.kind = K::Form},
    {.kind = K::NumberPopUp,
     .name = "boxNumberPopUp",
     .labelKey = "IDS_PREFERENCES_BOX_NUMBER",
     .key = "boxNumbers",
     .enabled = "useSaveBox",
     .currentKey = "currentBoxNumber"},
    {.kind = K::Label,
     .name = "boxNumberRangeLabel",
     .key = "selectionRangeBoxNumber",
     .beside = true},
    {.kind = K::TextField,
     .name = "dataNameField",
     .labelKey = "IDS_PREFERENCES_SAVED_DATA_NAME",
     .key = "savedDataName",
     .enabled = "useSaveBox"},
    {.kind = K::End},
    {.kind = K::CheckBox,
     .name = "printAfterCompleteReception",
     .titleKey = "IDS_PREFERENCES_PRINT_AFTER_RECEPTION",
     .key = "printAfterCompleteReception",
     .enabled = "isPrintAfterCompleteReceptionEnabled"},
    {.kind = K::CheckBox,
     .name = "showAllConfirmDialogs",
     .titleKey = "IDS_PREFERENCES_SHOW_ALL_CONFIRMATIONS",
     .key = "showAllConfirmDialogs",
     .enabled = "canChangeShowAllConfirmDialogs"},
    {.kind = K::CheckBox,
     .name = "isPrintOneWay",
     .titleKey = "IDS_PREFERENCES_PRINT_ONE_WAY",
     .key = "isPrintOneWay",
     .hidden = "isPrintOneWayHidden"},
    {.kind = K::CheckBox,
     .name = "isUseEasyPrintSettings",
     .titleKey = "IDS_PREFERENCES_EASY_PRINT_SETTINGS",
     .key = "isUseEasyPrintSettings"},
    {.kind = K::Line},
    {.kind = K::Button,
     .name = "updatePaperInfoButton",
     .titleKey = "IDS_PREFERENCES_UPDATE_PAPER_INFO"},
    {.kind = K::Stretch},
    {.kind = K::Button,
     .name = "setDefaultConfigurationButton",
     .titleKey = "IDS_PREFERENCES_DEFAULT"},
    {.kind = K::Column},
    {.kind = K::Stretch},
};

// The preview's settings, the language, and the colour matching of each
// host with its monitor profile (a refused choice, a profile dialog
// cancelled, is put back by the page).
constexpr InterfaceRow kOtherSettingsInfo[] = {
    {.kind = K::CheckBox,
     .name = "isShowPrintableArea",
     .titleKey = "IDS_PREFERENCES_SHOW_PRINTABLE_AREA",
     .key = "isShowPrintableArea"},
    {.kind = K::CheckBox,
     .name = "isShowUsingHightDefinition",
     .titleKey = "IDS_PREFERENCES_HIGH_DEFINITION",
     .key = "isShowUsingHightDefinition"},
    {.kind = K::CheckBox,
     .name = "isReflectColorAdjustInPreview",
     .titleKey = "IDS_PREFERENCES_COLOR_ADJUST_IN_PREVIEW",
     .key = "isReflectColorAdjustInPreview"},
    {.kind = K::CheckBox,
     .name = "isTargetOfCurrentImage",
     .titleKey = "IDS_PREFERENCES_TARGET_CURRENT_IMAGE",
     .key = "isTargetOfCurrentImage"},
    {.kind = K::Form},
    {.kind = K::TextListPopUp,
     .name = "languagePopUp",
     .labelKey = "IDS_PREFERENCES_LANGUAGE",
     .key = "languages",
     .currentKey = "currentLanguageIndex"},
    {.kind = K::Group, .name = "colorMatchingGroup", .titleKey = "IDS_PREFERENCES_COLOR_MATCHING"},
    {.kind = K::Cells},
    {.kind = K::TextListPopUp,
     .name = "colorMatchingRWLPopUp",
     .labelKey = "IDS_PREFERENCES_MONITOR_PROFILE_RWL",
     .key = "rWLcolorMatchings",
     .action = "colorMatchingChanged",
     .currentKey = "currentMatchingTypeIndexRWL",
     .cell = {0, 1}},
    {.kind = K::Label,
     .name = "profileRWLLabel",
     .key = "selectedRWLMonitorProfileName",
     .stretch = 1,
     .minimumWidth = 120,
     .cell = {0, 2}},
    {.kind = K::Button,
     .name = "referenceRWLButton",
     .titleKey = "IDS_PREFERENCES_REFERENCE",
     .enabled = "isRWLReferenceButtonEnabled",
     .cell = {0, 3}},
    {.kind = K::TextListPopUp,
     .name = "colorMatchingPSPopUp",
     .labelKey = "IDS_PREFERENCES_MONITOR_PROFILE_PS",
     .key = "pSColorMatchings",
     .action = "colorMatchingChanged",
     .currentKey = "currentMatchingTypeIndexPS",
     .cell = {1, 1}},
    {.kind = K::Label,
     .name = "profilePSLabel",
     .key = "selectedPSMonitorProfileName",
     .stretch = 1,
     .minimumWidth = 120,
     .cell = {1, 2}},
    {.kind = K::Button,
     .name = "referencePSButton",
     .titleKey = "IDS_PREFERENCES_REFERENCE",
     .enabled = "isPSReferenceButtonEnabled",
     .cell = {1, 3}},
    {.kind = K::TextListPopUp,
     .name = "colorMatchingPSEPopUp",
     .labelKey = "IDS_PREFERENCES_MONITOR_PROFILE_PSE",
     .key = "pSEColorMatchings",
     .action = "colorMatchingChanged",
     .currentKey = "currentMatchingTypeIndexPSE",
     .cell = {2, 1}},
    {.kind = K::Label,
     .name = "profilePSELabel",
     .key = "selectedPSEMonitorProfileName",
     .stretch = 1,
     .minimumWidth = 120,
     .cell = {2, 2}},
    {.kind = K::Button,
     .name = "referencePSEButton",
     .titleKey = "IDS_PREFERENCES_REFERENCE",
     .enabled = "isPSEReferenceButtonEnabled",
     .cell = {2, 3}},
    {.kind = K::TextListPopUp,
     .name = "colorMatchingPSLRPopUp",
     .labelKey = "IDS_PREFERENCES_MONITOR_PROFILE_PSL",
     .key = "pSLRColorMatchings",
     .action = "colorMatchingChanged",
     .currentKey = "currentMatchingTypeIndexPSLR",
     .cell = {3, 1}},
    {.kind = K::Label,
     .name = "profilePSLRLabel",
     .key = "selectedPSLRMonitorProfileName",
     .stretch = 1,
     .minimumWidth = 120,
     .cell = {3, 2}},
    {.kind = K::Button,
     .name = "referencePSLButton",
     .titleKey = "IDS_PREFERENCES_REFERENCE",
     .enabled = "isPSLRReferenceButtonEnabled",
     .cell = {3, 3}},
    {.kind = K::TextListPopUp,
     .name = "colorMatchingMQTPopUp",
     .labelKey = "IDS_PREFERENCES_MONITOR_PROFILE_MQT",
     .key = "mQTColorMatchings",
     .action = "colorMatchingChanged",
     .currentKey = "currentMatchingTypeIndexMQT",
     .cell = {4, 1}},
    {.kind = K::Label,
     .name = "profileMQTLabel",
     .key = "selectedMQTMonitorProfileName",
     .stretch = 1,
     .minimumWidth = 120,
     .cell = {4, 2}},
    {.kind = K::Button,
     .name = "referenceMQTButton",
     .titleKey = "IDS_PREFERENCES_REFERENCE",
     .enabled = "isMQTReferenceButtonEnabled",
     .cell = {4, 3}},
    {.kind = K::Column},
    {.kind = K::RadioButton,
     .name = "useOnlyApplyPreview",
     .titleKey = "IDS_PREFERENCES_APPLY_PREVIEW_ONLY",
     .key = "useOnlyApplyPreview"},
    {.kind = K::RadioButton,
     .name = "useApplyPreviewThumbnail",
     .titleKey = "IDS_PREFERENCES_APPLY_PREVIEW_THUMBNAIL",
     .key = "useApplyPreviewThumbnail"},
    {.kind = K::End},
    {.kind = K::Line},
    {.kind = K::Stretch},
    {.kind = K::Button,
     .name = "setDefaultOtherSettingButton",
     .titleKey = "IDS_PREFERENCES_DEFAULT"},
    {.kind = K::Column},
    {.kind = K::Stretch},
};

// The slot's default size (a size of the list set in a rectangle, or the
// last one), its margin (its field and arrows the page's, a warning shown
// while the margin typed last was held at a limit), where a registered
// layout goes and what a launch from another program uses.
constexpr InterfaceRow kLayoutSettingsInfo[] = {
    {.kind = K::Group, .name = "slotSizeGroup", .titleKey = "IDS_PREFERENCES_DEFAULT_SLOT_SIZE"},
    {.kind = K::RadioButton,
     .name = "useSettingSlotSize",
     .titleKey = "IDS_PREFERENCES_USE_SLOT_SIZE",
     .key = "useSettingSlotSize"},
    {.kind = K::Indent},
    {.kind = K::Form},
    {.kind = K::PopUp,
     .name = "slotSizePopUp",
     .labelKey = "IDS_PREFERENCES_SLOT_SIZE_LIST",
     .key = "paperSizeItems",
     .enabled = "canSetSlotSizeSetting",
     .entries = entriesOf<QMKPaperSizeDataViewModel>(),
     .textKey = "displayName",
     .currentKey = "selectedPaperSize"},
    {.kind = K::Column},
    {.kind = K::RadioButton,
     .name = "isInscribe",
     .titleKey = "IDS_PREFERENCES_INSCRIBE",
     .key = "isInscribe",
     .enabled = "canSetSlotSizeSetting"},
    {.kind = K::RadioButton,
     .name = "isCircumscribe",
     .titleKey = "IDS_PREFERENCES_CIRCUMSCRIBE",
     .key = "isCircumscribe",
     .enabled = "canSetSlotSizeSetting"},
    {.kind = K::End},
    {.kind = K::RadioButton,
     .name = "useLastSlotSize",
     .titleKey = "IDS_PREFERENCES_USE_LAST_SLOT_SIZE",
     .key = "useLastSlotSize"},
    {.kind = K::End},
    {.kind = K::Line},
    {.kind = K::TextField,
     .name = "slotMarginTextField",
     .labelKey = "IDS_PREFERENCES_SLOT_MARGIN"},
    {.kind = K::Stepper,
     .name = "slotMarginStepper",
     .accessibleKey = "IDS_PREFERENCES_SLOT_MARGIN"},
    {.kind = K::Label, .key = "unit"},
    {.kind = K::Label, .name = "slotMarginRangeLabel"},
    {.kind = K::Stretch},
    {.kind = K::Column},
    {.kind = K::Warning,
     .name = "slotMarginMessageLabel",
     .titleKey = "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR"},
    {.kind = K::Group,
     .name = "registeredLayoutGroup",
     .titleKey = "IDS_PREFERENCES_REGISTERED_LAYOUT"},
    {.kind = K::RadioButton,
     .name = "isRegisteredLayoutApplyAllPages",
     .titleKey = "IDS_PREFERENCES_REGISTERED_LAYOUT_ALL_PAGES",
     .key = "isRegisteredLayoutApplyAllPages"},
    {.kind = K::RadioButton,
     .name = "isRegisteredLayoutAddNewPages",
     .titleKey = "IDS_PREFERENCES_REGISTERED_LAYOUT_NEW_PAGES",
     .key = "isRegisteredLayoutAddNewPages"},
    {.kind = K::End},
    {.kind = K::Group, .name = "launchGroup", .titleKey = "IDS_PREFERENCES_LAUNCH"},
    {.kind = K::RadioButton,
     .name = "useLastLaunchSettingLaunchOtherApp",
     .titleKey = "IDS_PREFERENCES_LAST_LAUNCH_SETTING",
     .key = "useLastLaunchSettingLaunchOtherApp"},
    {.kind = K::RadioButton,
     .name = "useSlotSizeSettingLaunchOtherApp",
     .titleKey = "IDS_PREFERENCES_SLOT_SIZE_SETTING",
     .key = "useSlotSizeSettingLaunchOtherApp"},
    {.kind = K::End},
    {.kind = K::Line},
    {.kind = K::Stretch},
    {.kind = K::Button,
     .name = "setDefaultLayoutSettingsButton",
     .titleKey = "IDS_PREFERENCES_DEFAULT"},
    {.kind = K::Column},
    {.kind = K::Stretch},
};

} // namespace

// The array lives as long as the program, so the table returned here and by the methods below can
// refer to its rows without anyone freeing them. Two rows in this table share the name unitLabel,
// one for each length, so that name alone does not tell which label is meant. The stepper, unit
// and range marked beside have to follow directly after the field they belong to.
InterfaceTable DialogRows::paperSizeEditWindow() {
    return kPaperSizeEditWindow;
}

// The unit is held in two flags, useMilimeter and useInch, one for each radio button, and the
// first is spelled with a single l. The aspect ratio box uses two keys as well: isAspectRatioFixed
// is its tick, canBeAspectRatioFixed only decides whether the tick can be changed.
InterfaceTable DialogRows::gwFrameSizeEditWindow() {
    return kGWFrameSizeEditWindow;
}

// Neither warning row has a hidden key, so the table sets no condition for showing them; it only
// names the key their text comes from. The summary is given stretch 1 and at least 360 by 200,
// while the notes and the check box below it ask for no size.
InterfaceTable DialogRows::printCheckWindow() {
    return kPrintCheckWindow;
}

// The copies, the page and the progress bar have names but no keys, so whoever updates them has to
// find them by name, and progressIndecator must keep that spelling. The two hidden keys are
// negative: true takes the control away, false shows it. Stop is the only button and is not marked
// as the default.
InterfaceTable DialogRows::printProgressWindow() {
    return kPrintProgressWindow;
}

// Both text fields use nameLengthFollows, and the limits stay apart because each row has its own
// followKey and the function works on the control it is given: with 20 for the name and 100 for
// the comment, each formatter gets its own number. The time is read through a dotted key,
// printTime.dateTime.
InterfaceTable DialogRows::addFavoriteSettingWindow() {
    return kAddFavoriteSettingWindow;
}

// Names such as nameTextField and okButton come back in many of these tables. They tell controls
// apart within one dialog only, so a search by name has to start from that dialog's own widget.
InterfaceTable DialogRows::favoriteRegisterWindow() {
    return kFavoriteRegisterWindow;
}

// The buttons have no action, so what a press does has to be connected outside the table. They
// have no isDefault either, because the default can change: each follows its own flag through
// defaultWhileFlagged. The radio buttons lie between Group and End, and the group's hidden key
// stands for both of them. Only the second button can be hidden; the first has no such key.
InterfaceTable DialogRows::confirmWindow() {
    return kConfirmWindow;
}

// Group has to be closed by End, while Form, Line and Column need no End of their own: the output
// group contains a Form and still ends with a single End. useSaveBox is the value of a radio
// button and also the enabled key of the box number and the data name, so choosing the save box
// makes both usable. The two push buttons have no action and are to be connected by name.
InterfaceTable DialogRows::configurationInfo() {
    return kConfigurationInfo;
}

// The colour matching block is a grid placed by cell, written as row and column. Each host has one
// grid row, with its pop-up in column 1, the profile name in 2 and the reference button in 3; for
// PSE these are {2, 1}, {2, 2} and {2, 3}. Rows 0 to 4 are taken, so a further host would start at
// {5, 1}. All five pop-ups run the same colorMatchingChanged action. The list keys are not spelled
// alike (rWLcolorMatchings, pSColorMatchings), so a copied block needs each key checked.
InterfaceTable DialogRows::otherSettingsInfo() {
    return kOtherSettingsInfo;
}

// The slot size group contains an Indent, which takes an End of its own, so two Ends close that
// group: the first ends the indented part, the second the group. If one were missing,
// useLastSlotSize or the margin line would land in the wrong place. The pop-up and the two fitting
// choices share canSetSlotSizeSetting and so are greyed together. The unit label has no name and
// gets its text by key alone, while the margin field, its stepper and its range have names but no
// keys.
InterfaceTable DialogRows::layoutSettingsInfo() {
    return kLayoutSettingsInfo;
}

// Both columns of this table read isEnabled from the entry, so a level that is not offered is
// greyed across its whole width. A third column would need the same enabledKey to look alike. The
// selection is held in currentCustomPrintQualityIndex.
InterfaceTable DialogRows::customPrintQualityWindow() {
    return kCustomPrintQualityWindow;
}

// The title of the DRP box and whether it is hidden are read through drpTitle and isDRPHidden in
// the column, so they belong to the single entry and can differ from image to image. OK and Cancel
// run setDRPSetting and cancelDRPSetting, not the ok and cancel found in other dialogs.
InterfaceTable DialogRows::crpSettingWindow() {
    return kCRPSettingWindow;
}

// OK runs commit here, while the dialog that edits a single size runs ok. The Edit and Remove rows
// have no enabled key, so the table never greys them. The Side row places the three list buttons;
// a button moved below the Buttons row would join Cancel and OK instead.
InterfaceTable DialogRows::paperSizeSettingWindow() {
    return kPaperSizeSettingWindow;
}

// Uses the same button names and actions as paperSizeSettingWindow, so code that finds the buttons
// by name can serve both dialogs. The table itself is called frameSizeListTable, not
// paperSizeListTable, and has to be looked up under that name.
InterfaceTable DialogRows::gwFrameSizeSettingWindow() {
    return kGWFrameSizeSettingWindow;
}

// The row processingImage depends on make and follow together: the first creates the animation
// view, the second casts to that class and runs it from isSearching. In the printer list, markKey
// is the tick itself and markableKey tells whether the tick may be changed, so notRegistered is
// true for the printers that can still be chosen. Register is the default button, not Search.
InterfaceTable DialogRows::printerSearchWindow() {
    return kPrinterSearchWindow;
}

// The list row has an action of its own, updateCanDelete, which keeps canDelete, the enabled key
// of Remove, in step with the marks; without it the button would keep its former state. There is
// no markableKey, unlike in the search list, so the table holds none of the marks fixed. The
// heading has neither a key nor a hidden key, so its text and its presence do not change with the
// marks.
InterfaceTable DialogRows::printerRemoveWindow() {
    return kPrinterRemoveWindow;
}

// isUsingCornerMarks is the tick of the first box and also the enabled key of the pop-up beside
// it, so one change of that value serves both. The pop-up has no label of its own and therefore
// borrows the box's text as its accessibleKey, without which a screen reader would have no name
// for it.
InterfaceTable DialogRows::registrationMarksWindow() {
    return kRegistrationMarksWindow;
}

// The preview takes the spare room through stretch 1 and has a minimum of 400 by 300, while the
// check boxes below it keep their own height. Both boxes separate the tick from the permission to
// change it: isGuide with isEnableGuide, isFixedAspectRatio with isEnableFixedAspectRatio. A
// disabled box can thus still show a tick.
InterfaceTable DialogRows::trimSettingWindow() {
    return kTrimSettingWindow;
}

// The preview has the same name, previewView, as the one in the trim dialog but is of another
// class, so code that finds it by name has to cast it to the type that galleryWrapPreview creates.
InterfaceTable DialogRows::gwImageEditWindow() {
    return kGWImageEditWindow;
}

// The container is only an empty place with a name, so inputBinsStackView has to match the name
// under which it is looked up and filled. The Stretch after it takes the spare height, which keeps
// a few rows together at the top instead of spreading them over the window.
InterfaceTable DialogRows::selectMediaTypeWindow() {
    return kSelectMediaTypeWindow;
}

// The containers after Tabs are the pages, in the order they are listed, each with its titleKey as
// the text of its tab. Their contents come from tables of their own: configurationInfo,
// otherSettingsInfo and layoutSettingsInfo. OK and Cancel have no action, since one press has to
// serve all three pages.
InterfaceTable DialogRows::otherSettingsWindow() {
    return kOtherSettingsWindow;
}

// The bar needs no key, as it shows only that work goes on and not how much is done. The message
// is bound by key and has a minimum width of 280, so a short text does not make the window very
// narrow. Cancel has no action and is reached by its name.
InterfaceTable DialogRows::progressWindow() {
    return kProgressWindow;
}

// The window's title is read by key, but the text view has only a name, so the policy text has to
// be put in by code. Return presses OK, the default button, yet neither button has an action:
// until they are connected by name, a press does nothing through this table.
InterfaceTable DialogRows::privacyPolicyWindow() {
    return kPrivacyPolicyWindow;
}

// Stop can be pressed only while isGettingDetails is true, whereas Details has no enabled key and
// is not greyed by the table. The printer's name comes through a dotted key,
// targetPrinterInfo.displayName. The progress line has no key and is written by name; its minimum
// width of 320 keeps the window from changing size with every short text.
InterfaceTable DialogRows::printerStatusWindow() {
    return kPrinterStatusWindow;
}

// The name field takes its length limit from maxLengthOfName through nameLengthFollows, the same
// way as the favourite dialogs do. A change to that function therefore reaches this dialog too.
InterfaceTable DialogRows::layoutRegisterWindow() {
    return kLayoutRegisterWindow;
}

// The two number rows have no labelKey; their titles are tied to rowsTitle and columnsTitle, and
// labelName gives the title labels names of their own. A search for an IDS_ text in this table
// thus finds only the buttons. Each field needs its own pair, so a copied row has to change
// labelName and limitKey together with key.
InterfaceTable DialogRows::indexLayoutSettingsWindow() {
    return kIndexLayoutSettingsWindow;
}

// The three buttons run setDefaultSetting, cancelRollPaperOption and setRollPaperOption, names
// used by no other table here. OK is the default button in spite of the name defaultButton, which
// belongs to the button that resets the settings.
InterfaceTable DialogRows::rollPaperOptionWindow() {
    return kRollPaperOptionWindow;
}

} // namespace qmk::ui
