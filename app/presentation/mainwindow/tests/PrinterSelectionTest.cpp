// The main window's printer pop-up and printer dialogs over the started
// application: the pop-up's entries, the add and remove entries turned into
// their dialogs, the printer information file written again after a
// registration through a real search and after a removal, the layout-mode
// messages with the zoom rule and the colour-mode
// message.
#include "qmk/base/PrivateFolders.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/Memento.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"
#include "printeremu/Profile.h"
#include "qmk/color/ColorMode.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlNode.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/UserDataPath.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "dp/print/PrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

// The started application keeps the printer library's store in a folder of
// the test process's own; an installed application reads the store where
// the library writes it, as the link here makes it.
void linkPrinterStore() {
    namespace fs = std::filesystem;
    // The tests that need the link call this first. A failed assertion in here leaves this helper
    // alone; the calling test carries on.
    const char* data = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(data, nullptr);
    const fs::path store = fs::path(data) / "marquetta/VuriraZovov/EntryPrinter";
    const fs::path read = model::UserDataPath::getEntryPrinterDirPath();
    // The comparison protects the store: with both paths equal, the remove_all below would delete
    // the very folder the library writes to, and the link would then point to itself.
    if (fs::absolute(store) != fs::absolute(read)) {
        // A link cannot be created where something already exists. If an earlier link is there,
        // remove_all deletes the link and not the folder it points to.
        fs::remove_all(read);
        ASSERT_TRUE(base::makeFolders(read.parent_path().string(), 0700));
        // The target is made absolute because a relative one would be resolved from the folder
        // that holds the link, not from the working directory.
        fs::create_directory_symlink(fs::absolute(store), read);
    }
}

using view_model::MainWindowPresentationModel;
using view_model::PrinterInfoPresentationModel;
using view_model::PrinterInfoType;

// The printer pop-up's entry of that type; null without one.
std::shared_ptr<PrinterInfoPresentationModel> itemOfType(const MainWindowPresentationModel& window,
                                                         PrinterInfoType type) {
    // Separators are skipped even when their type matches, since a separator carries a type as
    // well. With several entries of one type the first is returned, so this suits the add and
    // remove entries, which occur once.
    for (const auto& item : window.getRegisteredPrinterItems()) {
        if (item->getPrinterInfoType() == type && !item->getIsSeparator()) {
            return item;
        }
    }
    return nullptr;
}

// Starts with exactly two registered printers, and SetUp asserts that number. The tests depend on
// it: they get the other printer's index as 1 minus the current one, and they address the pop-up's
// entries by fixed positions.
class PrinterSelection : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // The emulator's printer reached over IPv6 as well: a second entry.
        model::PrinterInfoManager registry;
        const auto p = emulatortest::emulatorRollPrinter();
        // All values but one come from the emulator's printer; the third argument is a literal of
        // its own, so that the new entry differs from the one already there.
        const auto info = registry.createAdditionalPrinterInfo(
            dp::discovery::PrinterInfo(p.printerName(), p.printerName(), "TZQ4000002", p.portName(),
                                       p.friendlyName(), p.driverVersion(), p.isWlan(),
                                       p.isV4addr(), p.portType(), p.locationId(), p.nicIndex(),
                                       p.deviceIds()),
            [](bool*) {}, [](unsigned char, unsigned char) {});
        ASSERT_NE(info, nullptr);
        // An addPrinter result of 0 means success. This has to happen before startApplication, so
        // that the main window opened below finds both printers.
        ASSERT_EQ(registry.addPrinter(info), 0u);
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->getRegisteredPrinters().size(), 2u);
    }
    void TearDown() override {
        // Lets go of the window before the base class ends the application.
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<PrinterInfoPresentationModel> itemOf(PrinterInfoType type) const {
        return itemOfType(*window, type);
    }
    // Message box texts come first and confirm window texts after them, whichever was shown first.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : harness.messageBoxes()) {
            texts.push_back(box.text);
        }
        for (const auto& question : harness.confirmWindows()) {
            texts.push_back(question.text);
        }
        return texts;
    }
    // A file that cannot be opened gives an empty string and no error, so a test notices a missing
    // file by what it fails to find in the text.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The callers care about the identifier alone; the name "type" is filler. Each call makes a
    // new object.
    static std::shared_ptr<view_model::TypeInfoPresentationModel> category(model::TypeID id) {
        return view_model::TypeInfoPresentationModel::convert(model::TypeInfo::create(id, "type"));
    }

    // The current printer's place among the registered ones; -1 without.
    int currentIndex() const {
        // Compares pointers, so the current printer must be one of the listed objects themselves
        // and not merely an equal one.
        const auto printers = window->getRegisteredPrinters();
        const auto found = std::find(printers.begin(), printers.end(), window->getCurrentPrinter());
        return found == printers.end() ? -1 : static_cast<int>(found - printers.begin());
    }
    // Marks the removal dialog's entry at that place and removes it.
    void scriptRemoval(size_t index) {
        // The index is captured by value because the dialog opens later, after scriptRemoval has
        // returned.
        harness.onWindow("PrinterRemoveWindowPresentationModel", [index](WindowRun& run) {
            const auto dialog = run.as<view_model::PrinterRemoveWindowPresentationModel>();
            const auto entries = dialog->getPrinters();
            // Guards the access below. On failure it leaves this handler, and the dialog is then
            // neither asked to remove anything nor confirmed.
            ASSERT_GT(entries.size(), index);
            entries[index]->setIsTarget(true);
            // The order counts: mark the entry, let the dialog work out whether it can delete,
            // then remove, and confirm last.
            dialog->updateCanDelete();
            EXPECT_TRUE(dialog->getCanDelete());
            dialog->removeItems();
            dialog->ok();
        });
    }

    std::shared_ptr<MainWindowPresentationModel> window;
};

TEST_F(PrinterSelection, ThePopUpListsThePrintersThenASeparatorAddAndRemove) {
    const auto items = window->getRegisteredPrinterItems();
    const auto printers = window->getRegisteredPrinters();
    // The three extra entries are the separator and the two commands. With the two printers of
    // SetUp that makes five: printers at 0 and 1, the separator at 2, add at 3 and remove at 4.
    ASSERT_EQ(items.size(), printers.size() + 3);
    for (size_t i = 0; i < printers.size(); ++i) {
        EXPECT_EQ(items[i], printers[i]);
    }
    EXPECT_TRUE(items[2]->getIsSeparator());
    EXPECT_EQ(items[3]->getPrinterInfoType(), PrinterInfoType::AddPrinter);
    // No text is set for this identifier in the harness, so the identifier itself is shown.
    EXPECT_EQ(items[3]->getDisplayName(), "IDS_MAIN_MYSETTINGS_ADD_PRINTER");
    EXPECT_EQ(items[4]->getPrinterInfoType(), PrinterInfoType::RemovePrinter);
    EXPECT_EQ(items[4]->getDisplayName(), "IDS_MAIN_MYSETTINGS_DELETE_PRINTER");
    EXPECT_NE(window->getCurrentPrinter(), nullptr);
}

TEST_F(PrinterSelection, TheAddEntryOpensTheSearchAndKeepsTheCurrentPrinter) {
    const auto current = window->getCurrentPrinter();
    int searches = 0;
    // Closing the search with its close button is the cancel case: nothing is searched or
    // registered.
    harness.onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& run) {
        ++searches;
        EXPECT_TRUE(run.pressCloseButton());
    });
    analytics.clear();
    // The dialog runs inside this setter, so its count and the unchanged printer can be checked on
    // the next lines. The add entry itself never becomes the current printer.
    window->setFromViewModelCurrentPrinter(itemOf(PrinterInfoType::AddPrinter));
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(window->getCurrentPrinter(), current);
    // Compares the whole list, so exactly one screen may have been reported since the clearing
    // above.
    EXPECT_EQ(analytics.screens, std::vector<std::string>{"PrinterAdd"});

    // The pop-up is told to show the unchanged printer again.
    harness.clearCalls();
    // The change is announced although the printer is the same. The pop-up's own selection was
    // moved to the add entry, and without the notification it would stay there.
    window->printerSelectionChanged();
    EXPECT_EQ(window->getCurrentPrinter(), current);
    const auto heard = harness.callsOf(*window);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "CurrentPrinterChanged"), heard.end());
    // Cancelled with printers registered: nothing more.
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NE(app->getMainWindow(), nullptr);
}

TEST_F(PrinterSelection, PickingTheOtherPrinterMakesItCurrentAndEmptiesTheUndoHistory) {
    const int before = currentIndex();
    ASSERT_GE(before, 0);
    // Turns 0 into 1 and 1 into 0, which is valid because SetUp made sure of two printers.
    const int other = 1 - before;
    // Puts a snapshot on the history so that there is something for the printer change to empty.
    window->getModel()->getOperationHistory()->push(
        window->getModel()->getFavorite()->createMemento());
    ASSERT_TRUE(window->getCanUndoAction());

    window->setFromViewModelCurrentPrinter(
        window->getRegisteredPrinters()[static_cast<size_t>(other)]);
    // Already empty after the setter, before printerSelectionChanged runs. The index is compared
    // only after that command.
    EXPECT_FALSE(window->getCanUndoAction());
    window->printerSelectionChanged();
    EXPECT_EQ(currentIndex(), other);
}

// The base's write-backs, as the window's setters run them: a category goes
// to the model through the favourite area's operations, while a printer
// waits for printerSelectionChanged.
TEST_F(PrinterSelection, TheBasesWriteBacksApplyACategoryAndLeaveThePrinterToItsCommand) {
    view_model::MainWindowPresentationModelBase& base = *window;
    const auto mainModel = window->getModel();
    std::shared_ptr<view_model::TypeInfoPresentationModel> arrange;
    // The category is picked from the window's own list, as a selection in the view would do it,
    // and not built anew.
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryArrange) {
            arrange = type;
        }
    }
    ASSERT_NE(arrange, nullptr);
    // The model must start on another category; otherwise the expectations after the write-back
    // would hold without any change.
    ASSERT_NE(mainModel->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              model::kCategoryArrange);
    base.setForObservableCurrentType(arrange, nullptr);
    EXPECT_EQ(mainModel->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              model::kCategoryArrange);
    // Checked on the window as well as on the model, so the change has also come back to what the
    // window shows.
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryArrange);

    const auto printerBefore = mainModel->getPrinter()->getCurrentPrinterInfo();
    const int before = currentIndex();
    ASSERT_GE(before, 0);
    // The other printer is written back, yet neither the model nor the window's current printer
    // moves, since this test does not call printerSelectionChanged.
    base.setForObservableCurrentPrinter(
        window->getRegisteredPrinters()[static_cast<size_t>(1 - before)], nullptr);
    EXPECT_EQ(mainModel->getPrinter()->getCurrentPrinterInfo(), printerBefore);
    EXPECT_EQ(currentIndex(), before);
}

TEST_F(PrinterSelection, RemovingAPrinterWritesThePrinterInformationFileAgain) {
    linkPrinterStore();
    const std::string file = model::UserDataPath::getPrinterInfoFilePath();
    // Deletes any existing file, so that whatever is read back below was written by the removal.
    std::remove(file.c_str());
    const int current = currentIndex();
    ASSERT_GE(current, 0);
    // Removes the printer that is not current. The index comes from the window's list but is used
    // in the dialog's list, so this relies on both having the same order; the serial number
    // checked at the end would show a mix-up.
    scriptRemoval(static_cast<size_t>(1 - current));
    window->setFromViewModelCurrentPrinter(itemOf(PrinterInfoType::RemovePrinter));
    window->printerSelectionChanged();

    ASSERT_EQ(window->getRegisteredPrinters().size(), 1u);
    // Holds whichever printer was current: if it was at 1, removing the one at 0 moves it down.
    EXPECT_EQ(currentIndex(), 0);
    // The printer library is asked too, so the removal is shown to go beyond the window's own
    // list.
    EXPECT_EQ(dp::print::PrinterManager::instance().numOfPrinters(), 1u);
    // Read back: one printer published, the one that stays.
    const std::string published = readFile(file);
    size_t printers = 0;
    // Counts the opening tags. The closing bracket in the search text keeps longer names such as
    // PrinterName from being counted, and each search resumes one character after the last hit.
    for (size_t at = published.find("<Printer>"); at != std::string::npos;
         at = published.find("<Printer>", at + 1)) {
        ++printers;
    }
    EXPECT_EQ(printers, 1u) << published;
    EXPECT_NE(published.find(window->getCurrentPrinter()->getSerialNo()), std::string::npos)
        << published;
}

// No printer registered; the emulator's roll printer on 127.0.0.1 with
// snmpd on loopback serving its identity, as a printer search finds it.
class PrinterSearchRegistration : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // A failed assertion in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) {
            return;
        }
        // Skipping in SetUp leaves out the test body, while TearDown still runs; the agent is null
        // then, and resetting it does nothing.
        if (!discovery::SnmpAgent::available()) {
            GTEST_SKIP() << "snmpd is not installed";
        }
        // Takes away what the base fixture registered, so the printer found later is new. The
        // empty list asserted at the end of SetUp confirms it.
        removeRegisteredPrinters();
        std::string error;
        const auto identity = discovery::readIdentity(
            (printeremu::Profile::profilesFolder() / "lx-q4" / "identity.txt").string(), &error);
        ASSERT_TRUE(identity) << error;
        const auto objects = discovery::SnmpObjects::fromIdentity(*identity, &error);
        ASSERT_TRUE(objects) << error;
        agent = discovery::SnmpAgent::start(*objects, &error);
        ASSERT_TRUE(agent) << error;
        // The port is known only once the agent runs, and the variable has to be set before the
        // application starts and searches. That fixes the order: agent, environment, application.
        setEnvironment("MQT_SNMP_PORT", std::to_string(agent->port()));
        ASSERT_TRUE(startApplication());
        // Loaded but not shown: no first-start question.
        app->openMainWindow();
        window = app->getMainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->getRegisteredPrinters().empty());
    }
    void TearDown() override {
        window.reset();
        ApplicationPresentationTest::TearDown();
        // Stopped last, so the agent can still answer while the application is shutting down.
        agent.reset();
    }

    std::shared_ptr<MainWindowPresentationModel> window;
    std::unique_ptr<discovery::SnmpAgent> agent;
};

TEST_F(PrinterSearchRegistration, APrinterRegisteredThroughTheSearchIsPublishedInTheFile) {
    linkPrinterStore();
    const std::string file = model::UserDataPath::getPrinterInfoFilePath();
    // With the old file gone, the document read at the end must have been written by this
    // registration.
    std::remove(file.c_str());
    // The address 127.0.0.1 searched, the found printer marked and
    // registered; the status window registers it and closes itself.
    harness.onWindow("PrinterIPInputWindowPresentationModel", [](WindowRun& run) {
        // Only the first and fourth parts are entered. The second and third keep their 0, which
        // gives 127.0.0.1.
        const auto entry = run.as<view_model::PrinterIPInputWindowPresentationModel>();
        entry->setFromViewModelIpV4AddressFirst(127);
        entry->setFromViewModelIpV4AddressFourth(1);
        entry->registerIP();
    });
    // The windows open out of one another during a single call, so the handlers for all three are
    // registered before the add entry is chosen.
    harness.onWindow("PrinterSearchWindowPresentationModel", [](WindowRun& run) {
        const auto search = run.as<view_model::PrinterSearchWindowPresentationModel>();
        // The search type is selected by identifier and not by position, so the order of the list
        // does not matter. It must be set before checkSearchType and searchPrinter.
        for (const auto& type : search->getSearchTypes()) {
            if (type->getTypeID() == model::PrinterSearchType::IPAddress) {
                search->setFromViewModelCurrentSearchType(type);
            }
        }
        search->checkSearchType();
        search->searchPrinter();
        // The search needs the main loop to turn. Being able to search again marks its end, and
        // after 120 seconds without that the assertion leaves the handler.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return search->getIsSearchPrinterEnable(); }, std::chrono::seconds(120)));
        const auto found = search->getSearchedPrinterItems();
        ASSERT_EQ(found.size(), 1u);
        found[0]->setFromViewModelIsTarget(true);
        search->registerPrinter();
    });
    int registrations = 0;
    harness.onWindow("PrinterStatusWindowPresentationModel", [&](WindowRun& run) {
        ++registrations;
        // The handler presses nothing. It keeps the main loop turning until the window has closed
        // itself, for up to 120 seconds.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !run.window()->isWindowOpen(); }, std::chrono::seconds(120)));
    });
    // Search, address entry and registration all happen inside this call, which is why the results
    // can be checked right after it.
    window->setFromViewModelCurrentPrinter(itemOfType(*window, PrinterInfoType::AddPrinter));
    EXPECT_EQ(registrations, 1);
    ASSERT_EQ(window->getRegisteredPrinters().size(), 1u);
    EXPECT_NE(app->getMainWindow(), nullptr);

    // Read back: the new printer, by its name at its address and its serial
    // number.
    const auto published = common::XmlDocument::create(file);
    ASSERT_TRUE(published && published->getRootElement()) << file;
    const auto printers = published->getRootElement()->findChildElements("Printer");
    ASSERT_EQ(printers.size(), 1u);
    const auto p = emulatortest::emulatorRollPrinter();
    // The serial number is compared with the emulator's own, so the published entry is the printer
    // that answered the search.
    EXPECT_EQ(printers[0]->findFirstChildElementValue("SerialNo"), p.serialNo());
    const std::string name = printers[0]->findFirstChildElementValue("PrinterName");
    // The comma belongs to the search text: the address is expected as a part of the name that
    // follows a comma.
    EXPECT_NE(name.find(",127.0.0.1"), std::string::npos) << name;
}

TEST_F(PrinterSelection, RemovingTheCurrentPrinterAppliesTheOneCurrentAfterwards) {
    const int current = currentIndex();
    ASSERT_GE(current, 0);
    // Removes the current printer itself, unlike the removal test above. The survivor must then be
    // current at index 0 without printerSelectionChanged being called.
    scriptRemoval(static_cast<size_t>(current));
    window->setFromViewModelCurrentPrinter(itemOf(PrinterInfoType::RemovePrinter));
    ASSERT_EQ(window->getRegisteredPrinters().size(), 1u);
    EXPECT_EQ(currentIndex(), 0);
}

TEST_F(PrinterSelection, LayoutModeChangesAreToldAndSetTheZoom) {
    // The mode's name is put in place of %1$@, so entering gives "into free layout" and leaving
    // "out of free layout". The lose-edits message has no text set and appears as its identifier.
    harness.setString("IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_FREE", "free layout");
    harness.setString("IDS_MESSAGE_WARNING_MODE_CHANGE", "into %1$@");
    harness.setString("IDS_MESSAGE_WARNING_MODE_END", "out of %1$@");
    struct Case {
        model::TypeID before;
        model::TypeID after;
        std::vector<std::string> messages;
        int32_t zoom; // -1: left as it was
    };
    // Entering nesting sets zoom 0 and the other real changes set 1. A change into or out of
    // gallery wrap gives the lose-edits message in place of the free-layout one, as the row from
    // gallery wrap to nesting shows. A change to arrange is silent but still sets the zoom, and an
    // unchanged mode does neither.
    const Case cases[] = {
        {model::kCategoryNesting, model::kCategoryStandard, {"out of free layout"}, 1},
        {model::kCategoryStandard, model::kCategoryNesting, {"into free layout"}, 0},
        {model::kCategoryStandard,
         model::kCategoryGalleryWrap,
         {"IDS_MESSAGE_WARNING_MODE_CHANGE_LOSE_EDITS"},
         1},
        {model::kCategoryGalleryWrap,
         model::kCategoryNesting,
         {"IDS_MESSAGE_WARNING_MODE_CHANGE_LOSE_EDITS"},
         0},
        {model::kCategoryStandard, model::kCategoryArrange, {}, 1},
        {model::kCategoryArrange, model::kCategoryArrange, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        // Both records are emptied through a cast, since messageTexts reads both and would
        // otherwise return the earlier rows' messages too.
        const_cast<std::vector<MessageBoxCall>&>(harness.messageBoxes()).clear();
        const_cast<std::vector<ConfirmWindowCall>&>(harness.confirmWindows()).clear();
        // An answer of each kind is queued per expected message, because the row does not say
        // whether it comes as a confirm window or as a message box.
        for (size_t i = 0; i < c.messages.size(); ++i) {
            harness.answerConfirmWindow({});
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        // Gives the zoom a known start, preset 2, which neither 0 nor 1 can be mistaken for. A row
        // with -1 must still find 2 afterwards.
        window->setZoomPreset400();
        // Telling and zooming are two separate calls, and both get the same pair of modes. The
        // category objects are temporaries that live until the call ends, so the plain pointers
        // taken from them are valid just that long.
        window->printers().showChangeLayoutModeMessage(category(c.before).get(),
                                                       category(c.after).get());
        window->printers().setDefaultPresetID(c.before, c.after);
        const auto shown = messageTexts();
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(window->getToolBarArea()->getCurrentZoomPresetID(), c.zoom < 0 ? 2 : c.zoom);
    }
}

TEST_F(PrinterSelection, AColourModeChangedByThePrinterIsTold) {
    auto before = model::ColorMode::create();
    auto after = model::ColorMode::create();
    // Gives the second mode an identifier of its own. The modes are separate objects, so the
    // change below is a change of mode and not the same pointer again.
    after->setId(static_cast<model::ColorModeID>(1));
    // The two silent cases: the same mode twice, and no mode afterwards. No answer is queued for
    // them, as no message is expected.
    window->printers().checkColorMode(before, before);
    window->printers().checkColorMode(before, nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->printers().checkColorMode(before, after);
    // The count is asserted before the first entry is accessed, and it also shows that the change
    // is told once.
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_PRINT_COLORMODE");
}

} // namespace
} // namespace qmk::presentationtest
