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

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::ui {

namespace {

using PanelBound = WidgetBinding::Property;

// A scroll area as wide as what it holds with a scroll bar beside it,
// scrolling only up and down.
class VerticalScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        QSize hint = withContentWidth(QScrollArea::sizeHint(), content);
        // As tall as the settings, where the toolkit asks for 24 lines at
        // most: the window then shows them whole where the screen has room.
        if (content.isValid()) {
            hint.setHeight(std::max(hint.height(), content.height() + 2 * frameWidth()));
        }
        return hint;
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
         // The tone curve's background, points and pointers; the monochrome
         // tone map's; the sliders' bar.
         {"tone_curve_background_N", "tone_curve_point_normal_N", "tone_curve_point_highlight_N",
          "tone_curve_cursor_cross_N", "tone_curve_cursor_move_N", "tone_map_N",
          "tone_map_cursor_N", "p_sliderbar_land_N"},
         &QMKColorSettingsPanelUserControlViewModel::qmkKeyTable().published,
         PanelRows::colorSettingsPanelUserControl()});
    factory.add({"ToolBarArea",
                 &PanelInterfaces::buildToolBarArea,
                 {"view", "scaleSelectButton", "pageDirectionPopUpButton", "pageAddButton",
                  "pageDeleteButton", "zoomOutButton", "zoomInButton", "previewFitButton",
                  "gotoPreviousPageButton", "pageCountLabel", "gotoNextPageButton",
                  "autoArrangeSlotsButton", "previewTypePopUpButton", "softProofingCheckBox"},
                 // The page-direction pop-up's pictures, standing and lying,
                 // of a portrait paper and a landscape one, each highlighted too;
                 // the fit button's.
                 {"tool_paper_port_V_N", "tool_paper_port_V_R", "tool_paper_port_H_N",
                  "tool_paper_port_H_R", "tool_paper_land_H_N", "tool_paper_land_H_R",
                  "tool_paper_land_V_N", "tool_paper_land_V_R", "tool_preview_fit_N"},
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
    // Its pop-ups take their widths at the window's first showing.
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    return InterfaceRows::build("IDS_DLG_PRINTHISTORY_COLOR",
                                PanelRows::colorSettingsPanelUserControl());
}

std::unique_ptr<QWidget> PanelInterfaces::buildToolBarArea() {
    // Its preview-type pop-up takes its width at the window's first showing.
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    return InterfaceRows::build(nullptr, PanelRows::toolBarArea(), nullptr, true);
}

std::unique_ptr<QWidget> PanelInterfaces::buildPatternPrintWindow() {
    std::unique_ptr<QDialog> window = DialogWidgets::dialog("IDS_DLG_PATTERNPRINT_TITLE");
    QWidget* root = window.get();
    auto* column = new QVBoxLayout(root);
    auto* row = new QHBoxLayout;
    auto* preview = new MQTPatternPrintPreviewView(root);
    preview->setObjectName(QStringLiteral("patternPrintPreviewView"));
    // A screen reader names the picture as the main window's preview.
    preview->setAccessibleName(DialogWidgets::text("IDS_DLG_CORRECTION_PREVIEW"));
    preview->setMinimumSize(480, 360);
    row->addWidget(preview, 1);
    // The settings beside the preview scroll where the screen is lower than
    // they are tall, so that the buttons below them stay on the screen.
    auto* sideArea = new VerticalScrollArea(root);
    sideArea->setObjectName(QStringLiteral("patternPrintSettingsScrollArea"));
    // The area is no stop of its own: the window opens with the focus on
    // its first setting, and Tab goes from setting to setting (each
    // scrolled into sight as it takes the focus).
    sideArea->setFocusPolicy(Qt::NoFocus);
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
