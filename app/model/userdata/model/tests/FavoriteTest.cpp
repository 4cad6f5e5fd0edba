// The favourite model over two stand-in models, on real files in fresh
// per-user folders, across runs: the start-up list and favourite, choosing,
// registering, the custom favourite, the limits, the save at the end with
// its tidying, damaged or hostile files, the capture and apply passes and
// the undo snapshots.
#include "qmk/userdata/Favorite.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/layout/Memento.h"
#include "qmk/userdata/FavoriteSerializer.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;
using favorite::FavoriteInfoData;

// A model with one value. The first writes the rest of a valid record too
// (its value as the brightness), the second its value as the contrast and,
// into a snapshot, as the layout memento's page index.
class StandInModel : public IFavoriteDataSerializable {
public:
    explicit StandInModel(bool writesRecord)
        : writesRecord_(writesRecord) {}

    MQTResult serializeFavorite(FavoriteInfoData& data, Memento* memento) const override {
        if (captureResult != MQTResult::Success) {
            return captureResult;
        }
        if (writesRecord_) {
            FavoriteInfoData record = testing::validFavorite();
            record.version = data.version;
            record.name = data.name;
            record.fileName = data.fileName;
            record.kind = data.kind;
            data = record;
            data.correctionSettings.brightness = value;
        } else {
            data.correctionSettings.contrast = value;
            if (memento != nullptr) {
                memento->createLayoutMemento()->currentLayoutInfoMemento().currentPageIndex = value;
            }
        }
        return MQTResult::Success;
    }
    bool canDeserializeFavorite(const FavoriteInfoData&) const override { return canApply; }
    bool isNecessaryToAcquireImages(const FavoriteInfoData* data) const override {
        askedWithData = data != nullptr;
        return acquiresImages;
    }
    void preDeserializeFavorite() override { ++marked; }
    void postDeserializeFavorite() override { ++unmarked; }
    void deserializeToDefault() override {
        value = 0;
        ++defaults;
    }
    MQTResult deserializeFavorite(const FavoriteInfoData& data, const Memento* memento) override {
        ++applied;
        if (applyResult == MQTResult::FavoriteNotApplied) {
            return applyResult;
        }
        value =
            writesRecord_ ? data.correctionSettings.brightness : data.correctionSettings.contrast;
        if (memento != nullptr && memento->layoutMemento() != nullptr) {
            restoredPage = memento->layoutMemento()->currentLayoutInfoMemento().currentPageIndex;
        }
        return applyResult;
    }

    int value = 0;
    MQTResult captureResult = MQTResult::Success;
    bool canApply = true;
    MQTResult applyResult = MQTResult::Success;
    int marked = 0;
    int unmarked = 0;
    int defaults = 0;
    int applied = 0;
    int restoredPage = -2;
    bool acquiresImages = false;
    mutable bool askedWithData = false;

private:
    bool writesRecord_;
};

class FavoriteTest : public testing::UserDataTree {
protected:
    // One run of the application: the start-up with the usual fall-backs.
    std::shared_ptr<Favorite> startRun() {
        auto model = Favorite::create();
        model->initializeAtStartup({&printer, &layout});
        for (int attempt = 0; attempt < 3; ++attempt) {
            const MQTResult result = model->applyCurrentFavoriteToAllSerializables();
            if (result == MQTResult::Success) {
                break;
            }
            if (result == MQTResult::FavoriteSubstituted) {
                model->changeCurrentToCustom(true);
                break;
            }
            model->changeCurrentToPrinterDefault(true);
        }
        model->postProcessingOfInitializeAtStartup();
        return model;
    }
    // A user edit: the models change and the current favourite turns custom.
    void edit(Favorite& model, int value) {
        printer.value = value;
        layout.value = value;
        model.updateOnModelRelation();
    }
    // A registered favourite "name" holding value, saved by a run of its own.
    std::string registerInARun(const std::string& name, int value) {
        const auto model = startRun();
        edit(*model, value);
        EXPECT_EQ(model->registerCurrentSetting(name), MQTResult::Success);
        const std::string fileName = model->getCurrentFavorite()->getFileName();
        model->endProcessing();
        clock_->time += 1;
        return fileName;
    }

    static std::string favoritePath(const std::string& name) {
        return UserDataPath::getFavoriteDirPath() + "/" + name;
    }
    // The list as "<kind>:<name>", with the current one starred.
    static std::vector<std::string> listOf(const Favorite& model) {
        std::vector<std::string> out;
        for (const auto& entry : model.getFavorites()) {
            std::string text = std::to_string(entry->getTypeId()) + ":" +
                               (entry->isRegisteredFavorite() ? entry->getName() : "");
            out.push_back(entry == model.getCurrentFavorite() ? text + "*" : text);
        }
        return out;
    }
    static favorite::FavoritesData listFile() {
        favorite::FavoritesData data;
        EXPECT_EQ(
            FavoriteSerializer::loadFromFavoritesFile(UserDataPath::getFavoritesFilePath(), data),
            MQTResult::Success);
        return data;
    }

    // The damages of the handing-over test; each answers the damaged file.
    std::string damageTheList() {
        registerInARun("F", 2);
        const std::string listPath = UserDataPath::getFavoritesFilePath();
        const std::string text = readText(listPath);
        writeText(listPath, text.substr(0, text.size() / 2));
        return listPath;
    }
    std::string damageTheCurrentFavorite() {
        const std::string f = registerInARun("F", 2);
        writeText(favoritePath(f), "<FavoriteInfo><Na");
        return favoritePath(f);
    }
    std::string damageTheCustomState() {
        {
            const auto model = startRun();
            edit(*model, 4);
            model->endProcessing();
        }
        const std::string custom = favoritePath(UserDataPath::getFavoriteCustomFileName());
        writeText(custom, "<FavoriteInfo><Na");
        return custom;
    }
    std::string damageAnotherFavorite() {
        const std::string f = registerInARun("F", 2);
        registerInARun("G", 3);
        writeText(favoritePath(f), "<FavoriteInfo><Na");
        return favoritePath(f);
    }

    StandInModel printer{true};
    StandInModel layout{false};
};

TEST_F(FavoriteTest, AFreshAccountListsThePrinterDefaultAndQuitsWithAnEmptyListAndThePrinter) {
    const auto model = startRun();
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:*"}));
    EXPECT_TRUE(model->isCurrentFavoritePrinterDefault());
    EXPECT_FALSE(model->isChangingCurrentFavorite());
    EXPECT_EQ(printer.defaults, 1);
    model->endProcessing();
    const auto list = listFile();
    EXPECT_TRUE(list.favorites.empty());
    EXPECT_EQ(list.currentFavorite, "");
    EXPECT_EQ(list.currentPrinter.name, "Studio 10");
    EXPECT_EQ(list.currentPrinter.serialNo, "SN-0042");
}

// A list the quit cannot write is told with the system's reason, which the
// folder's tidying after the write must not take.
TEST_F(FavoriteTest, AListTheQuitCannotWriteIsToldWithTheSystemsReason) {
    const auto model = startRun();
    edit(*model, 4);
    const std::string list = UserDataPath::getFavoritesFilePath();
    std::filesystem::create_directories(list + "/in-the-way");
    const auto failed = model->endProcessing();
    const auto told = std::find_if(failed.begin(), failed.end(),
                                   [&](const auto& failure) { return failure.path == list; });
    ASSERT_NE(told, failed.end());
    EXPECT_NE(told->reason.find(list + " could not be written (Is a directory)"), std::string::npos)
        << told->reason;
}

// A favourites folder the quit cannot make is told as a folder, not a file.
TEST_F(FavoriteTest, AFavoritesFolderTheQuitCannotMakeIsToldAsAFolder) {
    const auto model = startRun();
    edit(*model, 4);
    const std::string folder = UserDataPath::getFavoriteDirPath();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
    writeText(folder, "in the way");
    const auto failed = model->endProcessing();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].path, folder);
    EXPECT_EQ(failed[0].reason.rfind("the folder " + folder + " could not be made (", 0), 0u)
        << failed[0].reason;
}

TEST_F(FavoriteTest, TheCustomStateAndTheRegisteredFavoritesComeBackInTheNextRun) {
    const std::string summer = registerInARun("Summer", 3);
    {
        const auto model = startRun();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer*"}));
        EXPECT_EQ(printer.value, 3);
        edit(*model, 5);
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer", "2:*"}));
        model->endProcessing();
    }
    printer.value = layout.value = 0;
    const auto model = startRun();
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer", "2:*"}));
    EXPECT_EQ(printer.value, 5);
    EXPECT_EQ(layout.value, 5);

    // Choosing Summer applies its file and drops the custom entry; choosing
    // it again touches no model.
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, summer), MQTResult::Success);
    EXPECT_EQ(printer.value, 3);
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer*"}));
    const int appliedBefore = printer.applied;
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, summer), MQTResult::Success);
    EXPECT_EQ(printer.applied, appliedBefore);
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, "Favorite_none.xml"),
              MQTResult::FavoriteNotApplied);
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer*"}));
}

TEST_F(FavoriteTest, RegisteringTakesTheCustomEntrysPlaceOrFollowsTheCurrentFavorite) {
    registerInARun("F", 1);
    registerInARun("G", 2);
    const std::string f = registerInARun("F2", 1); // after G
    {
        // With the custom favourite current: the new one takes its place.
        const auto model = startRun();
        ASSERT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered,
                                               model->getFavorites()[1]->getFileName()),
                  MQTResult::Success);
        edit(*model, 7);
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F", "2:*", "1:G", "1:F2"}));
        EXPECT_EQ(model->registerCurrentSetting("New"), MQTResult::Success);
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F", "1:New*", "1:G", "1:F2"}));
    }
    // With F2 current and a custom entry listed elsewhere: the custom entry
    // goes, the new one follows F2. "New" was listed on disk by its
    // registration, though its run ended without a quit.
    const auto model = startRun();
    edit(*model, 8);
    ASSERT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, f), MQTResult::Success);
    EXPECT_EQ(model->registerCurrentSetting("Next"), MQTResult::Success);
    EXPECT_EQ(listOf(*model),
              (std::vector<std::string>{"0:", "1:F", "1:New", "1:G", "1:F2", "1:Next*"}));
    EXPECT_NE(model->getCurrentFavorite()->getFileName(), f);
    EXPECT_TRUE(fs::exists(favoritePath(model->getCurrentFavorite()->getFileName())));
}

// A favourite the user saves is on disk and listed when its registration
// ends: a run that ends without its quit (a crash) lists it at the next
// start. A list that cannot be written undoes the registration: the list,
// the current favourite and the folder stay as they were.
TEST_F(FavoriteTest, ASavedFavoriteIsListedOnDiskWhenItsRegistrationEnds) {
    const std::string summer = registerInARun("Summer", 3);
    {
        const auto model = startRun();
        edit(*model, 6);
        ASSERT_EQ(model->registerCurrentSetting("Winter"), MQTResult::Success);
        // No endProcessing: the run ends here.
    }
    printer.value = layout.value = 0;
    {
        const auto model = startRun();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:Summer", "1:Winter*"}));
        EXPECT_EQ(printer.value, 6);
        model->endProcessing();
    }
    const auto model = startRun();
    edit(*model, 7);
    const std::vector<std::string> listed = listOf(*model);
    const std::vector<std::string> files = namesIn(UserDataPath::getFavoriteDirPath());
    const std::string list = UserDataPath::getFavoritesFilePath();
    const std::string text = readText(list);
    fs::remove(list);
    fs::create_directories(fs::path(list) / "in-the-way");
    EXPECT_EQ(model->registerCurrentSetting("Spring"), MQTResult::DiskWrite);
    EXPECT_EQ(listOf(*model), listed);
    EXPECT_TRUE(model->getCurrentFavorite()->isCustomFavorite());
    EXPECT_EQ(namesIn(UserDataPath::getFavoriteDirPath()), files);
    fs::remove_all(list);
    writeText(list, text);
    EXPECT_EQ(model->registerCurrentSetting("Spring"), MQTResult::Success);
    EXPECT_EQ(listFile().favorites.size(), 3u);
    EXPECT_NE(summer, "");
}

TEST_F(FavoriteTest, AnAdjustingModelLeavesTheFavoriteAndMakesTheCustomCurrentAfterIt) {
    const std::string f = registerInARun("F", 4);
    const std::string stored = readText(favoritePath(f));
    const auto model = startRun();
    ASSERT_EQ(model->changeCurrentFavorite(FavoriteTypePrinterDefault, ""), MQTResult::Success);
    layout.applyResult = MQTResult::FavoriteSubstituted;
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, f),
              MQTResult::FavoriteSubstituted);
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F", "2:*"}));
    EXPECT_EQ(model->getFavorites()[1]->getFileName(), f);
    model->endProcessing();
    EXPECT_EQ(readText(favoritePath(f)), stored);
}

TEST_F(FavoriteTest, OnlyRegisteredFavoritesCountForTheLimitAndTheNameCheck) {
    const auto model = startRun();
    FavoriteInfoList list = {FavoriteInfo::create(),
                             FavoriteInfo::create(FavoriteTypeCustom, "My", "c.xml", nullptr),
                             FavoriteInfo::create(FavoriteTypeRelation, "My", "r.xml", nullptr)};
    for (int i = 0; i < 199; ++i) {
        list.push_back(FavoriteInfo::create(FavoriteTypeRegistered, "n", "f.xml", nullptr));
    }
    EXPECT_TRUE(model->checkMaxNumOfFavorites(list));
    list.push_back(FavoriteInfo::create(FavoriteTypeRegistered, "n", "f.xml", nullptr));
    EXPECT_FALSE(model->checkMaxNumOfFavorites(list));

    edit(*model, 1); // a custom favourite named "IDS_MAIN_MYSETTINGS_CUSTOM"
    EXPECT_TRUE(model->checkFavoriteNameDuplication("IDS_MAIN_MYSETTINGS_CUSTOM"));
    ASSERT_EQ(model->registerCurrentSetting("My"), MQTResult::Success);
    EXPECT_FALSE(model->checkFavoriteNameDuplication("My"));
    EXPECT_TRUE(model->checkFavoriteNameDuplication("my"));
    std::string trimmed;
    EXPECT_TRUE(model->checkIsValidFavoriteName(" \tSummer\r\n", trimmed));
    EXPECT_EQ(trimmed, "Summer");
    EXPECT_FALSE(model->checkIsValidFavoriteName(" \t", trimmed));
}

TEST_F(FavoriteTest, AListNamingAFavoriteWhoseFileIsGoneStartsWithThePrinterDefault) {
    const std::string f = registerInARun("F", 2);
    fs::remove(favoritePath(f));
    const auto model = startRun();
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:*"}));
    EXPECT_EQ(printer.value, 0);
}

TEST_F(FavoriteTest, TheCollaboratingApplicationsFileIsTheStartUpFavoriteForOneRun) {
    registerInARun("F", 2);
    writeText(UserDataPath::getFavoriteRelationFilePath(),
              "<FavoriteSetting><FavoriteName>Studio</FavoriteName>"
              "<PrinterName>Studio 10,192.168.0.10</PrinterName><SerialNo>SN-0042</SerialNo>"
              "<MediaID>matte</MediaID><Quality>3</Quality><ColorMode>1</ColorMode>"
              "<RenderingIntent>2</RenderingIntent><ProfilePath></ProfilePath>"
              "<UseProofMode>TRUE</UseProofMode></FavoriteSetting>");
    {
        const auto model = startRun();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "3:*", "1:F"}));
        EXPECT_EQ(model->getCurrentFavorite()->getName(), "Studio");
        EXPECT_TRUE(Favorite::isCollabCollaborationStartup());
        model->endProcessing();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "2:*", "1:F"}));
    }
    EXPECT_TRUE(fs::exists(favoritePath(UserDataPath::getFavoriteCustomFileName())));
    EXPECT_FALSE(fs::exists(UserDataPath::getFavoriteRelationFilePath()));
    EXPECT_FALSE(fs::exists(UserDataPath::getFavoriteRelationDirPath()));
    EXPECT_EQ(listFile().currentFavorite, UserDataPath::getFavoriteCustomFileName());
}

TEST_F(FavoriteTest, AnUnreadableListIsKeptAsideAndNoFavoriteFileIsLost) {
    const std::string f = registerInARun("F", 2);
    const std::string g = registerInARun("G", 3);
    const std::string listPath = UserDataPath::getFavoritesFilePath();
    const std::string text = readText(listPath);
    writeText(listPath, text.substr(0, text.size() / 2));
    {
        const auto model = startRun();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:*"}));
        model->endProcessing();
    }
    EXPECT_TRUE(fs::exists(favoritePath(f)));
    EXPECT_TRUE(fs::exists(favoritePath(g)));
    const auto names = namesIn(UserDataPath::getFavoriteDirPath());
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) {
                                return name.rfind("Favorites.xml.unreadable-", 0) == 0;
                            }),
              1);
    // The next runs read the new list: the files only the kept-aside copy
    // named are none of theirs to delete, so the user can still bring the
    // favourites back.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto model = startRun();
        EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:*"}));
        model->endProcessing();
        const auto later = namesIn(UserDataPath::getFavoriteDirPath());
        ASSERT_EQ(later.size(), 4u);
        EXPECT_TRUE(fs::exists(favoritePath(f)));
        EXPECT_TRUE(fs::exists(favoritePath(g)));
        EXPECT_EQ(later[3].rfind("Favorites.xml.unreadable-", 0), 0u) << later[3];
    }
}

TEST_F(FavoriteTest, AFavoriteFileThatDoesNotReadIsLeftOutAndKeptAside) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"truncated", [](const std::string& path) { writeText(path, "<FavoriteInfo><Na"); }},
        {"over the size cap",
         [](const std::string& path) { growPastDocumentCap(path, base::xml::kMaxDocumentBytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(UserDataPath::getFavoriteDirPath());
        const std::string f = registerInARun("F", 2);
        c.damage(favoritePath(f));
        {
            const auto model = startRun();
            EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:*"}));
            model->endProcessing();
        }
        const auto names = namesIn(UserDataPath::getFavoriteDirPath());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].rfind(f + ".unreadable-", 0), 0u) << names[0];
        EXPECT_EQ(names[1], "Favorites.xml");
    }
}

// The dialog's road: a registered favourite that is not current is listed
// at start-up by its name only; when its file does not read, the dialog's
// copies keep it (without settings) and confirming the dialog, the quit and
// the next runs keep the file, aside.
TEST_F(FavoriteTest, ConfirmingTheDialogKeepsAFavoriteWhoseFileDoesNotRead) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"truncated", [](const std::string& path) { writeText(path, "<FavoriteInfo><Na"); }},
        {"over the size cap",
         [](const std::string& path) { growPastDocumentCap(path, base::xml::kMaxDocumentBytes); }},
        {"off its schema", [](const std::string& path) { writeText(path, "<Other><A/></Other>"); }},
        {"a folder",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directories(fs::path(path) / "inside");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(UserDataPath::getFavoriteDirPath());
        const std::string f = registerInARun("F", 2);
        const std::string g = registerInARun("G", 3);
        c.damage(favoritePath(f));
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            const auto model = startRun();
            EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F", "1:G*"}));
            const FavoriteInfoList clones = model->cloneFavorites(true);
            ASSERT_EQ(clones.size(), 3u);
            EXPECT_EQ(clones[1]->getName(), "F");
            EXPECT_EQ(clones[1]->favoriteInfoData(), nullptr);
            ASSERT_NE(clones[2]->favoriteInfoData(), nullptr);
            model->updateFavorites(clones, nullptr);
            EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F", "1:G*"}));
            model->endProcessing();
            EXPECT_EQ(listFile().favorites.size(), 2u);
        }
        const auto names = namesIn(UserDataPath::getFavoriteDirPath());
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0].rfind(f + ".unreadable-", 0), 0u) << names[0];
        EXPECT_EQ(names[1], g);
        EXPECT_EQ(names[2], "Favorites.xml");
    }
}

// What the start-up and the dialog's copies kept aside is handed over once,
// by the name the user knows (the list by where it went), and a later run
// with nothing newly damaged hands over nothing.
TEST_F(FavoriteTest, WhatWasKeptAsideIsHandedOverOnce) {
    struct Case {
        const char* what;
        // Makes the favourites, damages one and answers the damaged file.
        std::function<std::string()> prepare;
        std::vector<std::string> toldAtStartUp;
        bool listToldAtStartUp;
        std::vector<std::string> toldByTheCopies;
    };
    // The custom entry goes by the list's name for it.
    const std::string custom = ResourceManager::getString("IDS_MAIN_MYSETTINGS_CUSTOM");
    const Case cases[] = {
        {"the list", [this] { return damageTheList(); }, {}, true, {}},
        {"the current favourite", [this] { return damageTheCurrentFavorite(); }, {"F"}, false, {}},
        {"the custom state", [this] { return damageTheCustomState(); }, {custom}, false, {}},
        {"a favourite only the dialog reads",
         [this] { return damageAnotherFavorite(); },
         {},
         false,
         {"F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(UserDataPath::getFavoriteDirPath());
        const std::string damaged = c.prepare();
        {
            const auto model = startRun();
            const UnreadableFavorites told = model->takeUnreadableFavorites();
            EXPECT_EQ(told.names, c.toldAtStartUp);
            ASSERT_EQ(told.keptListPaths.size(), c.listToldAtStartUp ? 1u : 0u);
            if (c.listToldAtStartUp) {
                EXPECT_EQ(told.keptListPaths[0].rfind(damaged + ".unreadable-", 0), 0u)
                    << told.keptListPaths[0];
            }
            EXPECT_TRUE(model->takeUnreadableFavorites().empty());
            model->cloneFavorites(true);
            EXPECT_EQ(model->takeUnreadableFavorites().names, c.toldByTheCopies);
            model->cloneFavorites(true);
            EXPECT_TRUE(model->takeUnreadableFavorites().empty());
            model->endProcessing();
        }
        const auto model = startRun();
        model->cloneFavorites(true);
        EXPECT_TRUE(model->takeUnreadableFavorites().empty());
        model->endProcessing();
        const auto names = namesIn(UserDataPath::getFavoriteDirPath());
        const std::string keptName = fs::path(damaged).filename().string() + ".unreadable-";
        EXPECT_EQ(
            std::count_if(names.begin(), names.end(),
                          [&](const std::string& name) { return name.rfind(keptName, 0) == 0; }),
            1);
    }
}

TEST_F(FavoriteTest, ListEntriesThatNameFilesOutsideTheFolderReadAndDeleteNothing) {
    registerInARun("F", 2);
    const fs::path outside = fs::path(UserDataPath::getFavoriteDirPath()).parent_path();
    writeText((outside / "x.xml").string(), readText(favoritePath(listFile().currentFavorite)));
    writeText(favoritePath("a/b.xml"), readText(favoritePath(listFile().currentFavorite)));
    const std::string list =
        replaced(readText(UserDataPath::getFavoritesFilePath()), "<FavoriteInfoList>",
                 "<FavoriteInfoList><FavoriteInfo><Name>Up</Name><FileName>../x.xml</FileName>"
                 "</FavoriteInfo><FavoriteInfo><Name>Down</Name><FileName>a/b.xml</FileName>"
                 "</FavoriteInfo><FavoriteInfo><Name>Hand-off</Name>"
                 "<FileName>other/MQTSettings.xml</FileName></FavoriteInfo>");
    writeText(UserDataPath::getFavoritesFilePath(), list);
    const auto model = startRun();
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F*"}));
    model->endProcessing();
    EXPECT_TRUE(fs::exists(outside / "x.xml"));
    EXPECT_TRUE(fs::exists(favoritePath("a/b.xml")));
}

TEST_F(FavoriteTest, RegistrationThatCannotWriteAnswers9AndChangesNothing) {
    const auto model = startRun();
    edit(*model, 3);
    const auto before = model->getFavorites();
    // The favourite folder's place is taken by a file.
    fs::create_directories(fs::path(UserDataPath::getFavoriteDirPath()).parent_path());
    writeText(UserDataPath::getFavoriteDirPath(), "not a folder");
    EXPECT_EQ(model->registerCurrentSetting("F"), MQTResult::DiskWrite);
    EXPECT_EQ(model->getFavorites(), before);
    EXPECT_TRUE(model->getCurrentFavorite()->isCustomFavorite());
    printer.captureResult = MQTResult::FavoriteNotApplied;
    EXPECT_EQ(model->registerCurrentSetting("F"), MQTResult::FavoriteNotApplied);
}

TEST_F(FavoriteTest, TheListSaveDeletesOnlyTheFilesOfEntriesThatLeftIt) {
    const std::string f = registerInARun("F", 2);
    writeText(favoritePath("Favorite_old.xml"), "stray");
    fs::create_directories(favoritePath("folder"));
    // A model that never read the list saves and deletes nothing.
    const auto before = namesIn(UserDataPath::getFavoriteDirPath());
    Favorite::create()->endProcessing();
    EXPECT_EQ(namesIn(UserDataPath::getFavoriteDirPath()), before);
    // A file no list of this run named is left alone; the files of entries
    // that left the list go.
    {
        const auto model = startRun();
        const auto entries = model->cloneFavorites(false);
        ASSERT_EQ(entries.size(), 2u);
        model->updateFavorites({entries[0]}, nullptr);
        model->endProcessing();
    }
    EXPECT_EQ(namesIn(UserDataPath::getFavoriteDirPath()),
              (std::vector<std::string>{"Favorite_old.xml", "Favorites.xml", "folder"}));
    EXPECT_FALSE(fs::exists(favoritePath(f)));
}

// ---- the favourites dialog

TEST_F(FavoriteTest, TheDialogsListKeepsKnownEntriesAndRegistersOnlyValidNewOnes) {
    const std::string f = registerInARun("F", 2);
    const std::string g = registerInARun("G", 3);
    const auto model = startRun();
    const FavoriteInfoList clones = model->cloneFavorites(true);
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_NE(clones[1], model->getFavorites()[1]);
    ASSERT_TRUE(clones[1]->favoriteInfoData());
    EXPECT_EQ(clones[1]->favoriteInfoData()->correctionSettings.brightness, 2);

    const FavoriteInfoData fData = *clones[1]->favoriteInfoData();
    const FavoriteInfoList edited = {
        clones[0], clones[2], FavoriteInfo::create(FavoriteTypeRegistered, "H", "", &fData),
        FavoriteInfo::create(FavoriteTypeRegistered, "H", "", &fData),   // the name is taken
        FavoriteInfo::create(FavoriteTypeRegistered, "X", "", nullptr)}; // nothing to save
    const auto current = model->getCurrentFavorite();
    EXPECT_EQ(model->updateFavorites(edited, nullptr), std::make_pair(true, false));
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:G*", "1:H"}));
    EXPECT_EQ(model->getCurrentFavorite(), current);
    EXPECT_FALSE(model->isChangingCurrentFavorite());
    // The list is saved at once; F's file is a stray now.
    EXPECT_EQ(listFile().favorites.size(), 2u);
    EXPECT_FALSE(fs::exists(favoritePath(f)));
    EXPECT_TRUE(fs::exists(favoritePath(model->getFavorites()[2]->getFileName())));

    // A print entry's settings applied: a new custom favourite is current.
    FavoriteInfoData entry = fData;
    entry.printHistory.result = 3;
    EXPECT_EQ(model->updateFavorites(model->cloneFavorites(false), &entry),
              std::make_pair(true, true));
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:G", "1:H", "2:*"}));
    EXPECT_EQ(printer.value, 2);
    EXPECT_EQ(entry.printHistory.result, 0);
    // Settings the models refuse are marked as not applicable.
    layout.canApply = false;
    EXPECT_EQ(model->updateFavorites(model->cloneFavorites(false), &entry).second, false);
    EXPECT_EQ(entry.printHistory.result, 3);
    EXPECT_TRUE(fs::exists(favoritePath(g)));
}

// ---- the capture and apply passes

// The dialog's list with a new favourite, where the disk refuses a write:
// DiskWrite comes back with the flags. Without the folder nothing changes;
// with the list file's place taken, the new favourite (its file written) is
// listed for this run. A list that is written answers Success.
TEST_F(FavoriteTest, TheDialogsListThatCannotBeWrittenAnswersDiskWrite) {
    const struct {
        const char* name;
        bool folderTaken;
        bool listTaken;
        MQTResult written;
        std::vector<std::string> listed;
    } cases[] = {
        {"written", false, false, MQTResult::Success, {"0:*", "1:H"}},
        {"the folder's place taken by a file", true, false, MQTResult::DiskWrite, {"0:*"}},
        {"the list's place taken by a folder", false, true, MQTResult::DiskWrite, {"0:*", "1:H"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(UserDataPath::getFavoriteDirPath());
        const auto model = startRun();
        FavoriteInfoList edited = model->cloneFavorites(false);
        const FavoriteInfoData data = testing::validFavorite();
        edited.push_back(FavoriteInfo::create(FavoriteTypeRegistered, "H", "", &data));
        fs::remove_all(UserDataPath::getFavoriteDirPath());
        if (c.folderTaken) {
            fs::create_directories(fs::path(UserDataPath::getFavoriteDirPath()).parent_path());
            writeText(UserDataPath::getFavoriteDirPath(), "not a folder");
        }
        if (c.listTaken) {
            fs::create_directories(fs::path(UserDataPath::getFavoritesFilePath()) / "in-the-way");
        }
        MQTResult written = MQTResult::Nothing;
        model->updateFavorites(edited, nullptr, &written);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(listOf(*model), c.listed);
        fs::remove_all(UserDataPath::getFavoriteDirPath());
    }
}

TEST_F(FavoriteTest, AnApplyRefusedByOneModelTouchesNone) {
    const std::string f = registerInARun("F", 2);
    const auto model = startRun();
    ASSERT_EQ(model->changeCurrentFavorite(FavoriteTypePrinterDefault, ""), MQTResult::Success);
    const int marked = printer.marked;
    layout.canApply = false; // an unregistered printer, say
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, f),
              MQTResult::FavoriteNotApplied);
    EXPECT_EQ(printer.marked, marked);
    EXPECT_EQ(printer.value, 0);
    EXPECT_TRUE(model->isCurrentFavoritePrinterDefault());
}

// Working settings that a model refuses at start-up (a layout they name is
// no longer listed, their printer gone) fall back to the printer default;
// their file is kept aside, whole, and the quit deletes nothing of it.
TEST_F(FavoriteTest, WorkingSettingsThatCannotBeAppliedAtStartUpKeepTheirFile) {
    {
        const auto model = startRun();
        edit(*model, 5);
        model->endProcessing();
    }
    const std::string custom = favoritePath(UserDataPath::getFavoriteCustomFileName());
    const std::string stored = readText(custom);
    ASSERT_FALSE(stored.empty());
    layout.canApply = false;
    const auto model = startRun();
    EXPECT_TRUE(model->isCurrentFavoritePrinterDefault());
    model->endProcessing();
    std::vector<std::string> kept;
    for (const auto& name : namesIn(UserDataPath::getFavoriteDirPath())) {
        if (name.rfind(UserDataPath::getFavoriteCustomFileName() + ".unreadable-", 0) == 0) {
            kept.push_back(readText(favoritePath(name)));
        }
    }
    EXPECT_EQ(kept, std::vector<std::string>{stored});
}

TEST_F(FavoriteTest, AFailureAfterAnAdjustmentWinsAndEveryModelIsUnmarked) {
    const std::string f = registerInARun("F", 2);
    const auto model = startRun();
    ASSERT_EQ(model->changeCurrentFavorite(FavoriteTypePrinterDefault, ""), MQTResult::Success);
    printer.applyResult = MQTResult::FavoriteSubstituted;
    layout.applyResult = MQTResult::FavoriteNotApplied;
    const int unmarked = layout.unmarked;
    EXPECT_EQ(model->changeCurrentFavorite(FavoriteTypeRegistered, f),
              MQTResult::FavoriteNotApplied);
    EXPECT_EQ(layout.unmarked, unmarked + 1);
    EXPECT_EQ(printer.unmarked, layout.unmarked);
    EXPECT_EQ(printer.value, 2); // the earlier model keeps what it took
    EXPECT_TRUE(model->isCurrentFavoritePrinterDefault());
}

TEST_F(FavoriteTest, ImagesAreAcquiredAgainWhenAModelSaysSoForTheFavoritesSettings) {
    const std::string f = registerInARun("F", 2);
    const auto model = startRun();
    const auto& list = model->getFavorites();
    EXPECT_FALSE(model->isNecessaryToAcquireImages(*list[1]));
    layout.acquiresImages = true;
    EXPECT_TRUE(model->isNecessaryToAcquireImages(*list[1]));
    EXPECT_TRUE(layout.askedWithData);
    EXPECT_TRUE(model->isNecessaryToAcquireImages(*list[0]));
    EXPECT_FALSE(layout.askedWithData); // the printer default has no settings
    // A favourite whose file does not read needs nothing.
    fs::remove(favoritePath(f));
    EXPECT_FALSE(model->isNecessaryToAcquireImages(*list[1]));
}

// ---- undo snapshots

TEST_F(FavoriteTest, ASnapshotOfARegisteredFavoriteChoosesItAgainFromItsFile) {
    const std::string f = registerInARun("F", 2);
    const auto model = startRun();
    const auto snapshot = model->createMemento();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->typeId(), FavoriteTypeRegistered);
    EXPECT_EQ(snapshot->fileName(), f);
    // The snapshot's own settings are not what comes back.
    auto* data = const_cast<FavoriteInfoData*>(snapshot->favoriteInfo()->favoriteInfoData());
    ASSERT_TRUE(data);
    data->correctionSettings.brightness = 9;
    edit(*model, 6);
    model->applyMemento(*snapshot);
    EXPECT_FALSE(model->isApplyingMemento());
    EXPECT_EQ(printer.value, 2);
    EXPECT_EQ(listOf(*model), (std::vector<std::string>{"0:", "1:F*"}));
}

TEST_F(FavoriteTest, ACustomSnapshotRestoresItsOwnSettingsAndLayout) {
    const auto model = startRun();
    edit(*model, 4);
    const auto snapshot = model->createMemento();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->typeId(), FavoriteTypeCustom);
    ASSERT_TRUE(snapshot->layoutMemento());
    edit(*model, 8);
    model->applyMemento(*snapshot);
    EXPECT_EQ(printer.value, 4);
    EXPECT_EQ(layout.value, 4);
    EXPECT_EQ(layout.restoredPage, 4);
    EXPECT_TRUE(model->getCurrentFavorite()->isCustomFavorite());

    // None while the favourite is being changed.
    model->setIsChangingCurrentFavorite(true);
    EXPECT_FALSE(model->createMemento());
}

} // namespace
} // namespace qmk::model
