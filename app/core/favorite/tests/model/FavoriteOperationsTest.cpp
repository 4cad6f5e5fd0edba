// The favourite services and the mediator's favourite operations over real
// main models with the emulator's roll printer: the start-up without a
// registered printer, choosing a favourite with its follow-ups, registering
// through the favourite area, the print history window's commit (an entry
// to apply that is not listed, one that applies, one whose printer is gone),
// the reset after the first printer, removing, and the list copies.
#include "MainModelFixture.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/favorite/CurrentFavoriteSerializer.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteUpdateService.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include "dp/print/PrinterManager.h"

#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

namespace fs = std::filesystem;

// Counts what the preview's render announces.
class RemovalRenderAnnouncements : public Observer {
public:
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override { ++count; }
    int count = 0;
};

// The usage events recorded, as action and label.
struct CollabStartRecorder : common::GAManager {
    std::vector<std::pair<std::string, std::string>> events;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t) override {
        events.emplace_back(action, label);
    }
};

// The collaborating application's hand-off file for a printer of this
// serial number at the emulator's address, without a profile.
void writeCollabHandOffFile(const std::string& serialNo, const std::string& mediaId = "plain") {
    const fs::path path = UserDataPath::getFavoriteRelationFilePath();
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FavoriteSetting>\n"
                           "<FavoriteName><![CDATA[Hand-off]]></FavoriteName>\n"
                           "<PrinterName>LX-Q4 series,127.0.0.1</PrinterName>\n<SerialNo>"
                        << serialNo << "</SerialNo>\n<MediaID>" << mediaId
                        << "</MediaID>\n<Quality>3</Quality>\n"
                           "<ColorMode>1</ColorMode>\n<RenderingIntent>2</RenderingIntent>\n"
                           "<ProfilePath></ProfilePath>\n<UseProofMode>FALSE</UseProofMode>\n"
                           "</FavoriteSetting>\n";
}

class FavoriteOperations : public MainModelTest {
protected:
    std::shared_ptr<MainModel> startModel() {
        if (!app_) {
            startApplication();
        }
        auto model = createModel();
        EXPECT_NO_THROW(model->initializeAtStartup());
        return model;
    }
    static service::Container& container(const MainModel& model) {
        return *model.getMediator()->serviceContainer();
    }
    static void removeRegisteredPrinters() {
        auto& store = dp::print::PrinterManager::instance();
        while (store.numOfPrinters() > 0) {
            store.removePrinter(0);
        }
    }
    // A stored print entry of the working state; with another printer's
    // serial number its settings can no longer be applied.
    static std::shared_ptr<PrintHistoryInfo> storedEntry(MainModel& model, const std::string& name,
                                                         const std::string& serialNo = "") {
        print_history::PrintHistoryInfoData data;
        static_cast<favorite::FavoriteInfoData&>(data) =
            CurrentFavoriteSerializer(model.getFavorite()).serializeCurrentFavorite();
        data.kind = favorite::FavoriteInfoData::TypePrintHistory;
        data.name = name;
        data.fileName = "PrintHistory_" + name + ".xml";
        data.printHistory = {0, "IMG_0001.JPG", 1706693415, 1, "kept"};
        if (!serialNo.empty()) {
            data.printerInfo.serialNo = serialNo;
            data.printerInfo.name = "Gone series";
        }
        const auto entry = PrintHistoryInfo::create(data);
        EXPECT_TRUE(entry->hasValidPrintHistoryInfoData()) << name;
        fs::create_directories(UserDataPath::getPrintHistoryDirPath());
        EXPECT_TRUE(entry->saveToFile()) << name;
        return entry;
    }
    static std::vector<std::string> historyNames(const MainModel& model) {
        std::vector<std::string> names;
        for (const auto& entry : model.getPrintHistory()->clonePrintHistories()) {
            names.push_back(entry->getName());
        }
        return names;
    }
};

TEST_F(FavoriteOperations, WithoutARegisteredPrinterTheStartUpAppliesThePrinterDefault) {
    registerRollPrinter("SN-A");
    {
        const auto model = startModel();
        useDriverColorMode(*model);
        ASSERT_EQ(model->getFavorite()->registerCurrentSetting("F"), MQTResult::Success);
        model->endProcessing();
    }
    {
        // The list names F, and its printer is there: F (or the custom
        // favourite it gave way to with adjustments) starts the next run.
        const auto model = startModel();
        EXPECT_FALSE(model->getFavorite()->isCurrentFavoritePrinterDefault());
        model->endProcessing();
    }
    removeRegisteredPrinters();
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    EXPECT_TRUE(favorite->isCurrentFavoritePrinterDefault());
    bool listed = false;
    for (const auto& entry : favorite->getFavorites()) {
        listed = listed || entry->getName() == "F";
    }
    EXPECT_TRUE(listed);
}

TEST_F(FavoriteOperations,
       ChoosingAFavoriteRunsItsFollowUpWithTheNotificationsOffOnlyAfterItApplied) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    useDriverColorMode(*model);
    ASSERT_EQ(favorite->registerCurrentSetting("F"), MQTResult::Success);
    const std::string fileName = favorite->getCurrentFavorite()->getFileName();
    struct Case {
        const char* name;
        std::string fileName;
        bool ignoringBefore;
        MQTResult result;
        int followUps;
    };
    const std::vector<Case> cases = {
        {"applies, notifications on", fileName, false, MQTResult::Success, 1},
        {"applies, notifications already off", fileName, true, MQTResult::Success, 1},
        {"not found", "Favorite_missing.xml", false, MQTResult::FavoriteNotApplied, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        favorite->setIgnoreUpdateNotifications(c.ignoringBefore);
        int followUps = 0;
        bool ignoringInside = false;
        const auto service = container(*model).favoriteUpdateService();
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->changeCurrentFavorite(FavoriteTypeRegistered, c.fileName,
                                                 [&] {
                                                     ++followUps;
                                                     ignoringInside =
                                                         favorite->isIgnoringUpdateNotifications();
                                                 }),
                  c.result);
        EXPECT_EQ(followUps, c.followUps);
        EXPECT_EQ(ignoringInside, c.followUps > 0);
        EXPECT_EQ(favorite->isIgnoringUpdateNotifications(), c.ignoringBefore);
        // An empty follow-up: the model's answer, the switch as found.
        EXPECT_EQ(service->changeCurrentFavorite(FavoriteTypeRegistered, c.fileName, nullptr),
                  c.result);
        EXPECT_EQ(favorite->isIgnoringUpdateNotifications(), c.ignoringBefore);
        service->stopIgnoreUpdateNotifications();
        EXPECT_FALSE(favorite->isIgnoringUpdateNotifications());
    }
    // Through the mediator the chosen favourite stays current: its own
    // follow-ups do not make it the custom one.
    EXPECT_EQ(model->getMediator()->changeCurrentFavorite(FavoriteTypeRegistered, fileName),
              MQTResult::Success);
    EXPECT_EQ(favorite->getCurrentFavorite()->getFileName(), fileName);
    EXPECT_EQ(model->getMediator()->changeCurrentFavorite(FavoriteTypeRegistered, "nope.xml"),
              MQTResult::FavoriteNotApplied);
}

TEST_F(FavoriteOperations, ARegistrationThroughTheFavoriteAreaKeepsTheUndoHistoryWhenItFails) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto areaService = [&] {
        return model->getMediator()->applicationServiceContainer()->favoriteAreaOperationService();
    };
    const fs::path folder = UserDataPath::getFavoriteDirPath();
    struct Case {
        const char* name;
        bool blockFolder;
        MQTResult result;
        size_t historyAfter;
    };
    for (const Case c : {Case{"the folder cannot be written", true, MQTResult::DiskWrite, 1u},
                         Case{"registered", false, MQTResult::Success, 0u}}) {
        SCOPED_TRACE(c.name);
        model->getOperationHistory()->clear();
        container(*model).operationHistoryService()->recordCurrentHistory();
        ASSERT_EQ(model->getOperationHistory()->size(), 1u);
        if (c.blockFolder) {
            fs::remove_all(folder);
            fs::create_directories(folder.parent_path());
            std::ofstream(folder) << "not a folder";
        }
        const auto service = areaService();
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->registerCurrentSettingInFavorite("F"), c.result);
        EXPECT_EQ(model->getOperationHistory()->size(), c.historyAfter);
        if (c.blockFolder) {
            fs::remove(folder);
        }
    }
    // Refreshing the printers empties the history too.
    container(*model).operationHistoryService()->recordCurrentHistory();
    int done = 0;
    areaService()->updatePrinters(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
}

TEST_F(FavoriteOperations, ThePrintHistoryWindowsCommitAppliesOnlyAListedEntryWithUsableSettings) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto mediator = model->getMediator();
    useDriverColorMode(*model);
    struct Case {
        const char* name;
        const char* serialNo; // empty: the registered printer's
        bool listed;
        bool confirm;
        int confirmations;
        int afterApply;
        std::vector<std::string> historyAfter;
    };
    const std::vector<Case> cases = {
        {"not in the list", "", false, true, 0, 0, {"Other"}},
        {"applies", "", true, true, 0, 1, {"Entry", "Other"}},
        // Its settings were handed to the models: the follow-ups run.
        {"its printer is gone, kept", "SN-GONE", true, false, 1, 1, {"Entry", "Other"}},
        {"its printer is gone, removed", "SN-GONE", true, true, 1, 1, {"Other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = storedEntry(*model, "Entry", c.serialNo);
        const auto other = storedEntry(*model, "Other");
        PrintHistoryInfoList list = {other};
        if (c.listed) {
            list.insert(list.begin(), entry);
        }
        container(*model).operationHistoryService()->recordCurrentHistory();
        int confirmations = 0;
        int afterApply = 0;
        mediator->updateFavoriteAndPrintHistory(
            mediator->cloneFavorites(false), list, entry,
            [&] {
                ++confirmations;
                return c.confirm;
            },
            [&] { ++afterApply; });
        EXPECT_EQ(confirmations, c.confirmations);
        EXPECT_EQ(afterApply, c.afterApply);
        EXPECT_EQ(historyNames(*model), c.historyAfter);
        // A kept entry's file stays with its stored result (0 when it
        // applied; an entry that could not be applied keeps its own); the
        // print history drops the files of the entries it is not given.
        EXPECT_EQ(entry->printHistoryInfoData().printHistory.result, 0);
        if (c.historyAfter.front() == "Entry") {
            EXPECT_TRUE(fs::exists(entry->getDataFilePath()));
            const auto reread = PrintHistoryInfo::create("Entry", entry->getFileName());
            ASSERT_TRUE(reread->loadFromFile());
            EXPECT_EQ(reread->printHistoryInfoData().printHistory.result, 0);
        }
        // Settings that applied change the current favourite: the history
        // goes; it stays when neither the list nor the current favourite
        // changed.
        const bool applied = c.listed && std::string(c.serialNo).empty();
        EXPECT_EQ(model->getOperationHistory()->size(), applied ? 0u : 1u);
        model->getOperationHistory()->clear();
    }
}

// The print history window's list whose files cannot be written (a file
// where the history's folder belongs): the commit answers as a favourites
// list left unwritten does.
TEST_F(FavoriteOperations, APrintHistoryListThatCannotBeWrittenIsAnsweredAsNotWritten) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto mediator = model->getMediator();
    useDriverColorMode(*model);
    const auto entry = storedEntry(*model, "Entry");
    const fs::path folder = UserDataPath::getPrintHistoryDirPath();
    const fs::path aside = folder.string() + ".aside";
    fs::rename(folder, aside);
    std::ofstream(folder.string()) << "in the way";
    const auto commit = [&] {
        return mediator->updateFavoriteAndPrintHistory(
            mediator->cloneFavorites(false), {entry}, nullptr, [] { return false; }, [] {});
    };
    EXPECT_EQ(commit(), MQTResult::DiskWrite);
    fs::remove(folder);
    fs::rename(aside, folder);
    EXPECT_EQ(commit(), MQTResult::Success);
    EXPECT_TRUE(fs::is_regular_file(UserDataPath::getPrintHistoriesFilePath()));
}

TEST_F(FavoriteOperations, TheResetAfterTheFirstPrinterLeavesTheStartingFlagAsFound) {
    registerRollPrinter("SN-A");
    startApplication();
    {
        // A model not started yet is starting.
        const auto model = createModel();
        ASSERT_TRUE(model->getMediator()->isStarting());
        model->getMediator()->maintainFavoriteAtFirstTime();
        EXPECT_TRUE(model->getMediator()->isStarting());
    }
    const auto model = startModel();
    useDriverColorMode(*model);
    ASSERT_EQ(model->getFavorite()->registerCurrentSetting("F"), MQTResult::Success);
    ASSERT_FALSE(model->getFavorite()->isCurrentFavoritePrinterDefault());
    model->getMediator()->maintainFavoriteAtFirstTime();
    EXPECT_FALSE(model->getMediator()->isStarting());
    EXPECT_TRUE(model->getFavorite()->isCurrentFavoritePrinterDefault());
}

TEST_F(FavoriteOperations, RemovingAFavoriteRefreshesThePreviewEvenWhenNothingWent) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    useDriverColorMode(*model);
    ASSERT_EQ(favorite->registerCurrentSetting("F"), MQTResult::Success);
    const std::string fileName = favorite->getCurrentFavorite()->getFileName();
    const size_t listed = favorite->getFavorites().size();
    struct Case {
        const char* name;
        std::string fileName;
        size_t listedAfter;
    };
    for (const Case& c : {Case{"nothing of that name", "Favorite_missing.xml", listed},
                          Case{"the current favourite", fileName, listed - 1}}) {
        SCOPED_TRACE(c.name);
        RemovalRenderAnnouncements recorder;
        model->getRender()->addObserver(&recorder);
        model->getMediator()->removeFavorite(FavoriteTypeRegistered, c.fileName);
        model->getRender()->removeObserver(&recorder);
        EXPECT_GT(recorder.count, 0);
        EXPECT_EQ(favorite->getFavorites().size(), c.listedAfter);
    }
    EXPECT_NE(favorite->getCurrentFavorite(), nullptr);
}

TEST_F(FavoriteOperations, AHandOffThatDoesNotApplyGivesWayToTheFavoriteTheListNamed) {
    registerRollPrinter("SN-A");
    std::string fileName;
    {
        const auto model = startModel();
        useDriverColorMode(*model);
        ASSERT_EQ(model->getFavorite()->registerCurrentSetting("F"), MQTResult::Success);
        fileName = model->getFavorite()->getCurrentFavorite()->getFileName();
        model->endProcessing();
    }
    writeCollabHandOffFile("SN-GONE");
    CollabStartRecorder ga;
    common::GAManager::setInstance(&ga);
    const auto model = startModel();
    common::GAManager::setInstance(nullptr);
    const auto favorite = model->getFavorite();
    // F, or the custom favourite it gave way to with adjustments, is current.
    EXPECT_FALSE(favorite->isCurrentFavoritePrinterDefault());
    EXPECT_FALSE(favorite->isCurrentFavoriteRelation());
    for (const auto& entry : favorite->getFavorites()) {
        EXPECT_FALSE(entry->isRelationFavorite());
    }
    // The start was handed over: its usage event is recorded once.
    ASSERT_TRUE(Favorite::isCollabCollaborationStartup());
    int collab = 0;
    for (const auto& [action, label] : ga.events) {
        collab += label.rfind("Photoshop CC ", 0) == 0;
    }
    EXPECT_EQ(collab, 1);
}

TEST_F(FavoriteOperations, TheHandOffsCopyGetsItsDisplayTextsAndAnEmptyProfileFileName) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    // The hand-off listed as the start-up lists it.
    writeCollabHandOffFile("SN-A");
    auto list = model->getFavorite()->getFavorites();
    list.push_back(FavoriteInfo::create(FavoriteTypeRelation, "",
                                        (fs::path(UserDataPath::getFavoriteRelationDirName()) /
                                         UserDataPath::getFavoriteRelationFileName())
                                            .string(),
                                        nullptr));
    model->getFavorite()->setFavorites(list);
    const auto printSetting = model->getPrinter()->getPrintSetting();
    std::shared_ptr<FavoriteInfo> copy;
    for (const auto& entry : model->getMediator()->cloneFavorites(true)) {
        if (entry->isRelationFavorite()) {
            copy = entry;
        }
    }
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->favoriteInfoData(), nullptr);
    const auto& data = *copy->favoriteInfoData();
    EXPECT_FALSE(data.colorManagement.currentProfile.isAuto);
    EXPECT_TRUE(data.colorManagement.currentProfile.fileName.empty());
    EXPECT_TRUE(data.printSetting.currentPrintQuality.isExisting);
    EXPECT_EQ(data.printSetting.currentMediaType.name,
              printSetting->getMediaTypeName(data.printSetting.currentMediaType.id));
    EXPECT_EQ(data.printSetting.currentPrintQuality.name,
              printSetting->getPrintQualityName(data.printSetting.currentPrintQuality.id));
    EXPECT_EQ(data.colorManagement.currentMatchingMethod.name,
              ColorManagement::getMatchingMethodName(
                  static_cast<RenderingIntent>(data.colorManagement.currentMatchingMethod.id)));
    // The model's own entry is untouched: the copy loaded its own settings.
    EXPECT_EQ(model->getFavorite()->getFavorites().back()->favoriteInfoData(), nullptr);
}

} // namespace
} // namespace qmk::model::testing
