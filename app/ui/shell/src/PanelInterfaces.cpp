#include "qmk/ui/shell/PanelInterfaces.h"

#include "DialogWidgets.h"
#include "PanelRows.h"

#include "ipl/IplLimits.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::ui {

namespace {

using PanelBound = WidgetBinding::Property;

// A colour parameter: its title, a slider (a press-and-hold control whose
// identifier names the parameter) and a number field, both over the key.
struct PanelParameter {
    const char* titleKey;
    const char* key;
    const char* slider;
    const char* field;
    const char* identifier;
    int minimum;
    int maximum;
};

MQTSlider* panelParameterRow(QWidget* root, QGridLayout* grid, int row,
                             const PanelParameter& parameter) {
    QLabel* label = DialogWidgets::fixedLabel(root, parameter.titleKey);
    grid->addWidget(label, row, 0);
    auto* slider = new MQTSlider(Qt::Horizontal, root);
    label->setBuddy(slider);
    slider->setObjectName(QLatin1String(parameter.slider));
    slider->setRange(parameter.minimum, parameter.maximum);
    // Its track stands out from the panel, as the layout area's do.
    slider->setBackColor(gray128Color());
    slider->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(parameter.identifier));
    WidgetBinding* binding =
        WidgetBinding::bindWith(slider, parameter.key, [](QWidget* widget, const std::any& value) {
            const auto number = DialogWidgets::numberOf(value);
            static_cast<MQTSlider*>(widget)->setValue(number ? static_cast<int>(*number) : 0);
        });
    QObject::connect(slider, &QSlider::valueChanged, binding, [binding](int value) {
        DialogWidgets::writeNumber(binding->keyPathBinding(), value);
    });
    grid->addWidget(slider, row, 1);
    // The field holds a number beyond the slider's range at its limit.
    auto* field =
        DialogWidgets::numberField(root, parameter.field, parameter.key,
                                   std::pair<double, double>(parameter.minimum, parameter.maximum));
    field->setAccessibleName(label->text());
    field->setMaximumWidth(56);
    grid->addWidget(field, row, 2);
    return slider;
}

// A scroll area as wide as what it holds with a scroll bar beside it,
// scrolling only up and down.
class VerticalScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        return withContentWidth(QScrollArea::sizeHint(), widget() ? widget()->sizeHint() : QSize());
    }
    QSize minimumSizeHint() const override {
        return withContentWidth(QScrollArea::minimumSizeHint(),
                                widget() ? widget()->minimumSizeHint() : QSize());
    }

protected:
    // The panels come into the content after the window is built: the area
    // asks for the new width each time the content's layout changes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize withContentWidth(QSize hint, QSize content) const {
        if (content.isValid()) {
            hint.setWidth(content.width() + verticalScrollBar()->sizeHint().width() +
                          2 * frameWidth());
        }
        return hint;
    }
};

// A container a window installs a panel into.
QWidget* panelContainer(QWidget* parent, const char* name) {
    auto* container = new QWidget(parent);
    container->setObjectName(QLatin1String(name));
    return container;
}

} // namespace

void PanelInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add(
        {"ColorSettingsPanelUserControl",
         &PanelInterfaces::buildColorSettingsPanelUserControl,
         {"view", "toneCurveView", "brightnessSlider", "contrastSlider", "colorBalanceCSlider",
          "colorBalanceMSlider", "colorBalanceYSlider", "highlightSlider", "shadowSlider",
          "darkerToneValueSlider", "openPatternPrintWindowButton"},
         {},
         &QMKColorSettingsPanelUserControlViewModel::qmkKeyTable().published});
    factory.add({"ToolBarArea",
                 &PanelInterfaces::buildToolBarArea,
                 {"view", "scaleSelectButton", "pageDirectionPopUpButton", "pageAddButton",
                  "pageDeleteButton", "zoomOutButton", "zoomInButton", "previewFitButton",
                  "gotoPreviousPageButton", "pageCountLabel", "gotoNextPageButton",
                  "autoArrangeSlotsButton", "previewTypePopUpButton", "softProofingCheckBox"},
                 {},
                 &QMKToolBarAreaViewModelBase::qmkKeyTable().published,
                 PanelRows::toolBarArea()});
    factory.add({"PatternPrintWindow",
                 &PanelInterfaces::buildPatternPrintWindow,
                 {"window", "patternPrintPreviewView", "patternPrintSettingsPanelView",
                  "colorSettingsPanelView", "startPrintButton", "okButton", "cancelButton"},
                 {},
                 &QMKPatternPrintWindowViewModel::qmkKeyTable().published});
    factory.add({"PatternPrintSettingsPanel",
                 &PanelInterfaces::buildPatternPrintSettingsPanel,
                 {"view", "paperSizePopUpButton", "colorBalanceRadioButton", "contrastRadioButton",
                  "colorBalanceTypePopUpButton", "patternSizePopUpButton",
                  "parameterSizePopUpButton", "resetButton"},
                 {},
                 &QMKPatternPrintSettingsPanelViewModel::qmkKeyTable().published,
                 PanelRows::patternPrintSettingsPanel()});
}

std::unique_ptr<QWidget> PanelInterfaces::buildColorSettingsPanelUserControl() {
    // Titled as a group of the settings panel, in the main window as in the
    // pattern print window.
    auto* group = new QGroupBox(DialogWidgets::text("IDS_DLG_PRINTHISTORY_COLOR"));
    group->setObjectName(QStringLiteral("view"));
    std::unique_ptr<QWidget> view(group);
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    // The document holds one set of corrections: the panel says so, so that
    // a photographer who selected one photo is not surprised.
    auto* scope = DialogWidgets::fixedLabel(root, "IDS_MAIN_CORRECTION_APPLIES_TO_EVERY_IMAGE");
    scope->setObjectName(QStringLiteral("correctionScopeLabel"));
    scope->setWordWrap(true);
    WidgetBinding::bind(scope, PanelBound::Hidden, "isMainWindowColorSettingHidden");
    column->addWidget(scope);

    auto* parameters = new QGridLayout;
    static constexpr PanelParameter kTone[] = {
        {"IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS", "brightness", "brightnessSlider",
         "brightnessTextField", "ColorParameterBrightnessSlider", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax},
        {"IDS_PRINT_STRING_PATTERNPRINT_CONTRAST", "contrast", "contrastSlider",
         "contrastTextField", "ColorParameterContrastSlider", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax},
        {"IDS_MAIN_CORRECTION_HIGHLIGHT", "highlight", "highlightSlider", "highlightTextField",
         "ColorParameterHighlightSlider", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax},
        {"IDS_MAIN_CORRECTION_SHADOW", "shadow", "shadowSlider", "shadowTextField",
         "ColorParameterShadowSlider", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax},
    };
    int row = 0;
    for (const PanelParameter& parameter : kTone) {
        panelParameterRow(root, parameters, row++, parameter);
    }
    column->addLayout(parameters);

    // The colour balance, hidden in a monochrome mode.
    auto* colorBox = new QWidget(root);
    colorBox->setObjectName(QStringLiteral("colorSettingsView"));
    WidgetBinding::bind(colorBox, PanelBound::Hidden, "isColorHidden");
    auto* colorGrid = new QGridLayout(colorBox);
    colorGrid->setContentsMargins(0, 0, 0, 0);
    colorGrid->addWidget(
        DialogWidgets::fixedLabel(colorBox, "IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE"), 0, 0, 1,
        3);
    static constexpr PanelParameter kBalance[] = {
        {"IDS_PATTERNPRINT_COLOR_DIRECTIONC", "colorBalanceC", "colorBalanceCSlider",
         "colorBalanceCTextField", "ColorParameterColorBalanceCSlider", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax},
        {"IDS_PATTERNPRINT_COLOR_DIRECTIONM", "colorBalanceM", "colorBalanceMSlider",
         "colorBalanceMTextField", "ColorParameterColorBalanceMSlider", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax},
        {"IDS_PATTERNPRINT_COLOR_DIRECTIONY", "colorBalanceY", "colorBalanceYSlider",
         "colorBalanceYTextField", "ColorParameterColorBalanceYSlider", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax},
    };
    row = 1;
    for (const PanelParameter& parameter : kBalance) {
        panelParameterRow(colorBox, colorGrid, row++, parameter);
    }
    column->addWidget(colorBox);

    // The monochrome tone and contrast, hidden in a colour mode.
    auto* monochromeBox = new QWidget(root);
    monochromeBox->setObjectName(QStringLiteral("monochromeSettingsView"));
    WidgetBinding::bind(monochromeBox, PanelBound::Hidden, "isMonochromeHidden");
    auto* monochromeColumn = new QVBoxLayout(monochromeBox);
    monochromeColumn->setContentsMargins(0, 0, 0, 0);
    auto* tones = DialogWidgets::viewModelPopUp(monochromeBox, "monochromeTonePopUpButton",
                                                entriesOf<QMKMonochroToneDataViewModel>(),
                                                "monochromeTones", "name", "currentMonochromeTone");
    tones->setProperty(DialogWidgets::kActionProperty,
                       QStringLiteral("reactionCurrentMonochromeToneChanged"));
    WidgetBinding::bind(tones, PanelBound::Enabled, "canMonochromeTone");
    auto* contrasties = DialogWidgets::viewModelPopUp(
        monochromeBox, "monochromeContrastyPopUpButton",
        entriesOf<QMKMonochromeContrastyDataViewModel>(), "monochromeContrasties", "name",
        "currentMonochromeContrasty");
    auto* monochromeGrid = new QGridLayout;
    monochromeGrid->setColumnStretch(1, 1);
    const auto monochromeRow = [&](QComboBox* popUp, const char* titleKey) {
        auto* label = DialogWidgets::fixedLabel(monochromeBox, titleKey);
        label->setBuddy(popUp);
        const int at = monochromeGrid->rowCount();
        monochromeGrid->addWidget(label, at, 0);
        monochromeGrid->addWidget(popUp, at, 1);
    };
    monochromeRow(tones, "IDS_MYSETTINGS_MONOCHROME_TONE");
    monochromeRow(contrasties, "IDS_MYSETTINGS_HALFTONE");
    monochromeColumn->addLayout(monochromeGrid);
    column->addWidget(monochromeBox);

    // The darker tone.
    auto* darker = new QGridLayout;
    darker->addWidget(DialogWidgets::checkBox(root, "applyDarkerToneCheckBox",
                                              "IDS_MAIN_CORRECTION_DARKER_TONE", "applyDarkerTone"),
                      0, 0, 1, 3);
    MQTSlider* darkerValue = panelParameterRow(
        root, darker, 1,
        {"IDS_MAIN_CORRECTION_DARKER_TONE", "darkerToneValue", "darkerToneValueSlider",
         "darkerToneValueTextField", "ColorParameterDarkerToneSlider", 0, 10});
    WidgetBinding::bind(darkerValue, PanelBound::Enabled, "isDarkerToneValueEnabled");
    WidgetBinding::bind(UiFactory::outlet<QLineEdit>(root, "darkerToneValueTextField"),
                        PanelBound::Enabled, "isDarkerToneValueEnabled");
    column->addLayout(darker);

    // The tone curves: the channel, the editor over the channel's anchors
    // (the controller binds the list and sets the editor up) and their
    // buttons.
    auto* channels = DialogWidgets::viewModelPopUp(
        root, "toneCurveChannelPopUpButton", entriesOf<QMKToneCurveChannelViewModel>(),
        "toneCurveChannels", "name", "currentToneCurveChannel");
    auto* channelRow = new QHBoxLayout;
    auto* channelLabel = DialogWidgets::fixedLabel(root, "IDS_MYSETTINGS_TONECURVE");
    channelLabel->setBuddy(channels);
    channelRow->addWidget(channelLabel);
    channelRow->addWidget(channels, 1);
    column->addLayout(channelRow);
    // The editor with its artwork: the framed grid it draws the curve on,
    // the anchors and the cursors.
    auto* curve = new MQTMyToneCurveView(root);
    curve->setObjectName(QStringLiteral("toneCurveView"));
    curve->setFixedSize(258, 258);
    curve->image = platform::ApplicationImages::image("tone_curve_background_N");
    curve->setItemsController(std::make_shared<MQTToneCurveAnchorItemModel>());
    column->addWidget(curve, 0, Qt::AlignHCenter);
    column->addLayout(DialogWidgets::addButtons(
        root, new QHBoxLayout,
        {{"resetToneCurvesButton", "IDS_MAIN_CORRECTION_TONECURVE_RESET", "resetToneCurves"},
         {"loadToneCurvesButton", "IDS_MAIN_CORRECTION_TONECURVE_LOAD", "loadToneCurves"},
         {"saveToneCurvesButton", "IDS_MAIN_CORRECTION_TONECURVE_SAVE", "saveToneCurves"}}));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DialogWidgets::actionButton(root, "resetCorrectionButton",
                                                   "IDS_MAIN_CORRECTION_RESET", "resetCorrection"));
    // The pattern print is the main window's panel's only.
    auto* pattern =
        DialogWidgets::actionButton(root, "openPatternPrintWindowButton",
                                    "IDS_MAIN_CORRECTION_PATTERN_PRINT", "openPatternPrintWindow");
    WidgetBinding::bind(pattern, PanelBound::Enabled, "patternPrintEnabled");
    WidgetBinding::bind(pattern, PanelBound::Hidden, "isMainWindowColorSettingHidden");
    buttons->addWidget(pattern);
    column->addLayout(buttons);
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> PanelInterfaces::buildToolBarArea() {
    return InterfaceRows::build(nullptr, PanelRows::toolBarArea(), nullptr, true);
}

std::unique_ptr<QWidget> PanelInterfaces::buildPatternPrintWindow() {
    std::unique_ptr<QDialog> window = DialogWidgets::dialog("IDS_DLG_PATTERNPRINT_TITLE");
    QWidget* root = window.get();
    auto* column = new QVBoxLayout(root);
    auto* row = new QHBoxLayout;
    auto* preview = new MQTPatternPrintPreviewView(root);
    preview->setObjectName(QStringLiteral("patternPrintPreviewView"));
    preview->setMinimumSize(480, 360);
    row->addWidget(preview, 1);
    // The settings beside the preview scroll where the screen is lower than
    // they are tall, so that the buttons below them stay on the screen.
    auto* sideArea = new VerticalScrollArea(root);
    sideArea->setObjectName(QStringLiteral("patternPrintSettingsScrollArea"));
    sideArea->setWidgetResizable(true);
    sideArea->setFrameShape(QFrame::NoFrame);
    sideArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sideArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sideContent = new QWidget(sideArea);
    auto* side = new QVBoxLayout(sideContent);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(panelContainer(sideContent, "patternPrintSettingsPanelView"));
    side->addWidget(panelContainer(sideContent, "colorSettingsPanelView"), 1);
    sideArea->setWidget(sideContent);
    row->addWidget(sideArea);
    column->addLayout(row, 1);
    QBoxLayout* buttons = DialogWidgets::buttonRow(column);
    buttons->insertWidget(0,
                          DialogWidgets::actionButton(root, "startPrintButton",
                                                      "IDS_DLG_PATTERNPRINT_PRINT", "startPrint"));
    buttons->addWidget(
        DialogWidgets::actionButton(root, "cancelButton", "IDS_ANY_CANCEL", "cancel"));
    auto* ok = DialogWidgets::actionButton(root, "okButton", "IDS_ANY_OK", "ok");
    ok->setDefault(true);
    buttons->addWidget(ok);
    return window;
}

std::unique_ptr<QWidget> PanelInterfaces::buildPatternPrintSettingsPanel() {
    return InterfaceRows::build(nullptr, PanelRows::patternPrintSettingsPanel());
}

} // namespace qmk::ui
