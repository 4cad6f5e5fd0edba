// Version comparison, languages, paths, IPv6 checks and UUIDs.
#include "qmk/common/ApplicationVersion.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Uuid.h"
#include "qmk/common/WebUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using qmk::common::ApplicationVersion;

// Exercises the small helpers through their public calls and compares the results with fixed
// expectations. The tests share no fixture and each builds its own objects, but some touch
// process-wide state. The folder tests need XDG_CACHE_HOME and XDG_RUNTIME_DIR set in the
// environment before the run and create real folders below them. The language test swaps the
// installed texts and resets them at its end, and the finalizer test opens and closes the
// singleton manager itself.
TEST(ApplicationVersion, ComparesNumbersNotTexts) {
    const ApplicationVersion version("1.6.0");
    EXPECT_TRUE(version.isOlderVersion("1.10.0"));
    EXPECT_FALSE(version.isNewerVersion("1.10.0"));
    EXPECT_TRUE(version.isCurrentVersion("1.6.0"));
    EXPECT_TRUE(version.isCurrentVersion("01.006.0"));
    EXPECT_TRUE(version.isNewerVersion("0.9.9"));
    // A text that does not parse, here one part instead of three, makes the comparison false
    // instead of sorting before or after. Callers therefore cannot read "not newer" as "older or
    // equal". The last check shows the same when the object itself holds the bad text.
    EXPECT_FALSE(version.isNewerVersion("100"));
    EXPECT_FALSE(version.isOlderVersion("1.x.0"));
    EXPECT_FALSE(ApplicationVersion("1.6").isOlderVersion("2.0.0"));
}

// The empty text is the special row: it is valid and stands for 1.0.0, while a refused text gives
// -1 in all three parts. A part of nine digits still passes and fits an int, whereas the ten
// digits of 3456789012 would not, so length is limited as well as content. Leading zeros are
// dropped, as in 01.002.3, which gives 1, 2 and 3.
TEST(ApplicationVersion, ParsesOnlyThreeShortDigitParts) {
    struct Case {
        const char* text;
        bool valid;
        int major, minor, build;
    } cases[] = {
        {"1.6.0", true, 1, 6, 0},
        {"01.002.3", true, 1, 2, 3},
        {"", true, 1, 0, 0},
        {"1.6", false, -1, -1, -1},
        {"1.6.0.1", false, -1, -1, -1},
        {"1.x.0", false, -1, -1, -1},
        {"1..0", false, -1, -1, -1},
        {"1.2.3456789012", false, -1, -1, -1},
        {"+1.2.3", false, -1, -1, -1},
        {"999999999.0.0", true, 999999999, 0, 0},
    };
    for (const auto& c : cases) {
        const ApplicationVersion version(c.text);
        EXPECT_EQ(version.isValid(), c.valid) << c.text;
        EXPECT_EQ(version.majorVersion(), c.major) << c.text;
        EXPECT_EQ(version.minorVersion(), c.minor) << c.text;
        EXPECT_EQ(version.buildVersion(), c.build) << c.text;
    }
}

// The current and default language are the one the installed texts are in;
// without texts, or with a language outside the list, English.
TEST(LanguageSetting, IsTheLanguageOfTheTextsShownAndGivesTheDisplayNameKeys) {
    using qmk::model::LanguageSetting;
    using qmk::model::LanguageType;
    using qmk::model::ResourceManager;
    // The last row shows that a table language is matched whole: "pt" is not taken for "pt-BR" but
    // falls back to English.
    const struct {
        const char* tableLanguage; // null: no texts installed
        const char* id;
        LanguageType type;
    } cases[] = {
        {nullptr, "en", LanguageType::English}, {"en", "en", LanguageType::English},
        {"ja", "ja", LanguageType::Japanese},   {"pt-BR", "pt-BR", LanguageType::PortugueseBrazil},
        {"pt", "en", LanguageType::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableLanguage ? c.tableLanguage : "no texts");
        // The installed texts outlive a loop pass, so without this reset the row before would
        // decide the language of the row with no texts.
        ResourceManager::resetForTesting();
        if (c.tableLanguage) {
            const std::string language = c.tableLanguage;
            // The callback holds its own copy of the language because it may be called after this
            // block, and with it the local string, has ended. It answers the language key with the
            // id and gives back other keys as their own text.
            ResourceManager::initialize(
                [language](const char* key) {
                    return std::string(key) == LanguageSetting::kLanguageIdKey ? language
                                                                               : std::string(key);
                },
                nullptr);
        }
        const LanguageSetting setting;
        EXPECT_EQ(setting.languageID(), c.id);
        EXPECT_EQ(setting.languageType(), c.type);
        EXPECT_EQ(setting.defaultLanguageType(), c.type);
    }
    // Leaves no texts behind for tests that run later in the same process.
    ResourceManager::resetForTesting();
    LanguageSetting setting;
    // The cast passes a raw number, as a stored setting might hold. The number 10 yields a
    // Portuguese key, while 0 yields an empty key, so a caller has to expect an empty result.
    EXPECT_EQ(LanguageSetting::getLanguageDisplayNameResID(qmk::model::LanguageType(10)),
              "IDS_OTHERSETTINGS_LANG_PORTUGUESE");
    EXPECT_EQ(LanguageSetting::getLanguageDisplayNameResID(qmk::model::LanguageType(0)), "");
    EXPECT_TRUE(setting.saveLanguageType(qmk::model::LanguageType::English));
    // Ids are compared exactly, including case: "EN" is refused just like the bare "pt" and the
    // empty text.
    for (const auto& [id, known] : {std::pair<const char*, bool>{"pt-BR", true},
                                    {"zh-Hans", true},
                                    {"ja", true},
                                    {"pt", false},
                                    {"", false},
                                    {"EN", false}}) {
        EXPECT_EQ(LanguageSetting::isLanguageID(id), known) << id;
    }
}

TEST(PathUtil, JoinsAndSplitsPaths) {
    using qmk::model::PathUtil;
    EXPECT_EQ(PathUtil::appendPathComponent("/a/b", "c.xml"), "/a/b/c.xml");
    // A separator already at the end of the folder is reused, so the result never holds a double
    // slash here.
    EXPECT_EQ(PathUtil::appendPathComponent("/a/b/", "c.xml"), "/a/b/c.xml");
    EXPECT_EQ(PathUtil::getLastPathComponent("/a/b/c.xml"), "c.xml");
    // A trailing separator does not count as an empty last part; the name before it is returned.
    EXPECT_EQ(PathUtil::getLastPathComponent("/a/b/"), "b");
    EXPECT_EQ(PathUtil::getLastPathComponent("name"), "name");
    EXPECT_FALSE(PathUtil::isSeparator('\\'));
    EXPECT_TRUE(PathUtil::isSeparator('/'));
}

TEST(PathUtil, TemporaryFolderIsPrivateAndNeverTheSharedTmp) {
    const std::string folder = qmk::model::PathUtil::getTemporaryDirectory();
    ASSERT_FALSE(folder.empty());
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Must stop the test on failure, since building a std::string from a null pointer below is
    // undefined.
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(folder, std::string(cache) + "/marquetta/tmp");
    // The folder made for the user, wherever the cache lies (a checkout under
    // /tmp puts it there), never the shared temporary folder itself.
    EXPECT_FALSE(std::filesystem::equivalent(folder, "/tmp"));
    // Checked apart from /tmp because temp_directory_path() follows TMPDIR and similar variables
    // and may name another folder. The comparison is by file identity, so a symbolic link to the
    // shared folder would be noticed too.
    EXPECT_FALSE(std::filesystem::equivalent(folder, std::filesystem::temp_directory_path()));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::getuid());
    // The mask removes the file type bits from st_mode and leaves the permissions, which must give
    // access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Loosened permissions are narrowed again.
    ::chmod(folder.c_str(), 0755);
    // The second call finds the folder already there with mode 0755. It has to return the same
    // path and also set the mode back to 0700, so an existing folder is not simply accepted as it
    // stands.
    EXPECT_EQ(qmk::model::PathUtil::getTemporaryDirectory(), folder);
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(PathUtil, RuntimeFolderIsPrivateInTheRuntimeFolderElseInTheCache) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* cache = std::getenv("XDG_CACHE_HOME");
    ASSERT_NE(runtime, nullptr);
    ASSERT_NE(cache, nullptr);
    // Copied before the variable is removed, because the pointer from getenv may no longer be
    // valid after unsetenv.
    const std::string savedRuntime = runtime;
    struct stat info {};
    const std::string folder = qmk::model::PathUtil::getRuntimeDirectory();
    EXPECT_EQ(folder, savedRuntime + "/marquetta");
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ::unsetenv("XDG_RUNTIME_DIR");
    // Only this one call runs without the variable. It is put back before the checks, since a
    // failing ASSERT leaves the test at once and would otherwise keep it unset for later tests.
    const std::string fallback = qmk::model::PathUtil::getRuntimeDirectory();
    ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    // The fallback lies in its own "run" folder below the cache, apart from the "tmp" folder, and
    // must be just as private as the first choice.
    EXPECT_EQ(fallback, std::string(cache) + "/marquetta/run");
    ASSERT_EQ(::stat(fallback.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(WebUtil, ChecksIPv6Addresses) {
    const char* valid[] = {"::", "::1", "1::", "fe80::1", "1:2:3:4:5:6:7:8", "ABCD::ef"};
    // Refused are too few groups without "::", a second "::", a group of five digits, nine groups
    // and a single colon at either end. The forms with a dotted IPv4 tail or a zone such as %eth0
    // are refused as well, although other IPv6 parsers may take them.
    const char* invalid[] = {"",
                             "1:2:3:4:5:6:7",
                             "1::2::3",
                             "12345::",
                             ":::",
                             "::ffff:1.2.3.4",
                             "fe80::1%eth0",
                             "1:2:3:4:5:6:7:8:9",
                             "fe80::1:",
                             ":1::2",
                             ":"};
    for (const char* text : valid) {
        EXPECT_TRUE(qmk::common::WebUtil::isValidIPv6Address(text)) << text;
    }
    for (const char* text : invalid) {
        EXPECT_FALSE(qmk::common::WebUtil::isValidIPv6Address(text)) << text;
    }
}

TEST(Uuid, IsAFreshUpperCaseVersionFourIdentifier) {
    std::set<std::string> seen;
    // Repeating the draw lets the set reveal a duplicate: equal texts would collapse and leave
    // fewer than 50 entries.
    for (int i = 0; i < 50; ++i) {
        const std::string text = qmk::common::Uuid().stringValue();
        ASSERT_EQ(text.size(), 36u);
        for (size_t j = 0; j < text.size(); ++j) {
            // The 36 characters are 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12 with four
            // hyphens between them, which puts the hyphens at 8, 13, 18 and 23.
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                EXPECT_EQ(text[j], '-');
            } else {
                EXPECT_TRUE((text[j] >= '0' && text[j] <= '9') ||
                            (text[j] >= 'A' && text[j] <= 'F'));
            }
        }
        // The first digit of the third group carries the version number.
        EXPECT_EQ(text[14], '4');
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}

#include "qmk/common/Mutex.h"
#include "qmk/common/SingletonManager.h"
#include "qmk/common/ValueSaver.h"

TEST(MutexLock, NullMutexDoesNothingAndOneLockNeverLocksTwice) {
    // The cast picks the pointer constructor. With a null pointer, lock and unlock must return
    // without effect, and tryLock reports false because nothing is held.
    qmk::common::MutexLock none(static_cast<qmk::common::Mutex*>(nullptr), true);
    none.lock();
    none.unlock();
    EXPECT_FALSE(none.tryLock());

    qmk::common::Mutex mutex;
    {
        qmk::common::MutexLock lock(mutex, true);
        // The guard already holds the mutex here, so a second real lock on the same thread would
        // block the test. The guard has to remember its state: lock() returns at once and
        // tryLock() reports true, while the mutex itself refuses a new attempt.
        lock.lock();
        EXPECT_TRUE(lock.tryLock());
        EXPECT_FALSE(mutex.tryLock());
    }
    // Succeeds only if the guard's end released the mutex completely, despite the repeated lock
    // calls above. The lock gained here is then given back before the mutex is destroyed.
    EXPECT_TRUE(mutex.tryLock());
    mutex.unlock();
}

TEST(ValueSaver, PutsTheOldValueBackAtTheEndOfTheScope) {
    bool flag = false;
    {
        qmk::common::ValueSaver<bool> saver(flag, true);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
    unsigned long count = 1;
    {
        qmk::common::ValueSaver<unsigned long> saver(count, 5);
        // Replaces the value kept for later, not the current one. The saver first remembers 1,
        // this call turns that into 9, and the end of the scope writes 9 into count.
        saver.setSavedValue(9);
    }
    EXPECT_EQ(count, 9u);
}

namespace {
// Records the order in which the finalizers run. It lies outside the test so that the lambdas can
// reach it without capturing anything.
std::vector<int> g_finalized;
} // namespace

TEST(SingletonManager, FinalizesNewestFirst) {
    using qmk::common::SingletonManager;
    SingletonManager::addFinalizer([] { g_finalized.push_back(0); }); // not initialised: ignored
    SingletonManager::initialize();
    EXPECT_TRUE(SingletonManager::isValid());
    EXPECT_NE(SingletonManager::getMutex(), nullptr);
    SingletonManager::addFinalizer([] { g_finalized.push_back(1); });
    SingletonManager::addFinalizer([] { g_finalized.push_back(2); });
    SingletonManager::finalize();
    EXPECT_FALSE(SingletonManager::isValid());
    // Registered as 1 then 2, run as 2 then 1, so a later singleton may still use an earlier one
    // while it shuts down. The missing 0 shows that the finalizer added before initialize() was
    // dropped and not kept for later.
    EXPECT_EQ(g_finalized, (std::vector<int>{2, 1}));
}
