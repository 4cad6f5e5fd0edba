// The colour settings panel's, the tool bar's and the pattern print
// window's controllers with real widgets, offscreen, on real presentation
// models not bound to a model: the tool bar's menu items enabled by their
// actions' keys (the fit always), a press on the colour panel's sliders
// bracketed by one start and one end of the continuous colour change, the
// corrections' sliders and fields held within the adjustment's limits and
// offered only in the colour modes that apply them, and the pattern print
// window installing its two panels over its view model's panels, a panel
// whose container the window file lacks left out.
#include "ShellTestModels.h"

#include "ipl/IplLimits.h"
#include "qmk/common/Point.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKPatternPrintSettingsPanelViewController.h"
#include "qmk/ui/shell/QMKPatternPrintWindowController.h"
#include "qmk/ui/shell/QMKToolBarAreaViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTToneMapView.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;

void installPanelViewModels() {
    QMKToolBarAreaViewModel::installCallbacks();
    QMKColorSettingsPanelUserControlViewModel::installCallbacks();
    QMKMonochroToneDataViewModel::installCallbacks();
    QMKMonochromeContrastyDataViewModel::installCallbacks();
    QMKToneCurveChannelViewModel::installCallbacks();
    QMKPointViewModel::installCallbacks();
    QMKToneCurveViewModel::installCallbacks();
    QMKRectDoubleViewModel::installCallbacks();
    QMKPatternPrintWindowViewModel::installCallbacks();
    QMKPatternImageDrawViewModel::installCallbacks();
    QMKPatternTextDrawViewModel::installCallbacks();
    QMKPatternPrintSettingsPanelViewModel::installCallbacks();
    QMKPatternPrintColorBalanceTypeViewModel::installCallbacks();
    QMKPatternPrintPatternSizeViewModel::installCallbacks();
    QMKPatternPrintParameterSizeViewModel::installCallbacks();
    QMKPaperSizeDataViewModel::installCallbacks();
    QMKAffineTransformViewModel::installCallbacks();
    QMKRectDrawDoubleViewModel::installCallbacks();
    QMKPrintConfirmWindowViewModel::installCallbacks();
    QMKPrintProgressWindowViewModel::installCallbacks();
}

// Records the continuous colour changes.
class RecordingColorPanel : public ColorSettingsPanelUserControlPresentationModel {
public:
    using ColorSettingsPanelUserControlPresentationModel::
        ColorSettingsPanelUserControlPresentationModel;
    static std::shared_ptr<RecordingColorPanel> make() {
        return qmk::createInstance<RecordingColorPanel,
                                   ColorSettingsPanelUserControlPresentationModelBase>(nullptr);
    }
    std::vector<std::string> commands;
    // The toning points handed to the corrections (the panel keeps each).
    std::vector<std::pair<int32_t, int32_t>> points;

protected:
    void onStartChangeColorParameterContinuous() override { commands.emplace_back("start"); }
    void onEndChangeColorParameterContinuous() override { commands.emplace_back("end"); }
    void setForObservableMonochromePoint(std::shared_ptr<model::Point> value,
                                         model::Observer*) override {
        points.emplace_back(value->getX(), value->getY());
    }
};

class PanelControllers : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        shelltest::shellTestApplication();
        installPanelViewModels();
    }
};

// The tool bar's controller over a new tool bar model, its view loaded.
struct LoadedToolBar {
    LoadedToolBar() { controller->setRepresentedObject(vm); }
    std::shared_ptr<ToolBarAreaPresentationModel> bar =
        ToolBarAreaPresentationModel::create(nullptr);
    std::shared_ptr<QMKToolBarAreaViewModel> vm =
        QMKViewModelUtils::viewModelFrom<QMKToolBarAreaViewModel>(bar);
    std::shared_ptr<QMKToolBarAreaViewController> controller =
        std::make_shared<QMKToolBarAreaViewController>("ToolBarArea");
};

TEST_F(PanelControllers, TheToolBarsMenuItemsFollowTheirActionsKeysAndTheFitIsAlwaysEnabled) {
    LoadedToolBar loaded;
    ASSERT_TRUE(loaded.vm);
    ASSERT_NE(loaded.controller->view(), nullptr);
    const auto& bar = loaded.bar;
    auto& controller = loaded.controller;

    struct Case {
        const char* action;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"pageAdd", [&](bool on) { bar->setIsPageAddEnable(on); }},
        {"pageDelete", [&](bool on) { bar->setIsPageDeleteEnable(on); }},
        {"zoomOut", [&](bool on) { bar->setIsZoomOutEnable(on); }},
        {"zoomIn", [&](bool on) { bar->setIsZoomInEnable(on); }},
        {"gotoPreviousPage", [&](bool on) { bar->setIsGotoPreviousPageEnable(on); }},
        {"gotoNextPage", [&](bool on) { bar->setIsGotoNextPageEnable(on); }},
        {"autoArrangeSlots", [&](bool on) { bar->setIsAutoArrangeSlotEnable(on); }},
    };
    // Every flag off first: only the actions without a key stay enabled.
    for (const Case& each : cases) {
        each.set(false);
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.action);
        EXPECT_FALSE(controller->validateMenuItem(each.action));
        each.set(true);
        EXPECT_TRUE(controller->validateMenuItem(each.action));
        // The other actions' keys are left as they are.
        for (const Case& other : cases) {
            if (&other > &each) {
                EXPECT_FALSE(controller->validateMenuItem(other.action)) << other.action;
            }
        }
    }
    EXPECT_TRUE(controller->validateMenuItem("previewFit"));
    bar->setIsFitEnable(false);
    EXPECT_TRUE(controller->validateMenuItem("previewFit"));
    EXPECT_TRUE(controller->validateMenuItem("somethingElse"));

    // The scale pop-up shows the view model's scale text.
    bar->setDisplayPreviewScaleString("75%");
    ASSERT_NE(controller->scaleSelectButton(), nullptr);
    EXPECT_EQ(controller->scaleSelectButton()->displayString(), QStringLiteral("75%"));
    EXPECT_EQ(controller->pageDirectionItems().size(), 2u);

    // Without a view model an action with a key is off, the fit still on.
    controller->setRepresentedObject(nullptr);
    EXPECT_FALSE(controller->validateMenuItem("pageAdd"));
    EXPECT_TRUE(controller->validateMenuItem("previewFit"));
}

// The page-direction pop-up shows a picture for each of its two items, and
// the highlighted one beside it, on a portrait paper and on a landscape one,
// and the closed button shows the current one: the pop-up was blank. The
// program's own images, not a test folder's.
TEST(PanelControllersImages,
     TheToolBarsPageDirectionItemsShowTheirPicturesForEitherPaperOrientation) {
    shelltest::shellTestApplication();
    installPanelViewModels();
    LoadedToolBar loaded;
    ASSERT_TRUE(loaded.vm);
    ASSERT_NE(loaded.controller->view(), nullptr);
    const auto& bar = loaded.bar;
    auto& controller = loaded.controller;
    MQTToolPopUpButton* popUp = controller->pageDirectionPopUpButton();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->count(), 2);
    popUp->resize(30, 22);
    std::vector<QImage> shown;
    std::vector<QImage> faces;
    for (const auto orientation :
         {model::LayoutOrientationPortrait, model::LayoutOrientationLandscape}) {
        SCOPED_TRACE(orientation);
        bar->setPaperOrient(orientation);
        for (int item = 0; item < 2; ++item) {
            SCOPED_TRACE(item);
            EXPECT_FALSE(popUp->itemImage(item).isNull());
            // Opening the list shows the other item's highlighted picture.
            popUp->willHighlightItem(1 - item);
            EXPECT_FALSE(popUp->itemImage(item).isNull());
            popUp->hidePopup();
            shown.push_back(popUp->itemImage(item));
        }
        // The closed button shows the current item's picture.
        popUp->setCurrentIndex(0);
        faces.push_back(popUp->grab().toImage());
    }
    // Standing and lying differ, and a portrait paper's pictures are not a
    // landscape one's.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[0], shown[2]);
    EXPECT_NE(shown[1], shown[3]);
    EXPECT_NE(faces[0], faces[1]);
}

// The colour panel's controller over a recording panel, shown in a window
// tall enough for every slider.
struct ShownColourPanel {
    ShownColourPanel() {
        host.resize(400, 900);
        if (vm) {
            controller = QMKColorSettingsPanelUserControlViewController::create(&host, vm);
        }
        host.show();
    }
    decltype(RecordingColorPanel::make()) panel = RecordingColorPanel::make();
    decltype(QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(
        panel)) vm =
        QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(panel);
    QWidget host;
    decltype(QMKColorSettingsPanelUserControlViewController::create(&host, vm)) controller;
};

TEST_F(PanelControllers, APressOnAColourSliderBracketsItsChangesWithOneStartAndOneEnd) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& panel = shown.panel;
    const auto& controller = shown.controller;
    for (const char* name : {"brightnessSlider", "colorBalanceMSlider"}) {
        SCOPED_TRACE(name);
        panel->commands.clear();
        auto* slider = controller->view()->findChild<MQTSlider*>(QLatin1String(name));
        ASSERT_NE(slider, nullptr);
        const QPoint middle = slider->rect().center();
        QTest::mousePress(slider, Qt::LeftButton, {}, middle);
        EXPECT_EQ(panel->commands, (std::vector<std::string>{"start"}));
        QTest::mouseMove(slider, middle + QPoint(20, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, middle + QPoint(20, 0));
        EXPECT_EQ(panel->commands, (std::vector<std::string>{"start", "end"}));
    }
}

// Each colour slider draws its track in a grey of its own across most of
// its width, so that the knob's place between the limits shows.
TEST_F(PanelControllers, TheColourSlidersShowTheirTrack) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& controller = shown.controller;
    for (const char* name : {"brightnessSlider", "colorBalanceMSlider"}) {
        SCOPED_TRACE(name);
        auto* slider = controller->view()->findChild<MQTSlider*>(QLatin1String(name));
        ASSERT_NE(slider, nullptr);
        const QImage drawn = slider->grab().toImage();
        const QColor background = drawn.pixelColor(0, 0);
        int track = 0;
        const int middle = drawn.height() / 2;
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor at = drawn.pixelColor(x, middle);
            track += at == gray128Color() && at != background ? 1 : 0;
        }
        EXPECT_GT(track, drawn.width() / 2) << "the track is not drawn";
    }
}

// The document holds one set of corrections (a photo selected alone is
// corrected with all the others): the main window's panel says so above its
// sliders; the pattern print window's, which corrects its samples, does not.
TEST_F(PanelControllers, TheColourPanelSaysItsCorrectionsApplyToEveryPhotoOnThePage) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& panel = shown.panel;
    const auto& controller = shown.controller;
    auto* scope = controller->view()->findChild<QLabel*>(QStringLiteral("correctionScopeLabel"));
    ASSERT_NE(scope, nullptr);
    // The test's string table answers with the key.
    EXPECT_EQ(scope->text(), QStringLiteral("IDS_MAIN_CORRECTION_APPLIES_TO_EVERY_IMAGE"));
    EXPECT_TRUE(scope->isVisible());
    auto* brightness =
        controller->view()->findChild<MQTSlider*>(QStringLiteral("brightnessSlider"));
    ASSERT_NE(brightness, nullptr);
    EXPECT_LT(scope->mapTo(&shown.host, QPoint()).y(),
              brightness->mapTo(&shown.host, QPoint()).y());
    panel->setMainWindowColorSettingVisibility(false);
    EXPECT_FALSE(scope->isVisible());
}

// In a monochrome mode with toning possible the toning point is picked on
// the tone map below the tone pop-ups: a click puts it where it points (the
// map runs -100 to 100 across and -50 to 50 up) as one continuous change,
// and its X and Y fields show it and take a value typed, held within the
// map. Without toning the map and its fields are disabled.
TEST_F(PanelControllers, TheToneMapAndItsFieldsPickTheToningPoint) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& panel = shown.panel;
    QWidget* view = shown.controller->view();
    panel->setMonochromeVisibility(true);
    panel->setCanMonochromeTone(true);
    panel->setMonochromePoint(model::Point::create(0, 0));
    auto* map = view->findChild<MQTToneMapView*>(QStringLiteral("toneMapView"));
    auto* x = view->findChild<QLineEdit*>(QStringLiteral("monochromeToneXTextField"));
    auto* y = view->findChild<QLineEdit*>(QStringLiteral("monochromeToneYTextField"));
    ASSERT_TRUE(map && x && y);
    ASSERT_TRUE(map->isVisible());
    EXPECT_TRUE(map->isEnabled() && x->isEnabled() && y->isEnabled());

    // Three quarters across, a quarter down: (50, 25).
    panel->commands.clear();
    const QPoint at(map->width() * 3 / 4, map->height() / 4);
    QTest::mousePress(map, Qt::LeftButton, {}, at);
    QTest::mouseRelease(map, Qt::LeftButton, {}, at);
    EXPECT_EQ(panel->commands, (std::vector<std::string>{"start", "end"}));
    ASSERT_FALSE(panel->points.empty());
    EXPECT_EQ(panel->points.back(), std::pair(50, 25));
    EXPECT_EQ(x->text(), QStringLiteral("50"));
    EXPECT_EQ(y->text(), QStringLiteral("25"));

    struct Typed {
        QLineEdit* field;
        const char* text;
        std::pair<int32_t, int32_t> point;
        const char* shown;
    };
    for (const Typed& c : {Typed{x, "-30", {-30, 25}, "-30"}, Typed{y, "80", {-30, 50}, "50"},
                           Typed{x, "-250", {-100, 50}, "-100"}}) {
        SCOPED_TRACE(c.text);
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, QString::fromLatin1(c.text));
        QTest::keyClick(c.field, Qt::Key_Return);
        ASSERT_FALSE(panel->points.empty());
        EXPECT_EQ(panel->points.back(), c.point);
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown));
    }

    panel->setCanMonochromeTone(false);
    EXPECT_FALSE(map->isEnabled() || x->isEnabled() || y->isEnabled());
}

// Each correction's slider and field take exactly the values the image
// framework's adjustment takes: a darker tone beyond its highest level
// would leave the photo unadjusted, neither shown nor printed. The slider's
// End key and a number typed beyond the limit both give the limit.
TEST_F(PanelControllers, TheCorrectionControlsHoldTheValuesTheAdjustmentTakes) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& panel = shown.panel;
    QWidget* view = shown.controller->view();
    panel->setMonochromeVisibility(true);
    panel->setApplyDarkerTone(true);
    panel->setIsDarkerToneValueEnabled(true);
    struct Limits {
        const char* slider;
        const char* field;
        int minimum;
        int maximum;
        std::function<int()> value;
    };
    const Limits cases[] = {
        {"brightnessSlider", "brightnessTextField", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax,
         [&] { return panel->getBrightness(); }},
        {"contrastSlider", "contrastTextField", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax,
         [&] { return panel->getContrast(); }},
        {"highlightSlider", "highlightTextField", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax,
         [&] { return panel->getHighlight(); }},
        {"shadowSlider", "shadowTextField", ipl::kIplCorrectionMin, ipl::kIplCorrectionMax,
         [&] { return panel->getShadow(); }},
        {"colorBalanceCSlider", "colorBalanceCTextField", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax, [&] { return panel->getColorBalanceC(); }},
        {"colorBalanceMSlider", "colorBalanceMTextField", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax, [&] { return panel->getColorBalanceM(); }},
        {"colorBalanceYSlider", "colorBalanceYTextField", ipl::kIplCorrectionMin,
         ipl::kIplCorrectionMax, [&] { return panel->getColorBalanceY(); }},
        {"darkerToneValueSlider", "darkerToneValueTextField", 0, ipl::kIplDarkerToneMax,
         [&] { return panel->getDarkerToneValue(); }},
    };
    for (const Limits& c : cases) {
        SCOPED_TRACE(c.slider);
        auto* slider = view->findChild<MQTSlider*>(QLatin1String(c.slider));
        auto* field = view->findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_TRUE(slider && field);
        EXPECT_EQ(slider->minimum(), c.minimum);
        EXPECT_EQ(slider->maximum(), c.maximum);

        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        EXPECT_EQ(c.value(), c.maximum);
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(c.value(), c.minimum);

        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(c.maximum + 6));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(c.value(), c.maximum);
        EXPECT_EQ(field->text(), QString::number(c.maximum));
    }
}

// A colour print applies brightness, contrast, the colour balance and the
// curves; highlight, shadow and the darker tone reach only a monochrome
// print. The panel offers a correction only in the modes whose preview and
// print show it: in a colour mode a highlight moved would change nothing on
// screen or on paper.
TEST_F(PanelControllers, ThePanelOffersTheCorrectionsTheColourModeApplies) {
    ShownColourPanel shown;
    ASSERT_TRUE(shown.vm);
    const auto& panel = shown.panel;
    QWidget* view = shown.controller->view();
    struct Mode {
        const char* name;
        bool colour;
    };
    struct Control {
        const char* name;
        bool inColour;
        bool inMonochrome;
    };
    const Control controls[] = {
        {"brightnessSlider", true, true},
        {"contrastTextField", true, true},
        {"colorBalanceCSlider", true, false},
        {"colorBalanceYTextField", true, false},
        {"highlightSlider", false, true},
        {"highlightTextField", false, true},
        {"shadowSlider", false, true},
        {"shadowTextField", false, true},
        {"applyDarkerToneCheckBox", false, true},
        {"darkerToneValueSlider", false, true},
        {"monochromeContrastyPopUpButton", false, true},
        {"toneCurveChannelPopUpButton", true, true},
    };
    for (const Mode& mode :
         {Mode{"colour", true}, Mode{"monochrome", false}, Mode{"colour", true}}) {
        SCOPED_TRACE(mode.name);
        panel->setColorVisibility(mode.colour);
        panel->setMonochromeVisibility(!mode.colour);
        for (const Control& c : controls) {
            SCOPED_TRACE(c.name);
            auto* control = view->findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->isVisible(), mode.colour ? c.inColour : c.inMonochrome);
        }
    }
}

TEST_F(PanelControllers, ThePatternWindowInstallsBothPanelsOverItsViewModelsPanels) {
    const auto window = PatternPrintWindowPresentationModel::create(nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPatternPrintWindowViewModel>(window);
    ASSERT_TRUE(vm);
    ASSERT_TRUE(vm->patternPrintSettingsPanel());
    ASSERT_TRUE(vm->colorSettingsPanel());

    // The window file as it is, and one without the settings panel's container.
    UiFactory::shared().add({"PatternPrintWindowWithoutSettingsPanel",
                             [] {
                                 auto dialog = std::make_unique<QDialog>();
                                 dialog->setObjectName(QStringLiteral("window"));
                                 auto* column = new QVBoxLayout(dialog.get());
                                 auto* container = new QWidget(dialog.get());
                                 container->setObjectName(QStringLiteral("colorSettingsPanelView"));
                                 column->addWidget(container);
                                 return std::unique_ptr<QWidget>(std::move(dialog));
                             },
                             {"window", "colorSettingsPanelView"},
                             {},
                             &QMKPatternPrintWindowViewModel::qmkKeyTable().published});
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        auto controller = std::make_shared<QMKPatternPrintWindowController>(
            complete ? "PatternPrintWindow" : "PatternPrintWindowWithoutSettingsPanel");
        controller->setModelObject(vm);
        ASSERT_NE(controller->window(), nullptr);
        EXPECT_TRUE(controller->isSetupDone());
        const auto& settings = controller->patternPrintSettingsPanelViewController();
        const auto& color = controller->colorSettingsPanelViewController();
        ASSERT_TRUE(settings);
        ASSERT_TRUE(color);
        EXPECT_EQ(settings->representedObject(), vm->patternPrintSettingsPanel());
        EXPECT_EQ(color->representedObject(), vm->colorSettingsPanel());
        ASSERT_NE(color->view(), nullptr);
        EXPECT_EQ(color->view()->parentWidget(), controller->colorSettingsPanelView());
        if (complete) {
            ASSERT_NE(settings->view(), nullptr);
            EXPECT_EQ(settings->view()->parentWidget(),
                      controller->patternPrintSettingsPanelView());
            ASSERT_NE(controller->patternPrintPreviewView(), nullptr);
            EXPECT_EQ(controller->patternPrintPreviewView()->windowViewModel(), vm);
        } else {
            EXPECT_EQ(controller->patternPrintSettingsPanelView(), nullptr);
            EXPECT_FALSE(controller->window()->isAncestorOf(settings->view()));
            EXPECT_EQ(controller->patternPrintPreviewView(), nullptr);
        }
        // The window's own buttons reach its commands; the panels' their own.
        for (const auto name : QMKPatternPrintWindowController::actionNames()) {
            EXPECT_TRUE(controller->hasAction(name)) << name;
        }
        if (complete) {
            // Shown, the window has the focus on its first setting, and
            // the settings' scroll area is no stop between the last
            // control and the first.
            QWidget* shown = controller->window();
            shown->show();
            shown->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown, 5000));
            QWidget* first = QApplication::focusWidget();
            ASSERT_TRUE(first);
            EXPECT_EQ(first->objectName().toStdString(), "paperSizePopUpButton");
            QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_NE(QApplication::focusWidget()->objectName().toStdString(),
                      "patternPrintSettingsScrollArea");
        }
        controller->close();
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace qmk::ui
