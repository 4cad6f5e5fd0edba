#include "qmk/ui/shell/PreferencesInterfaces.h"

#include "DialogRows.h"
#include "DialogWidgets.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

namespace qmk::ui {
namespace {

using PreferencesBound = WidgetBinding::Property;

QString preferencesText(const char* key) {
    return QString::fromStdString(model::ResourceManager::getString(key));
}

template <class W> W* preferencesWidget(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A check box or radio button titled by its text key and bound to a flag.
template <class W>
W* preferencesChoice(QWidget* parent, QLayout* layout, const char* textKey, const char* flag,
                     const char* enabled = nullptr) {
    auto* choice = new W(preferencesText(textKey), parent);
    choice->setObjectName(QLatin1String(flag));
    if constexpr (std::is_same_v<W, QRadioButton>) {
        // The presentation model keeps each pair exclusive.
        choice->setAutoExclusive(false);
    }
    WidgetBinding::bind(choice, PreferencesBound::Checked, flag);
    if (enabled) {
        WidgetBinding::bind(choice, PreferencesBound::Enabled, enabled);
    }
    layout->addWidget(choice);
    return choice;
}

QPushButton* preferencesButton(QWidget* parent, QLayout* layout, const char* name,
                               const char* textKey) {
    auto* button = preferencesWidget<QPushButton>(parent, name);
    button->setText(preferencesText(textKey));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

// A titled group of choices, its own column of them.
QGroupBox* preferencesGroup(QWidget* parent, QBoxLayout* column, const char* name,
                            const char* titleKey) {
    auto* group = preferencesWidget<QGroupBox>(parent, name);
    group->setTitle(preferencesText(titleKey));
    new QVBoxLayout(group);
    column->addWidget(group);
    return group;
}

// A form's row of a control and the label naming it.
void preferencesRow(QFormLayout* form, const char* titleKey, QWidget* control) {
    auto* title = new QLabel(preferencesText(titleKey), control->parentWidget());
    title->setBuddy(control);
    form->addRow(title, control);
}

std::unique_ptr<QWidget> preferencesPanel() {
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("view"));
    return view;
}

} // namespace

const std::vector<const char*>& PreferencesInterfaces::textKeys() {
    static const std::vector<const char*> keys = {
        "IDS_ANY_OK",
        "IDS_ANY_CANCEL",
        "IDS_PREFERENCES_TITLE",
        "IDS_PREFERENCES_TAB_CONFIGURATION",
        "IDS_PREFERENCES_TAB_OTHERSETTINGS",
        "IDS_PREFERENCES_TAB_LAYOUTSETTINGS",
        "IDS_PREFERENCES_DEFAULT",
        "IDS_PREFERENCES_PRINT_PAGE_BY_PAGE",
        "IDS_PREFERENCES_PRINT_UNITS",
        "IDS_PREFERENCES_PRINT_TOP_QUALITY",
        "IDS_PREFERENCES_UNIT_MM",
        "IDS_PREFERENCES_UNIT_INCH",
        "IDS_PREFERENCES_UNIT_NEXT_START",
        "IDS_PREFERENCES_OUTPUT_PRINT",
        "IDS_PREFERENCES_OUTPUT_SAVEBOX",
        "IDS_PREFERENCES_SAVED_DATA_NAME",
        "IDS_PREFERENCES_PRINT_AFTER_RECEPTION",
        "IDS_PREFERENCES_SHOW_ALL_CONFIRMATIONS",
        "IDS_PREFERENCES_PRINT_ONE_WAY",
        "IDS_PREFERENCES_EASY_PRINT_SETTINGS",
        "IDS_PREFERENCES_UPDATE_PAPER_INFO",
        "IDS_PREFERENCES_SHOW_PRINTABLE_AREA",
        "IDS_PREFERENCES_HIGH_DEFINITION",
        "IDS_PREFERENCES_COLOR_ADJUST_IN_PREVIEW",
        "IDS_PREFERENCES_TARGET_CURRENT_IMAGE",
        "IDS_PREFERENCES_APPLY_PREVIEW_ONLY",
        "IDS_PREFERENCES_APPLY_PREVIEW_THUMBNAIL",
        "IDS_PREFERENCES_MONITOR_PROFILE_RWL",
        "IDS_PREFERENCES_MONITOR_PROFILE_PS",
        "IDS_PREFERENCES_MONITOR_PROFILE_PSE",
        "IDS_PREFERENCES_MONITOR_PROFILE_PSL",
        "IDS_PREFERENCES_MONITOR_PROFILE_MQT",
        "IDS_PREFERENCES_REFERENCE",
        "IDS_PREFERENCES_USE_SLOT_SIZE",
        "IDS_PREFERENCES_INSCRIBE",
        "IDS_PREFERENCES_CIRCUMSCRIBE",
        "IDS_PREFERENCES_USE_LAST_SLOT_SIZE",
        "IDS_PREFERENCES_SLOT_MARGIN",
        "IDS_PREFERENCES_REGISTERED_LAYOUT_ALL_PAGES",
        "IDS_PREFERENCES_REGISTERED_LAYOUT_NEW_PAGES",
        "IDS_PREFERENCES_LAST_LAUNCH_SETTING",
        "IDS_PREFERENCES_SLOT_SIZE_SETTING",
        "IDS_PREFERENCES_BORDERLESS_MARGIN",
        "IDS_PREFERENCES_UNIT",
        "IDS_PREFERENCES_OUTPUT_METHOD",
        "IDS_PREFERENCES_BOX_NUMBER",
        "IDS_PREFERENCES_LANGUAGE",
        "IDS_PREFERENCES_COLOR_MATCHING",
        "IDS_PREFERENCES_DEFAULT_SLOT_SIZE",
        "IDS_PREFERENCES_REGISTERED_LAYOUT",
        "IDS_PREFERENCES_LAUNCH",
        "IDS_PREFERENCES_SLOT_SIZE_LIST",
        "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR",
    };
    return keys;
}

void PreferencesInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"OtherSettingsWidndow",
                 &PreferencesInterfaces::buildOtherSettingsWindow,
                 {"window", "configurationInfoView", "otherSettingsInfoView",
                  "layoutSettingsInfoView", "okButton", "cancelButton"},
                 {},
                 &QMKOtherSettingsWindowViewModel::qmkKeyTable().published,
                 DialogRows::otherSettingsWindow()});
    factory.add(
        {"ConfigurationInfo",
         &PreferencesInterfaces::buildConfigurationInfo,
         {"view", "dataNameField", "updatePaperInfoButton", "setDefaultConfigurationButton"},
         {},
         &QMKConfigurationInfoViewModel::qmkKeyTable().published});
    factory.add({"OtherSettingsInfo",
                 &PreferencesInterfaces::buildOtherSettingsInfo,
                 {"view", "setDefaultOtherSettingButton", "referenceRWLButton", "referencePSButton",
                  "referencePSEButton", "referencePSLButton", "referenceMQTButton"},
                 {},
                 &QMKOtherSettingsInfoViewModel::qmkKeyTable().published});
    factory.add(
        {"LayoutSettingsInfo",
         &PreferencesInterfaces::buildLayoutSettingsInfo,
         {"view", "slotMarginTextField", "slotMarginStepper", "setDefaultLayoutSettingsButton"},
         {},
         &QMKLayoutSettingsInfoViewModel::qmkKeyTable().published});
    factory.add({"ProgressWindow",
                 &PreferencesInterfaces::buildProgressWindow,
                 {"window", "messageLabel", "cancelButton"},
                 {},
                 &QMKProgressWindowViewModel::qmkKeyTable().published,
                 DialogRows::progressWindow()});
    factory.add({"PrivacyPolicyWindow",
                 &PreferencesInterfaces::buildPrivacyPolicyWindow,
                 {"window", "textView", "okButton", "cancelButton"},
                 {},
                 &QMKPrivacyPolicyWindowViewModel::qmkKeyTable().published,
                 DialogRows::privacyPolicyWindow()});
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildOtherSettingsWindow() {
    return InterfaceRows::buildWindow("IDS_PREFERENCES_TITLE", DialogRows::otherSettingsWindow());
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildConfigurationInfo() {
    auto view = preferencesPanel();
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_PAGE_BY_PAGE",
                                 "isPrintPageByPage");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_UNITS", "isPrintUnits",
                                 "isPrintUnitsEnabled");
    auto* form = new QFormLayout;
    auto* borderless =
        DialogWidgets::textListPopUp(root, "marginBorderlessLevelPopUp", "marginBorderlessLevels",
                                     "currentMarginBorderlessIndex");
    preferencesRow(form, "IDS_PREFERENCES_BORDERLESS_MARGIN", borderless);
    column->addLayout(form);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_TOP_QUALITY",
                                 "isPrintTopQuality");
    auto* units = preferencesGroup(root, column, "unitGroup", "IDS_PREFERENCES_UNIT");
    preferencesChoice<QRadioButton>(units, units->layout(), "IDS_PREFERENCES_UNIT_MM",
                                    "useMilimeter");
    preferencesChoice<QRadioButton>(units, units->layout(), "IDS_PREFERENCES_UNIT_INCH", "useInch");
    // The program reads the unit once, as it starts: a new choice shows
    // from the next start, and the page says so under the choices.
    auto* unitNote = preferencesWidget<QLabel>(units, "unitNextStartLabel");
    unitNote->setText(preferencesText("IDS_PREFERENCES_UNIT_NEXT_START"));
    unitNote->setWordWrap(true);
    units->layout()->addWidget(unitNote);
    auto* output = preferencesGroup(root, column, "outputMethod", "IDS_PREFERENCES_OUTPUT_METHOD");
    auto* outputColumn = static_cast<QVBoxLayout*>(output->layout());
    WidgetBinding::bind(output, PreferencesBound::Hidden, "isOutputMethodHidden");
    preferencesChoice<QRadioButton>(output, outputColumn, "IDS_PREFERENCES_OUTPUT_PRINT",
                                    "usePrint");
    preferencesChoice<QRadioButton>(output, outputColumn, "IDS_PREFERENCES_OUTPUT_SAVEBOX",
                                    "useSaveBox");
    auto* boxForm = new QFormLayout;
    // The box number itself is the key's value; the rows are the range's numbers.
    auto* boxNumber = preferencesWidget<QComboBox>(output, "boxNumberPopUp");
    WidgetBinding::bindWith(boxNumber, "boxNumbers", [](QWidget* widget, const std::any& value) {
        auto* box = static_cast<QComboBox*>(widget);
        const QVariant current = box->currentData();
        box->clear();
        if (const auto* numbers = std::any_cast<std::optional<std::vector<int32_t>>>(&value);
            numbers && *numbers) {
            for (const int32_t number : **numbers) {
                box->addItem(QString::number(number), number);
            }
        }
        box->setCurrentIndex(box->findData(current));
    });
    WidgetBinding* current = WidgetBinding::bindWith(
        boxNumber, "currentBoxNumber", [](QWidget* widget, const std::any& value) {
            auto* box = static_cast<QComboBox*>(widget);
            const auto number = DialogWidgets::numberOf(value);
            box->setCurrentIndex(number ? box->findData(static_cast<int>(*number)) : -1);
        });
    QObject::connect(boxNumber, &QComboBox::activated, current, [boxNumber, current](int row) {
        DialogWidgets::writeNumber(current->keyPathBinding(), boxNumber->itemData(row).toDouble());
    });
    WidgetBinding::bind(boxNumber, PreferencesBound::Enabled, "useSaveBox");
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(boxNumber);
    auto* boxRange = preferencesWidget<QLabel>(output, "boxNumberRangeLabel");
    WidgetBinding::bind(boxRange, PreferencesBound::Text, "selectionRangeBoxNumber");
    boxRow->addWidget(boxRange);
    boxRow->addStretch();
    auto* boxTitle = new QLabel(preferencesText("IDS_PREFERENCES_BOX_NUMBER"), output);
    boxTitle->setBuddy(boxNumber);
    boxForm->addRow(boxTitle, boxRow);
    auto* name = preferencesWidget<QLineEdit>(output, "dataNameField");
    WidgetBinding::bind(name, PreferencesBound::Text, "savedDataName");
    WidgetBinding::bind(name, PreferencesBound::Enabled, "useSaveBox");
    auto* nameTitle = new QLabel(preferencesText("IDS_PREFERENCES_SAVED_DATA_NAME"), output);
    nameTitle->setBuddy(name);
    boxForm->addRow(nameTitle, name);
    outputColumn->addLayout(boxForm);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_AFTER_RECEPTION",
                                 "printAfterCompleteReception",
                                 "isPrintAfterCompleteReceptionEnabled");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_SHOW_ALL_CONFIRMATIONS",
                                 "showAllConfirmDialogs", "canChangeShowAllConfirmDialogs");
    auto* oneWay = preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_ONE_WAY",
                                                "isPrintOneWay");
    WidgetBinding::bind(oneWay, PreferencesBound::Hidden, "isPrintOneWayHidden");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_EASY_PRINT_SETTINGS",
                                 "isUseEasyPrintSettings");
    auto* buttons = new QHBoxLayout;
    preferencesButton(root, buttons, "updatePaperInfoButton", "IDS_PREFERENCES_UPDATE_PAPER_INFO");
    buttons->addStretch();
    preferencesButton(root, buttons, "setDefaultConfigurationButton", "IDS_PREFERENCES_DEFAULT");
    column->addLayout(buttons);
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildOtherSettingsInfo() {
    auto view = preferencesPanel();
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_SHOW_PRINTABLE_AREA",
                                 "isShowPrintableArea");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_HIGH_DEFINITION",
                                 "isShowUsingHightDefinition");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_COLOR_ADJUST_IN_PREVIEW",
                                 "isReflectColorAdjustInPreview");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_TARGET_CURRENT_IMAGE",
                                 "isTargetOfCurrentImage");
    auto* languageForm = new QFormLayout;
    preferencesRow(
        languageForm, "IDS_PREFERENCES_LANGUAGE",
        DialogWidgets::textListPopUp(root, "languagePopUp", "languages", "currentLanguageIndex"));
    column->addLayout(languageForm);
    auto* matching =
        preferencesGroup(root, column, "colorMatchingGroup", "IDS_PREFERENCES_COLOR_MATCHING");
    const struct {
        const char* title;
        const char* popUp;
        const char* list;
        const char* index;
        const char* profile;
        const char* profileLabel;
        const char* button;
        const char* enabled;
    } hosts[] = {
        {"IDS_PREFERENCES_MONITOR_PROFILE_RWL", "colorMatchingRWLPopUp", "rWLcolorMatchings",
         "currentMatchingTypeIndexRWL", "selectedRWLMonitorProfileName", "profileRWLLabel",
         "referenceRWLButton", "isRWLReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PS", "colorMatchingPSPopUp", "pSColorMatchings",
         "currentMatchingTypeIndexPS", "selectedPSMonitorProfileName", "profilePSLabel",
         "referencePSButton", "isPSReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PSE", "colorMatchingPSEPopUp", "pSEColorMatchings",
         "currentMatchingTypeIndexPSE", "selectedPSEMonitorProfileName", "profilePSELabel",
         "referencePSEButton", "isPSEReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PSL", "colorMatchingPSLRPopUp", "pSLRColorMatchings",
         "currentMatchingTypeIndexPSLR", "selectedPSLRMonitorProfileName", "profilePSLRLabel",
         "referencePSLButton", "isPSLRReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_MQT", "colorMatchingMQTPopUp", "mQTColorMatchings",
         "currentMatchingTypeIndexMQT", "selectedMQTMonitorProfileName", "profileMQTLabel",
         "referenceMQTButton", "isMQTReferenceButtonEnabled"},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& host : hosts) {
        auto* popUp = DialogWidgets::textListPopUp(matching, host.popUp, host.list, host.index);
        // A refused choice (a profile dialog cancelled) is put back by the page.
        popUp->setProperty(DialogWidgets::kActionProperty, QStringLiteral("colorMatchingChanged"));
        auto* title = new QLabel(preferencesText(host.title), matching);
        title->setBuddy(popUp);
        grid->addWidget(title, row, 0);
        grid->addWidget(popUp, row, 1);
        auto* profile = preferencesWidget<QLabel>(matching, host.profileLabel);
        profile->setMinimumWidth(120);
        WidgetBinding::bind(profile, PreferencesBound::Text, host.profile);
        grid->addWidget(profile, row, 2);
        auto* button = preferencesWidget<QPushButton>(matching, host.button);
        button->setText(preferencesText("IDS_PREFERENCES_REFERENCE"));
        button->setAutoDefault(false);
        WidgetBinding::bind(button, PreferencesBound::Enabled, host.enabled);
        grid->addWidget(button, row, 3);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(matching->layout())->addLayout(grid);
    preferencesChoice<QRadioButton>(matching, matching->layout(),
                                    "IDS_PREFERENCES_APPLY_PREVIEW_ONLY", "useOnlyApplyPreview");
    preferencesChoice<QRadioButton>(matching, matching->layout(),
                                    "IDS_PREFERENCES_APPLY_PREVIEW_THUMBNAIL",
                                    "useApplyPreviewThumbnail");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    preferencesButton(root, buttons, "setDefaultOtherSettingButton", "IDS_PREFERENCES_DEFAULT");
    column->addLayout(buttons);
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildLayoutSettingsInfo() {
    auto view = preferencesPanel();
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* slotSize =
        preferencesGroup(root, column, "slotSizeGroup", "IDS_PREFERENCES_DEFAULT_SLOT_SIZE");
    auto* slotColumn = static_cast<QVBoxLayout*>(slotSize->layout());
    preferencesChoice<QRadioButton>(slotSize, slotColumn, "IDS_PREFERENCES_USE_SLOT_SIZE",
                                    "useSettingSlotSize");
    auto* setting = new QVBoxLayout;
    setting->setContentsMargins(24, 0, 0, 0);
    auto* sizes = DialogWidgets::viewModelPopUp(
        slotSize, "slotSizePopUp", entriesOf<QMKPaperSizeDataViewModel>(), "paperSizeItems",
        "displayName", "selectedPaperSize");
    WidgetBinding::bind(sizes, PreferencesBound::Enabled, "canSetSlotSizeSetting");
    auto* sizeForm = new QFormLayout;
    preferencesRow(sizeForm, "IDS_PREFERENCES_SLOT_SIZE_LIST", sizes);
    setting->addLayout(sizeForm);
    preferencesChoice<QRadioButton>(slotSize, setting, "IDS_PREFERENCES_INSCRIBE", "isInscribe",
                                    "canSetSlotSizeSetting");
    preferencesChoice<QRadioButton>(slotSize, setting, "IDS_PREFERENCES_CIRCUMSCRIBE",
                                    "isCircumscribe", "canSetSlotSizeSetting");
    slotColumn->addLayout(setting);
    preferencesChoice<QRadioButton>(slotSize, slotColumn, "IDS_PREFERENCES_USE_LAST_SLOT_SIZE",
                                    "useLastSlotSize");
    auto* margin = new QHBoxLayout;
    auto* marginTitle = new QLabel(preferencesText("IDS_PREFERENCES_SLOT_MARGIN"), root);
    margin->addWidget(marginTitle);
    auto* marginField = preferencesWidget<QLineEdit>(root, "slotMarginTextField");
    marginTitle->setBuddy(marginField);
    margin->addWidget(marginField);
    auto* stepper = preferencesWidget<QDoubleSpinBox>(root, "slotMarginStepper");
    stepper->setAccessibleName(marginTitle->text().remove(QLatin1Char('&')));
    DialogWidgets::arrowsOnly(stepper);
    margin->addWidget(stepper);
    auto* unit = new QLabel(root);
    WidgetBinding::bind(unit, PreferencesBound::Text, "unit");
    margin->addWidget(unit);
    auto* range = preferencesWidget<QLabel>(root, "slotMarginRangeLabel");
    margin->addWidget(range);
    margin->addStretch();
    column->addLayout(margin);
    // Shown while the margin typed last was held at a limit.
    auto* marginMessage = preferencesWidget<QLabel>(root, "slotMarginMessageLabel");
    marginMessage->setText(preferencesText("IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR"));
    marginMessage->setStyleSheet(QStringLiteral("color: #b00020"));
    marginMessage->hide();
    column->addWidget(marginMessage);
    auto* registered = preferencesGroup(root, column, "registeredLayoutGroup",
                                        "IDS_PREFERENCES_REGISTERED_LAYOUT");
    preferencesChoice<QRadioButton>(registered, registered->layout(),
                                    "IDS_PREFERENCES_REGISTERED_LAYOUT_ALL_PAGES",
                                    "isRegisteredLayoutApplyAllPages");
    preferencesChoice<QRadioButton>(registered, registered->layout(),
                                    "IDS_PREFERENCES_REGISTERED_LAYOUT_NEW_PAGES",
                                    "isRegisteredLayoutAddNewPages");
    auto* launch = preferencesGroup(root, column, "launchGroup", "IDS_PREFERENCES_LAUNCH");
    preferencesChoice<QRadioButton>(launch, launch->layout(), "IDS_PREFERENCES_LAST_LAUNCH_SETTING",
                                    "useLastLaunchSettingLaunchOtherApp");
    preferencesChoice<QRadioButton>(launch, launch->layout(), "IDS_PREFERENCES_SLOT_SIZE_SETTING",
                                    "useSlotSizeSettingLaunchOtherApp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    preferencesButton(root, buttons, "setDefaultLayoutSettingsButton", "IDS_PREFERENCES_DEFAULT");
    column->addLayout(buttons);
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildProgressWindow() {
    return InterfaceRows::buildWindow(nullptr, DialogRows::progressWindow());
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildPrivacyPolicyWindow() {
    return InterfaceRows::buildWindow(nullptr, DialogRows::privacyPolicyWindow());
}

} // namespace qmk::ui
