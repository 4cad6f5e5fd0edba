// The dialogs of the family on their real presentation models, offscreen:
// every dialog is a QDialog whose buttons send actions its controller has;
// a child dialog opens modally over its owner and Escape closes it through
// its view model; the trim and image edit windows remember their frames;
// OK in the registration marks dialog takes the offset being typed; the
// length dialogs' formatting and steps, and a letter typed into a size
// refused at its key; the input bin rows, one Tab stop that has the focus
// first; the printer status text.
#include "DialogTestFixture.h"
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include "qmk/common/PreferencesKeys.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegistrationMarks.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/MQTReadingOrderFocus.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKDialogWindowController.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKLengthEditWindowController.h"
#include "qmk/ui/shell/QMKPrinterStatusWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace qmk::ui {
namespace {

using namespace view_model;

// Opens the shell's dialogs offscreen, works them with real key presses, clicks and accessible
// actions, and checks both the widgets and the models behind them. Most tests take one path:
// install a view model class's callbacks, create and fill a presentation model, get its view model
// from viewModelFrom(), show it through open(), then find the widgets by outlet name. What the
// user does travels from widget to model, and a model's change travels back to the widget. Modal
// tests queue their steps on a timer first, because opening the window blocks until it is let go.
// The patience is in milliseconds, an upper bound.
constexpr int kDialogPatience = 5000;

class DialogWindowsTest : public shelltest::DialogTest {
protected:
    // The base step comes first, so that the shell tests' application stands before anything else
    // is set up. The preferences are registered here, not in the one test that checks frames, so
    // that a test of this fixture may open an image edit window without a step of its own.
    void SetUp() override {
        DialogTest::SetUp();
        // The image edit windows read their frames from the standard store.
        harness.registerStandardPreferences(kFrameKeys);
    }

    // The same pairs serve SetUp() and the simulated restart in the frame test, so a window that
    // begins to remember its frame needs its key added here once for both.
    inline static const common::Preferences::KeyValues kFrameKeys = {
        {common::preferences_keys::KEY_TRIM_SETTING_WINDOW_FRAME, ""},
        {common::preferences_keys::KEY_GW_IMAGE_EDIT_WINDOW_FRAME, ""}};

    // The frame size edit window over a presentation model of its own,
    // given its values by `prepare` before it opens.
    struct FrameSizeEdit {
        // Kept beside the dialog because tests change the model after the window has opened and
        // then look at what the widgets made of it.
        std::shared_ptr<GWFrameSizeEditWindowPresentationModel> model;
        // Stays null when no view model was made or when open() found no controller, so callers
        // assert it before looking for outlets.
        std::shared_ptr<QMKWindowController> dialog;
    };
    // Installs the callbacks before it creates the model, fills the model through `prepare`, and
    // only then asks for the view model and opens the window. A test thus states its starting
    // values in one lambda and can still change the model through the returned struct.
    FrameSizeEdit
    openFrameSizeEdit(const std::function<void(GWFrameSizeEditWindowPresentationModel&)>& prepare) {
        QMKGWFrameSizeEditWindowViewModelBase::installCallbacks();
        FrameSizeEdit edit{GWFrameSizeEditWindowPresentationModel::create(nullptr), nullptr};
        prepare(*edit.model);
        const auto viewModel =
            QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeEditWindowViewModel>(edit.model);
        // EXPECT and an if stand here in place of ASSERT, because a fatal assertion returns
        // without a value and this method has one to return. A failure is recorded and the caller
        // gets a null dialog.
        EXPECT_TRUE(viewModel);
        if (viewModel) {
            edit.dialog = open("GWFrameSizeEditWindow", viewModel);
        }
        return edit;
    }

    // The paper size edit window in millimetres with one decimal, its width
    // 100.
    struct PaperSizeEdit {
        std::shared_ptr<PaperSizeEditWindowPresentationModel> model;
        // Held as well because the view model keeps a length as it was given while the field shows
        // it formatted: after opening, width() is 100 and the field reads 100.0.
        std::shared_ptr<QMKPaperSizeEditWindowViewModel> viewModel;
        std::shared_ptr<QMKWindowController> dialog;
    };
    // Installs no callbacks itself: a caller runs
    // QMKPaperSizeEditWindowViewModelBase::installCallbacks() before calling it, as both tests
    // that use it do. The values are set before the window opens, so the first display has them.
    PaperSizeEdit openPaperSizeEdit() {
        PaperSizeEdit edit{PaperSizeEditWindowPresentationModel::create(nullptr), nullptr, nullptr};
        edit.model->setIsMetric(true);
        // One decimal is what the expected texts of the tests rest on: 100 is shown as 100.0, and
        // 12 typed is shown as 12.0.
        edit.model->setNumberOfDecimals(1);
        edit.model->setWidth("100");
        edit.viewModel =
            QMKViewModelUtils::viewModelFrom<QMKPaperSizeEditWindowViewModel>(edit.model);
        edit.dialog = open("PaperSizeEditWindow", edit.viewModel);
        return edit;
    }
};

// Walks the names the family itself gives, so a dialog added to the family is checked here with no
// change to the test. The link between interface and controller is a name held in a widget
// property, which the compiler cannot check; this test does it instead.
TEST_F(DialogWindowsTest, EveryDialogIsADialogWhoseButtonsSendActionsOfItsController) {
    for (const std::string_view name : QMKDialogWindowControllers::interfaceNames()) {
        SCOPED_TRACE(std::string(name));
        const auto made = QMKDialogWindowControllers::make(name);
        // The cast gives null both for a name without a controller and for a controller of another
        // class, so the one assertion after it covers the two cases.
        auto* controller = dynamic_cast<QMKDialogWindowController*>(made.get());
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->interfaceName(), name);
        ASSERT_NE(qobject_cast<QDialog*>(controller->window()), nullptr);
        int actions = 0;
        // findChildren() searches the whole tree below the window, so a button inside a nested
        // group or panel is checked too.
        for (QObject* control : controller->window()->findChildren<QWidget*>()) {
            // A widget without the property gives an invalid QVariant, whose string is empty; such
            // widgets are passed over and not counted.
            const QString action = control->property("mqtAction").toString();
            if (!action.isEmpty()) {
                ++actions;
                EXPECT_TRUE(controller->hasAction(action.toStdString())) << action.toStdString();
            }
        }
        // The progress and LRP preview windows have one button alone.
        EXPECT_GE(actions, name == "PrintProgressWindow" || name == "LRPPreviewWindow" ? 1 : 2);
    }
    // A second way into the family: from the key a parent uses for its child window to the
    // interface name, which may differ from the key by more than its first letter, as the GW
    // prefix shows.
    EXPECT_EQ(QMKDialogWindowControllers::interfaceForKey("frameSizeSettingWindow"),
              "GWFrameSizeSettingWindow");
    // An unknown name gives null and not a failure, which is what open() tests for before it uses
    // the controller.
    EXPECT_EQ(QMKDialogWindowControllers::make("NoSuchWindow"), nullptr);
}

// Tab reads a size list, then the buttons beside its top, then the row
// under it: the list, though its middle lies lower than theirs, begins the
// row they are in.
TEST(DialogTabOrder, TheSizeListsReadTheListThenTheButtonsBesideItThenTheRowUnder) {
    // A plain TEST has no fixture to make the application, and no widget can be built before there
    // is one.
    shelltest::shellTestApplication();
    const struct {
        const char* window;
        const char* list;
    } cases[] = {
        {"PaperSizeSettingWindow", "paperSizeListTable"},
        {"GWFrameSizeSettingWindow", "frameSizeListTable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Loaded straight from the factory, with no controller or view model behind it, so the
        // states a selected row would bring must be set by hand below.
        const std::unique_ptr<QWidget> window = UiFactory::shared().load(c.window);
        ASSERT_NE(window, nullptr);
        // As while a row is selected.
        for (const char* offered : {"editButton", "removeButton"}) {
            auto* button = UiFactory::outlet<QPushButton>(window.get(), offered);
            ASSERT_NE(button, nullptr) << offered;
            // A disabled widget is not reached by Tab, so without this the two buttons could not
            // be expected among the stops.
            button->setEnabled(true);
        }
        window->show();
        // The reading order depends on where the widgets lie, so the window has to be shown and
        // laid out before the stops are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        std::vector<std::string> read;
        for (const QWidget* stop : MQTReadingOrderFocus::stops(window.get())) {
            read.push_back(stop->objectName().toStdString());
        }
        // Comparing the whole list catches a stop too many or too few as well as a wrong order.
        EXPECT_EQ(read, (std::vector<std::string>{c.list, "addButton", "editButton", "removeButton",
                                                  "cancelButton", "okButton"}));
    }
}

// The focus that Tab brings into a scrolled column from a control outside
// it is scrolled into sight, in a main window (Qt's own
// order) as in a dialog: it stayed where the column had been scrolled to.
TEST(DialogTabOrder, AControlTabbedToFromOutsideAScrolledColumnIsScrolledIntoSight) {
    shelltest::shellTestApplication();
    MQTReadingOrderFocus focus(nullptr);
    // Installed on the application, the filter sees the key events of both kinds of window. It is
    // taken off again at the end, so that later tests run without it.
    qApp->installEventFilter(&focus);
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "main window");
        std::unique_ptr<QWidget> window;
        QWidget* body = nullptr;
        if (dialog) {
            window = std::make_unique<QDialog>();
            body = window.get();
        } else {
            // The typed pointer is needed for setCentralWidget(), which QWidget lacks. The
            // unique_ptr takes the window over on the next line, and the central widget then
            // belongs to the window.
            auto* main = new QMainWindow;
            window.reset(main);
            body = new QWidget;
            main->setCentralWidget(body);
        }
        // A layout built on `body` makes the widgets added to it children of `body`, so the bare
        // `new` objects below go when the window goes.
        auto* row = new QHBoxLayout(body);
        auto* outside = new QPushButton(QStringLiteral("Outside"));
        row->addWidget(outside, 0, Qt::AlignTop);
        auto* area = new QScrollArea;
        // The column itself takes no focus: Tab goes on to its first control.
        area->setFocusPolicy(Qt::NoFocus);
        auto* column = new QWidget;
        auto* lines = new QVBoxLayout(column);
        std::vector<QPushButton*> buttons;
        // Thirty buttons are far taller than the 200 pixels the window is given, so there is
        // something to scroll; the assertion on the bar's maximum makes sure of it.
        for (int i = 0; i < 30; ++i) {
            buttons.push_back(new QPushButton(QStringLiteral("Setting %1").arg(i)));
            lines->addWidget(buttons.back());
        }
        // The column is handed over after its layout is filled. The area is not set to resize its
        // widget, so it takes the column at the size it has then; buttons added later would not be
        // given room.
        area->setWidget(column);
        row->addWidget(area);
        window->resize(400, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QScrollBar* bar = area->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Scrolled to its end, the first settings out of sight: Tab from the
        // button outside brings the focus into the column (in the main
        // window to its first setting), and the column shows it.
        bar->setValue(bar->maximum());
        // Puts the focus at a known place outside the column, so that the next Tab has to cross
        // into it.
        outside->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(outside, Qt::Key_Tab);
        QWidget* const focused = QApplication::focusWidget();
        // Also guards the lines below: with no focus at all the pointer is null, is not among the
        // buttons, and the test stops before using it.
        ASSERT_NE(std::find(buttons.begin(), buttons.end(), focused), buttons.end());
        if (!dialog) {
            EXPECT_EQ(focused, buttons.front());
        }
        // The button's rectangle in the viewport's coordinates, where the visible part begins at
        // 0,0. The whole button has to lie inside: one whose top is at -5 is partly cut off and
        // fails.
        const QRect shown(focused->mapTo(area->viewport(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << bar->value();
    }
    qApp->removeEventFilter(&focus);
}

// Outside the harness, whose string table is the test's own.
TEST(DialogTexts, EveryDialogsTitleLabelsAndButtonsComeFromTheEnglishTable) {
    shelltest::shellTestApplication();
    for (const std::string_view name : QMKDialogWindowControllers::interfaceNames()) {
        SCOPED_TRACE(std::string(name));
        // No controller is attached, so the texts seen are those the interface itself brings from
        // the table.
        const std::unique_ptr<QWidget> window = UiFactory::shared().load(name);
        ASSERT_NE(window, nullptr);
        // A key the table lacks would show as itself.
        EXPECT_FALSE(window->windowTitle().isEmpty() || window->windowTitle().startsWith("IDS_"));
        // Labels may be empty here, unlike titles and buttons, because some are filled by their
        // controller later; the printer status text is one such. Only a key showing through counts
        // as a failure.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().startsWith("IDS_")) << label->text().toStdString();
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // A table's corner button is the table's own.
            if (qobject_cast<QAbstractItemView*>(button->parentWidget())) {
                continue;
            }
            EXPECT_FALSE(button->text().isEmpty() || button->text().startsWith("IDS_"))
                << button->objectName().toStdString();
        }
    }
}

// A plain QDialog hides itself on Escape without asking. The test lets the model refuse the first
// Escape and accept the second, and counts how often the model was really closed.
TEST_F(DialogWindowsTest, EscapeAsksTheViewModelAsTheCloseButtonDoesAndItsVetoHolds) {
    shelltest::NestViewModel::installCallbacks();
    // Registers a window under a name of the test's own, so that the dialog controller can load it
    // by name as it loads the others. The builder makes an empty dialog of 200 by 100, enough to
    // receive a key.
    UiFactory::shared().add({"NestDialog",
                             [] {
                                 auto dialog = std::make_unique<QDialog>();
                                 dialog->setObjectName(QStringLiteral("window"));
                                 dialog->resize(200, 100);
                                 return std::unique_ptr<QWidget>(std::move(dialog));
                             },
                             {"window"},
                             {},
                             &shelltest::NestViewModel::qmkKeyTable().published});
    const auto pm = shelltest::NestPresentationModel::create(nullptr);
    pm->refuseClosing = true;
    // Made directly and not through open(), which asks the dialog family for a controller. It is
    // therefore not in controllers_ and goes when the test body ends.
    const auto controller = std::make_shared<QMKDialogWindowController>("NestDialog");
    controller->setModelObject(QMKViewModelUtils::viewModelFrom<shelltest::NestViewModel>(pm));
    QWidget* dialog = controller->window();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDialogPatience));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "the view model kept it open";
    // A count and not a flag, so that the end of the test can tell one closing from two: 0 after
    // the refusal, 1 after the second Escape, and still 1 after a further close().
    EXPECT_EQ(pm->closed, 0);
    pm->refuseClosing = false;
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(pm->closed, 1);
    EXPECT_TRUE(controller->isCloseDone());
    // Closing once more after Escape has done so must not reach the model again, since
    // isCloseDone() already holds.
    controller->close();
    EXPECT_EQ(pm->closed, 1) << "closed once";
}

// The printer search window over the process's search types, which get
// view models of their class while the test runs.
class PrinterSearchDialogTest : public DialogWindowsTest {
protected:
    // The search types belong to the process and are there before this test installs its
    // callbacks, so they are given their view models by hand. The callbacks come first, so that
    // the models the tests create later get theirs in the usual way.
    void SetUp() override {
        DialogWindowsTest::SetUp();
        QMKSearchTypeInfoViewModelBase::installCallbacks();
        QMKPrinterSearchWindowViewModelBase::installCallbacks();
        QMKPrinterIPInputWindowViewModelBase::installCallbacks();
        for (const auto& type : searchTypes()) {
            // constructViewModel() takes the address of a shared_ptr to the base class. The loop's
            // own pointer is of the derived class, so a pointer of the base type is made to pass
            // its address.
            std::shared_ptr<SearchTypeInfoPresentationModelBase> made = type;
            detail::constructViewModel<QMKSearchTypeInfoViewModel,
                                       SearchTypeInfoPresentationModelBase>(&made);
        }
    }
    // The base step runs first: it drops the controllers and carries out the deferred deletions,
    // so the windows are gone before the view models they showed are released. The types outlive
    // the test, and a view model left on one would be carried into the next.
    void TearDown() override {
        DialogWindowsTest::TearDown();
        for (const auto& type : searchTypes()) {
            if (void* data = type->getCallbackData()) {
                // The type's pointer is cleared before the view model is released, so the type
                // does not hold the address of something already let go.
                type->setCallbackData(nullptr);
                detail::releaseViewModel(data);
            }
        }
    }
    // Called afresh in SetUp() and TearDown(). The release depends on the second call giving
    // objects that still carry the callback data set after the first.
    static std::vector<std::shared_ptr<SearchTypeInfoPresentationModel>> searchTypes() {
        return SearchTypeInfoPresentationModel::convert(
            model::SearchTypeInfoManager::getSearchTypeInfos());
    }
};

TEST_F(PrinterSearchDialogTest,
       AChildDialogRunsModallyOverItsOwnerAndEscapeClosesItThroughItsModel) {
    const auto search = PrinterSearchWindowPresentationModel::create(nullptr);
    const auto searchVm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(search);
    ASSERT_TRUE(searchVm);
    // The slot stands for the owner that would hold the search window: changed() with a view model
    // opens it, and changed() with null lets it go.
    ChildWindowSlot top("printerSearchWindow",
                        QMKDialogWindowControllers::factory("PrinterSearchWindow"));
    bool reachedChild = false;
    bool childClosed = false;
    // Queued before top.changed(searchVm) below, because that call runs the window modally and
    // returns only when it is over. The lambda runs inside that event loop. Its captures by
    // reference hold, since the test body is still waiting in the call meanwhile.
    QTimer::singleShot(0, [&] {
        QWidget* owner = top.controller()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner, kDialogPatience));
        auto* types = outletOf<QComboBox>(*top.controller(), "searchTypePopUp");
        EXPECT_GT(types->count(), 0);
        // Checks both directions at once: a combo box with nothing chosen has the index -1, which
        // is right exactly when the model has no current type.
        EXPECT_EQ(types->currentIndex() >= 0, search->getCurrentSearchType() != nullptr)
            << "the current search type is the one chosen";
        // The same device one level deeper: the click on the address button runs the child modally
        // and does not return until it closes, so the child's steps are queued before the click.
        QTimer::singleShot(0, [&] {
            // Kept in a variable of its own, because the search model no longer gives the child
            // once Escape has closed it, while its cancel state is still read after that.
            const auto child = search->getPrinterIPInputWindow();
            ASSERT_TRUE(child);
            QMKWindowController* controller =
                top.controller()->childWindow("printerIPInputWindow")->controller().get();
            ASSERT_NE(controller, nullptr);
            QWidget* dialog = controller->window();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDialogPatience));
            // An ASSERT inside a lambda leaves just the lambda, so the outer test would go on
            // without the steps below it. The flags, checked at the very end, show that the steps
            // were reached.
            reachedChild = true;
            // One run for the search window and one for the child over it. The count goes 2, then
            // 1 after the click returns, then 0 once the owner is let go.
            EXPECT_EQ(ModalRunner::depth(), 2);
            EXPECT_EQ(dialog->windowHandle()->transientParent(), owner->windowHandle());
            // Placed centred over its owner.
            const QPoint offset =
                dialog->frameGeometry().center() - owner->frameGeometry().center();
            // The horizontal and vertical distances added together, with a little room for centres
            // rounded to whole pixels: an offset of 2 and -2 gives 4 and passes, 3 and 2 gives 5
            // and fails.
            EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
            QTest::keyClick(dialog, Qt::Key_Escape);
            // The child's model was asked (it answers as Cancel) and closed it.
            childClosed = !search->getPrinterIPInputWindow() && child->getIsSettingCancel();
        });
        // Returns once the child's run has ended.
        outletOf<QPushButton>(*top.controller(), "ipInputButton")->click();
        EXPECT_EQ(ModalRunner::depth(), 1);
        // Ends the owner's modal run, and with it the call to changed() that the test body is
        // waiting in.
        top.changed(nullptr);
    });
    top.changed(searchVm);
    EXPECT_TRUE(reachedChild);
    EXPECT_TRUE(childClosed);
    EXPECT_EQ(ModalRunner::depth(), 0);
}

// Cancels the address entry that Search opens and then looks at what is left behind in the search
// window, which stays open: no search in the model, no animation in the view, and the button ready
// for another try.
TEST_F(PrinterSearchDialogTest, SearchingAtAnAddressWhoseEntryIsCancelledLeavesNoBusyAnimation) {
    const auto search = PrinterSearchWindowPresentationModel::create(nullptr);
    const auto searchVm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(search);
    ASSERT_TRUE(searchVm);
    for (const auto& type : search->getSearchTypes()) {
        if (type && static_cast<int>(type->getTypeID()) == 2) {
            search->setCurrentSearchType(type);
        }
    }
    // When no type has the wanted ID the loop leaves the earlier choice in place, so the choice is
    // confirmed before the test relies on the path it leads to.
    ASSERT_TRUE(search->getCurrentSearchType());
    ASSERT_EQ(static_cast<int>(search->getCurrentSearchType()->getTypeID()), 2);
    ChildWindowSlot top("printerSearchWindow",
                        QMKDialogWindowControllers::factory("PrinterSearchWindow"));
    bool cancelledEntry = false;
    QTimer::singleShot(0, [&] {
        QWidget* owner = top.controller()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner, kDialogPatience));
        // Queued ahead of the click on Search, which does not return while the address window is
        // open.
        QTimer::singleShot(0, [&] {
            QMKWindowController* controller =
                top.controller()->childWindow("printerIPInputWindow")->controller().get();
            ASSERT_NE(controller, nullptr);
            QWidget* dialog = controller->window();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDialogPatience));
            QTest::keyClick(dialog, Qt::Key_Escape);
            cancelledEntry = true;
        });
        // Search asks for the address first; cancelled, no search starts.
        QTest::mouseClick(outletOf<QPushButton>(*top.controller(), "searchButton"), Qt::LeftButton);
        // Reached after the address window has closed, so these checks see the state the cancelled
        // entry left.
        EXPECT_FALSE(search->getIsSearching());
        // The outlet is fetched as a plain QWidget and cast, so a widget of another class in its
        // place fails the assertion rather than being misread.
        auto* busy = dynamic_cast<MQTProgressAnimationImageView*>(
            outletOf<QWidget>(*top.controller(), "processingImage"));
        ASSERT_NE(busy, nullptr);
        EXPECT_FALSE(busy->isProcessing());
        // Asked apart from isProcessing(), so that an animation still running after the processing
        // state was taken back would also be noticed.
        EXPECT_FALSE(busy->isAnimating());
        EXPECT_TRUE(outletOf<QPushButton>(*top.controller(), "searchButton")->isEnabled());
        top.changed(nullptr);
    });
    top.changed(searchVm);
    EXPECT_TRUE(cancelledEntry);
    EXPECT_EQ(ModalRunner::depth(), 0);
}

TEST_F(DialogWindowsTest, TheImageEditWindowsReopenAtTheirLastFrameAlsoAfterARestart) {
    const struct {
        const char* interface;
        // A function and not a ready view model, so that each case makes its own when its turn
        // comes. These view models are made directly, with no presentation model behind them.
        std::function<std::shared_ptr<QMKWindowViewModel>()> viewModel;
    } cases[] = {
        {"TrimSettingWindow", [] { return std::make_shared<QMKTrimSettingWindowViewModel>(); }},
        {"GWImageEditWindow", [] { return std::make_shared<QMKGWImageEditWindowViewModel>(); }},
    };
    for (const auto& dialog : cases) {
        SCOPED_TRACE(dialog.interface);
        const auto viewModel = dialog.viewModel();
        // The size is read from a separate copy of the window, which is destroyed at the end of
        // the statement, so it cannot be affected by a stored frame the controller applies.
        const QSize asBuilt = UiFactory::shared().load(dialog.interface)->size();
        auto first = open(dialog.interface, viewModel);
        EXPECT_EQ(first->window()->size(), asBuilt) << "none stored: where its file places it";
        // Differs from the built frame in width and in height, so a window reopened at its default
        // size cannot pass: one built at 600 by 400 is moved to 40,50 and made 630 by 420.
        const QRect moved(40, 50, asBuilt.width() + 30, asBuilt.height() + 20);
        first->window()->setGeometry(moved);
        // The window system may apply a new geometry later than the call that asks for it. Closing
        // before it has arrived could save the old frame.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return first->window()->geometry() == moved; }, kDialogPatience));
        // Closed before the window is opened again, so that the second one has a finished frame to
        // read.
        first->close();
        EXPECT_EQ(open(dialog.interface, viewModel)->window()->geometry(), moved);
        // Stands in for the restart: the store is loaded anew with the same keys, so the third
        // window can get its frame only from what was saved, not from values still held in memory.
        harness.reloadStandardPreferences(kFrameKeys);
        EXPECT_EQ(open(dialog.interface, viewModel)->window()->geometry(), moved)
            << "the frame was saved with the store";
    }
}

TEST_F(DialogWindowsTest, OkInTheRegistrationMarksDialogTakesTheOffsetBeingTyped) {
    QMKRegistrationMarksWindowViewModelBase::installCallbacks();
    const auto marks = model::RegistrationMarks::create();
    marks->initializeAtStartup();
    const auto window = RegistrationMarksWindowPresentationModel::create(nullptr, marks);
    // The same marks object serves as the one the window was created over and as its copy, so what
    // OK takes can be read from `marks` below.
    window->setCopyRegistrationMarks(marks);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKRegistrationMarksWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("RegistrationMarksWindow", vm);
    auto* field = outletOf<QLineEdit>(*controller, "offsetTextField");
    ASSERT_NE(field, nullptr);
    // The validator carries the limits the typing is held to, so its range and its decimals are
    // compared with the view model's, which are the source of them.
    const auto* formatter = dynamic_cast<const MQTNumFormatter*>(field->validator());
    ASSERT_NE(formatter, nullptr);
    EXPECT_EQ(formatter->minimum(), vm->offsetPositionMinimum());
    EXPECT_EQ(formatter->maximum(), vm->offsetPositionMaximum());
    EXPECT_EQ(formatter->numberOfDecimals(), vm->decimalSignlficantDigitsNum());
    // One above the minimum, a value the formatter has to accept. The check after the typing needs
    // it to differ from the offset the window opened with, or it could not tell whether something
    // was written.
    const double typed = vm->offsetPositionMinimum() + 1.0;
    field->setFocus();
    field->selectAll();
    // The text comes from the field's own formatter, so it has the decimals the field accepts.
    // With the old text selected, the typing replaces it.
    QTest::keyClicks(field, formatter->numberToString(typed));
    EXPECT_NE(vm->offsetPosition(), typed) << "nothing is written while typing";
    // A click that moves no focus, as the Return key's default button.
    outletOf<QPushButton>(*controller, "okButton")->click();
    // Both sides are the stored values and not the shown ones, so the comparison is free of the
    // display's unit and rounding.
    EXPECT_EQ(marks->getOffsetPosition_100mm(), window->getOffsetPosition()->getValue());
    EXPECT_DOUBLE_EQ(vm->offsetPosition(), typed);
    EXPECT_TRUE(window->getIsSuccess());
}

// Goes through one registration and one deletion. The list begins with Layout 0, becomes Layout 0
// and Mine, and ends with Mine alone.
TEST_F(DialogWindowsTest, TheLayoutRegisterDialogRegistersTheTypedNameAndDeletesTheChosenRow) {
    QMKLayoutRegisterWindowViewModelBase::installCallbacks();
    LayoutRegisterWindowPresentationModel::LayoutTypes layouts{
        model::LayoutTypeInfo::createUserSettingLayout("RegisteredLayout_0", "Layout 0")};
    const auto window = LayoutRegisterWindowPresentationModel::create(nullptr, layouts, {});
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLayoutRegisterWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("LayoutRegisterWindow", vm);
    auto* name = outletOf<QLineEdit>(*controller, "nameTextField");
    auto* table = outletOf<QListWidget>(*controller, "registerLayoutTable");
    auto* add = outletOf<QPushButton>(*controller, "registerButton");
    ASSERT_TRUE(name && table && add);
    EXPECT_EQ(table->count(), 1);
    QTest::keyClicks(name, "Mine");
    EXPECT_TRUE(add->isEnabled());
    add->click();
    // Fatal, because item(1) is null when the row was not added and the next line would use it.
    ASSERT_EQ(table->count(), 2);
    EXPECT_EQ(table->item(1)->text(), "Mine");
    EXPECT_EQ(name->text(), "") << "the name goes once it is registered";

    // Choosing a row in the table has to reach the view model, since Delete acts on
    // deleteLayoutIndex() and not on the table.
    table->setCurrentRow(0);
    EXPECT_EQ(vm->deleteLayoutIndex(), 0);
    outletOf<QPushButton>(*controller, "deleteButton")->click();
    ASSERT_EQ(table->count(), 1);
    // Mine was in row 1 and moves up to row 0, which shows that the chosen row went and not the
    // last one.
    EXPECT_EQ(table->item(0)->text(), "Mine");
}

// A name as long as the window takes (50 characters of a photographer's
// words) shows whole in its field, no part of it scrolled out of sight.
TEST_F(DialogWindowsTest, TheLayoutRegisterDialogShowsANameOfTheLongestLengthWhole) {
    QMKLayoutRegisterWindowViewModelBase::installCallbacks();
    const auto window = LayoutRegisterWindowPresentationModel::create(nullptr, {}, {});
    // Set before the window opens. The text typed below has exactly 50 characters, and the
    // assertion on its size shows that the field cut none of them off.
    window->setMaxLengthOfName(50);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLayoutRegisterWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("LayoutRegisterWindow", vm);
    auto* name = outletOf<QLineEdit>(*controller, "nameTextField");
    ASSERT_TRUE(name);
    QWidget* dialog = name->window();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 5000));
    QTest::keyClicks(name, "Gallery wrap on the 24 in roll, spring shows 2027.");
    ASSERT_EQ(name->text().size(), 50);
    // Brings the layout up to date at once, so the field's width is the final one without waiting
    // for an event.
    dialog->layout()->activate();
    QStyleOptionFrame option;
    option.initFrom(name);
    // initFrom() fills in the rectangle and the state but not the frame's width, which stays 0.
    // Without this line the contents area could come out too wide, and a name slightly too long
    // would pass.
    option.lineWidth = name->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, name);
    const QRect area = name->style()->subElementRect(QStyle::SE_LineEditContents, &option, name);
    const QMargins margins = name->textMargins();
    // The name's width in the field's font has to fit in the contents area less the text margins
    // and 4 pixels more. With no margins, a name 300 pixels wide needs an area of at least 304.
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()),
              area.width() - margins.left() - margins.right() - 4)
        << "the field is " << name->width() << " pixels wide";
}

TEST_F(DialogWindowsTest, TheLengthDialogsShowTheSizesFormattedAndStepByTheUnit) {
    QMKGWFrameSizeEditWindowViewModelBase::installCallbacks();
    QMKPaperSizeEditWindowViewModelBase::installCallbacks();
    harness.setString("IDS_ANY_MM", "mm");
    harness.setString("IDS_ANY_INCHES", "in");

    const auto frame = GWFrameSizeEditWindowPresentationModel::create(nullptr);
    // Metric lengths in this dialog have two decimals, so 254 is shown as 254.00 and 203.2 as
    // 203.20. In inches there are three decimals, and the step falls from 0.1 to 0.01.
    frame->setUseMilimeter(true);
    frame->setWidth("254");
    frame->setHeight("203.2");
    const auto frameVm = QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeEditWindowViewModel>(frame);
    ASSERT_TRUE(frameVm);
    ASSERT_EQ(frameVm->numberOfDecimals(), 2);
    const auto frameDialog = open("GWFrameSizeEditWindow", frameVm);
    // The cast is unchecked: the test counts on this interface name being served by the length
    // edit controller, as the paper dialog's is below.
    auto* lengths = static_cast<QMKLengthEditWindowController*>(frameDialog.get());
    EXPECT_EQ(outletOf<QLineEdit>(*frameDialog, "widthTextField")->text(), "254.00");
    EXPECT_EQ(outletOf<QLineEdit>(*frameDialog, "heightTextField")->text(), "203.20");
    EXPECT_DOUBLE_EQ(lengths->stepperIncrement(), 0.1);
    outletOf<QRadioButton>(*frameDialog, "inchRadio")->click();
    EXPECT_DOUBLE_EQ(lengths->stepperIncrement(), 0.01);
    EXPECT_DOUBLE_EQ(outletOf<QDoubleSpinBox>(*frameDialog, "heightStepper")->singleStep(), 0.01);
    EXPECT_EQ(frameVm->numberOfDecimals(), 3);
    const QString inches = outletOf<QLineEdit>(*frameDialog, "widthTextField")->text();
    // section() gives what follows the first point, so 10.000 gives 000, three characters. Only
    // the number of decimals is checked here, not the converted value.
    EXPECT_EQ(inches.section('.', 1).size(), 3) << inches.toStdString() << ": the new decimals";
    outletOf<QRadioButton>(*frameDialog, "millimetreRadio")->click();
    EXPECT_DOUBLE_EQ(lengths->stepperIncrement(), 0.1) << "back to millimetres at once";

    const PaperSizeEdit paperEdit = openPaperSizeEdit();
    const auto& paper = paperEdit.model;
    const auto& paperVm = paperEdit.viewModel;
    const auto& paperDialog = paperEdit.dialog;
    auto* paperLengths = static_cast<QMKLengthEditWindowController*>(paperDialog.get());
    EXPECT_EQ(outletOf<QLineEdit>(*paperDialog, "widthTextField")->text(), "100.0");
    // The paper dialog shows one decimal yet steps by 0.01, while the frame dialog shows two and
    // steps by 0.1. The step therefore cannot be worked out from the decimals by one rule for both
    // dialogs.
    EXPECT_DOUBLE_EQ(paperLengths->stepperIncrement(), 0.01);
    // Changed in the model this time and not by a radio button; the controller has the new step as
    // soon as the call returns.
    paper->setIsMetric(false);
    EXPECT_DOUBLE_EQ(paperLengths->stepperIncrement(), 0.001);

    // A typed length reaches the view model when the edit ends; a text that
    // is no number leaves it and shows it again.
    auto* width = outletOf<QLineEdit>(*paperDialog, "widthTextField");
    width->setText("120.5");
    // setText() does not emit editingFinished(), which Qt sends on Return or when the focus
    // leaves, so the test emits it itself.
    Q_EMIT width->editingFinished();
    EXPECT_EQ(paperVm->width(), std::optional<std::string>("120.5"));
    width->setText("");
    Q_EMIT width->editingFinished();
    EXPECT_EQ(paperVm->width(), std::optional<std::string>("120.5"));
    EXPECT_EQ(width->text(), "120.5");
}

// A letter typed into a size is refused at its key and the field says so,
// the number it was typed over kept; what is left of the typing is taken when the edit ends, and a
// field left empty gets its last length back with a note, Return then leaving the dialog open to
// show it. The dialog's own check at OK (the range) never sees a letter.
TEST_F(DialogWindowsTest, ALetterTypedIntoASizeIsRefusedAtItsKeyAndSaid) {
    QMKPaperSizeEditWindowViewModelBase::installCallbacks();
    const PaperSizeEdit edit = openPaperSizeEdit();
    const auto& paper = edit.model;
    const auto& paperVm = edit.viewModel;
    const auto& dialog = edit.dialog;
    auto* width = outletOf<QLineEdit>(*dialog, "widthTextField");
    ASSERT_TRUE(width);
    QWidget* window = width->window();
    window->show();
    // Keyboard focus belongs to the active window, and hasFocus() is false in any other, so the
    // window is activated and waited for before the typing begins.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kDialogPatience));
    const auto* rule = MQTNumberFieldRule::find(width);
    ASSERT_TRUE(rule);
    const QString refused = DialogWidgets::text("IDS_NUMBERFIELD_REFUSED");
    // Return on a field left with no number brings the last length back and
    // leaves the dialog open with the field's note, not closed by its OK.
    width->setFocus();
    width->selectAll();
    // With the text selected, one Backspace empties the field, which is the state the Return below
    // has to deal with.
    QTest::keyClick(width, Qt::Key_Backspace);
    // Counted beforehand, so that the check is about message boxes this Return brings and not
    // about earlier ones.
    const size_t messages = harness.messageBoxes().size();
    QTest::keyClick(width, Qt::Key_Return);
    // Lets anything the key press has queued take place, so a late press of OK would be seen by
    // the checks that follow.
    QCoreApplication::processEvents();
    // OK was not pressed: it would have taken the size or said its range.
    EXPECT_EQ(harness.messageBoxes().size(), messages) << "Return pressed OK";
    EXPECT_FALSE(paper->getIsOK()) << "Return took the length unseen";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(width->text(), "100.0");
    // The view model still has the text it was first given, without the decimal the field adds:
    // the empty field wrote nothing to it.
    EXPECT_EQ(paperVm->width(), std::optional<std::string>("100"));
    EXPECT_FALSE(rule->note().isEmpty());
    // The rows build on one another, so their order matters: abc and the Backspace row expect the
    // 12.5 that the row before them left. Each row gives the keys, the text before Return, and the
    // view model's and the field's text after it.
    const struct {
        const char* typed;
        const char* shownWhileTyping;
        // Whether the refusal note is still showing after the last key, not whether some key was
        // refused: for 1e2 the e is refused, but the 2 after it clears the note, so this is false.
        bool refusedAKey;
        const char* taken;
        const char* shownAfter;
    } cases[] = {
        {"120.5", "120.5", false, "120.5", "120.5"},
        // The key after the refused one starts a new edit without the note.
        {"1e2", "12", false, "12", "12.0"},
        {"12.5x", "12.5", true, "12.5", "12.5"},
        // Every key refused: the number typed over stays.
        {"abc", "12.5", true, "12.5", "12.5"},
        // Emptied: the last length comes back.
        {"\b", "", false, "12.5", "12.5"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typed);
        width->setFocus();
        ASSERT_TRUE(width->hasFocus());
        width->selectAll();
        // Each key is handled before the next comes, as a hand types.
        for (const char key : std::string(one.typed)) {
            QTest::keyClick(width, key);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(width->text(), QString::fromLatin1(one.shownWhileTyping));
        // Compares two truths, so a note that shows when it should not fails in the same way as
        // one that is missing.
        EXPECT_EQ(rule->note() == refused, one.refusedAKey) << rule->note().toStdString();
        QTest::keyClick(width, Qt::Key_Return);
        EXPECT_EQ(paperVm->width(), std::optional<std::string>(one.taken));
        EXPECT_EQ(width->text(), QString::fromLatin1(one.shownAfter));
    }
    // The field left empty says so.
    EXPECT_FALSE(rule->note().isEmpty());
    // The note for an emptied field must be another one than the note for a refused key, so that
    // the user learns what happened.
    EXPECT_NE(rule->note(), refused);
}

// The width and the height of a size are typed into fields of one width,
// one under the other, whatever the lengths of the ranges beside them (in
// inches the height's maximum has a digit more than the width's), also
// after the unit changed them.
TEST_F(DialogWindowsTest, TheLengthDialogsWidthAndHeightFieldsAreOneWidthAndAligned) {
    const auto edit = openFrameSizeEdit([](GWFrameSizeEditWindowPresentationModel& frame) {
        frame.setWidthRange("(3.937 to 50.000)");
        frame.setHeightRange("(3.937 to 100.000)");
    });
    const auto& frame = edit.model;
    const auto& dialog = edit.dialog;
    ASSERT_TRUE(dialog);
    auto* width = outletOf<QLineEdit>(*dialog, "widthTextField");
    auto* height = outletOf<QLineEdit>(*dialog, "heightTextField");
    ASSERT_TRUE(width && height);
    QWidget* window = width->window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
    // Captures the window and the two fields and measures them anew at each call, so the same
    // three rules are checked after each change of the ranges; the trace names the step that
    // failed.
    const auto alignedAfter = [&](const char* what) {
        SCOPED_TRACE(what);
        window->layout()->activate();
        // Both rectangles are taken in the window's coordinates, so they can be compared even if
        // the fields have different parents.
        const QRect top(width->mapTo(window, QPoint(0, 0)), width->size());
        const QRect below(height->mapTo(window, QPoint(0, 0)), height->size());
        EXPECT_EQ(top.width(), below.width());
        EXPECT_EQ(top.left(), below.left());
        // The bottom of a QRect is its last row, not the row after it: a field at 10 with a height
        // of 20 ends at 29, so one that begins at 30 just passes and an overlap fails.
        EXPECT_LT(top.bottom(), below.top());
    };
    alignedAfter("inches");
    frame->setWidthRange("(100.00 to 1270.00)");
    // Longer than a real range would be, so a column that gives way to its neighbour would show it
    // in a narrower height field.
    frame->setHeightRange("(100.00 to 2540.00 and then some)");
    alignedAfter("a longer height range");
    frame->setHeightRange("");
    alignedAfter("no height range");
}

// The unit's two choices, kept exclusive by the presentation model, read as
// radio buttons named by their titles, checked as the model says; pressing
// one through the screen reader chooses it, and the model unchecks the other.
TEST_F(DialogWindowsTest, TheUnitChoicesReadAsRadioButtonsAndPressAsThem) {
    const auto edit = openFrameSizeEdit(
        [](GWFrameSizeEditWindowPresentationModel& frame) { frame.setUseInch(true); });
    const auto& frame = edit.model;
    const auto& dialog = edit.dialog;
    ASSERT_TRUE(dialog);
    auto* millimetres = outletOf<QRadioButton>(*dialog, "millimetreRadio");
    auto* inches = outletOf<QRadioButton>(*dialog, "inchRadio");
    ASSERT_TRUE(millimetres && inches);
    // Qt keeps and owns these interfaces, so the test does not delete them. Their state is read
    // from the live widget at each call, which is why the same pointers serve again after the
    // press.
    QAccessibleInterface* mm = QAccessible::queryAccessibleInterface(millimetres);
    QAccessibleInterface* in = QAccessible::queryAccessibleInterface(inches);
    ASSERT_TRUE(mm && in);
    for (QAccessibleInterface* read : {mm, in}) {
        EXPECT_EQ(read->role(), QAccessible::RadioButton);
        EXPECT_TRUE(read->state().checkable);
    }
    // The expected names are looked up in the string table, so the test holds whatever the table
    // in use says.
    EXPECT_EQ(mm->text(QAccessible::Name), DialogWidgets::text("IDS_ANY_MM"));
    EXPECT_EQ(in->text(QAccessible::Name), DialogWidgets::text("IDS_ANY_INCHES"));
    EXPECT_FALSE(mm->state().checked);
    EXPECT_TRUE(in->state().checked);

    ASSERT_TRUE(mm->actionInterface());
    // The toolkit presses as a click it shows, after the call.
    mm->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waits for the model and not for the button, because choosing the unit is complete when the
    // model has it; the other button's state follows from there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->getUseMilimeter(); }, 5000));
    EXPECT_FALSE(frame->getUseInch());
    EXPECT_TRUE(mm->state().checked);
    EXPECT_FALSE(in->state().checked);
}

// The size being edited shows its name selected, and the index layout its
// rows (the field the window opens in), so that what is typed replaces the
// text rather than being added to its end (rows 7, then 4 typed, read 74).
TEST_F(DialogWindowsTest, TheSizeDialogsShowTheNameTheyHoldSelectedSoThatTypingReplacesIt) {
    QMKGWFrameSizeEditWindowViewModelBase::installCallbacks();
    QMKPaperSizeEditWindowViewModelBase::installCallbacks();
    QMKIndexLayoutSettingsWindowViewModel::installCallbacks();
    const auto frame = GWFrameSizeEditWindowPresentationModel::create(nullptr);
    frame->setName("Gallery 8x10");
    const auto paper = PaperSizeEditWindowPresentationModel::create(nullptr);
    paper->setName("Panorama");
    const auto index = IndexLayoutSettingsWindowPresentationModel::create(nullptr);
    index->setRows(7);
    // Each row names a window and the field it is to open in, the text the model holds, and what
    // is typed over it. The view models are made here, but whether one was made is checked in the
    // loop, where the trace names the window.
    const struct {
        const char* window;
        std::shared_ptr<QMKWindowViewModel> viewModel;
        const char* field;
        const char* held;
        const char* typed;
    } cases[] = {
        {"GWFrameSizeEditWindow",
         QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeEditWindowViewModel>(frame),
         "nameTextField", "Gallery 8x10", "Mine"},
        {"PaperSizeEditWindow",
         QMKViewModelUtils::viewModelFrom<QMKPaperSizeEditWindowViewModel>(paper), "nameTextField",
         "Panorama", "Mine"},
        {"IndexLayoutSettingsWindow",
         QMKViewModelUtils::viewModelFrom<QMKIndexLayoutSettingsWindowViewModel>(index),
         "rowsTextField", "7", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(c.viewModel);
        const auto dialog = open(c.window, c.viewModel);
        auto* name = outletOf<QLineEdit>(*dialog, c.field);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), c.held);
        // The selection has to equal the whole text: with a part selected, or none, the typed
        // characters would be mixed with what remains.
        EXPECT_EQ(name->selectedText(), c.held);
        QTest::keyClicks(name, c.typed);
        EXPECT_EQ(name->text(), c.typed);
        // Hidden so that it does not stand beside the next dialog. Its controller stays in
        // controllers_ until the test ends.
        dialog->window()->hide();
    }
}

TEST_F(DialogWindowsTest, InputBinRowsShowTheirStatesAndTheSelectedBinIsOn) {
    QMKSelectMediaTypeWindowViewModel::installCallbacks();
    QMKSelectMediaTypeWindowItemViewModel::installCallbacks();
    // A null `roll` makes a bin without roll paper, whose name is empty and not visible. The roll
    // name counts as enabled only when the bin is enabled and has one, so Rear, disabled and
    // without roll, has neither.
    const auto row = [](const char* bin, const char* media, bool enabled, const char* roll) {
        const auto item = SelectMediaTypeWindowItemPresentationModel::create();
        item->setInputBinName(bin);
        item->setMediaTypeName(media);
        item->setIsEnabled(enabled);
        item->setRollPaperName(roll ? roll : "");
        item->setIsVisibleRollPaperName(roll != nullptr);
        item->setIsEnabledRollPaperName(enabled && roll);
        return item;
    };
    const auto window = SelectMediaTypeWindowPresentationModel::create(nullptr);
    const auto rear = row("Rear", "Glossy", false, nullptr);
    const auto roll = row("Roll", "Matte", true, "Matte 24in");
    const auto front = row("Front", "Luster", true, nullptr);
    // The order of the items gives the numbers at the end of the outlet names: Rear is 0, Roll is
    // 1 and Front is 2.
    window->setItems({rear, roll, front});
    window->setSelectedItem(roll);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKSelectMediaTypeWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("SelectMediaTypeWindow", vm);

    auto* rearButton = outletOf<QRadioButton>(*controller, "inputBinButton0");
    auto* rollButton = outletOf<QRadioButton>(*controller, "inputBinButton1");
    auto* frontButton = outletOf<QRadioButton>(*controller, "inputBinButton2");
    ASSERT_TRUE(rearButton && rollButton && frontButton);
    EXPECT_EQ(rearButton->text(), "Rear");
    EXPECT_FALSE(rearButton->isEnabled());
    auto* rearMedia = outletOf<QLabel>(*controller, "mediaTypeLabel0");
    EXPECT_FALSE(rearMedia->isEnabled());
    // The label's text is expected in the colour of disabled button text, so that it looks the
    // same as the greyed radio button beside it.
    EXPECT_EQ(rearMedia->palette().color(QPalette::WindowText),
              rearMedia->palette().color(QPalette::Disabled, QPalette::ButtonText))
        << "greyed";
    // isHidden() tells whether the label itself was hidden and does not depend on its parents
    // being shown, as isVisible() would.
    EXPECT_TRUE(outletOf<QLabel>(*controller, "rollPaperLabel0")->isHidden()) << "a cut-sheet bin";
    EXPECT_FALSE(outletOf<QLabel>(*controller, "rollPaperLabel1")->isHidden());
    EXPECT_EQ(outletOf<QLabel>(*controller, "rollPaperLabel1")->text(), "Matte 24in");
    EXPECT_TRUE(rollButton->isChecked());
    EXPECT_FALSE(frontButton->isChecked());

    QTest::mouseClick(rearButton, Qt::LeftButton);
    EXPECT_EQ(window->getSelectedItem(), roll) << "a disabled bin cannot be chosen";
    QTest::mouseClick(frontButton, Qt::LeftButton);
    // The choice has to arrive in the model as the very item, and the button chosen before has to
    // go off with it.
    EXPECT_EQ(window->getSelectedItem(), front);
    EXPECT_FALSE(rollButton->isChecked());
}

// The bins are one Tab stop, the chosen one: the window opens with the
// focus on it, and Tab or Shift+Tab from the buttons comes back to it,
// whichever bin is chosen (the window opened on OK, and Shift+Tab from
// Cancel reached the last bin, not the chosen one).
TEST_F(DialogWindowsTest, TheInputBinsAreOneStopTheChosenBinWhichHasTheFocusFirst) {
    QMKSelectMediaTypeWindowViewModel::installCallbacks();
    QMKSelectMediaTypeWindowItemViewModel::installCallbacks();
    MQTReadingOrderFocus focus(nullptr);
    qApp->installEventFilter(&focus);
    // The first, the middle and the last bin are each chosen once, so a stop that is merely the
    // first or the last of the group cannot pass for the chosen one.
    const struct {
        int chosen;
        const char* chosenButton;
    } cases[] = {{0, "inputBinButton0"}, {1, "inputBinButton1"}, {2, "inputBinButton2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosenButton);
        const auto window = SelectMediaTypeWindowPresentationModel::create(nullptr);
        std::vector<std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>> items;
        for (const char* bin : {"Roll Paper 1", "Roll Paper 2", "Rear"}) {
            items.push_back(SelectMediaTypeWindowItemPresentationModel::create());
            items.back()->setInputBinName(bin);
            items.back()->setMediaTypeName("Gloss");
            items.back()->setIsEnabled(true);
        }
        window->setItems(items);
        window->setSelectedItem(items[static_cast<size_t>(c.chosen)]);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKSelectMediaTypeWindowViewModel>(window);
        ASSERT_TRUE(vm);
        const auto controller = open("SelectMediaTypeWindow", vm);
        QWidget* dialog = controller->window();
        // QApplication::focusWidget() gives the focus of the active window, so reading it earlier
        // could give null or a widget of another window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kDialogPatience));
        // Gives a readable word when nothing has the focus, so a lost focus shows in the
        // comparison as (none).
        const auto focusName = [] {
            QWidget* now = QApplication::focusWidget();
            return now ? now->objectName().toStdString() : std::string("(none)");
        };
        EXPECT_EQ(focusName(), c.chosenButton) << "at the opening";
        std::vector<std::string> forward;
        // Three steps make a full round: Cancel, OK, and back to the chosen bin. The backward
        // round below therefore starts from the same place.
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward.push_back(focusName());
        }
        EXPECT_EQ(forward, (std::vector<std::string>{"cancelButton", "okButton", c.chosenButton}));
        std::vector<std::string> back;
        for (int step = 0; step < 3; ++step) {
            // Qt treats Tab with Shift held as a step backward, so the round is read in reverse:
            // OK, Cancel, the chosen bin.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            back.push_back(focusName());
        }
        EXPECT_EQ(back, (std::vector<std::string>{"okButton", "cancelButton", c.chosenButton}));
        // Closed before the next case opens its window, so that the next one can become the active
        // window.
        dialog->close();
    }
    qApp->removeEventFilter(&focus);
}

// A view model without a presentation model has been given no items, and the window has to open in
// that state without building a row.
TEST_F(DialogWindowsTest, AnEmptyInputBinListShowsNoRows) {
    const auto controller =
        open("SelectMediaTypeWindow", std::make_shared<QMKSelectMediaTypeWindowViewModel>());
    EXPECT_TRUE(controller->window()->findChildren<QRadioButton*>().isEmpty());
}

TEST_F(DialogWindowsTest, ThePrinterStatusTextFillsItsMarkersInOnePass) {
    // The markers stand for the printer's name, the current value and the maximum. The second row
    // has markers in the name itself: filling one marker after another would turn them into 2 and
    // 5, while one pass leaves them alone. A marker may be missing or come twice, and one with an
    // unknown number stays as it is.
    const struct {
        const char* text;
        const char* name;
        const char* expected;
    } cases[] = {
        {"Registering %1$@ (%2$@ of %3$@)", "LX-Q4", "Registering LX-Q4 (2 of 5)"},
        {"Registering %1$@ (%2$@ of %3$@)", "LX %2$@ %3$@", "Registering LX %2$@ %3$@ (2 of 5)"},
        {"%2$@/%3$@", "LX-Q4", "2/5"},
        {"Registering %1$@, %1$@ (%3$@)", "P", "Registering P, P (5)"},
        {"100%@ %4$@", "P", "100%@ %4$@"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        // The text is put into the table before the window is opened, so each case is filled from
        // its own text.
        harness.setString("IDS_PRINTERSEARCH_PROGRESS", one.text);
        const auto printer = std::make_shared<QMKPrinterInfoViewModel>();
        // The change methods are called directly, in the place of a presentation model, so the
        // test needs none for the printer or the window.
        printer->displayNameChanged(std::string(one.name));
        const auto vm = std::make_shared<QMKPrinterStatusWindowViewModel>();
        vm->targetPrinterInfoChanged(printer);
        const auto controller = open("PrinterStatusWindow", vm);
        auto* field = outletOf<QLabel>(*controller, "progressTextField");
        EXPECT_EQ(field->text(), "") << "before the first change: as the interface file has it";
        // The maximum is given first and the current value after it, and the text is read when
        // both have arrived: 2 of 5 from the current value 2 and the maximum 5.
        vm->maxProgressValueChanged(5);
        vm->currentProgressValueChanged(2);
        EXPECT_EQ(field->text().toStdString(), one.expected);
    }
}

} // namespace
} // namespace qmk::ui
