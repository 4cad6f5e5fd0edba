#include "qmk/ui/shell/PreferencesInterfaces.h"

#include "DialogWidgets.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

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

// OK and Cancel at the bottom right.
void preferencesButtons(QWidget* window, QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    preferencesButton(window, row, "cancelButton", "IDS_ANY_CANCEL");
    preferencesButton(window, row, "okButton", "IDS_ANY_OK")->setDefault(true);
    column->addLayout(row);
}

std::unique_ptr<QWidget> preferencesDialog(const char* titleKey) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("window"));
    if (titleKey) {
        window->setWindowTitle(preferencesText(titleKey));
    }
    return window;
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
    };
    return keys;
}

void PreferencesInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"OtherSettingsWidndow",
                 &PreferencesInterfaces::buildOtherSettingsWindow,
                 {"window", "configurationInfoView", "otherSettingsInfoView",
                  "layoutSettingsInfoView", "okButton", "cancelButton"},
                 {},
                 &QMKOtherSettingsWindowViewModel::qmkKeyTable().published});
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
                 &QMKProgressWindowViewModel::qmkKeyTable().published});
    factory.add({"PrivacyPolicyWindow",
                 &PreferencesInterfaces::buildPrivacyPolicyWindow,
                 {"window", "textView", "okButton", "cancelButton"},
                 {},
                 &QMKPrivacyPolicyWindowViewModel::qmkKeyTable().published});
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildOtherSettingsWindow() {
    auto window = preferencesDialog("IDS_PREFERENCES_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* tabs = new QTabWidget(window.get());
    const struct {
        const char* container;
        const char* title;
    } pages[] = {
        {"configurationInfoView", "IDS_PREFERENCES_TAB_CONFIGURATION"},
        {"otherSettingsInfoView", "IDS_PREFERENCES_TAB_OTHERSETTINGS"},
        {"layoutSettingsInfoView", "IDS_PREFERENCES_TAB_LAYOUTSETTINGS"},
    };
    for (const auto& page : pages) {
        tabs->addTab(preferencesWidget<QWidget>(tabs, page.container), preferencesText(page.title));
    }
    column->addWidget(tabs);
    preferencesButtons(window.get(), column);
    return window;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildConfigurationInfo() {
    auto view = preferencesPanel();
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_PAGE_BY_PAGE",
                                 "isPrintPageByPage");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_UNITS", "isPrintUnits",
                                 "isPrintUnitsEnabled");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_PRINT_TOP_QUALITY",
                                 "isPrintTopQuality");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_UNIT_MM", "useMilimeter");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_UNIT_INCH", "useInch");
    auto* output = preferencesWidget<QWidget>(root, "outputMethod");
    auto* outputColumn = new QVBoxLayout(output);
    outputColumn->setContentsMargins(0, 0, 0, 0);
    WidgetBinding::bind(output, PreferencesBound::Hidden, "isOutputMethodHidden");
    preferencesChoice<QRadioButton>(output, outputColumn, "IDS_PREFERENCES_OUTPUT_PRINT",
                                    "usePrint");
    preferencesChoice<QRadioButton>(output, outputColumn, "IDS_PREFERENCES_OUTPUT_SAVEBOX",
                                    "useSaveBox");
    auto* nameRow = new QHBoxLayout;
    auto* name = preferencesWidget<QLineEdit>(output, "dataNameField");
    auto* nameTitle = new QLabel(preferencesText("IDS_PREFERENCES_SAVED_DATA_NAME"), output);
    nameTitle->setBuddy(name);
    nameRow->addWidget(nameTitle);
    WidgetBinding::bind(name, PreferencesBound::Text, "savedDataName");
    nameRow->addWidget(name);
    outputColumn->addLayout(nameRow);
    column->addWidget(output);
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
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_APPLY_PREVIEW_ONLY",
                                 "useOnlyApplyPreview");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_APPLY_PREVIEW_THUMBNAIL",
                                 "useApplyPreviewThumbnail");
    const struct {
        const char* title;
        const char* profile;
        const char* button;
        const char* enabled;
    } hosts[] = {
        {"IDS_PREFERENCES_MONITOR_PROFILE_RWL", "selectedRWLMonitorProfileName",
         "referenceRWLButton", "isRWLReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PS", "selectedPSMonitorProfileName", "referencePSButton",
         "isPSReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PSE", "selectedPSEMonitorProfileName",
         "referencePSEButton", "isPSEReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_PSL", "selectedPSLRMonitorProfileName",
         "referencePSLButton", "isPSLRReferenceButtonEnabled"},
        {"IDS_PREFERENCES_MONITOR_PROFILE_MQT", "selectedMQTMonitorProfileName",
         "referenceMQTButton", "isMQTReferenceButtonEnabled"},
    };
    auto* form = new QFormLayout;
    for (const auto& host : hosts) {
        auto* row = new QHBoxLayout;
        auto* profile = new QLabel(root);
        WidgetBinding::bind(profile, PreferencesBound::Text, host.profile);
        row->addWidget(profile, 1);
        auto* button = preferencesButton(root, row, host.button, "IDS_PREFERENCES_REFERENCE");
        WidgetBinding::bind(button, PreferencesBound::Enabled, host.enabled);
        form->addRow(preferencesText(host.title), row);
    }
    column->addLayout(form);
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
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_USE_SLOT_SIZE",
                                 "useSettingSlotSize", "canSetSlotSizeSetting");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_INSCRIBE", "isInscribe");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_CIRCUMSCRIBE", "isCircumscribe");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_USE_LAST_SLOT_SIZE",
                                 "useLastSlotSize");
    auto* margin = new QHBoxLayout;
    auto* marginTitle = new QLabel(preferencesText("IDS_PREFERENCES_SLOT_MARGIN"), root);
    margin->addWidget(marginTitle);
    auto* marginField = preferencesWidget<QLineEdit>(root, "slotMarginTextField");
    marginTitle->setBuddy(marginField);
    margin->addWidget(marginField);
    auto* stepper = preferencesWidget<QDoubleSpinBox>(root, "slotMarginStepper");
    stepper->setAccessibleName(marginTitle->text());
    DialogWidgets::arrowsOnly(stepper);
    margin->addWidget(stepper);
    auto* unit = new QLabel(root);
    WidgetBinding::bind(unit, PreferencesBound::Text, "unit");
    margin->addWidget(unit);
    column->addLayout(margin);
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_REGISTERED_LAYOUT_ALL_PAGES",
                                 "isRegisteredLayoutApplyAllPages");
    preferencesChoice<QCheckBox>(root, column, "IDS_PREFERENCES_REGISTERED_LAYOUT_NEW_PAGES",
                                 "isRegisteredLayoutAddNewPages");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_LAST_LAUNCH_SETTING",
                                    "useLastLaunchSettingLaunchOtherApp");
    preferencesChoice<QRadioButton>(root, column, "IDS_PREFERENCES_SLOT_SIZE_SETTING",
                                    "useSlotSizeSettingLaunchOtherApp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    preferencesButton(root, buttons, "setDefaultLayoutSettingsButton", "IDS_PREFERENCES_DEFAULT");
    column->addLayout(buttons);
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildProgressWindow() {
    auto window = preferencesDialog(nullptr);
    auto* column = new QVBoxLayout(window.get());
    auto* message = preferencesWidget<QLabel>(window.get(), "messageLabel");
    message->setMinimumWidth(280);
    WidgetBinding::bind(message, PreferencesBound::Text, "message");
    column->addWidget(message);
    auto* bar = new QProgressBar(window.get());
    bar->setRange(0, 0);
    column->addWidget(bar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    preferencesButton(window.get(), row, "cancelButton", "IDS_ANY_CANCEL");
    column->addLayout(row);
    return window;
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildPrivacyPolicyWindow() {
    auto window = preferencesDialog(nullptr);
    WidgetBinding::bind(window.get(), PreferencesBound::Title, "title");
    auto* column = new QVBoxLayout(window.get());
    auto* text = preferencesWidget<QTextEdit>(window.get(), "textView");
    text->setMinimumSize(420, 240);
    column->addWidget(text);
    preferencesButtons(window.get(), column);
    return window;
}

} // namespace qmk::ui
