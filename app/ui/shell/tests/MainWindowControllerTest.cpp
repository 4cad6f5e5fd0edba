// The main window's controller over its view model: the strip's three
// places and the layout buttons, the right-hand area's divider and width
// across collapses and restarts, the frame, the menus' enabled states, a
// dialog announced twice, and the thumbnails' context menu.
#include "ShellTestModels.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/qt/MQTPreferences.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKViewController.h"
#include "qmk/ui/shell/ThumbnailAreaControllerInterface.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/views/MQTSelectButton.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

namespace keys = common::preferences_keys;

// Milliseconds, as QTest::qWaitFor takes them. It is an upper limit: a wait ends as soon as its
// condition holds.
constexpr int kWindowPatience = 5000;
// The divider's tests take a window wide enough for the preview's least
// width beside the panel widths they try.
constexpr int kWideWindow = 1400;

// The strip's controller as the window sees it: its layout and deployed
// state, with every change kept.
class RecordingThumbnailArea : public QMKViewController, public ThumbnailAreaControllerInterface {
public:
    RecordingThumbnailArea()
        : QMKViewController("ThumbnailArea") {}
    // Keeps every call in order, so a test can check the last number the window passed on.
    void setThumbnailAreaViewLayoutType(int layout) override { layouts.push_back(layout); }
    bool isDeployed() const override { return deployed; }
    // Records each call, even one that sets the value it already had, so the length of the list
    // counts calls and not changes.
    void setIsDeployed(bool value) override {
        deployed = value;
        deployedChanges.push_back(value);
    }
    // The delegate is kept so that a test can call it directly with mouse events of its own
    // making.
    void setMenuDelegate(MenuDelegate delegate) override { menuDelegate = std::move(delegate); }
    void setFirstResponderChangeDelegate(FirstResponderChangeDelegate) override {}

    std::vector<int> layouts;
    bool deployed = true;
    std::vector<bool> deployedChanges;
    MenuDelegate menuDelegate;
};

// Each test builds a view model with makeViewModel(), opens one or more windows over it with
// open(), and reaches their widgets by name through outlet() and menuItem(). Windows opened in one
// test share the preferences, which is how a restart is played out: one window closes and the next
// one reads what it stored.
class MainWindowControllerTest : public presentationtest::PresentationTest {
protected:
    // The application comes first because Qt allows no widget without one. The strings,
    // preferences and area maker must all be in place before open() builds a controller.
    void SetUp() override {
        shelltest::shellTestApplication();
        // The program's words, not their keys (wider): the settings panel is
        // as wide as the program's.
        useProgramsWords();
        harness.registerStandardPreferences(kWindowKeys);
        // Only the strip is replaced; for other names the maker returns null. The lambda holds
        // this fixture, so TearDown() has to take it out again.
        QMKMainWindowControllerBase::setAreaControllerMaker(
            [this](std::string_view name) -> std::shared_ptr<QMKViewController> {
                if (name != "ThumbnailArea") {
                    return nullptr;
                }
                // A new strip is made at each request, so strip_ refers to the one made last. A
                // test that opens several windows can't reach the earlier strips through it.
                strip_ = std::make_shared<RecordingThumbnailArea>();
                return strip_;
            });
    }
    void TearDown() override {
        // The windows go first, while the fixture they were built with is still whole. The maker
        // is then emptied because it points to this fixture, which is about to be destroyed.
        controllers_.clear();
        QMKMainWindowControllerBase::setAreaControllerMaker({});
        // Objects released with deleteLater() wait for an event loop to delete them. Sending those
        // events here ends them within this test instead of leaving them to the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program's string table in the harness's resource folder, the
    // resource manager reading it.
    static void useProgramsWords() {
        // The tests depend on this environment variable: it names the folder that holds the
        // installed string table.
        const char* installed = std::getenv("MQT_RESOURCE_DIR");
        ASSERT_NE(installed, nullptr) << "MQT_RESOURCE_DIR names no resource folder";
        const std::filesystem::path strings = "QZMQTAPP/strings";
        const std::filesystem::path into =
            std::filesystem::path(ApplicationDataPath::getXMLResourceDirPath()) / strings;
        std::error_code error;
        std::filesystem::create_directories(into, error);
        // Overwriting lets the copy succeed when an earlier test has already put the same files
        // there.
        std::filesystem::copy(std::filesystem::path(installed) / strings, into,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive,
                              error);
        ASSERT_FALSE(error) << error.message();
        platform::installResourceStrings();
        // Getting the key itself back would mean that the table was not read, and the panel widths
        // would then be measured with the wrong words.
        ASSERT_NE(platform::resourceString("IDS_MYSETTINGS_PRINTER"), "IDS_MYSETTINGS_PRINTER");
    }

    // Both values start empty, which stands for no stored frame and no stored width. Tests that
    // need a stored value set it before they open a window.
    inline static const common::Preferences::KeyValues kWindowKeys = {
        {keys::KEY_MAIN_WINDOW_FRAME, ""}, {keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH, ""}};

    // The common starting state: the settings area is open and the strip is at the bottom, which
    // is layout 1.
    std::shared_ptr<QMKMainWindowViewModel> makeViewModel() {
        auto viewModel = std::make_shared<QMKMainWindowViewModel>();
        viewModel->isSettingsAreaDeployedChanged(true);
        viewModel->currentLayoutChanged(1);
        return viewModel;
    }
    // A shown main window over the view model, as wide as asked if asked.
    std::shared_ptr<QMKMainWindowController>
    open(const std::shared_ptr<QMKMainWindowViewModel>& viewModel, int width = 0) {
        // The view model is set and the width applied before the window is shown, because the
        // divider is placed at the first showing and depends on both. A width of 0 keeps the size
        // from the interface file.
        auto controller = std::make_shared<QMKMainWindowController>();
        controller->setModelObject(viewModel);
        if (width > 0) {
            controller->window()->resize(width, controller->window()->height());
        }
        controller->window()->show();
        // The first showing is complete only after events have run, so the window is handed out
        // once the controller reports it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return controller->windowShownOnce(); }, kWindowPatience));
        // The fixture keeps its own reference, so a window stays alive until TearDown() even where
        // the caller drops the result at once, as in open(makeViewModel())->window().
        controllers_.push_back(controller);
        return controller;
    }
    template <class T = QWidget>
    static T* outlet(QMKMainWindowController& controller, const char* name) {
        // The widget is looked up as a plain QWidget and then cast, so a missing name and a wrong
        // type both give null and a failure that shows the name. The test runs on after that,
        // which is why callers assert the pointers before using them.
        T* found = dynamic_cast<T*>(UiFactory::outlet<QWidget>(controller.window(), name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The least width of the right-hand area with the settings panel open:
    // the close bar and a panel that shows each of its controls whole.
    static int panelLeastWidth(QMKMainWindowController& controller) {
        // Child 1 of the splitter is the right-hand area and child 0 the preview. The result is
        // measured, not fixed, because it changes with the words and the font.
        auto* split = outlet<QSplitter>(controller, "splitView");
        return split ? split->widget(1)->minimumSizeHint().width() : 0;
    }
    static QAction* menuItem(QMKMainWindowController& controller, const char* action) {
        // An action is found by its object name, which is the same text as the controller's name
        // for it. The search takes in the submenus and gives null if there is no such action.
        return static_cast<QMainWindow*>(controller.window())
            ->menuBar()
            ->findChild<QAction*>(QLatin1String(action));
    }

    std::shared_ptr<RecordingThumbnailArea> strip_;
    std::vector<std::shared_ptr<QMKMainWindowController>> controllers_;
};

// The line above the preview: the copies with their label, Print… and the
// strip's three places stand apart as a desktop's tool bar sets its items,
// and the line stays as high as its 20-pixel controls (a higher line would
// take the room from the preview).
TEST_F(MainWindowControllerTest, TheLineAboveThePreviewSetsItsControlsApartAndKeepsItsHeight) {
    constexpr int kToolBarSpacing = 6;
    constexpr int kControlHeight = 20;
    const auto controller = open(makeViewModel());
    QWidget* line = outlet(*controller, "previewInfoAreaView");
    auto* copies = outlet<QLineEdit>(*controller, "numberOfCopyTextField");
    QWidget* print = outlet(*controller, "printButton");
    QWidget* left = outlet(*controller, "leftButton");
    QWidget* bottom = outlet(*controller, "bottomButton");
    QWidget* right = outlet(*controller, "rightButton");
    ASSERT_TRUE(line && copies && print && left && bottom && right);
    QLabel* label = nullptr;
    // The label is recognised by its buddy, the copies field, and not by a name of its own.
    for (QLabel* each : line->findChildren<QLabel*>()) {
        label = each->buddy() == copies ? each : label;
    }
    ASSERT_NE(label, nullptr) << "the copies have no label";

    const auto inLine = [line](QWidget* control) {
        // Maps each rectangle into the line's coordinates, so controls with different parents can
        // be compared.
        return QRect(control->mapTo(line, QPoint(0, 0)), control->size());
    };
    const std::vector<std::vector<QWidget*>> groups = {{label, copies, print},
                                                       {left, bottom, right}};
    for (const auto& group : groups) {
        for (size_t i = 1; i < group.size(); ++i) {
            SCOPED_TRACE(group[i]->objectName().toStdString());
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A control
            // at 10 that is 20 wide ends at 29; with the next one at 36 the gap is 36 - 29 - 1 =
            // 6, just enough.
            EXPECT_GE(inLine(group[i]).left() - inLine(group[i - 1]).right() - 1, kToolBarSpacing);
        }
    }
    // The space between the two groups, from Print to the first place button, has the same lower
    // limit.
    EXPECT_GE(inLine(left).left() - inLine(print).right() - 1, kToolBarSpacing);
    for (QWidget* control : {static_cast<QWidget*>(copies), print, left, bottom, right}) {
        EXPECT_EQ(control->height(), kControlHeight) << control->objectName().toStdString();
    }
    const QMargins margins = line->layout()->contentsMargins();
    // With the controls 20 high, only the layout's own margins may add to the line.
    EXPECT_EQ(line->height(), kControlHeight + margins.top() + margins.bottom());
}

TEST_F(MainWindowControllerTest, TheLayoutButtonsMoveTheStripAndSelectExactlyOneButton) {
    const auto viewModel = makeViewModel();
    const auto controller = open(viewModel);
    ASSERT_TRUE(strip_);
    QWidget* strip = outlet(*controller, "thumbnailAreaView");
    QWidget* side = outlet(*controller, "sideThumbnailAreaContainer");
    QWidget* bottom = outlet(*controller, "bottomThumbnailAreaContainer");
    QWidget* toolBar = outlet(*controller, "toolBarAreaView");
    auto* left = outlet<MQTSelectButton>(*controller, "leftButton");
    auto* middle = outlet<MQTSelectButton>(*controller, "bottomButton");
    auto* right = outlet<MQTSelectButton>(*controller, "rightButton");
    ASSERT_TRUE(strip && side && bottom && toolBar && left && middle && right);
    // The field is set directly so that this collapse is not recorded; the list is then cleared of
    // anything logged while the window opened.
    strip_->deployed = false;
    strip_->deployedChanges.clear();

    const auto indexIn = [](QWidget* container, QWidget* view) {
        // The cast is unchecked, so the containers must keep box layouts for these index checks to
        // hold.
        return static_cast<QBoxLayout*>(container->layout())->indexOf(view);
    };
    struct Case {
        MQTSelectButton* button;
        QWidget* container;
        bool last;
        int layout;
    };
    // The window starts at layout 1, so each of the four clicks is a real move. Left comes twice,
    // the second time from the bottom, to show that the strip returns to the front of the side
    // container.
    for (const Case& c : {Case{left, side, false, 0}, Case{right, side, true, 2},
                          Case{middle, bottom, true, 1}, Case{left, side, false, 0}}) {
        SCOPED_TRACE(c.layout);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(viewModel->currentLayout(), c.layout);
        EXPECT_EQ(strip->parentWidget(), c.container);
        const int count = c.container->layout()->count();
        // The count is read after the click, when the strip is already in the container, so the
        // last place is count - 1.
        EXPECT_EQ(indexIn(c.container, strip), c.last ? count - 1 : 0);
        EXPECT_EQ(left->isSelected(), c.layout == 0);
        EXPECT_EQ(middle->isSelected(), c.layout == 1);
        EXPECT_EQ(right->isSelected(), c.layout == 2);
        EXPECT_EQ(strip_->layouts.back(), c.layout);
        // The collapsed strip was opened for the move and is collapsed again.
        EXPECT_FALSE(strip_->isDeployed());
    }
    // Each of the four moves makes two calls, one to open the strip and one to collapse it: 4 x 2
    // = 8. A move that skipped the opening would pass the check in the loop but not this one.
    EXPECT_EQ(strip_->deployedChanges.size(), 8u);
    // At the bottom the strip comes after the side stack and the tool bar.
    viewModel->currentLayoutChanged(5);
    // Layout 5 is none of the three places and is treated as the bottom. The strip was on the left
    // just before, so this is a real move, and below it is told 1, not 5.
    EXPECT_EQ(strip->parentWidget(), bottom);
    EXPECT_EQ(indexIn(bottom, side), 0);
    EXPECT_EQ(indexIn(bottom, toolBar), 1);
    EXPECT_EQ(indexIn(bottom, strip), 2);
    EXPECT_TRUE(middle->isSelected());
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(strip_->layouts.back(), 1);
}

TEST_F(MainWindowControllerTest,
       WithoutAStoredWidthTheDividerIsAskedToTheFullWidthLessItsThickness) {
    const auto controller = open(makeViewModel());
    auto* split = outlet<QSplitter>(*controller, "splitView");
    ASSERT_NE(split, nullptr);
    ASSERT_TRUE(controller->requestedDividerPosition());
    // This is the position asked for, not the one reached. A splitter 1000 wide with a handle of 4
    // is asked for 996, which leaves the right-hand area nothing; the minimum widths of the two
    // sides then decide the real sizes.
    EXPECT_EQ(*controller->requestedDividerPosition(), split->width() - split->handleWidth());
    EXPECT_TRUE(controller->isRightViewDeployedOnce());
    // The preview keeps its minimum width.
    EXPECT_GE(split->widget(0)->width(), MainWindowInterfaces::kPreviewMinimumWidth);
}

TEST_F(MainWindowControllerTest, AStoredWidthWiderThanTheWindowLeavesThePreviewItsMinimumWidth) {
    // Far wider than the window, so using the stored value as it stands would push the preview
    // out.
    MQTPreferencesSetDoubleValue(keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH, 50000.0);
    const auto controller = open(makeViewModel());
    auto* split = outlet<QSplitter>(*controller, "splitView");
    ASSERT_NE(split, nullptr);
    EXPECT_GE(split->widget(0)->width(), MainWindowInterfaces::kPreviewMinimumWidth);
    EXPECT_LE(split->widget(1)->width(), split->width());
}

TEST_F(MainWindowControllerTest, TheWidthBeforeACollapseAndAtClosingIsWhatTheNextStartRestores) {
    const auto viewModel = makeViewModel();
    auto first = open(viewModel, kWideWindow);
    auto* split = outlet<QSplitter>(*first, "splitView");
    ASSERT_NE(split, nullptr);
    const int total = split->width();
    // Widths the panel can take: wider than its least.
    const int wide = panelLeastWidth(*first) + 60;
    // Both widths stay above the least one, so the splitter can take them exactly. With a least
    // width of 300 they are 360 and 320.
    const int narrower = wide - 40;
    // The two sizes and the handle add up to the full width. QSplitter shares out any difference
    // between its children, and the panel would then miss the width asked for.
    split->setSizes({total - wide - split->handleWidth(), wide});
    ASSERT_EQ(split->widget(1)->width(), wide);

    viewModel->isSettingsAreaDeployedChanged(false);
    EXPECT_FALSE(first->isRightAreaDeployed());
    EXPECT_TRUE(first->shouldHideDivider());
    // The remembered width is the one from before the collapse, not that of the narrow bar left on
    // the screen.
    EXPECT_EQ(first->rightViewDeployedWidth(), wide);
    EXPECT_EQ(split->widget(1)->maximumWidth(), MainWindowInterfaces::kRightAreaBarWidth);
    // Expanded again, it gets its width back.
    viewModel->isSettingsAreaDeployedChanged(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return split->widget(1)->width() == wide; }, kWindowPatience));
    split->setSizes({total - narrower - split->handleWidth(), narrower});
    first->close();
    // Closing stores the width at that moment, so the later, narrower value replaces the one
    // remembered at the collapse.
    EXPECT_EQ(MQTPreferencesGetDoubleValue(keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH), narrower);
    harness.reloadStandardPreferences(kWindowKeys);

    const auto second = open(makeViewModel(), kWideWindow);
    EXPECT_EQ(second->rightViewDeployedWidth(), narrower);
    auto* secondSplit = outlet<QSplitter>(*second, "splitView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondSplit->widget(1)->width() == narrower; },
                                kWindowPatience));
}

// A width remembered from a panel narrower than its controls need (dragged
// there before it was kept from it, or stored by hand) comes back widened
// to the panel's least width, which shows each control whole; that width
// is the one remembered next. Dragging or setting the divider toward the
// panel stops there too.
TEST_F(MainWindowControllerTest, ARememberedWidthTooNarrowForThePanelComesBackWidenedAndIsKeptSo) {
    // The value has to be below the panel's least width for this test to mean anything; the check
    // that the widened width exceeds 132 confirms it.
    MQTPreferencesSetDoubleValue(keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH, 132.0);
    const auto controller = open(makeViewModel(), kWideWindow);
    auto* split = outlet<QSplitter>(*controller, "splitView");
    auto* scroll = outlet<QScrollArea>(*controller, "rightAreaScrollView");
    ASSERT_TRUE(split && scroll && scroll->widget());
    // The panel's view holds its content's least width: nothing is cut at
    // its right.
    const auto whole = [&] {
        // Two conditions are needed: the view is at least as wide as its content requires, and the
        // content is exactly as wide as the view, so no part of it lies beyond the right edge.
        return scroll->viewport()->width() >= scroll->widget()->minimumSizeHint().width() &&
               scroll->widget()->width() == scroll->viewport()->width();
    };
    ASSERT_TRUE(QTest::qWaitFor(whole, kWindowPatience))
        << "the panel's view is " << scroll->viewport()->width() << " px wide, its content needs "
        << scroll->widget()->minimumSizeHint().width();
    const int widened = split->widget(1)->width();
    EXPECT_GT(widened, 132);
    // The controller must remember the widened value and not the 132 it read, because this is what
    // it stores at closing.
    EXPECT_EQ(controller->rightViewDeployedWidth(), widened);

    const int total = split->width();
    // Asks for a panel of 100, below its least width. The sizes add up correctly, so it is the
    // panel's minimum that makes the splitter refuse.
    split->setSizes({total - 100 - split->handleWidth(), 100});
    EXPECT_EQ(split->widget(1)->width(), widened);
    EXPECT_TRUE(whole());
    controller->close();
    EXPECT_EQ(MQTPreferencesGetDoubleValue(keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH), widened);
}

TEST_F(MainWindowControllerTest, CollapsedAtTheFirstShowingTheDividerIsPlacedAtTheFirstExpansion) {
    // A width the panel can take: wider than its least.
    const int stored = panelLeastWidth(*open(makeViewModel(), kWideWindow)) + 40;
    MQTPreferencesSetDoubleValue(keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH, stored);
    const auto viewModel = makeViewModel();
    // Collapsed before the window exists, so the first showing has no open panel to place a
    // divider for, and the request stays empty until the expansion.
    viewModel->isSettingsAreaDeployedChanged(false);
    const auto controller = open(viewModel, kWideWindow);
    EXPECT_FALSE(controller->isRightViewDeployedOnce());
    EXPECT_FALSE(controller->requestedDividerPosition());
    viewModel->isSettingsAreaDeployedChanged(true);
    EXPECT_TRUE(controller->isRightViewDeployedOnce());
    auto* split = outlet<QSplitter>(*controller, "splitView");
    // The stored width must survive the time spent collapsed and be applied at this first
    // expansion.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return split->widget(1)->width() == stored; }, kWindowPatience));
}

TEST_F(MainWindowControllerTest, TheFrameComesBackAndOneThatIsNoFrameOrOffEveryScreenIsIgnored) {
    // Where the interface file places the window, with no stored frame.
    const QRect asBuilt = open(makeViewModel())->window()->geometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The later checks expect windows back at this place, so it must be on the screen to begin
    // with.
    ASSERT_TRUE(screen.intersects(asBuilt));

    const auto first = open(makeViewModel());
    // Position and height both change, so a frame restored only in part would show. A window at
    // 100, 100 and 800 x 600 becomes one at 130, 140 and 800 x 540.
    const QRect moved(asBuilt.x() + 30, asBuilt.y() + 40, asBuilt.width(), asBuilt.height() - 60);
    first->window()->setGeometry(moved);
    // A window system may apply a new geometry late, and closing before that would save the old
    // frame.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first->window()->geometry() == moved; }, kWindowPatience));
    first->close();
    const QString saved =
        MQTPreferencesGetStringValue(QString::fromLatin1(keys::KEY_MAIN_WINDOW_FRAME));
    EXPECT_EQ(open(makeViewModel())->window()->geometry(), moved);

    // A frame saved far beyond every screen.
    QWidget far;
    // This widget is never shown; it only supplies a well-formed saved frame, so that case can be
    // refused for its position alone and not for its format.
    far.setGeometry(40000, 40000, 400, 300);
    // The frame is stored as Base64 text of QWidget::saveGeometry(). The shortened case decodes
    // the real one, keeps 10 bytes and encodes them again, so it is still valid Base64 but holds
    // an incomplete frame.
    const struct {
        const char* what;
        QString frame;
    } kBadFrames[] = {
        {"no saved frame", QStringLiteral("bm90IGEgZnJhbWU=")},
        {"a saved frame cut short",
         QString::fromLatin1(QByteArray::fromBase64(saved.toLatin1()).left(10).toBase64())},
        {"off every screen", QString::fromLatin1(far.saveGeometry().toBase64())},
    };
    for (const auto& bad : kBadFrames) {
        SCOPED_TRACE(bad.what);
        MQTPreferencesSetStringValue(keys::KEY_MAIN_WINDOW_FRAME, bad.frame);
        const auto placed = open(makeViewModel());
        // A refused frame leaves the window where the interface file puts it, not at the frame
        // stored by the earlier window.
        EXPECT_EQ(placed->window()->geometry(), asBuilt);
        EXPECT_TRUE(screen.intersects(placed->window()->geometry())) << "placed on the screen";
    }
}

TEST_F(MainWindowControllerTest, MenuItemsFollowTheirKeysAndAreAllOffWhileMinimised) {
    const auto viewModel = makeViewModel();
    const auto controller = open(viewModel);
    QAction* undo = menuItem(*controller, "undoAction");
    QAction* print = menuItem(*controller, "startPrint");
    QAction* settings = menuItem(*controller, "showPrintSettings");
    QAction* paste = menuItem(*controller, "pasteImageSlot");
    QAction* settingsArea = menuItem(*controller, "switchSettingsAreaDeployed");
    ASSERT_TRUE(undo && print && settings && paste && settingsArea);
    // With a new view model undo and print are off while the print settings are on, so the tests
    // below see each key switch its own item.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_TRUE(settings->isEnabled());
    viewModel->setCanUndoAction(true);
    EXPECT_TRUE(undo->isEnabled());
    viewModel->isPrintEnableChanged(true);
    EXPECT_TRUE(print->isEnabled());
    viewModel->canPasteSlotChanged(true);
    EXPECT_TRUE(paste->isEnabled());
    // This item carries a check mark that follows the settings area, apart from whether it is
    // enabled.
    EXPECT_TRUE(settingsArea->isChecked());
    viewModel->isSettingsAreaDeployedChanged(false);
    EXPECT_FALSE(settingsArea->isChecked());
    // Every action the window has is one of its controller's.
    for (const char* action : MainWindowInterfaces::menuActions()) {
        SCOPED_TRACE(action);
        EXPECT_NE(menuItem(*controller, action), nullptr);
    }

    controller->window()->setWindowState(Qt::WindowMinimized);
    // The window state arrives through events. The settings item is the one to wait for because it
    // was enabled until now, so its change shows that the menus were updated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !settings->isEnabled(); }, kWindowPatience));
    for (const char* action : MainWindowInterfaces::menuActions()) {
        SCOPED_TRACE(action);
        EXPECT_FALSE(menuItem(*controller, action)->isEnabled());
        // The controller's own answer must agree with the menu item, so an action is refused
        // however it is asked about.
        EXPECT_FALSE(controller->validateAction(action));
    }
    controller->window()->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->isEnabled(); }, kWindowPatience));
    // Undo was switched on before the window was minimised, and it has to come back from the view
    // model's state without being set again.
    EXPECT_TRUE(undo->isEnabled());
}

TEST_F(MainWindowControllerTest, OneDialogViewModelAnnouncedTwiceOpensOnce) {
    const auto viewModel = makeViewModel();
    const auto controller = open(viewModel);
    const auto privacy = std::make_shared<QMKPrivacyPolicyWindowViewModel>();
    ChildWindowSlot* slot = controller->childWindow("privacyPolicyWindow");
    ASSERT_NE(slot, nullptr);
    std::shared_ptr<QMKWindowController> shown;
    int runs = 0;
    // Queued before the announcement because that call does not return while the dialog is open.
    // The lambda runs inside the dialog's event loop, and the local variables it refers to are
    // still alive there.
    QTimer::singleShot(0, [&] {
        ++runs;
        shown = slot->controller();
        // The same view model is announced while its dialog is already open; the slot must keep
        // the controller it has.
        viewModel->privacyPolicyWindowChanged(privacy);
        EXPECT_EQ(slot->controller(), shown);
        // Announcing null closes the dialog, which lets the outer call return. Without it the test
        // would stay in the dialog.
        viewModel->privacyPolicyWindowChanged(nullptr);
    });
    viewModel->privacyPolicyWindowChanged(privacy);
    // Checked straight after the call, this shows that the lambda ran while the announcement was
    // still in progress.
    EXPECT_EQ(runs, 1);
    // The test's own reference keeps the closed dialog's controller alive so its name can be read,
    // although the slot is already empty.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->interfaceName(), "PrivacyPolicyWindow");
    EXPECT_EQ(slot->controller(), nullptr);
    // Every dialog the controller lists must have a slot, or an announcement for it would have
    // nowhere to open.
    for (const auto& [key, interfaceName] : QMKMainWindowControllerBase::dialogEntries()) {
        EXPECT_NE(controller->childWindow(key), nullptr) << std::string(key);
    }
}

TEST_F(MainWindowControllerTest, TheThumbnailMenuOpensOnARightPressOnly) {
    const auto viewModel = makeViewModel();
    const auto controller = open(viewModel);
    ASSERT_TRUE(strip_ && strip_->menuDelegate);
    const QPointF at(5, 5);
    // The first button is the one that caused the event, the second the buttons held down. For the
    // release that follows, the second is therefore NoButton.
    const QMouseEvent rightPress(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton,
                                 Qt::NoModifier);
    // A click with Control held is a common way to ask for a context menu on macOS; here it must
    // not open one.
    const QMouseEvent controlClick(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                                   Qt::ControlModifier);
    const QMouseEvent rightRelease(QEvent::MouseButtonRelease, at, at, Qt::RightButton,
                                   Qt::NoButton, Qt::NoModifier);
    const auto menu = strip_->menuDelegate(2, rightPress);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(),
              QString::fromStdString(platform::resourceString("IDS_MAIN_RCLICKMENU_DELETE")));
    EXPECT_FALSE(strip_->menuDelegate(2, controlClick));
    EXPECT_FALSE(strip_->menuDelegate(2, rightRelease));
    // The same right press that opened the menu above now gives none, so the flag is read at each
    // press and not only when the window is built.
    viewModel->isVisibleThumbnailContextMenuHiddenChanged(true);
    EXPECT_FALSE(strip_->menuDelegate(2, rightPress));
}

} // namespace
} // namespace qmk::ui
