// The main window over the started application: the model chain, the
// privacy-policy flags and window, the first-shown sequence, the window
// layout and the footer's print state.
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "dp/testsupport/EmulatorPrinter.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

namespace keys = common::preferences_keys;
using view_model::MainWindowPresentationModel;
using view_model::PrivacyPolicyWindowPresentationModel;

// The identifiers an observable announced, in order.
class AnnouncementLog : public model::Observer {
public:
    // Observing starts here, so announcements made before the log exists are not in ids. The
    // source is held by reference and not owned, which means the log has to be destroyed before
    // it; the tests declare the log after their window handle for that order.
    explicit AnnouncementLog(model::Observable& source)
        : source_(source) {
        source_.addObserver(this);
    }
    // Unregistering here ends the recording with the scope. Tests that build a log per table row
    // depend on it, since a log left registered would be called after its lifetime.
    ~AnnouncementLog() override { source_.removeObserver(this); }
    // Only the identifier is kept. The source and the originator are dropped, so a test that needs
    // the new value reads it from the window.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(id);
    }
    std::vector<model::PropertyId> ids;

private:
    model::Observable& source_;
};

class MainWindow : public ApplicationPresentationTest {
protected:
    // Copies the texts in the order the boxes were shown, so a test can compare content, order and
    // count in one step. The harness list keeps growing until it is cleared.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : harness.messageBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }
    // Looks the standard store up on each call, so no reference is carried across an application
    // restart or resetRegistryForTesting().
    common::Preferences& store() { return *common::Preferences::getStandard(); }
    // A first start whose privacy window is answered, then a later one.
    void startTwice() {
        // A failed ASSERT leaves only this helper, not the calling test. The callers therefore go
        // on to openMainWindow() and assert its result themselves.
        ASSERT_TRUE(startApplication());
        ASSERT_NE(openMainWindow(), nullptr);
        exitApplication();
        // The first run shows the privacy window and records a screen and an answer. Without this
        // clear, a later start would seem to have shown "License Agreement" once when zero is
        // expected.
        analytics.clear();
        ASSERT_TRUE(startApplication());
    }
};

// Walks combinations of start and switches through a real window opening and compares both flags
// with the table. The window flag needs a first start with neither switch on; the menu item also
// stays on a later start, as long as the region has not turned it off.
TEST_F(MainWindow, PrivacyPolicyFlagsFollowTheStartTheRegionAndTheServer) {
    struct Case {
        const char* what;
        bool later;
        bool region;
        bool server;
        bool visible;
        bool menuItem;
    };
    // The region and server columns are the values of the two disabled switches, so true means
    // turned off. The third row shows how the flags part: on a later start with nothing disabled
    // the window stays away while its menu item is offered.
    const Case cases[] = {
        {"first start", false, false, false, true, true},
        {"first start, server off", false, false, true, false, false},
        {"later start", true, false, false, false, true},
        {"first start, region off", false, true, false, false, false},
        {"later start, region off", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.later) {
            startTwice();
        } else {
            ASSERT_TRUE(startApplication());
        }
        // Both switches are set after the start and before the window opens, because the flags are
        // read from the window afterwards. In the later-start rows the earlier run has already
        // opened its window before these assignments take effect.
        analytics.disabledForLocale = c.region;
        analytics.disabledByServer = c.server;
        const auto window = openMainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getIsVisiblePrivacyPolicy(), c.visible);
        EXPECT_EQ(window->getIsVisiblePrivacyPolicyMenuItem(), c.menuItem);
        // The window opens on its own exactly when the flag is set.
        const auto shown = std::count(analytics.screens.begin(), analytics.screens.end(),
                                      std::string("License Agreement"));
        EXPECT_EQ(shown, c.visible ? 1 : 0);
        exitApplication();
        // Emptying the home makes the next row a first start again. With the previous row's answer
        // still stored, "first start, server off" would run as a later start and test something
        // else.
        clearHome();
        analytics.clear();
    }
}

// Checks that the hidden menu item is remembered: the server stop of the first run stores a false
// menu flag, and lifting the stop before the second run does not bring the item back.
TEST_F(MainWindow, AServerStopOnTheFirstStartKeepsTheMenuItemHiddenLater) {
    ASSERT_TRUE(startApplication());
    analytics.disabledByServer = true;
    ASSERT_NE(openMainWindow(), nullptr);
    // This stored false is what the last check depends on, as it is the trace of the server stop
    // that survives the restart.
    EXPECT_FALSE(store().getBoolValue(keys::KEY_PRIVACY_POLICY_MENU_VISIBLE));
    // The policy was confirmed for this version some other time.
    store().setValue(keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, "1.6.0");
    exitApplication();
    analytics.disabledByServer = false;
    ASSERT_TRUE(startApplication());
    // Confirms that the second run counts as a later start. With both switches off such a start
    // normally offers the menu item, so the stored flag is what keeps it hidden here.
    EXPECT_FALSE(store().isFirstBoot());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getIsVisiblePrivacyPolicyMenuItem());
}

// Answers the first-start window in three ways and follows each answer to the analytics record,
// the live store and the store read back from disk. OK alone counts as consent; Cancel and the
// close button both store a refusal.
TEST_F(MainWindow, ThePrivacyWindowStoresTheAnswerAndTheConfirmedVersion) {
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas in the table capture nothing and
        // convert to it.
        void (*answer)(WindowRun&);
        bool agreed;
    };
    const Case cases[] = {
        {"OK", [](WindowRun& run) { run.as<PrivacyPolicyWindowPresentationModel>()->ok(); }, true},
        {"Cancel", [](WindowRun& run) { run.as<PrivacyPolicyWindowPresentationModel>()->cancel(); },
         false},
        {"close button", [](WindowRun& run) { EXPECT_TRUE(run.pressCloseButton()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(startApplication());
        // The handler has to be in place before openMainWindow(), since the privacy window opens
        // and is answered during that call.
        harness.onWindow("PrivacyPolicyWindowPresentationModel", [&](WindowRun& run) {
            const auto window = run.as<PrivacyPolicyWindowPresentationModel>();
            EXPECT_EQ(window->getTitle(), "IDS_MAIN_APPNAME");
            EXPECT_EQ(window->getText(), "IDS_PRIVACYPOLICY_MESSAGE");
            c.answer(run);
        });
        // Presets the opposite of the expected answer, so the later check cannot pass on an
        // untouched value. For OK the key starts as false and must end as true; for the two
        // refusals it starts as true and must end as false.
        store().setValue(keys::KEY_USE_PRIVACY_POLICY, !c.agreed);
        const auto window = openMainWindow();
        ASSERT_NE(window, nullptr);
        // The window is let go of once it is answered, so the main window must hold no pointer to
        // it after the opening.
        EXPECT_EQ(window->getPrivacyPolicyWindow(), nullptr);
        EXPECT_EQ(analytics.agreements, std::vector<bool>{c.agreed});
        // The confirmed version is stored for a refusal too: it records that the question was
        // answered, not how.
        EXPECT_EQ(store().getStringValue(keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION), "1.6.0");
        // The application exits before the store is read back. The default passed for the consent
        // key is the opposite of the answer, "false" for OK and "true" otherwise, so a value that
        // never reached the disk fails the check.
        exitApplication();
        // What is on disk afterwards.
        EXPECT_EQ(readStandardStore({{keys::KEY_USE_PRIVACY_POLICY, c.agreed ? "false" : "true"},
                                     {keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, ""}})
                      .getBoolValue(keys::KEY_USE_PRIVACY_POLICY),
                  c.agreed);
        // Empties the preferences registry along with the home directory, so that the next row's
        // start does not work with a store still loaded from this one.
        common::Preferences::resetRegistryForTesting();
        clearHome();
        analytics.clear();
    }
}

// A later start does not show the privacy window by itself, so the handler registered after the
// opening is used by showPrivacyPolicy() alone.
TEST_F(MainWindow, TheMenuOpensThePrivacyWindowAgainAndCancelWithdrawsConsent) {
    startTwice();
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    harness.onWindow("PrivacyPolicyWindowPresentationModel", [](WindowRun& run) {
        run.as<PrivacyPolicyWindowPresentationModel>()->cancel();
    });
    // The window is answered within this call: the handler has cancelled it by the time the call
    // returns, which is why the results can be checked at once.
    window->showPrivacyPolicy();
    EXPECT_EQ(analytics.screens.back(), "License Agreement");
    // Exactly one entry is expected because startTwice() cleared the first run's answer and the
    // second opening asked nothing.
    EXPECT_EQ(analytics.agreements, std::vector<bool>{false});
    EXPECT_FALSE(store().getBoolValue(keys::KEY_USE_PRIVACY_POLICY));
}

// Without a printer the first show asks, then reports that none is registered, and the main window
// closes again. Both refusing and giving up the search end that way; a registered printer skips
// the whole sequence.
TEST_F(MainWindow, WithoutARegisteredPrinterTheFirstShowAsksToAddOne) {
    struct Case {
        const char* what;
        bool registered;
        common::MessageBoxResult answer;
        std::vector<std::string> messages;
        bool staysOpen;
    };
    const Case cases[] = {
        {"printer registered", true, common::MessageBoxResult::None, {}, true},
        // The search window opened and closed without registering.
        {"OK, search cancelled",
         false,
         common::MessageBoxResult::OK,
         {"IDS_MESSAGE_QUESTION_ADD_PRINTER", "IDS_MESSAGE_ERR_PRINTER_NOT_REGISTERED"},
         false},
        {"Cancel",
         false,
         common::MessageBoxResult::Cancel,
         {"IDS_MESSAGE_QUESTION_ADD_PRINTER", "IDS_MESSAGE_ERR_PRINTER_NOT_REGISTERED"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Printers are set up before startApplication(), so the application already starts with
        // the row's registration. Removing them first gives each row the same base.
        removeRegisteredPrinters();
        if (c.registered) {
            registerEmulatorPrinter();
        }
        ASSERT_TRUE(startApplication());
        int searches = 0;
        // Closing the search window without choosing a printer stands for a cancelled search. The
        // counter tells whether the window opened at all, which the message texts alone cannot, as
        // they are the same for OK and Cancel.
        harness.onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& run) {
            ++searches;
            EXPECT_TRUE(run.pressCloseButton());
        });
        // Two answers are queued in the order of the boxes: the first goes to the question, the
        // second to the notice that no printer is registered. With a printer nothing is queued, so
        // no answer is left over for the next row.
        if (!c.registered) {
            harness.answerMessageBox(c.answer);
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        const auto window = openMainWindow();
        // The helper's result and the application's own pointer are both checked, so a window that
        // closed itself must also be gone from the application.
        EXPECT_EQ(window != nullptr, c.staysOpen);
        EXPECT_EQ(app->getMainWindow() != nullptr, c.staysOpen);
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(searches, c.answer == common::MessageBoxResult::OK ? 1 : 0);
        exitApplication();
        clearHome();
        // The messages would otherwise add up over the rows: the second row leaves two texts, and
        // the third would then find four where it expects two.
        const_cast<std::vector<MessageBoxCall>&>(harness.messageBoxes()).clear();
    }
}

// Registers a roll printer through the status window of a main window that had none, and expects
// the preview type to go from 0 to 1 while the main window stays open.
TEST_F(MainWindow, TheFirstPrinterRegisteredOnARollShowsTheRollPaperPreview) {
    removeRegisteredPrinters();
    ASSERT_TRUE(startApplication());
    // Loaded but not shown yet: no first-start question.
    app->openMainWindow();
    const auto window = app->getMainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->getRegisteredPrinters().empty());
    const auto preview = window->getPreviewArea();
    ASSERT_NE(preview, nullptr);
    // The starting type is asserted so that the 1 checked at the end is known to be a change
    // caused by the registration.
    ASSERT_EQ(preview->getCurrentPreviewType(), 0);
    int shown = 0;
    harness.onWindow("PrinterStatusWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        // The window registers the emulator's roll printer, as found by a
        // search.
        const auto status = run.as<view_model::PrinterStatusWindowPresentationModel>();
        const auto p = emulatortest::emulatorRollPrinter();
        status->setTargetPrinters({dp::discovery::PrinterInfo(
            p.printerName(), p.printerName(), p.serialNo(), p.portName(), p.friendlyName(),
            p.driverVersion(), p.isWlan(), p.isV4addr(), p.portType(), p.locationId(), p.nicIndex(),
            p.deviceIds())});
        // The details arrive while the main loop runs, so the handler has to pump it itself. The
        // loop ends when the main window has let go of the status window, or after 60 seconds, in
        // which case runUntil() fails the expectation.
        status->getPrinterDetails();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return window->getPrinterStatusWindow() == nullptr; }, std::chrono::seconds(60)));
        // The wait would also end if the window had been cancelled; this separates a finished
        // registration from that.
        EXPECT_FALSE(status->isCanceled());
    });
    window->openPrinterStatusWindow();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window->getRegisteredPrinters().size(), 1u);
    EXPECT_EQ(preview->getCurrentPreviewType(), 1);
    EXPECT_NE(app->getMainWindow(), nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(MainWindow, TheGuideQuestionIsAskedWhenItIsOn) {
    ASSERT_TRUE(startApplication());
    // The setting is written between the start and the opening, so that it is on when the window
    // is first shown. The answer is queued beforehand too, because the question comes up inside
    // openMainWindow().
    store().setValue(keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, true);
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
    ASSERT_NE(openMainWindow(), nullptr);
    // The count is asserted before the element is read, so an empty list ends the test instead of
    // being indexed.
    ASSERT_EQ(harness.confirmWindows().size(), 1u);
    EXPECT_EQ(harness.confirmWindows()[0].text, "IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION");
}

// Selects the category on the model before the window exists, then checks that binding picks up
// that state: the window must return the model's own objects, not equal copies, and must request
// zoom preset 1 for the standard category and 0 for nesting.
TEST_F(MainWindow, BindingTheOwnerBindsTheModelChainAndChoosesTheZoomPreset) {
    struct Case {
        model::TypeID category;
        int32_t preset;
    };
    for (const Case& c : {Case{model::kCategoryStandard, 1}, Case{model::kCategoryNesting, 0}}) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(startApplication());
        const auto categories = app->getMainModel()->getLayoutCategoryType();
        // The category is searched by its identifier because the setter takes the object from the
        // model's own list. If none matched, the current one would stay and the check of the
        // current type below would fail.
        for (const auto& type : categories->getLayoutCategoryTypes()) {
            if (type->getTypeID() == c.category) {
                categories->setCurrentLayoutCategoryType(type);
            }
        }
        const auto window = openMainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getModel(), app->getMainModel());
        EXPECT_EQ(window->getMediator(), app->getMainModel()->getMediator());
        EXPECT_EQ(window->getLayout(), app->getMainModel()->getLayout());
        EXPECT_EQ(window->getCurrentLayoutInfo(),
                  app->getMainModel()->getLayout()->getCurrentLayoutInfo());
        EXPECT_EQ(window->getEnvironment(), app->getMainModel()->getEnvironment());
        ASSERT_NE(window->getCurrentType(), nullptr);
        EXPECT_EQ(window->getCurrentType()->getTypeID(), c.category);
        // Both lists are reduced to their identifiers, so the comparison covers order and count as
        // well as membership.
        std::vector<model::TypeID> offered;
        for (const auto& type : window->getTypes()) {
            offered.push_back(type->getTypeID());
        }
        std::vector<model::TypeID> categoryIds;
        for (const auto& type : categories->getLayoutCategoryTypes()) {
            categoryIds.push_back(type->getTypeID());
        }
        EXPECT_EQ(offered, categoryIds);
        EXPECT_EQ(window->getPrintMode(),
                  static_cast<int32_t>(app->getMainModel()->getPrintMode()));
        EXPECT_EQ(window->editCommands().getRequestedZoomPreset(), c.preset);
        exitApplication();
        clearHome();
    }
}

// Binds an owner to a bare window and pins the complete order of the announcements. Observers may
// read other values when one is announced, so moving a step in the binding can change what they
// see.
TEST_F(MainWindow, SettingTheOwnerAnnouncesTheModelChainInItsOrder) {
    ASSERT_TRUE(startApplication());
    // Created without an owner so that the log can be attached before the binding; a window opened
    // through the application would already have announced its chain.
    const auto window = MainWindowPresentationModel::create(nullptr);
    AnnouncementLog log(*window);
    window->setOwner(app);
    namespace id = model::pid;
    // Values are announced before the object that holds them: CurrentPrinter before Printer,
    // CanAddImageFile before ImageRoot, CanUndoAction before OperationHistory. Model and Owner
    // come last, when the rest is in place.
    const std::vector<model::PropertyId> expected{
        id::MainWindowPresentationModel_Mediator,
        id::MainWindowPresentationModel_PrintMode,
        id::MainWindowPresentationModel_RegisteredPrinters,
        id::MainWindowPresentationModel_CurrentPrinter,
        id::MainWindowPresentationModel_Printer,
        id::MainWindowPresentationModel_LayoutSetting,
        id::MainWindowPresentationModel_CurrentLayoutPageInfo,
        id::MainWindowPresentationModel_CurrentLayoutInfo,
        id::MainWindowPresentationModel_Layout,
        id::MainWindowPresentationModel_CanAddImageFile,
        id::MainWindowPresentationModel_ImageRoot,
        id::MainWindowPresentationModel_OtherSettingData,
        id::MainWindowPresentationModel_Thumbnail,
        id::MainWindowPresentationModel_Types,
        id::MainWindowPresentationModel_CurrentType,
        id::MainWindowPresentationModel_LayoutCategoryType,
        id::MainWindowPresentationModel_Favorites,
        id::MainWindowPresentationModel_CurrentFavorite,
        id::MainWindowPresentationModel_CurrentFavoriteIndex,
        id::MainWindowPresentationModel_Favorite,
        id::MainWindowPresentationModel_Environment,
        id::MainWindowPresentationModel_CurrentGWPreviewType,
        id::MainWindowPresentationModel_CanUndoAction,
        id::MainWindowPresentationModel_CanRedoAction,
        id::MainWindowPresentationModel_OperationHistory,
        id::MainWindowPresentationModel_Model,
        id::MainWindowPresentationModel_Owner,
    };
    // What the footer's switch, the tool bar's flags and the edit commands'
    // availability announce on the way is not the chain's.
    const std::vector<model::PropertyId> aside{
        id::MainWindowPresentationModel_CanOpenImageFile,
        id::MainWindowPresentationModel_CanCreateImageSlot,
        id::MainWindowPresentationModel_CanSelectAllSlot,
        id::MainWindowPresentationModel_CanDeselectAllSlot,
        id::MainWindowPresentationModel_CanPasteSlot,
        id::MainWindowPresentationModel_CanDeleteSlot,
        id::MainWindowPresentationModel_CanCopySlot,
        id::MainWindowPresentationModel_CanRotateSlotLeft,
        id::MainWindowPresentationModel_CanRotateSlotRight,
        id::MainWindowPresentationModel_CanBingToFront,
        id::MainWindowPresentationModel_CanSendToBack,
        id::MainWindowPresentationModel_IsVisibleThumbnailContextMenu,
        id::MainWindowPresentationModel_RegisteredPrinterItems,
        id::MainWindowPresentationModel_FavoriteItems,
        id::MainWindowPresentationModel_CanPageAdd,
        id::MainWindowPresentationModel_CanPageDelete,
        id::MainWindowPresentationModel_CanAutoArrangeSlots,
        id::MainWindowPresentationModel_CanGotoPreviousPage,
        id::MainWindowPresentationModel_CanGotoNextPage,
    };
    // Drops the identifiers set aside and keeps the others in order. An identifier in neither list
    // stays in the chain and fails the comparison, as does a repeated one, so a new announcement
    // during binding has to be entered in one of the two lists.
    std::vector<model::PropertyId> chain;
    for (const auto announced : log.ids) {
        if (std::find(aside.begin(), aside.end(), announced) == aside.end()) {
            chain.push_back(announced);
        }
    }
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(window->getImageRoot(), app->getMainModel()->getImageRoot());
    EXPECT_EQ(window->getOperationHistory(), app->getMainModel()->getOperationHistory());
    EXPECT_EQ(window->getFrameSet(), app->getMainModel()->getGalleryWrap()->getFrameSet());

    // The same owner again changes nothing; none empties the chain.
    log.ids.clear();
    window->setOwner(app);
    EXPECT_TRUE(log.ids.empty());
    // Taking the owner away must leave values that can still be read: null for objects, an empty
    // list for the types and false for the flag.
    window->setOwner(nullptr);
    EXPECT_EQ(window->getModel(), nullptr);
    EXPECT_EQ(window->getLayout(), nullptr);
    EXPECT_EQ(window->getCurrentType(), nullptr);
    EXPECT_TRUE(window->getTypes().empty());
    EXPECT_FALSE(window->getCanAddImageFile());
}

// Sends single announcements from the model objects and checks which chain values the window
// passes on. It guards against answering one change by announcing the whole chain again.
TEST_F(MainWindow, AModelObjectsAnnouncementTellsOnlyTheValuesItChanges) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto main = app->getMainModel();
    namespace id = model::pid;
    // The values of the model chain; what the edit commands, the tool bar
    // and the footer announce on the way is left out.
    const std::vector<model::PropertyId> chainValues{
        id::MainWindowPresentationModel_CanUndoAction,
        id::MainWindowPresentationModel_CanRedoAction,
        id::MainWindowPresentationModel_Types,
        id::MainWindowPresentationModel_CurrentType,
        id::MainWindowPresentationModel_LayoutCategoryType,
        id::MainWindowPresentationModel_Favorites,
        id::MainWindowPresentationModel_CurrentFavorite,
        id::MainWindowPresentationModel_CurrentFavoriteIndex,
        id::MainWindowPresentationModel_Favorite,
        id::MainWindowPresentationModel_LayoutSetting,
        id::MainWindowPresentationModel_CurrentLayoutPageInfo,
        id::MainWindowPresentationModel_CurrentLayoutInfo,
        id::MainWindowPresentationModel_Layout,
        id::MainWindowPresentationModel_RegisteredPrinters,
        id::MainWindowPresentationModel_CurrentPrinter,
        id::MainWindowPresentationModel_Printer,
        id::MainWindowPresentationModel_CurrentGWPreviewType,
        id::MainWindowPresentationModel_CanAddImageFile,
        id::MainWindowPresentationModel_ImageRoot,
        id::MainWindowPresentationModel_OperationHistory,
    };
    struct Case {
        model::Observable* source;
        model::PropertyId announced;
        std::vector<model::PropertyId> told;
    };
    // The table stores raw pointers to the sources, so these handles are kept until the loop has
    // finished.
    const auto history = main->getOperationHistory();
    const auto categories = main->getLayoutCategoryType();
    const auto favorite = main->getFavorite();
    const auto layout = main->getLayout();
    const auto printer = main->getPrinter();
    // Mostly one announcement leads to one value. Layout_CurrentLayoutInfo is the exception: the
    // page info belongs to the layout info, so it is told first and the layout info after it.
    const std::vector<Case> cases{
        {history.get(),
         id::OperationHistory_CanUndo,
         {id::MainWindowPresentationModel_CanUndoAction}},
        {history.get(),
         id::OperationHistory_CanRedo,
         {id::MainWindowPresentationModel_CanRedoAction}},
        {categories.get(),
         id::LayoutCategoryType_CurrentLayoutCategoryType,
         {id::MainWindowPresentationModel_CurrentType}},
        {categories.get(),
         id::LayoutCategoryType_LayoutCategoryTypes,
         {id::MainWindowPresentationModel_Types}},
        {favorite.get(), id::Favorite_Favorites, {id::MainWindowPresentationModel_Favorites}},
        {favorite.get(),
         id::Favorite_CurrentFavorite,
         {id::MainWindowPresentationModel_CurrentFavorite}},
        {favorite.get(),
         id::Favorite_CurrentFavoriteIndex,
         {id::MainWindowPresentationModel_CurrentFavoriteIndex}},
        {layout.get(), id::Layout_Setting, {id::MainWindowPresentationModel_LayoutSetting}},
        {layout->getCurrentLayoutInfo().get(),
         id::LayoutInfo_CurrentLayoutPageInfo,
         {id::MainWindowPresentationModel_CurrentLayoutPageInfo}},
        {layout.get(),
         id::Layout_CurrentLayoutInfo,
         {id::MainWindowPresentationModel_CurrentLayoutPageInfo,
          id::MainWindowPresentationModel_CurrentLayoutInfo}},
        {printer.get(),
         id::Printer_CurrentPrinter,
         {id::MainWindowPresentationModel_CurrentPrinter}},
        // A new list with the same current printer tells only the list.
        {printer.get(),
         id::Printer_RegisteredPrinters,
         {id::MainWindowPresentationModel_RegisteredPrinters}},
        {main->getGalleryWrap().get(),
         id::GalleryWrap_CurrentPreviewType,
         {id::MainWindowPresentationModel_CurrentGWPreviewType}},
        {main->getImageRoot().get(),
         id::ImageRoot_CanAddImageFile,
         {id::MainWindowPresentationModel_CanAddImageFile}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.announced));
        // A new log for each row keeps its announcements apart from those of the row before.
        AnnouncementLog log(*window);
        // Only the announcement is sent; the source's value stays as it was. The window therefore
        // has to react to the identifier itself and not to a difference in value.
        c.source->notifyPropertyChanged(c.announced, c.source, nullptr);
        std::vector<model::PropertyId> told;
        for (const auto announced : log.ids) {
            // This filter keeps the listed values and ignores the rest, so an unlisted identifier
            // passes unnoticed. A new chain value has to be added to chainValues before this test
            // can watch it.
            if (std::find(chainValues.begin(), chainValues.end(), announced) != chainValues.end()) {
                told.push_back(announced);
            }
        }
        EXPECT_EQ(told, c.told);
    }
    exitApplication();
}

// The orientation is derived from the layout: layout 3 gives 0 and layout 1 gives 1. Going back to
// 3 shows that it follows each change and is not fixed at the opening.
TEST_F(MainWindow, TheWindowLayoutGivesTheOrientationAndTheSettingsAreaSwitches) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentLayout(), 3);
    EXPECT_EQ(window->getOrientation(), 0);
    window->setCurrentLayout(1);
    EXPECT_EQ(window->getOrientation(), 1);
    window->setCurrentLayout(3);
    EXPECT_EQ(window->getOrientation(), 0);

    // The starting state is read instead of assumed, so the test holds for either one: a first
    // switch must invert it and a second restore it.
    const bool deployed = window->getIsSettingsAreaDeployed();
    window->switchSettingsAreaDeployed();
    EXPECT_EQ(window->getIsSettingsAreaDeployed(), !deployed);
    window->switchSettingsAreaDeployed();
    EXPECT_EQ(window->getIsSettingsAreaDeployed(), deployed);
}

TEST_F(MainWindow, TheStoredExpansionStatesAreTakenWhenTheWindowHasLoaded) {
    ASSERT_TRUE(startApplication());
    // Stored as the preferences model keeps them (it writes its values
    // again when the window opens).
    app->getPreferences()->setIsThumbnailAreaExpanded(true);
    app->getPreferences()->setIsSettingsAreaExpanded(false);
    // Makes sure the preference has already reached the store, so that the state expected after
    // loading has a stored value behind it.
    ASSERT_FALSE(store().getBoolValue(keys::KEY_IS_SETTINGS_AREA_EXPANDED));
    app->openMainWindow();
    const auto window = app->getMainWindow();
    ASSERT_NE(window, nullptr);
    // The stored value is false, yet the area is still deployed after the opening. This shows that
    // the stored state is applied by windowLoaded() and not earlier.
    EXPECT_TRUE(window->getIsSettingsAreaDeployed());
    window->windowLoaded();
    EXPECT_TRUE(window->getIsThumbnailAreaDeployed());
    EXPECT_FALSE(window->getIsSettingsAreaDeployed());
}

// The print state reaches the user interface through a callback alone. Code that listens for
// property announcements on the window hears nothing of this change.
TEST_F(MainWindow, TheFootersPrintStateReachesTheWindowWithoutAnAnnouncement) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto footer = window->getFooterAreaContext();
    ASSERT_NE(footer, nullptr);
    AnnouncementLog log(*window);
    harness.clearCalls();
    // Setting the inverse of the current state guarantees a real change, whichever state the
    // footer starts in.
    const bool before = window->getIsPrintEnable();
    footer->setIsPrintEnable(!before);
    EXPECT_EQ(window->getIsPrintEnable(), !before);
    EXPECT_EQ(harness.callsOf(*window), std::vector<std::string>{"IsPrintEnableChanged"});
    EXPECT_TRUE(log.ids.empty());
}

// The window and the strip each hold the deployed state and update each other. One change from
// either side must give a single announcement; an echo would show as a second entry in the log.
TEST_F(MainWindow, TheThumbnailStripsDeployedStateGoesBothWaysWithoutAnEcho) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto strip = window->getThumbnailArea();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getOwner(), window);
    AnnouncementLog log(*window);
    const auto deployed = model::pid::MainWindowPresentationModel_IsThumbnailAreaDeployed;

    const bool start = window->getIsThumbnailAreaDeployed();
    strip->setIsDeployed(!start);
    EXPECT_EQ(window->getIsThumbnailAreaDeployed(), !start);
    EXPECT_EQ(log.ids, std::vector<model::PropertyId>{deployed});

    log.ids.clear();
    harness.clearCalls();
    // Now the change starts at the window. If the state began as false, the strip has set both to
    // true and this call returns both to false, so each direction is tested with a real change.
    window->setIsThumbnailAreaDeployed(start);
    EXPECT_EQ(strip->getIsDeployed(), start);
    // Announced once, by the window's own setter; the strip's answer is not
    // taken in again.
    EXPECT_EQ(log.ids, std::vector<model::PropertyId>{deployed});
    EXPECT_EQ(harness.callsOf(*window), std::vector<std::string>{"IsThumbnailAreaDeployedChanged"});
}

TEST_F(MainWindow, TheCategoryListReachesTheWindowAndItsCallback) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto categories = app->getMainModel()->getLayoutCategoryType();
    // This is a copy of the list, so removing an entry leaves the model alone until the shorter
    // list is set.
    auto fewer = categories->getLayoutCategoryTypes();
    // At least two entries are needed: one is removed, and back() is called on what remains.
    ASSERT_GE(fewer.size(), 2u);
    fewer.pop_back();
    AnnouncementLog log(*window);
    harness.clearCalls();
    categories->setLayoutCategoryTypes(fewer);
    ASSERT_EQ(window->getTypes().size(), fewer.size());
    EXPECT_EQ(window->getTypes().back()->getTypeID(), fewer.back()->getTypeID());
    // Only the presence of the announcement is required, not a number or an order, because a new
    // list may lead to other announcements as well. The callback below is checked in the same
    // loose way.
    EXPECT_NE(
        std::count(log.ids.begin(), log.ids.end(), model::pid::MainWindowPresentationModel_Types),
        0);
    const auto heard = harness.callsOf(*window);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "TypesChanged"), heard.end());
}

// The type goes from None to Hand by way of the cursor and then to SizeAll by way of the window.
// Each step is a new value, so exactly one announcement is expected for it.
TEST_F(MainWindow, TheMouseCursorsTypeGoesBothWaysWithoutAnEcho) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto cursor = window->getMouseCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(window->getMouseCursorType(), view_model::MouseCursorTypeID::None);
    AnnouncementLog log(*window);
    const auto type = model::pid::MainWindowPresentationModel_MouseCursorType;

    harness.clearCalls();
    cursor->updateMouseCursorType(view_model::MouseCursorTypeID::Hand);
    EXPECT_EQ(window->getMouseCursorType(), view_model::MouseCursorTypeID::Hand);
    EXPECT_EQ(log.ids, std::vector<model::PropertyId>{type});
    EXPECT_EQ(harness.callsOf(*window), std::vector<std::string>{"MouseCursorTypeChanged"});

    log.ids.clear();
    window->setMouseCursorType(view_model::MouseCursorTypeID::SizeAll);
    EXPECT_EQ(cursor->getMouseCursorType(), view_model::MouseCursorTypeID::SizeAll);
    EXPECT_EQ(log.ids, std::vector<model::PropertyId>{type});

    // Without a cursor the type is None, and a cursor let go of is not heard.
    window->setMouseCursor(nullptr);
    EXPECT_EQ(window->getMouseCursorType(), view_model::MouseCursorTypeID::None);
    // The test still holds the cursor, so it can ask whether the window has stopped observing it.
    // A remaining registration would let the old cursor change a window that no longer uses it.
    EXPECT_FALSE(cursor->hasObserver(window.get()));
}

TEST_F(MainWindow, ToolBarFlagsAreMirroredAndItsCommandsNeedTheToolBar) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto bar = window->getToolBarArea();
    ASSERT_NE(bar, nullptr);
    // The preview's scale may already allow zooming in: start from both off.
    bar->setIsZoomInEnable(false);
    bar->setIsPageDeleteEnable(false);
    AnnouncementLog log(*window);
    // With both flags forced off before the log was attached, each setter here makes a real change
    // and the log must hold exactly these two identifiers in the order of the calls.
    bar->setIsZoomInEnable(true);
    bar->setIsPageDeleteEnable(true);
    EXPECT_TRUE(window->getCanZoomIn());
    EXPECT_TRUE(window->getCanPageDelete());
    EXPECT_EQ(log.ids, (std::vector<model::PropertyId>{
                           model::pid::MainWindowPresentationModel_CanZoomIn,
                           model::pid::MainWindowPresentationModel_CanPageDelete}));
    // The layout settings area the user interface sets is observed, with no owner.
    const auto area = view_model::LayoutSettingsAreaPresentationModel::create(window.get());
    window->setFromViewModelLayoutSettingsArea(area);
    EXPECT_TRUE(area->hasObserver(window.get()));
    EXPECT_EQ(area->getOwner(), nullptr);
    // Both flags were true a moment ago, so reading false shows that they come from the current
    // tool bar and that no old value is kept without one.
    window->setToolBarArea(nullptr);
    EXPECT_FALSE(window->getCanZoomIn());
    EXPECT_FALSE(window->getCanPageDelete());
    // These commands have no tool bar to go to. Nothing is compared afterwards; the check is that
    // each call returns and the test goes on.
    window->pageAdd();
    window->zoomIn();
    window->autoArrangeSlots();
    // The colour settings panel keeps its link to the main model even though the tool bar has been
    // taken away.
    EXPECT_EQ(window->getColorSettingsPanelUserControlViewModel()->getModel(), app->getMainModel());
}

} // namespace
} // namespace qmk::presentationtest
