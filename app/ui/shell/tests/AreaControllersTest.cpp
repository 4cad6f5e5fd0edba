// The settings areas' controllers and their steppers and tabs with real
// widgets, offscreen, on the layout settings area's real presentation model
// (not bound to a model): a step's arithmetic and the text it writes, the
// step buttons following the bounds and the stepper's switch, a held step
// button's commits between one start and one end of the continuous change,
// the decimals reaching every length formatter, the margin alignment
// enabling the left and top controls, and the two tab controllers.
#include "RecordingLayoutSettingsArea.h"
#include "ShellTestModels.h"

#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/GWPreviewTabBarController.h"
#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/MQTTabController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKPrintSettingsAreaViewController.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;

using view_model::testing::RecordingLayoutSettingsArea;

// Holds the chain the tests work from either end: the recording area, the view model made from it
// and the controller whose view is shown. A test sets a value on the area and reads the widgets,
// or works a widget and reads the view model or the area's recorded commands.
class AreaControllers : public presentationtest::PresentationTest {
protected:
    // The application comes first, since Qt allows no widget before it. A failed ASSERT in here
    // ends the set-up and keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        shelltest::shellTestApplication();
        MQTValueTransformerRegistry::shared().registerStandardTransformers();
        QMKLayoutSettingsAreaViewModel::installCallbacks();
        QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks();
        QMKLayoutTypeInfoViewModel::installCallbacks();
        QMKMarginAlignmentViewModel::installCallbacks();
        QMKCenterAlignmentViewModel::installCallbacks();
        QMKPositionTypeViewModel::installCallbacks();
        QMKMarginLength100mmViewModel::installCallbacks();
        QMKRectLength100mmViewModel::installCallbacks();
        QMKLength100mmViewModel::installCallbacks();
        area = RecordingLayoutSettingsArea::make();
        vm = QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
        // The step length the tests' numbers rest on: one step up from 2.3 gives 2.4.
        area->setIncrementConstant(0.1);
        controller = std::make_shared<QMKLayoutSettingsAreaViewController>();
        controller->setRepresentedObject(vm);
        ASSERT_NE(controller->view(), nullptr);
        controller->view()->show();
    }
    // Lets go in the reverse order of making: the controller with its widgets, then the view
    // model, then the area. The transformers are cleared only once the controller held here has
    // been released. Resetting a null pointer does nothing, so this also works after a set-up that
    // stopped early.
    void TearDown() override {
        controller.reset();
        vm.reset();
        area.reset();
        MQTValueTransformerRegistry::shared().clear();
        PresentationTest::TearDown();
    }

    // Goes through each object of that name and returns the first that really is a count button,
    // so an object of another class with the same name is passed over. Returns null when there is
    // none, so a caller checks the result before pressing it.
    MQTCountButton* button(const char* name) const {
        for (QObject* found : controller->view()->findChildren<QObject*>(QLatin1String(name))) {
            if (auto* held = dynamic_cast<MQTCountButton*>(found)) {
                return held;
            }
        }
        return nullptr;
    }

    std::shared_ptr<RecordingLayoutSettingsArea> area;
    std::shared_ptr<QMKLayoutSettingsAreaViewModel> vm;
    std::shared_ptr<QMKLayoutSettingsAreaViewController> controller;
};

TEST(StepperArithmetic, SnapsToThousandthsAwayFromZeroAndClampsToTheBounds) {
    // The direction gives the step its sign, and a bound left as nullopt sets no limit on that
    // side.
    struct Case {
        double value, step, direction;
        std::optional<double> minimum, maximum;
        double expected;
    };
    // The bounds win over the step: 0.35 - 0.1 is 0.25 and is held at 0.3, and 9.95 + 0.1 is 10.05
    // and is held at 10. Where the sum has finer digits, the expected value is the thousandth just
    // below it: -0.1999 - 0.1 is -0.2999 and becomes -0.3, while 1.23456 with a step of 0 becomes
    // 1.234. So even a step of 0 can change the value.
    const Case cases[] = {
        {2.3, 0.1, 1, std::nullopt, std::nullopt, 2.4},
        {-0.1999, 0.1, -1, std::nullopt, std::nullopt, -0.3},
        {0.35, 0.1, -1, 0.3, std::nullopt, 0.3},
        {0.301, 0.1, -1, 0.3, std::nullopt, 0.3},
        {9.95, 0.1, 1, std::nullopt, 10.0, 10.0},
        {1.0, 1.0, -1, std::nullopt, std::nullopt, 0.0},
        {1.23456, 0.0, 1, std::nullopt, std::nullopt, 1.234},
    };
    for (const Case& each : cases) {
        // This comparison allows four units in the last place, so the binary noise of a sum
        // passes, while a result left at -0.2999 instead of -0.3 fails.
        EXPECT_DOUBLE_EQ(MQTStepperController::steppedValue(each.value, each.step, each.direction,
                                                            each.minimum, each.maximum),
                         each.expected)
            << each.value << " by " << each.step * each.direction;
    }
}

TEST_F(AreaControllers, AStepWritesTheRoundedTextAndCommitsOnce) {
    area->setCurrentImageRectLeft_100mm("2.3");
    MQTStepperController* stepper = controller->spinImageLeftStepper();
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(controller->imageRectLeftTextField()->text(), QStringLiteral("2.3"));
    // Emptied after the starting value is set, so that the list holds just what the click sends. A
    // second "left" in it would mean that one click commits twice.
    area->commands.clear();
    stepper->countUpButton()->click();
    EXPECT_EQ(vm->currentImageRectLeft_100mm(), std::optional<std::string>("2.4"));
    EXPECT_EQ(controller->imageRectLeftTextField()->text(), QStringLiteral("2.4"));
    EXPECT_EQ(area->commands, (std::vector<std::string>{"left"}));
    // Without a step key the step is 1.
    stepper->setIncrementKeyName("");
    // Starts from the 2.4 the click above left, so a whole step down gives 1.4, where a step of
    // 0.1 would give 2.3.
    stepper->countDownButton()->click();
    EXPECT_EQ(vm->currentImageRectLeft_100mm(), std::optional<std::string>("1.4"));
}

// The field's edit ends as the focus leaves it; with nothing typed there is
// nothing to tell, also when the slot moves before that end is told (a step
// button pressed, the slider, a drag on the preview: the program's model
// follows a moment later) and the field shows the new value. A number typed
// and held at the limit still says so.
TEST_F(AreaControllers, AnEditWithNothingTypedSaysNothingWhenTheSlotMoves) {
    MQTStepperController* stepper = controller->spinImageLeftStepper();
    ASSERT_NE(stepper, nullptr);
    // With these limits a typed 3 is taken as it is, while a typed 7 is held at 5.
    stepper->formatter()->setMinimum(0.0);
    stepper->formatter()->setMaximum(5.0);
    // A hidden field cannot hold the keyboard focus, which each case below needs.
    area->getVisibilities()->setPositionAndSizePanelVisibility(true);
    QLineEdit* field = controller->imageRectLeftTextField();
    const MQTNumberFieldRule* rule = MQTNumberFieldRule::find(field);
    ASSERT_NE(rule, nullptr);
    // A widget reports the focus only while its window is the active one, so the test waits for
    // the window before it relies on hasFocus().
    controller->view()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->view()->window()));
    // Step presses the button with the mouse while the field still has the focus. The other way
    // takes the focus from the field and then sets the slot on the area, with no turn of the event
    // loop between the two.
    enum class Then { Step, MovedBeforeTheEndIsTold };
    struct Case {
        const char* typed;
        Then then;
        const char* shown;
        bool said;
    };
    // The slot starts each case at 2.3. With nothing typed, a step gives 2.3 + 0.1 = 2.4, and the
    // other way sets 2.4 directly. A typed 3 is stepped to 3.1, or gives way to the 2.4 set after
    // it. A typed 7 is held at 5, where a step up can add nothing, and this is the one case that
    // leaves a note.
    const Case cases[] = {
        {nullptr, Then::Step, "2.4", false}, {nullptr, Then::MovedBeforeTheEndIsTold, "2.4", false},
        {"3", Then::Step, "3.1", false},     {"3", Then::MovedBeforeTheEndIsTold, "2.4", false},
        {"7", Then::Step, "5", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.typed ? each.typed : "nothing typed") +
                     (each.then == Then::Step ? ", a step" : ", moved"));
        // Puts the slot back, since the case before left it at another value.
        area->setCurrentImageRectLeft_100mm("2.3");
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        if (each.typed) {
            field->selectAll();
            QTest::keyClicks(field, each.typed);
            // Return ends the typed edit, and the events are run at once, so that the typed number
            // is dealt with before the slot moves below.
            QTest::keyClick(field, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        if (each.then == Then::Step) {
            QTest::mouseClick(stepper->countUpButton(), Qt::LeftButton);
        } else {
            field->clearFocus();
            area->setCurrentImageRectLeft_100mm("2.4");
        }
        // Gives what the focus change left waiting its turn before the field and the note are
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(field->text(), QString::fromLatin1(each.shown));
        // Compares only whether there is a note, not its wording; the wording is printed when the
        // check fails.
        EXPECT_EQ(!rule->note().isEmpty(), each.said) << rule->note().toStdString();
    }
}

// Moves the slot to its upper limit, just above its lower one and onto it, and reads both buttons
// each time, so that a button that stays disabled after the slot has left its limit is noticed
// too.
TEST_F(AreaControllers, TheStepButtonsFollowTheBoundsAndTheSwitch) {
    MQTStepperController* stepper = controller->spinImageLeftStepper();
    ASSERT_NE(stepper, nullptr);
    stepper->formatter()->setMinimum(0.0);
    stepper->formatter()->setMaximum(5.0);
    area->setCurrentImageRectLeft_100mm("5");
    EXPECT_FALSE(stepper->countUpButton()->isEnabled());
    EXPECT_TRUE(stepper->countDownButton()->isEnabled());
    // Stepping down from just above the minimum lands on it.
    area->setCurrentImageRectLeft_100mm("0.05");
    EXPECT_TRUE(stepper->countUpButton()->isEnabled());
    stepper->countDownButton()->click();
    // 0.05 - 0.1 would be -0.05; it is held at the minimum of 0 and written as "0", without
    // decimals.
    EXPECT_EQ(vm->currentImageRectLeft_100mm(), std::optional<std::string>("0"));
    EXPECT_FALSE(stepper->countDownButton()->isEnabled());
    EXPECT_TRUE(stepper->countUpButton()->isEnabled());

    // The slot stands at 0, so the bound already keeps the down button disabled. The up button and
    // the field were free to be used, and it is on them that the switch shows its effect.
    stepper->setEnabled(false);
    EXPECT_FALSE(stepper->countUpButton()->isEnabled());
    EXPECT_FALSE(stepper->countDownButton()->isEnabled());
    EXPECT_FALSE(stepper->textField()->isEnabled());
}

// Works a real press and release with extra clicks between them, then reads the recorded commands
// as a bracket: one start, a run of equal commits, one end.
TEST_F(AreaControllers, AHeldMarginButtonCommitsEachRepetitionBetweenOneStartAndOneEnd) {
    area->setCurrentImageMarginTop_100mm("1");
    MQTCountButton* up = button("spinImageMarginTopStepperUp");
    ASSERT_NE(up, nullptr);
    area->commands.clear();
    QTest::mousePress(up, Qt::LeftButton);
    // The repetitions the held button sends.
    for (int i = 0; i < 3; ++i) {
        // Sent by hand, so the test does not depend on the button's repeat timer.
        Q_EMIT up->clicked();
    }
    QTest::mouseRelease(up, Qt::LeftButton);
    // Five are the start, the three clicks sent here and the end. The number is left open upwards,
    // since the press and the release may add clicks of their own.
    ASSERT_GE(area->commands.size(), 5U);
    EXPECT_EQ(area->commands.front(), "start margin");
    EXPECT_EQ(area->commands.back(), "end margin");
    const std::vector<std::string> inner(area->commands.begin() + 1, area->commands.end() - 1);
    // Compares with a list of the same length made of "margin top" alone, so a start or an end
    // among the commits, or a commit of another value, fails whatever their number.
    EXPECT_EQ(inner, std::vector<std::string>(inner.size(), "margin top"));
    // The expected length follows from the commits counted: three make 1 + 0.3 = "1.3", four make
    // "1.4". QString::number writes six significant digits by default, so the noise of the
    // floating-point sum does not reach the text.
    EXPECT_EQ(vm->currentImageMarginTop_100mm(),
              std::optional<std::string>(
                  QString::number(1 + 0.1 * static_cast<double>(inner.size())).toStdString()));

    // A size control opens the slot size's pair; a control of another name
    // opens none.
    area->commands.clear();
    // The pair is chosen by the control handed in: the slider gives "start size" and "end size",
    // and the text field after it adds nothing to the list.
    controller->countStart(controller->imageRectLeftSlider());
    controller->countEnd(controller->imageRectLeftSlider());
    controller->countStart(controller->imageRectLeftTextField());
    EXPECT_EQ(area->commands, (std::vector<std::string>{"start size", "end size"}));
}

// The knob stands at the hundredth nearest the slot's length (a length such
// as 1.15 is 114.999... hundredths as a double), so that one step of the
// slider's from it moves the slot by a hundredth.
TEST_F(AreaControllers, TheSliderKnobStandsAtTheNearestHundredthAndAStepMovesTheSlot) {
    MQTSlider* slider = controller->imageRectLeftSlider();
    ASSERT_NE(slider, nullptr);
    struct Case {
        const char* length;
        int knob;
        const char* stepped;
    };
    // The knob counts hundredths, so "1.15" must stand at 115. Cut off instead of rounded,
    // 114.999... would give 114, and one step up would reach 115, which is the 1.15 the slot
    // already has, so it would not move. "2" is a length without that noise. The stepped text
    // drops its last zero: 30 hundredths read "0.3".
    const Case cases[] = {
        {"1.15", 115, "1.16"}, {"0.29", 29, "0.3"}, {"4.35", 435, "4.36"}, {"2", 200, "2.01"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.length);
        area->setCurrentImageRectLeft_100mm(each.length);
        EXPECT_EQ(slider->value(), each.knob);
        // Takes the path of a user's single step, which announces the action as well as the new
        // value; setValue would announce only the value.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(vm->currentImageRectLeft_100mm(), std::optional<std::string>(each.stepped));
    }
}

TEST_F(AreaControllers, TheDecimalsReachEverySixteenLengthFormatters) {
    // Each number differs from the one before it, so each is a change. The 0 checks that no
    // decimals is taken as a setting of its own, and the closing 1 is the number the formatter let
    // go of below must keep.
    for (const uint32_t decimals : {2U, 0U, 1U}) {
        area->setNumberOfDecimals(decimals);
        for (const char* name : QMKLayoutSettingsAreaViewController::formatterNames()) {
            MQTNumberFormatter* formatter = controller->formatter(name);
            // An unknown name would give a null formatter, so this stops the test before the
            // pointer is used and names the one that failed.
            ASSERT_NE(formatter, nullptr) << name;
            EXPECT_EQ(formatter->maximumFractionDigits(), static_cast<int>(decimals)) << name;
        }
    }
    // A formatter let go of stops following.
    MQTNumberFormatter* first = controller->formatter("imageRectLeftFormatter");
    // The pointer is read again below, so letting go of a formatter must end its following without
    // deleting it.
    controller->terminateNumberFormatter(first);
    area->setNumberOfDecimals(3);
    // Still the 1 from the last pass of the loop, while a formatter that was not let go of takes
    // the new 3.
    EXPECT_EQ(first->maximumFractionDigits(), 1);
    EXPECT_EQ(controller->formatter("imageRectTopFormatter")->maximumFractionDigits(), 3);
}

// The left and the top are given opposite flags in both halves, so a controller that mixes up the
// two edges, or enables both together, fails.
TEST_F(AreaControllers, AnAlignmentThatFixesTheLeftEdgeDisablesItsSliderFieldAndStepper) {
    const auto margin = model::MarginAlignment::create();
    // Both flags are set before the alignment becomes the area's current one, so the controls take
    // them up from that single change.
    margin->setIsEnableChangeImageRectLeft(false);
    margin->setIsEnableChangeImageRectTop(true);
    area->setCurrentMarginAlignment(MarginAlignmentPresentationModel::convert(margin));
    EXPECT_FALSE(controller->imageRectLeftSlider()->isEnabled());
    EXPECT_FALSE(controller->imageRectLeftTextField()->isEnabled());
    EXPECT_FALSE(controller->spinImageLeftStepper()->isEnabled());
    // The button is asked as well as its stepper, because disabling the stepper has to reach the
    // buttons it holds.
    EXPECT_FALSE(controller->spinImageLeftStepper()->countUpButton()->isEnabled());
    EXPECT_TRUE(controller->imageRectTopSlider()->isEnabled());
    EXPECT_TRUE(controller->imageRectTopTextField()->isEnabled());
    EXPECT_TRUE(controller->spinImageTopStepper()->isEnabled());

    // The alignment's own change comes through too.
    margin->setIsEnableChangeImageRectLeft(true);
    margin->setIsEnableChangeImageRectTop(false);
    // Only the left flag is set on this one. Its top flag keeps the value a new alignment starts
    // with, and the checks below need that to be off.
    const auto other = model::MarginAlignment::create();
    other->setIsEnableChangeImageRectLeft(true);
    area->setCurrentMarginAlignment(MarginAlignmentPresentationModel::convert(other));
    EXPECT_TRUE(controller->imageRectLeftTextField()->isEnabled());
    EXPECT_FALSE(controller->imageRectTopTextField()->isEnabled());
    EXPECT_FALSE(controller->spinImageTopStepper()->isEnabled());
}

// The area's three choices of the slot's place, each a pop-up of its list's
// names with the current entry shown, a row chosen handed back as the
// current entry.
template <class Model, class Presentation, class SetList, class SetCurrent, class Current>
void expectChoiceShownAndTaken(QWidget* view, const char* name, SetList setList,
                               SetCurrent setCurrent, Current current) {
    // Names the pop-up in a failure message, since the same checks run for each of the three.
    SCOPED_TRACE(name);
    std::vector<std::shared_ptr<Presentation>> list;
    for (const char* text : {"None", "Centered", "Move Horizontally"}) {
        auto entry = Model::create();
        // The list's length before the entry is added serves as its number, so the ids run 0, 1, 2
        // and agree with the rows.
        entry->setId(static_cast<int32_t>(list.size()));
        entry->setName(text);
        list.push_back(Presentation::convert(entry));
    }
    setList(list);
    // The last entry is made current, so that the pop-up's row 2 cannot be mistaken for a first
    // row shown by default.
    setCurrent(list[2]);
    auto* popUp = view->findChild<QComboBox*>(QLatin1String(name));
    // A failed ASSERT leaves only this function, which has to return void for it. The calling test
    // then goes on with the next pop-up.
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->count(), 3);
    EXPECT_EQ(popUp->itemText(1), QStringLiteral("Centered"));
    EXPECT_EQ(popUp->currentIndex(), 2);
    // Qt sends this signal when the user chooses a row, and not when the program sets the index,
    // so setCurrentIndex would not stand for a user's choice.
    Q_EMIT popUp->activated(1);
    // Compares pointers: the area must be handed the very entry from its list, not another one
    // with the same name.
    EXPECT_EQ(current(), list[1]);
}

// Runs one set of checks over three pairs of model and presentation classes. The lambdas supply
// the setters and the getter, whose names differ from one choice to the next.
TEST_F(AreaControllers, TheSlotsPlaceChoicesShowTheirNamesAndHandTheChosenEntryBack) {
    QWidget* view = controller->view();
    expectChoiceShownAndTaken<model::MarginAlignment, MarginAlignmentPresentationModel>(
        view, "marginAlignmentPopUpButton",
        [&](const auto& list) { area->setMarginAlignments(list); },
        [&](const auto& entry) { area->setCurrentMarginAlignment(entry); },
        [&] { return area->getCurrentMarginAlignment(); });
    expectChoiceShownAndTaken<model::CenterAlignment, CenterAlignmentPresentationModel>(
        view, "centerAlignmentPopUpButton",
        [&](const auto& list) { area->setCenterAlignments(list); },
        [&](const auto& entry) { area->setCurrentCenterAlignment(entry); },
        [&] { return area->getCurrentCenterAlignment(); });
    expectChoiceShownAndTaken<model::PositionType, PositionTypePresentationModel>(
        view, "imagePositionTypePopUpButton",
        [&](const auto& list) { area->setImagePositionTypes(list); },
        [&](const auto& entry) { area->setCurrentImagePositionType(entry); },
        [&] { return area->getCurrentImagePositionType(); });
}

// Records what the CRP and DRP check boxes hand on.
class RecordingPrintArea : public PrintSettingsAreaPresentationModel {
public:
    using PrintSettingsAreaPresentationModel::PrintSettingsAreaPresentationModel;
    // What was handed on, in the order it came, as words a failed comparison can print.
    std::vector<std::string> handedOn;

protected:
    // Neither override calls the base class, so a change ends in the list above and what the base
    // would do with it does not happen.
    void onUpdateCRPSettings(bool on) override { handedOn.push_back(on ? "crp on" : "crp off"); }
    void onUpdateDRPSettings(bool on) override { handedOn.push_back(on ? "drp on" : "drp off"); }
};

// Builds a print settings area of its own beside the fixture's layout area, as the recording class
// is needed here. The box is driven by the area's state first and by clicks afterwards.
TEST_F(AreaControllers, TheMixedCRPStateSendsNothingAndAClickToOnSendsTrue) {
    // The fixture installs the callbacks of the layout classes only, so those of this area are
    // installed here, before its view model is asked for.
    QMKPrintSettingsAreaViewModel::installCallbacks();
    const auto print =
        qmk::createInstance<RecordingPrintArea, PrintSettingsAreaPresentationModelBase>(nullptr);
    const auto printVm = QMKViewModelUtils::viewModelFrom<QMKPrintSettingsAreaViewModel>(print);
    ASSERT_TRUE(printVm);
    const auto printController = std::make_shared<QMKPrintSettingsAreaViewController>();
    printController->setRepresentedObject(printVm);
    ASSERT_NE(printController->view(), nullptr);
    ASSERT_NE(printController->objectController(), nullptr);
    printController->view()->show();
    // A disabled check box ignores click(), so CRP is enabled before the box is used.
    print->setIsCRPEnabled(true);
    print->setCrpVisibility(true);
    auto* crp = printController->view()->findChild<QCheckBox*>(QStringLiteral("crpCheckBox"));
    ASSERT_NE(crp, nullptr);

    // The value 2 is the mixed state and shows as partially checked. It comes from the area and
    // not from the user, so nothing may be handed back.
    print->setUsingCRPState(static_cast<model::SelectionStateID>(2));
    EXPECT_EQ(crp->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(print->handedOn.empty());
    print->handedOn.clear();
    // In Qt's order of three states a partially checked box turns checked at the next click, so
    // leaving the mixed state means on.
    crp->click();
    EXPECT_EQ(crp->checkState(), Qt::Checked);
    // Stops the test here if nothing came, since front() on an empty list is undefined.
    ASSERT_FALSE(print->handedOn.empty());
    EXPECT_EQ(print->handedOn.front(), "crp on");
    // Each entry must say on, but their number is left open, so a click may hand its state on more
    // than once.
    EXPECT_EQ(print->handedOn, std::vector<std::string>(print->handedOn.size(), "crp on"));
    print->handedOn.clear();
    crp->click();
    EXPECT_EQ(print->handedOn.front(), "crp off");

    // The DRP state goes the same way.
    print->handedOn.clear();
    // Set on the view model instead of by a click: 1 hands on "drp on" and the mixed 2 adds
    // nothing, so the list keeps a single entry.
    printVm->setUsingDRPState(1);
    printVm->setUsingDRPState(2);
    EXPECT_EQ(print->handedOn, std::vector<std::string>{"drp on"});
    // The answer tells whether the name was known: true for an action of the area, false for a
    // name it does not have.
    EXPECT_TRUE(printController->performAction("openCrpSettingWindow"));
    EXPECT_FALSE(printController->performAction("noSuchAction"));
}

// The print settings area's paper source, print purpose and clear coat
// pop-ups and its print option boxes on the area's real presentation model:
// each shows and enables as the layout category and the printer's status
// values decide, and hands the user's choice back.
class PrintOptions : public presentationtest::PresentationTest {
protected:
    // Uses the plain area instead of a recording one, since these tests read the user's choices
    // back through its getters. Its callbacks and those of the three kinds of list entry are
    // installed before the area is made.
    void SetUp() override {
        shelltest::shellTestApplication();
        QMKPrintSettingsAreaViewModel::installCallbacks();
        QMKInputBinViewModel::installCallbacks();
        QMKClearCoatInfoViewModel::installCallbacks();
        QMKPrintPurposeSettingViewModel::installCallbacks();
        print = qmk::createInstance<PrintSettingsAreaPresentationModel,
                                    PrintSettingsAreaPresentationModelBase>(nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKPrintSettingsAreaViewModel>(print);
        ASSERT_TRUE(vm);
        controller = std::make_shared<QMKPrintSettingsAreaViewController>();
        controller->setRepresentedObject(vm);
        ASSERT_NE(controller->view(), nullptr);
        controller->view()->show();
    }
    // The same reverse order as in the fixture above. There are no transformers to clear, since
    // the set-up registers none.
    void TearDown() override {
        controller.reset();
        vm.reset();
        print.reset();
        PresentationTest::TearDown();
    }
    // Returns null for a name the view does not have, so a test checks the result before using it.
    QWidget* widget(const char* name) const {
        return controller->view()->findChild<QWidget*>(QLatin1String(name));
    }
    // Asks whether the widget would be visible if the view were, so the answer does not depend on
    // the window itself, and a widget inside a hidden panel counts as hidden. A name that finds
    // nothing answers false as well.
    bool shown(const char* name) const {
        QWidget* found = widget(name);
        return found && found->isVisibleTo(controller->view());
    }
    // Makes the entries in the order of the names, so the first name has index 0, and sets nothing
    // but the name on them.
    template <class Entry>
    static std::vector<std::shared_ptr<Entry>> entries(std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<Entry>> list;
        for (const char* name : names) {
            auto entry = Entry::create();
            entry->setName(name);
            list.push_back(entry);
        }
        return list;
    }

    std::shared_ptr<PrintSettingsAreaPresentationModel> print;
    std::shared_ptr<QMKPrintSettingsAreaViewModel> vm;
    std::shared_ptr<QMKPrintSettingsAreaViewController> controller;
};

// Holds the two statuses still while the category changes, then holds the category still while the
// statuses change, so each cause is seen apart from the other.
TEST_F(PrintOptions, TheLayoutCategoryShowsThePaperSizeOrTheRollWidthAndTheOptionsItOffers) {
    // Rotation and fit to roll are made available first. Each status goes through 2 before it is
    // set to 0, so that the 0 is a change whatever value the area began with.
    print->setCanRotate90Angle(true);
    print->setRotate90AngleStatus(static_cast<model::StateID>(2));
    print->setRotate90AngleStatus(static_cast<model::StateID>(0));
    print->setFitRollStatus(static_cast<model::StateID>(2));
    print->setFitRollStatus(static_cast<model::StateID>(0));
    // The flags say which controls are to be seen. In each row exactly one of the paper size and
    // the roll width is true, as one takes the place of the other.
    struct Case {
        int category;
        bool paperSize, rollWidth, borderless, fitRoll, rotate;
    };
    // Each category differs from the one before it, so that each is a change.
    const Case cases[] = {
        {2, false, true, true, false, false}, // nesting: the roll's width instead
        {0, true, false, true, true, true},   // standard
        {3, true, false, false, false, true}, // gallery wrap: never borderless
        {1, true, false, true, true, true},   // arrange
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        print->setLayoutCategoryType(static_cast<model::TypeID>(c.category));
        EXPECT_EQ(shown("paperSizePopUpButton"), c.paperSize);
        EXPECT_EQ(shown("rollPaperWidthPopUpButton"), c.rollWidth);
        EXPECT_EQ(shown("borderlessPrintCheckBox"), c.borderless);
        EXPECT_EQ(shown("fitRollCheckBox"), c.fitRoll);
        EXPECT_EQ(shown("rotate90CheckBox"), c.rotate);
    }
    // A printer that offers no fit to roll nor rotation hides both in the
    // standard category.
    print->setLayoutCategoryType(static_cast<model::TypeID>(0));
    print->setFitRollStatus(static_cast<model::StateID>(2));
    print->setRotate90AngleStatus(static_cast<model::StateID>(2));
    EXPECT_FALSE(shown("fitRollCheckBox"));
    EXPECT_FALSE(shown("rotate90CheckBox"));
}

TEST_F(PrintOptions, TheStatusValuesShowAndEnableThePrintPurposeAndTheClearCoat) {
    // Only the clear coat gets entries here, as it needs choices to be enabled; the print purpose
    // is checked without any.
    print->setClearCoats(entries<ClearCoatInfoPresentationModel>({"Auto", "Off"}));
    QWidget* purpose = widget("printPurposePopUpButton");
    QWidget* coat = widget("clearCoatPopUpButton");
    ASSERT_TRUE(purpose && coat);
    struct Case {
        int status;
        bool shown, enabled;
    };
    // Status 2 hides both pop-ups, and 0 shows and enables both. Status 1 is where they part: the
    // print purpose is shown but disabled, while the clear coat is shown and stays enabled.
    const Case cases[] = {{2, false, false}, {0, true, true}, {1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        print->setPrintPurposeStatus(static_cast<model::StateID>(c.status));
        print->setClearCoatStatus(static_cast<model::StateID>(c.status));
        EXPECT_EQ(shown("printPurposePopUpButton"), c.shown);
        EXPECT_EQ(purpose->isEnabled(), c.enabled);
        EXPECT_EQ(shown("clearCoatPopUpButton"), c.shown);
        // A shown clear coat with choices is enabled.
        EXPECT_EQ(coat->isEnabled(), c.shown);
    }
}

// Goes through the pop-ups and then the check boxes as a user would, and reads each result from
// the area instead of the widget, so a control that changes only itself fails.
TEST_F(PrintOptions, EachControlShowsItsEntriesAndHandsTheChoiceBack) {
    print->setInputBins(entries<InputBinPresentationModel>({"Cut Sheet", "Roll Paper 1"}));
    print->setPrintPurposes(entries<PrintPurposeSettingPresentationModel>({"Photo", "Proof"}));
    print->setClearCoats(entries<ClearCoatInfoPresentationModel>({"Auto", "Off"}));
    // Each choice starts at its first entry, so that taking row 1 below is a change.
    print->setCurrentInputBinIndex(0);
    print->setCurrentPrintPurposeIndex(0);
    print->setCurrentClearCoatIndex(0);
    print->setPrintPurposeStatus(static_cast<model::StateID>(0));
    print->setClearCoatStatus(static_cast<model::StateID>(2));
    print->setClearCoatStatus(static_cast<model::StateID>(0));
    // The current function asks the area for its index, which makes the check after the choice
    // independent of what the pop-up shows.
    struct PopUpCase {
        const char* name;
        QString second;
        std::function<int32_t()> current;
    };
    const PopUpCase popUps[] = {
        {"inputBinPopUpButton", "Roll Paper 1", [&] { return print->getCurrentInputBinIndex(); }},
        {"printPurposePopUpButton", "Proof", [&] { return print->getCurrentPrintPurposeIndex(); }},
        {"clearCoatPopUpButton", "Off", [&] { return print->getCurrentClearCoatIndex(); }},
    };
    for (const PopUpCase& c : popUps) {
        SCOPED_TRACE(c.name);
        auto* popUp = qobject_cast<QComboBox*>(widget(c.name));
        ASSERT_NE(popUp, nullptr);
        ASSERT_EQ(popUp->count(), 2);
        EXPECT_EQ(popUp->itemText(1), c.second);
        EXPECT_EQ(popUp->currentIndex(), 0);
        // Named for a screen reader by its label.
        const auto labels = controller->view()->findChildren<QLabel*>();
        // A label whose buddy is the pop-up gives it its name, and a label without text would
        // leave it nameless, so both are asked for.
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->buddy() == popUp && !label->text().isEmpty();
        }));
        // Stands for the user's choice of the second row, which the area must then report as index
        // 1.
        Q_EMIT popUp->activated(1);
        EXPECT_EQ(c.current(), 1);
    }

    print->setCanRotate90Angle(true);
    // A box that is not enabled takes no click, so what each of the three boxes depends on is set
    // before the loop.
    print->setIsBorderlessPrintEnabled(true);
    print->setFitRollStatus(static_cast<model::StateID>(2));
    print->setFitRollStatus(static_cast<model::StateID>(0));
    struct BoxCase {
        const char* name;
        std::function<bool()> on;
    };
    const BoxCase boxes[] = {
        {"borderlessPrintCheckBox", [&] { return print->getIsBorderlessPrint(); }},
        {"rotate90CheckBox", [&] { return print->getIsRotate90Angle(); }},
        {"fitRollCheckBox", [&] { return print->getIsFitRoll(); }},
    };
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.name);
        auto* box = qobject_cast<QCheckBox*>(widget(c.name));
        ASSERT_NE(box, nullptr);
        // Checked first, because click() does nothing on a disabled box, and the failure would
        // otherwise look like a choice that was not handed on.
        ASSERT_TRUE(box->isEnabled());
        box->click();
        EXPECT_TRUE(c.on());
        // The second click must take the value back, so a getter that answers true whatever is
        // clicked fails here.
        box->click();
        EXPECT_FALSE(c.on());
    }
    // Borderless printing not offered for the paper: its box takes no click.
    print->setIsBorderlessPrintEnabled(false);
    EXPECT_FALSE(widget("borderlessPrintCheckBox")->isEnabled());
}

// The buttons of the roll paper options and of the colour rendering's own
// settings are shown and enabled as the area says: the roll's options only
// on a printer with roll paper and while a roll is the source, the colour
// rendering's settings while the printer offers it.
TEST_F(PrintOptions, TheSettingsButtonsAreShownAndEnabledAsTheAreaSays) {
    // Stays at 0 for the whole test, so that in the second case only the case's own two setters
    // change what the button shows.
    print->setCrpStatus(static_cast<model::StateID>(0));
    // Show and enable are the area's two setters for a button, kept apart so that the loop can
    // change one while the other stands still.
    struct Case {
        const char* name;
        std::function<void(bool)> show;
        std::function<void(bool)> enable;
    };
    const Case cases[] = {
        {"openRollPaperOptionWindowButton",
         [&](bool on) { print->setRollPaperOptionVisibility(on); },
         [&](bool on) { print->setIsRollPaperOptionEnabled(on); }},
        {"openCrpSettingWindowButton", [&](bool on) { print->setCrpSettingVisibility(on); },
         [&](bool on) { print->setIsCRPSettingEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* button = widget(c.name);
        ASSERT_NE(button, nullptr);
        // Shown but disabled comes first, then enabled, then hidden while still enabled, so
        // neither setting can pass by following the other.
        c.show(true);
        c.enable(false);
        EXPECT_TRUE(shown(c.name));
        EXPECT_FALSE(button->isEnabled());
        c.enable(true);
        EXPECT_TRUE(button->isEnabled());
        c.show(false);
        EXPECT_FALSE(shown(c.name));
    }
}

// Checks both buttons after each change, since marking the new button is only half the work: the
// old mark has to go as well.
TEST(TabControllers, ATabMarksExactlyItsButton) {
    shelltest::shellTestApplication();
    // Owns the widgets and the controller made below as its children, so they go with it at the
    // end of the test.
    QWidget panel;
    auto* tabs = new QTabWidget(&panel);
    tabs->addTab(new QWidget, QStringLiteral("General"));
    tabs->addTab(new QWidget, QStringLiteral("Colour"));
    auto* general = new MQTTabButton(&panel);
    // The tag ties a button to a page by its index: the button tagged 1 opens the second page,
    // Colour.
    general->setProperty(MQTTabController::kTagProperty, 0);
    auto* colour = new MQTTabButton(&panel);
    colour->setProperty(MQTTabController::kTagProperty, 1);
    auto* controller = new MQTTabController(&panel);
    controller->setTabView(tabs);
    controller->setGeneralSettingsButton(general);
    controller->setColorSettingsButton(colour);
    // Called once the tab view and both buttons have been handed over. After it the button of the
    // page shown first is marked without any click.
    controller->awakeFromNib();
    EXPECT_TRUE(general->isSelected());
    EXPECT_FALSE(colour->isSelected());
    colour->click();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(general->isSelected());
    EXPECT_TRUE(colour->isSelected());
    general->click();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(general->isSelected());
    EXPECT_FALSE(colour->isSelected());
}

// Drives the controller from three sides in turn: flags set on the preview, a click on one of its
// own buttons, and a click on a button whose tag belongs to neither tab.
TEST(TabControllers, TheGalleryWrapTabsFollowThePreviewBothWays) {
    shelltest::shellTestApplication();
    QWidget panel;
    auto* whole = new MQTTabButton(&panel);
    whole->setProperty(MQTTabController::kTagProperty, 0);
    auto* print = new MQTTabButton(&panel);
    print->setProperty(MQTTabController::kTagProperty, 1);
    auto* odd = new MQTTabButton(&panel);
    // A tag that is neither the whole tab's 0 nor the print tab's 1.
    odd->setProperty(MQTTabController::kTagProperty, 5);
    auto* controller = new GWPreviewTabBarController(&panel);
    controller->setWholeTabButton(whole);
    controller->setPrintTabButton(print);
    // The controller is not given this button, so its click is passed on by hand. Naming the
    // controller as the context ends the connection when the controller is destroyed.
    QObject::connect(odd, &QAbstractButton::clicked, controller,
                     [controller, odd] { controller->tabButtonDidClick(odd); });
    // A preview view model without its presentation model keeps what it is
    // told and announces it.
    const auto preview = std::make_shared<QMKPreviewAreaViewModel>();
    // Set before the preview is handed over, so the controller has to take up a state that is
    // already there and not just later changes.
    preview->setIsGWWholePreview(true);
    controller->setContent(preview);
    EXPECT_TRUE(whole->isSelected());
    EXPECT_FALSE(print->isSelected());

    // The preview keeps the two choices as separate flags, so a switch from one tab to the other
    // sets both.
    preview->setIsGWWholePreview(false);
    preview->setIsGWPrintPreview(true);
    EXPECT_FALSE(whole->isSelected());
    EXPECT_TRUE(print->isSelected());

    // The other direction: the click has to reach the preview's flag as well as the button's mark.
    whole->click();
    EXPECT_TRUE(preview->isGWWholePreview());
    EXPECT_TRUE(whole->isSelected());

    // With tag 5 neither button stays marked, and the preview keeps the whole view it had before
    // the click.
    odd->click();
    EXPECT_FALSE(whole->isSelected());
    EXPECT_FALSE(print->isSelected());
    EXPECT_TRUE(preview->isGWWholePreview());

    // Other content sets nothing up.
    controller->setContent(std::make_shared<QMKLayoutSettingsAreaViewModel>());
    // The content was a view model of another class, so the controller holds none, and the preview
    // it had before is not kept either.
    EXPECT_EQ(controller->viewModel(), nullptr);
}

} // namespace
} // namespace qmk::ui
