// The user's data folders and files under fresh XDG folders per test, beside
// the printer library's registered-printer store, and the pop header of the
// emulator's roll printer registered through the printer library.
#include "qmk/userdata/UserDataPath.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PlatformServices.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/utility/Path.h"
#include "printeremu/PrinterEmulator.h"

#include "TestFolder.h"
#include "dp/testsupport/EmulatorPrinter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// Fresh data, configuration and cache folders for each test.
class UserDataPathTest : public ::testing::Test {
protected:
    // Only the cache folder is created. The data and configuration folders are just named, which
    // lets a test check that asking for paths creates neither.
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        fs::create_directories(folder_ / "cache");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            // Copied before the setenv calls below, which may invalidate what getenv returned. An
            // unset variable is recorded as an empty string.
            saved_.emplace_back(name, std::getenv(name) ? std::getenv(name) : "");
        }
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
        // The configuration folder is kept after its first lookup, so it has to be forgotten once
        // the variables point to the new folder; otherwise the paths of an earlier test would come
        // back.
        UserDataPath::resetForTesting();
    }
    void TearDown() override {
        // The emulator goes first, while its environment and folder still exist. In tests that
        // never started one the pointer is null and this does nothing.
        printer_.reset();
        for (const auto& [name, value] : saved_) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        // Comes after the variables are restored, so that the next lookup starts from the restored
        // environment.
        UserDataPath::resetForTesting();
        fs::remove_all(folder_);
    }

    // The expected root of the user data lies below XDG_DATA_HOME, although the function that
    // returns it speaks of configuration. Only the preferences paths are expected below
    // XDG_CONFIG_HOME.
    std::string data() const { return (folder_ / "data" / "marquetta").string(); }

    fs::path folder_;
    std::vector<std::pair<std::string, std::string>> saved_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

TEST_F(UserDataPathTest, EveryFolderAndFileHasItsPlaceAndNothingIsCreated) {
    const std::string config = data();
    const std::string user = config + "/UserData";
    // MQT_RESOURCE_DIR must be set for the test run: building a string from a null pointer is
    // undefined behaviour.
    const std::string resources = std::getenv("MQT_RESOURCE_DIR");
    // std::function lets the table hold the plain static functions beside the lambda that supplies
    // the pop header's argument. Each path is computed only when the loop calls it, not when the
    // table is built.
    struct PathCase {
        const char* name;
        std::function<std::string()> path;
        std::string expected;
    };
    const PathCase cases[] = {
        {"app data", UserDataPath::getAppDataDirPath, config},
        {"config", UserDataPath::getConfigDataDirPath, config},
        {"user data", UserDataPath::getUserDataDirPath, user},
        {"crash marker", UserDataPath::getAlivingFilePath, config + "/.alive"},
        {"printer info", UserDataPath::getPrinterInfoFilePath, config + "/PrinterInfo.xml"},
        {"custom paper", UserDataPath::getCustomPaperDirPath, user},
        {"favourites", UserDataPath::getFavoriteDirPath, user + "/Favorite"},
        {"favourite list", UserDataPath::getFavoritesFilePath, user + "/Favorite/Favorites.xml"},
        {"relation", UserDataPath::getFavoriteRelationDirPath, user + "/Favorite/other"},
        {"relation file", UserDataPath::getFavoriteRelationFilePath,
         user + "/Favorite/other/MQTSettings.xml"},
        {"history", UserDataPath::getPrintHistoryDirPath, user + "/PrintHistory"},
        {"history list", UserDataPath::getPrintHistoriesFilePath,
         user + "/PrintHistory/PrintHistories.xml"},
        {"layouts", UserDataPath::getRegisteredLayoutDirPath, user + "/Layout"},
        {"layout list", UserDataPath::getRegisteredLayoutSettingsFilePath,
         user + "/Layout/RegisteredLayoutSettings.xml"},
        {"preferences", UserDataPath::gePreferencesDirPath,
         (folder_ / "config" / "marquetta").string()},
        {"last slot size", UserDataPath::getLastSlotSizeSettingFilePath,
         (folder_ / "config" / "marquetta" / "LastSlotSizeSetting.xml").string()},
        {"size histories", UserDataPath::getHistoryDirPath, user + "/History"},
        {"paper sizes", UserDataPath::getPaperSizeHistoryUserDataFilePath,
         user + "/History/PaperSizeHistory.xml"},
        {"slot sizes", UserDataPath::getSlotSizeHistoryUserDataFilePath,
         user + "/History/SlotSizeHistory.xml"},
        {"frame sizes", UserDataPath::getGWCustomFrameSizeDirPath, user + "/GalleryWrap"},
        {"frame size file", UserDataPath::getGWCustomFrameSizeFilePath,
         user + "/GalleryWrap/CustomFrameSize.xml"},
        {"preset frames", UserDataPath::getGWPresetFrameSizeFilePath,
         common::FileSystemUtils::appendPathComponent(resources, "FrameSize.xml")},
        {"preset splits", UserDataPath::getGWPresetImageSplitFilePath,
         common::FileSystemUtils::appendPathComponent(resources, "ImageSplit.xml")},
        {"entry printers", UserDataPath::getEntryPrinterDirPath,
         config + "/VuriraZovov/EntryPrinter"},
        {"entry printer file", UserDataPath::getEntryPrinterFilePath,
         config + "/VuriraZovov/EntryPrinter/EntryPrinter.xml"},
        {"pop header", [] { return UserDataPath::getPopHeaderFilePath("P1"); },
         config + "/VuriraZovov/EntryPrinter/P1/PopHeader/PopHeader.xml"},
    };
    // EXPECT lets the loop run to its end, so one run reports every wrong path, each with its
    // row's name.
    for (const PathCase& c : cases) {
        EXPECT_EQ(c.path(), c.expected) << c.name;
    }
    // The printer library's own store, not inside the user data.
    EXPECT_EQ(UserDataPath::getEntryPrinterFilePath(),
              dp::utility::Path::GetEntryPrinterDirectory() + "/EntryPrinter.xml");
    // Checked after every function in the table has run; a getter that created its folder on
    // demand would fail here.
    EXPECT_FALSE(fs::exists(folder_ / "data"));
    EXPECT_FALSE(fs::exists(folder_ / "config"));
}

TEST_F(UserDataPathTest, TheConfigurationFolderIsKeptOnceFoundTheDataFolderIsNot) {
    // This first call fixes the folder. Without it the change of variable below would decide both
    // results and the test would show nothing about keeping.
    const std::string first = UserDataPath::getConfigDataDirPath();
    ::setenv("XDG_DATA_HOME", (folder_ / "elsewhere").c_str(), 1);
    // The kept folder also carries the paths built on it, such as the favourites list, while the
    // printer store follows the variable to its new place. A running program therefore does not
    // split its user data when the environment changes.
    EXPECT_EQ(UserDataPath::getConfigDataDirPath(), first);
    EXPECT_EQ(UserDataPath::getFavoritesFilePath(), first + "/UserData/Favorite/Favorites.xml");
    EXPECT_EQ(UserDataPath::getEntryPrinterDirPath(),
              (folder_ / "elsewhere" / "marquetta" / "VuriraZovov" / "EntryPrinter").string());
}

// Prefix and extension enclose a variable part, as in Favorite_20240131093015.xml. The custom
// files' names start like the numbered ones, so a search by prefix alone would find
// Favorite_Custom.xml as well.
TEST_F(UserDataPathTest, NamesAndNameParts) {
    EXPECT_EQ(UserDataPath::getFavoritesFileName(), "Favorites.xml");
    EXPECT_EQ(UserDataPath::getFavoriteFileNamePrefix(), "Favorite_");
    EXPECT_EQ(UserDataPath::getFavoriteFileExt(), ".xml");
    EXPECT_EQ(UserDataPath::getFavoriteCustomFileName(), "Favorite_Custom.xml");
    EXPECT_EQ(UserDataPath::getFavoriteRelationDirName(), "other");
    EXPECT_EQ(UserDataPath::getFavoriteRelationFileName(), "MQTSettings.xml");
    EXPECT_EQ(UserDataPath::getPrintHistoriesFileName(), "PrintHistories.xml");
    EXPECT_EQ(UserDataPath::getPrintHistoryFileNamePrefix(), "PrintHistory_");
    EXPECT_EQ(UserDataPath::getPrintHistoryFileExt(), ".xml");
    EXPECT_EQ(UserDataPath::gePreferencesStandardName(), "Preferences");
    EXPECT_EQ(UserDataPath::getLayoutCustomFileName(), "RegisteredLayout_Custom.xml");
}

// The folders a platform without a home folder reports.
class NoDataFolders : public common::IAppFolders {
public:
    // An empty string stands for "no such folder" in every function here; the paths built on it
    // must turn out empty too.
    std::string resourceFolder() const override { return ""; }
    std::string cacheFolder() const override { return ""; }
    std::string runtimeFolder() const override { return ""; }
    std::string dataFolder() const override { return ""; }
    std::string preferencesFolder() const override { return ""; }
};

// Appending to an empty base would give something like "/UserData/Favorite", at the root of the
// disk, or a path relative to the working directory. Each getter has to stop at the empty base
// instead.
TEST_F(UserDataPathTest, WithoutADataFolderEveryPathIsEmptyNeverRelative) {
    const common::PlatformServices linux = common::platformServices();
    common::PlatformServices none = linux;
    // Only the folders are replaced in the copy. SetUp has just cleared the kept configuration
    // folder, so the getters really ask this object.
    none.folders = std::make_shared<NoDataFolders>();
    common::installPlatformServices(none);
    // The whole list is evaluated before the first comparison, while the empty folders are
    // installed. "0" is an acceptable folder name, so its empty result comes from the missing base
    // and not from the name check.
    for (const std::string& path :
         {UserDataPath::getConfigDataDirPath(), UserDataPath::getAlivingFilePath(),
          UserDataPath::getFavoritesFilePath(), UserDataPath::getLastSlotSizeSettingFilePath(),
          UserDataPath::getGWPresetFrameSizeFilePath(), UserDataPath::getEntryPrinterFilePath(),
          UserDataPath::getPopHeaderFilePath("0")}) {
        EXPECT_EQ(path, "");
    }
    // The real services return before the last check, which would fail if the empty result had
    // been remembered. The EXPECT above does not leave the test, so a mismatch there still reaches
    // this line.
    common::installPlatformServices(linux);
    // An empty configuration folder is not kept.
    EXPECT_EQ(UserDataPath::getConfigDataDirPath(), data());
}

TEST_F(UserDataPathTest, ThePopHeaderOfARegisteredPrinterIsTheFileTheLibraryWrote) {
    ASSERT_TRUE(dp::LanguageSetting::initialize());
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    // ASSERT, because the profile is dereferenced in the next step; going on without one would be
    // undefined behaviour.
    ASSERT_TRUE(profile) << error;
    printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(printer_->start(&error)) << error;
    // The port is read after start() has succeeded and published before the printer is described
    // and added below.
    ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);

    // The data folder is new for this test, so the store begins without printers and the one added
    // below is found at index 0.
    dp::printer_entry::EntryPrinterManager manager;
    const auto info = manager.createAdditionalPrinterInfo(
        emulatortest::emulatorRollPrinter(), emulatortest::quickOption(),
        dp::discovery::PrinterAddProgress([](unsigned char, unsigned char) {}));
    ASSERT_NE(info, nullptr);
    // The facade wants a shared pointer, but the manager lives on the stack; the empty deleter
    // keeps the pointer from destroying it. The facade is declared later and so is destroyed
    // before the manager.
    dp::print::PrinterManager facade(
        std::shared_ptr<dp::printer_entry::EntryPrinterManager>(&manager, [](auto*) {}));
    ASSERT_EQ(facade.addPrinter(info), 0u);
    const auto stored = manager.getPrinter(0);

    // The folder the store names the printer by.
    const std::string folderName = std::to_string(stored.entryId());
    const std::string popHeader = UserDataPath::getPopHeaderFilePath(folderName);
    // Two separate derivations must agree: the path built from the entry id as decimal text, and
    // the path the library reports for its stored printer. The next check shows that adding the
    // printer really wrote that file.
    EXPECT_EQ(popHeader, stored.popHeaderFilePath());
    EXPECT_TRUE(fs::is_regular_file(popHeader)) << popHeader;
    EXPECT_TRUE(fs::is_regular_file(UserDataPath::getEntryPrinterFilePath()));

    // The argument must be a single plain folder name. An empty name or "." would stay in the
    // store's own folder, ".." and "../0" would climb out of it, "a/b" would add a level, and a
    // control character such as the newline is refused even after a valid "0".
    for (const char* name : {"", ".", "..", "/", "a/b", "../0", "0\n"}) {
        // The brackets make an empty name or a trailing newline visible in the failure message.
        EXPECT_EQ(UserDataPath::getPopHeaderFilePath(name), "") << "[" << name << "]";
    }
}

} // namespace
} // namespace qmk::model
