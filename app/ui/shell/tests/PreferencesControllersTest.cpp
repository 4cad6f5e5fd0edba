// The preferences, privacy-policy and progress window controllers with real
// widgets, offscreen: the preferences window's pages bound to its view
// model's pages (also without a container, then not installed), the slot
// margin field's decimals and the stepper's step following the page view
// model, and the privacy window's close box refusing exactly as Cancel does.
#include "ShellTestModels.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/PreferencesInterfaces.h"
#include "qmk/ui/shell/QMKConfigurationInfoViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewController.h"
#include "qmk/ui/shell/QMKOtherSettingsInfoViewController.h"
#include "qmk/ui/shell/QMKOtherSettingsWindowController.h"
#include "qmk/ui/shell/QMKPrivacyPolicyWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::ui {
namespace {

// Each test gets a new fixture object and so three fresh page view models, while the transformer
// registry and the UiFactory are shared by the whole process and have to be put back between
// tests.
class PreferencesControllers : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // Comes first because the tests make widgets, which need the application object. The
        // transformers are registered for every test since TearDown clears them.
        shelltest::shellTestApplication();
        MQTValueTransformerRegistry::shared().registerStandardTransformers();
    }
    // The first test puts a window of its own into the shared factory. Registering the interfaces
    // again keeps it from reaching whatever test runs next in the same process.
    void TearDown() override {
        MQTValueTransformerRegistry::shared().clear();
        // The shell's own preferences window again.
        PreferencesInterfaces::registerInterfaces(UiFactory::shared());
    }

    // Pages without presentation models keep what they are given.
    std::shared_ptr<QMKOtherSettingsWindowViewModel> preferencesWindow() {
        auto window = std::make_shared<QMKOtherSettingsWindowViewModel>();
        // The window model is given the fixture's own objects, not new ones, so a test can compare
        // a controller's represented object with these members by pointer.
        window->setConfigurationInfo(configuration);
        window->setOtherSettingsInfo(otherSettings);
        window->setLayoutSettingsInfo(layout);
        return window;
    }

    std::shared_ptr<QMKConfigurationInfoViewModel> configuration =
        std::make_shared<QMKConfigurationInfoViewModel>();
    std::shared_ptr<QMKOtherSettingsInfoViewModel> otherSettings =
        std::make_shared<QMKOtherSettingsInfoViewModel>();
    std::shared_ptr<QMKLayoutSettingsInfoViewModel> layout =
        std::make_shared<QMKLayoutSettingsInfoViewModel>();
};

TEST_F(PreferencesControllers, EachPageFollowsItsKeyAndAMissingContainerStillBindsThePage) {
    // A window file without the layout page's container.
    UiFactory::shared().add(
        {"OtherSettingsWidndow",
         [] {
             // Has no parent, so the unique_ptr owns it until the factory's caller takes it;
             // everything made below it is its child and goes with it.
             auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
             window->setObjectName(QStringLiteral("window"));
             auto* column = new QVBoxLayout(window.get());
             // Only two containers are made, so the layout page has nowhere to go. The object
             // names are what the outlet lookups further down search for.
             for (const char* name : {"configurationInfoView", "otherSettingsInfoView"}) {
                 auto* container = new QWidget(window.get());
                 container->setObjectName(QLatin1String(name));
                 column->addWidget(container);
             }
             return window;
         },
         {},
         {},
         nullptr});
    const auto viewModel = preferencesWindow();
    const auto controller = std::make_shared<QMKOtherSettingsWindowController>();
    // The pages are already under their keys when the window is first asked for. The
    // setLayoutSettingsInfo calls at the end of the test cover the other case, a key that changes
    // once the window exists.
    controller->setModelObject(viewModel);
    QWidget* window = controller->window();
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(controller->configurationInfoViewController());
    ASSERT_TRUE(controller->otherSettingsInfoViewController());
    // The page controller has to exist and be bound even though its view has no container in this
    // window.
    ASSERT_TRUE(controller->layoutSettingsInfoViewController());
    EXPECT_EQ(controller->configurationInfoViewController()->representedObject(), configuration);
    EXPECT_EQ(controller->otherSettingsInfoViewController()->representedObject(), otherSettings);
    EXPECT_EQ(controller->layoutSettingsInfoViewController()->representedObject(), layout);
    // The binding runs both ways: the controller holds the page model, and the page model has the
    // controller as its delegate.
    EXPECT_EQ(configuration->delegate(), controller->configurationInfoViewController());
    EXPECT_EQ(controller->configurationInfoViewController()->view()->parentWidget(),
              UiFactory::outlet<QWidget>(window, "configurationInfoView"));
    EXPECT_EQ(controller->otherSettingsInfoViewController()->view()->parentWidget(),
              UiFactory::outlet<QWidget>(window, "otherSettingsInfoView"));
    // The margin field belongs to the layout page, so not finding it from the window shows that
    // the page's view was not put anywhere inside it.
    EXPECT_EQ(UiFactory::outlet<QLineEdit>(window, "slotMarginTextField"), nullptr);

    // A new page under the key moves the page controller to it.
    const auto otherLayout = std::make_shared<QMKLayoutSettingsInfoViewModel>();
    // Only the represented object changes here. The page controller must still be there after both
    // calls, since a null page clears its object and the accessor is used again afterwards.
    viewModel->setLayoutSettingsInfo(otherLayout);
    EXPECT_EQ(controller->layoutSettingsInfoViewController()->representedObject(), otherLayout);
    viewModel->setLayoutSettingsInfo(nullptr);
    EXPECT_EQ(controller->layoutSettingsInfoViewController()->representedObject(), nullptr);
}

// The program reads the unit of length once, as it starts: the printing
// page says under the unit's choices that a new one is used from the next
// start.
TEST_F(PreferencesControllers, TheUnitsChoicesSayANewUnitIsUsedFromTheNextStart) {
    const auto page = std::make_shared<QMKConfigurationInfoViewController>();
    page->setRepresentedObject(configuration);
    ASSERT_NE(page->view(), nullptr);
    auto* units = UiFactory::outlet<QWidget>(page->view(), "unitGroup");
    ASSERT_NE(units, nullptr);
    // Searched from the group, not from the page, so a note placed elsewhere on the page would not
    // count.
    auto* note = UiFactory::outlet<QLabel>(units, "unitNextStartLabel");
    ASSERT_NE(note, nullptr) << "no word on when a new unit is used";
    EXPECT_EQ(note->text().toStdString(),
              model::ResourceManager::getString("IDS_PREFERENCES_UNIT_NEXT_START"));
    // Asks whether the note would show if the page did. The page is never shown here, so
    // isVisible() would be false for a note that is perfectly in order.
    EXPECT_TRUE(note->isVisibleTo(page->view()));
    EXPECT_EQ(note->parentWidget(), units);
}

TEST_F(PreferencesControllers, TheSlotMarginShowsTheModelsDecimalsAndNoNumberLeavesItEmpty) {
    const auto page = std::make_shared<QMKLayoutSettingsInfoViewController>();
    // Decimals and margin are both set before the page is bound, so the first text checked comes
    // from the binding itself: "3.14159" with two decimals gives "3.14".
    layout->setNumberOfDecimals(2);
    layout->setSlotMargin(std::string("3.14159"));
    page->setRepresentedObject(layout);
    ASSERT_NE(page->view(), nullptr);
    QLineEdit* field = page->slotMarginTextField();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(page->slotMarginFormatter(), nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("3.14"));

    // No new margin is set after this: the change of decimals alone has to reach the formatter and
    // bring the margin already held to the field again, as "3.1".
    layout->setNumberOfDecimals(1);
    EXPECT_EQ(page->slotMarginFormatter()->maximumFractionDigits(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("3.1"));

    // The model holds its margin as optional text, so it can carry something that is no number as
    // well as nothing at all. Both must empty the field instead of leaving the "3.1" from before.
    layout->setSlotMargin(std::string("abc"));
    EXPECT_TRUE(field->text().isEmpty());
    layout->setSlotMargin(std::nullopt);
    EXPECT_TRUE(field->text().isEmpty());

    // An edited margin is written back as the field's text.
    field->setText(QStringLiteral("2.5"));
    // setText does not emit editingFinished, so the signal is sent by hand, as when the user
    // presses Enter or leaves the field.
    Q_EMIT field->editingFinished();
    EXPECT_EQ(layout->slotMargin(), std::optional<std::string>("2.5"));
}

// The layout page's radio buttons are four choices: the slot size's pair,
// the inscribe pair set in under its first button, and two more. The arrow
// keys move within one choice and choose as they go, never into or out of
// the pair set in.
TEST_F(PreferencesControllers, TheArrowKeysMoveWithinOneChoiceOfTheLayoutPage) {
    // Where from and to are the same button, the key points past the end of the inscribe pair, and
    // both the focus and the choice must stay where they are.
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } cases[] = {
        {"useSettingSlotSize", Qt::Key_Down, "useLastSlotSize"},
        {"useLastSlotSize", Qt::Key_Up, "useSettingSlotSize"},
        {"isInscribe", Qt::Key_Down, "isCircumscribe"},
        {"isCircumscribe", Qt::Key_Down, "isCircumscribe"},
        {"isCircumscribe", Qt::Key_Left, "isInscribe"},
        {"isRegisteredLayoutAddNewPages", Qt::Key_Up, "isRegisteredLayoutApplyAllPages"},
        {"useLastLaunchSettingLaunchOtherApp", Qt::Key_Right, "useSlotSizeSettingLaunchOtherApp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // The page's own view model keeps every flag it is given: the one
        // moved to shows chosen only if the key chose it.
        const auto page = std::make_shared<QMKLayoutSettingsInfoViewController>();
        const auto shown = std::make_shared<QMKLayoutSettingsInfoViewModel>();
        shown->setCanSetSlotSizeSetting(true);
        page->setRepresentedObject(shown);
        QWidget* view = page->view();
        ASSERT_NE(view, nullptr);
        auto* from = UiFactory::outlet<QRadioButton>(view, c.from);
        auto* to = UiFactory::outlet<QRadioButton>(view, c.to);
        ASSERT_TRUE(from && to);
        from->click();
        // Makes sure the case starts from a real choice; otherwise a key that chose the target
        // could not be told from a page that never took the click.
        ASSERT_TRUE(from->isChecked());
        view->show();
        view->activateWindow();
        // Qt reports a focus widget only within the active window, so the focus is set and the key
        // sent after the window has become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key);
        QWidget* focused = QApplication::focusWidget();
        // With no focus at all the name compared is empty, so the case fails with a readable
        // message instead of following a null pointer.
        EXPECT_EQ(focused ? focused->objectName().toStdString() : std::string(), c.to);
        EXPECT_TRUE(to->isChecked());
        // Takes the page out of the way before the next case shows and activates one of its own.
        view->hide();
    }
}

// A margin typed or stepped stays within the bounds the page offers, with as
// many decimals as it gives: beyond a bound it is held there and the page
// says so; letters or an empty field bring the margin held back.
TEST_F(PreferencesControllers, TheSlotMarginIsHeldWithinItsRangeAndLettersBringItBack) {
    const auto page = std::make_shared<QMKLayoutSettingsInfoViewController>();
    layout->setNumberOfDecimals(2);
    // The page model has no presentation model in this test, so its change methods are called
    // directly, with the bounds as text. They come before the binding, and the stepper's minimum
    // and maximum are read from them below.
    layout->minSlotMarginChanged(std::string("0.00"));
    layout->maxSlotMarginChanged(std::string("500.00"));
    layout->setSlotMargin(std::string("12.5"));
    page->setRepresentedObject(layout);
    ASSERT_NE(page->view(), nullptr);
    QLineEdit* field = page->slotMarginTextField();
    QDoubleSpinBox* stepper = page->slotMarginStepper();
    auto* range = UiFactory::outlet<QLabel>(page->view(), "slotMarginRangeLabel");
    auto* message = UiFactory::outlet<QLabel>(page->view(), "slotMarginMessageLabel");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(stepper, nullptr);
    ASSERT_NE(range, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("12.50"));
    EXPECT_FALSE(range->text().isEmpty());
    EXPECT_DOUBLE_EQ(stepper->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(stepper->maximum(), 500.0);

    // The rows run in order on one page and lean on each other: "abc" and the empty text bring
    // back 7.00 only because the row before them left it there. "500.004" counts as held although
    // it would round to 500.00, so the bound is compared with the number typed, not with the
    // rounded one.
    const struct {
        const char* typed;
        const char* kept;
        bool held;
    } cases[] = {
        {"-3", "0.00", true},   {"99999", "500.00", true}, {"7", "7.00", false},
        {"abc", "7.00", false}, {"", "7.00", false},       {"500.004", "500.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setText(QString::fromUtf8(c.typed));
        Q_EMIT field->editingFinished();
        EXPECT_EQ(layout->slotMargin(), std::optional<std::string>(c.kept));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.kept));
        // Uses isHidden because the page is never shown. The row "7" also checks that the message
        // goes away again after "99999" has brought it up.
        EXPECT_EQ(!message->isHidden(), c.held);
    }

    // The stepper goes no further than the bounds either.
    layout->incrementConstantChanged(std::string("0.01"));
    // With an increment of 0.01 these steps would lead to -0.01 and 500.01, each just past a
    // bound.
    for (const auto& [start, step, kept] :
         {std::tuple("0", -1, "0.00"), std::tuple("500", 1, "500.00")}) {
        SCOPED_TRACE(start);
        layout->setSlotMargin(std::string(start));
        stepper->stepBy(step);
        // The model still has the text it was given, "0" and not "0.00": a step that cannot move
        // the value writes nothing back, while the field shows the margin with its two decimals.
        EXPECT_EQ(layout->slotMargin(), std::optional<std::string>(start));
        EXPECT_EQ(field->text(), QString::fromUtf8(kept));
    }
}

// The pop-ups the pages publish: the borderless levels and the box numbers
// on the printing page, the language and each host's colour-matching method
// on the display page (a choice sends colorMatchingChanged after the index),
// the default slot size list on the layout page.
TEST_F(PreferencesControllers, EachPagesListsShowTheirRowsAndWriteTheChoice) {
    using Texts = std::optional<std::vector<std::optional<std::string>>>;
    const auto printing = std::make_shared<QMKConfigurationInfoViewController>();
    // The rows and the current index are published before the page is bound, so the pop-up has to
    // be filled by the binding. Index 1 of these three is "Minimum".
    configuration->marginBorderlessLevelsChanged(Texts({"Standard", "Minimum", "Maximum"}));
    configuration->currentMarginBorderlessIndexChanged(1);
    // The numbers have a gap so that a box number cannot pass for a row: box 3 sits in row 2, and
    // row 3 holds box 29.
    configuration->boxNumbersChanged(std::vector<int32_t>{1, 2, 3, 29});
    configuration->currentBoxNumberChanged(3);
    printing->setRepresentedObject(configuration);
    ASSERT_NE(printing->view(), nullptr);
    auto* levels = UiFactory::outlet<QComboBox>(printing->view(), "marginBorderlessLevelPopUp");
    auto* boxes = UiFactory::outlet<QComboBox>(printing->view(), "boxNumberPopUp");
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(levels->count(), 3);
    EXPECT_EQ(levels->currentText(), QStringLiteral("Minimum"));
    EXPECT_EQ(boxes->count(), 4);
    EXPECT_EQ(boxes->currentText(), QStringLiteral("3"));
    levels->setCurrentIndex(2);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // each choice in this test is a setCurrentIndex followed by the signal sent by hand.
    Q_EMIT levels->activated(2);
    EXPECT_EQ(configuration->currentMarginBorderlessIndex(), 2);
    // The box number itself is written, not its row.
    boxes->setCurrentIndex(3);
    Q_EMIT boxes->activated(3);
    EXPECT_EQ(configuration->currentBoxNumber(), 29);

    const auto display = std::make_shared<QMKOtherSettingsInfoViewController>();
    otherSettings->languagesChanged(Texts({"Japanese", "English", "French"}));
    otherSettings->currentLanguageIndexChanged(1);
    otherSettings->mQTColorMatchingsChanged(
        Texts({"sRGB", "Adobe RGB", "System Setting", "Monitor Profile"}));
    // Index 2 stands for "System Setting"; the choice further down moves it to 1, "Adobe RGB".
    otherSettings->currentMatchingTypeIndexMQTChanged(2);
    display->setRepresentedObject(otherSettings);
    ASSERT_NE(display->view(), nullptr);
    auto* languages = UiFactory::outlet<QComboBox>(display->view(), "languagePopUp");
    auto* matching = UiFactory::outlet<QComboBox>(display->view(), "colorMatchingMQTPopUp");
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(matching, nullptr);
    EXPECT_EQ(languages->currentText(), QStringLiteral("English"));
    EXPECT_EQ(matching->currentText(), QStringLiteral("System Setting"));
    for (const char* host : {"colorMatchingRWLPopUp", "colorMatchingPSPopUp",
                             "colorMatchingPSEPopUp", "colorMatchingPSLRPopUp"}) {
        // For the other hosts only the presence of the pop-up is checked, and the name in the
        // message tells which one is absent.
        EXPECT_NE(UiFactory::outlet<QComboBox>(display->view(), host), nullptr) << host;
    }
    languages->setCurrentIndex(2);
    Q_EMIT languages->activated(2);
    EXPECT_EQ(otherSettings->currentLanguageIndex(), 2);
    matching->setCurrentIndex(1);
    Q_EMIT matching->activated(1);
    EXPECT_EQ(otherSettings->currentMatchingTypeIndexMQT(), 1);

    const auto layoutPage = std::make_shared<QMKLayoutSettingsInfoViewController>();
    layoutPage->setRepresentedObject(layout);
    ASSERT_NE(layoutPage->view(), nullptr);
    EXPECT_NE(UiFactory::outlet<QComboBox>(layoutPage->view(), "slotSizePopUp"), nullptr);
}

TEST_F(PreferencesControllers, ReplacingTheStepperMovesTheIncrementToTheNewOne) {
    const auto page = std::make_shared<QMKLayoutSettingsInfoViewController>();
    layout->incrementConstantChanged(std::string("0.5"));
    page->setRepresentedObject(layout);
    ASSERT_NE(page->view(), nullptr);
    QDoubleSpinBox* first = page->slotMarginStepper();
    ASSERT_NE(first, nullptr);
    // A new QDoubleSpinBox steps by 1, so 0.5 here can only have come from the model.
    EXPECT_DOUBLE_EQ(first->singleStep(), 0.5);

    // A child of the page's view, which will delete it, so the test does not have to.
    auto* second = new QDoubleSpinBox(page->view());
    page->setSlotMarginStepper(second);
    // The new stepper gets the present increment as it is put in place, without waiting for the
    // model to publish another.
    EXPECT_DOUBLE_EQ(second->singleStep(), 0.5);
    layout->incrementConstantChanged(std::string("0.25"));
    EXPECT_DOUBLE_EQ(second->singleStep(), 0.25);
    // The replaced stepper is still alive but no longer followed, so it keeps 0.5 while the new
    // one goes on to 0.25.
    EXPECT_DOUBLE_EQ(first->singleStep(), 0.5);
    // Having no stepper is allowed: the next increment must pass without a crash and without
    // reaching the one just taken away, which stays at 0.25.
    page->setSlotMarginStepper(nullptr);
    layout->incrementConstantChanged(std::string("1"));
    EXPECT_DOUBLE_EQ(second->singleStep(), 0.25);
}

// The privacy window's owner: closing empties its slot, as the main window's
// controller does.
class PrivacyOwner : public view_model::IWindowPresentationModelDelegate {
public:
    // The function given here makes the window's controller, and handing the slot a null model
    // takes the window away again.
    ChildWindowSlot slot{"privacyPolicyWindow",
                         [] { return std::make_shared<QMKPrivacyPolicyWindowController>(); }};
    // Counts the requests instead of noting that one came, so a window that asked twice while
    // closing would show as 2.
    int closeRequests = 0;

protected:
    void onCloseWindowModel(view_model::WindowPresentationModel*) override {
        ++closeRequests;
        slot.changed(nullptr);
    }
};

TEST_F(PreferencesControllers, ThePrivacyWindowsCloseBoxRefusesExactlyAsCancelAndClosesOnce) {
    harness.registerStandardPreferences(
        {{common::preferences_keys::KEY_USE_PRIVACY_POLICY, "true"}});
    QMKPrivacyPolicyWindowViewModel::installCallbacks();
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        // Set again on each pass, because a refusal leaves the value false. Without this the
        // Cancel pass would find it false already and succeed even if Cancel did nothing.
        common::Preferences::getStandard()->setValue(
            common::preferences_keys::KEY_USE_PRIVACY_POLICY, true);
        // The presentation model gets a plain pointer to the owner, so the owner is declared first
        // and is destroyed after the locals that follow it.
        PrivacyOwner owner;
        const auto pm = view_model::PrivacyPolicyWindowPresentationModel::create(nullptr);
        pm->setWindowPresentationModelDelegate(&owner);
        const auto viewModel =
            QMKViewModelUtils::viewModelFrom<QMKPrivacyPolicyWindowViewModel>(pm);
        ASSERT_TRUE(viewModel);
        // Filled in by the timer. This reference keeps the controller alive after the slot has
        // been emptied, so that its state can still be checked.
        std::shared_ptr<QMKWindowController> shown;
        // Has to be queued before the slot is given its model: that call does not return while the
        // window is up, so only something run by the window's own event loop can close it. The
        // captured locals are still alive then, as this function is waiting in that call.
        QTimer::singleShot(0, [&] {
            shown = owner.slot.controller();
            ASSERT_TRUE(shown);
            QWidget* window = shown->window();
            auto* text = UiFactory::outlet<QTextEdit>(window, "textView");
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isReadOnly());
            if (closeBox) {
                window->close();
            } else {
                UiFactory::outlet<QPushButton>(window, "cancelButton")->click();
            }
        });
        // Runs modally until the owner takes the window away.
        owner.slot.changed(viewModel);
        // Shows that the timer did run and found a controller, which the checks below depend on.
        ASSERT_TRUE(shown);
        // Exactly one request either way: by Cancel, the window's own closing must not send a
        // second one after the button's.
        EXPECT_EQ(owner.closeRequests, 1);
        EXPECT_TRUE(shown->isCloseDone());
        EXPECT_FALSE(shown->window()->isVisible());
        // The same result is expected from both ways of closing: the value set to true at the top
        // of the pass is now false.
        EXPECT_FALSE(common::Preferences::getStandard()->getBoolValue(
            common::preferences_keys::KEY_USE_PRIVACY_POLICY));
    }
}

} // namespace
} // namespace qmk::ui
