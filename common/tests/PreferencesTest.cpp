// Preference stores: typed values, the modified flag, the file on disk and a
// damaged file's fallback to the defaults.
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesSaving.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using qmk::common::Preferences;

namespace {

// Gives each test a folder named after its suite, its own name and the process id, so test
// processes running side by side do not share files. The registry is static and outlives a test,
// so it is emptied on both sides. A test that needs a file on disk writes it before registering
// the store, because registration is what loads it.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the variable the folders go below the current directory.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = (std::filesystem::path(cache ? cache : ".") / "marquetta-tests" /
                   (std::string(info->test_suite_name()) + "." + info->name() + "." +
                    std::to_string(::getpid())))
                      .string();
        // A process id can come round again, so leftovers of an earlier run are removed; a missing
        // folder is no error here.
        std::filesystem::remove_all(folder_);
        Preferences::resetRegistryForTesting();
        // The folder is created by the first save.
        Preferences::initialize(folder_ + "/config", "Standard");
    }
    void TearDown() override { Preferences::resetRegistryForTesting(); }

    std::string filePath() const { return folder_ + "/config/Standard.xml"; }
    // A missing file reads as an empty string, so a test that must tell missing from empty has to
    // ask the file system.
    std::string readFile() const {
        std::ifstream in(filePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& text) const {
        std::filesystem::create_directories(folder_ + "/config");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // store is registered.
        std::ofstream(filePath()) << text;
    }
    // The order matters: the element order in the saved file is checked against this list. Ratio
    // is spelled with six decimals, the form a stored double takes (0.5 becomes "0.500000"). No
    // test sets Keep, so it shows a default passing through untouched.
    static Preferences::KeyValues defaults() {
        return {{"Flag", "false"}, {"Count", "3"}, {"Ratio", "0.250000"}, {"Name", "none"},
                {"Big", "0"},      {"Small", "7"}, {"Keep", "default"}};
    }

    std::string folder_;
};

} // namespace

TEST_F(PreferencesTest, SavedStoreReloadsEveryTypedValueAndItsDefaults) {
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    store->setValue("Flag", true);
    store->setValue("Count", -42);
    store->setValue("Ratio", 0.5);
    // Ampersand and angle brackets are XML markup, so this value survives only if it is escaped on
    // saving and unescaped on loading.
    store->setValue("Name", "Tom & <Jerry>");
    // Larger than 2147483647, so a detour through a signed 32-bit integer would spoil it.
    store->setValue("Big", 4102444800ULL);
    // Above 127, so the byte has to be read back as unsigned.
    store->setValue("Small", 200u);
    EXPECT_EQ(store->getStringValue("Ratio"), "0.500000");
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->isModified());

    // Drops the stores in memory; what the second store returns can then only come from the file
    // or the defaults.
    Preferences::resetRegistryForTesting();
    Preferences::initialize(folder_ + "/config", "Standard");
    Preferences* back = Preferences::registerAndLoadStandard(defaults());
    EXPECT_FALSE(back->isModified());
    EXPECT_TRUE(back->getBoolValue("Flag"));
    EXPECT_EQ(back->getIntValue("Count"), -42);
    EXPECT_DOUBLE_EQ(back->getDoubleValue("Ratio"), 0.5);
    EXPECT_EQ(back->getStringValue("Name"), "Tom & <Jerry>");
    EXPECT_EQ(back->getInt64Value("Big"), 4102444800LL);
    EXPECT_EQ(back->getUint8Value("Small"), 200);
    EXPECT_EQ(back->getStringValue("Keep"), "default");
    // The defaults stay readable beside the loaded values.
    EXPECT_FALSE(back->getBoolValue("Flag", true));
    // Passing true asks for the default instead of the current value: 3 here, although -42 was
    // loaded.
    EXPECT_EQ(back->getIntValue("Count", true), 3);
    EXPECT_EQ(back->getStringValue("Name", true), "none");
    EXPECT_EQ(Preferences::getStandard(), back);
}

TEST_F(PreferencesTest, FileHoldsOneElementPerRegisteredKeyInOrder) {
    // The file has one key that is not registered and lacks most of those that are. Loading takes
    // Count, leaves the others at their defaults, and the next save drops Unknown.
    writeFile("<Preferences><Unknown>x</Unknown><Count>9</Count></Preferences>");
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    EXPECT_EQ(store->getIntValue("Count"), 9);
    EXPECT_EQ(store->getStringValue("Name"), "none");
    // Makes the store modified so that save writes, and checks that an empty value still gets its
    // opening tag.
    store->setValue("Name", "");
    ASSERT_TRUE(store->save());
    const std::string text = readFile();
    EXPECT_EQ(text.find("Unknown"), std::string::npos);
    // Each tag must start after the one before it, which proves the order. The first one passes
    // against 0 because the root element stands in front of it.
    size_t last = 0;
    for (const auto& [key, value] : defaults()) {
        const size_t at = text.find("<" + key + ">");
        // Must stop the test here: npos is the largest size_t, so a missing tag would pass the
        // greater-than check below.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(PreferencesTest, DamagedFileFallsBackToDefaultsAndIsKeptUntilTheNextRealSave) {
    // The Count element is complete, yet the test expects 3 and not 9: a damaged file is dropped
    // as a whole, not used up to the break.
    const std::string damaged = "<Preferences><Count>9</Count><Name>cut off her";
    writeFile(damaged);
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    EXPECT_EQ(store->getIntValue("Count"), 3);
    EXPECT_FALSE(store->isModified());
    // Saving an unmodified store succeeds without writing, so the damaged text stays as it was,
    // also through saveAll.
    EXPECT_TRUE(store->save());
    Preferences::saveAll();
    EXPECT_EQ(readFile(), damaged);

    store->setValue("Count", 5);
    ASSERT_TRUE(store->save());
    Preferences::resetRegistryForTesting();
    Preferences::initialize(folder_ + "/config", "Standard");
    EXPECT_EQ(Preferences::registerAndLoadStandard(defaults())->getIntValue("Count"), 5);
}

// A file that cannot be read (cut in half, emptied, a folder in its place)
// gives the defaults and is told once; the first real save keeps it aside
// under "<file>.unreadable-<UTC time>" and then writes the store.
TEST_F(PreferencesTest, AnUnreadableFileIsToldOnceAndKeptAsideByTheFirstSave) {
    // The text has 60 characters, so the half ends just after the closed Count element and one
    // further bracket. The 9 is readable there but must not be used.
    const std::string whole = "<Preferences><Count>9</Count><Name>kept</Name></Preferences>";
    const struct {
        const char* name;
        std::string content; // none: a folder
        bool folder;
    } cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2), false},
        {"emptied", "", false},
        {"a folder", "", true},
    };
    // SetUp runs once for the whole test, so each case has to empty the registry and the folder
    // itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::resetRegistryForTesting();
        std::filesystem::remove_all(folder_);
        Preferences::initialize(folder_ + "/config", "Standard");
        if (c.folder) {
            // The inner folder later shows that the folder was moved aside with its contents.
            std::filesystem::create_directories(filePath() + "/inside");
        } else {
            writeFile(c.content);
        }
        Preferences* store = Preferences::registerAndLoadStandard(defaults());
        EXPECT_EQ(store->getIntValue("Count"), 3);
        // Taking the list also empties it, which is why the second call below finds nothing.
        const auto told = qmk::common::takeUnreadablePreferences();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].name, "Standard");
        EXPECT_EQ(told[0].path, filePath());
        EXPECT_TRUE(qmk::common::takeUnreadablePreferences().empty());

        // The value has to differ from the default 3, otherwise save would have nothing to write
        // and the bad file would stay in place.
        store->setValue("Count", 5);
        ASSERT_TRUE(store->save());
        EXPECT_NE(readFile().find("<Count>5</Count>"), std::string::npos);
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/config")) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (name.rfind("Standard.xml.unreadable-", 0) == 0) {
                kept.push_back(entry.path().string());
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        // The time in the name varies, so only the length is compared; the sample stamp has 16
        // characters like a real one.
        EXPECT_EQ(kept[0].size(),
                  filePath().size() + std::string(".unreadable-20240102T030405Z").size());
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::exists(kept[0] + "/inside"));
        } else {
            std::ifstream in(kept[0]);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), c.content);
        }
        // A readable file is no news.
        Preferences::resetRegistryForTesting();
        Preferences::initialize(folder_ + "/config", "Standard");
        EXPECT_EQ(Preferences::registerAndLoadStandard(defaults())->getIntValue("Count"), 5);
        EXPECT_TRUE(qmk::common::takeUnreadablePreferences().empty());
    }
}

TEST_F(PreferencesTest, SaveWithoutChangesWritesNothing) {
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(std::filesystem::exists(filePath()));
}

TEST_F(PreferencesTest, ModifiedOnlyByEffectiveChanges) {
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    // Equal to the current value, so it does not count as a change; a key that was not registered
    // is ignored and reads as empty.
    store->setValue("Count", 3);
    store->setValue("NeverRegistered", "x");
    EXPECT_FALSE(store->isModified());
    EXPECT_EQ(store->getStringValue("NeverRegistered"), "");
    store->resetToDefaults();
    EXPECT_FALSE(store->isModified());
    // The flag is not worked out by comparing with the defaults: going to 4 and back to 3 leaves
    // the store modified.
    store->setValue("Count", 4);
    store->setValue("Count", 3);
    EXPECT_TRUE(store->isModified());
    store->resetToDefault("Count");
    EXPECT_EQ(store->getIntValue("Count"), 3);
}

TEST_F(PreferencesTest, TypedGettersReadLeniently) {
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    // "True" is a true flag but "1" is not. Numbers stop at the first character that does not fit,
    // so "12px" gives 12. A number too large for a byte gives 0 and does not wrap: 300 reads as 0,
    // not 44.
    struct Case {
        const char* text;
        bool flag;
        int number;
        uint8_t byte;
    } cases[] = {{"True", true, 0, 0}, {"1", false, 1, 1},     {"12px", false, 12, 12},
                 {"abc", false, 0, 0}, {"300", false, 300, 0}, {"", false, 0, 0}};
    for (const auto& c : cases) {
        store->setValue("Name", c.text);
        EXPECT_EQ(store->getBoolValue("Name"), c.flag) << c.text;
        EXPECT_EQ(store->getIntValue("Name"), c.number) << c.text;
        EXPECT_EQ(store->getUint8Value("Name"), c.byte) << c.text;
    }
}

TEST_F(PreferencesTest, RegistryRefusesDuplicatesAndUnknownNames) {
    Preferences::registerAndLoadStandard(defaults());
    // Caught by hand because the message is checked too, not just the exception type.
    try {
        Preferences::registerAndLoad("Standard", {});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Duplicated name.");
    }
    EXPECT_THROW(Preferences::getData("Other"), std::out_of_range);
    EXPECT_TRUE(Preferences::isInitialized());
}

TEST_F(PreferencesTest, UnwritableFolderKeepsTheStoreModified) {
    std::filesystem::create_directories(folder_);
    // A regular file in the folder's place blocks the save even for the root user, whom permission
    // bits would not stop.
    std::ofstream(folder_ + "/config") << "a file where the folder should be";
    Preferences* store = Preferences::registerAndLoadStandard(defaults());
    store->setValue("Count", 8);
    EXPECT_FALSE(store->save());
    // The flag has to outlive a failed save, otherwise the next save would skip the value 8 as
    // already written.
    EXPECT_TRUE(store->isModified());
}
