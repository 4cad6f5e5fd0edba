// The base utilities: conversions, text pieces, paths, GUIDs and named locks
// held by another process.
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/NamedLock.h"

#include "Support.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dpplugin::test {
namespace {

TEST(AdmBaseConversion, ReadsWholeNumbersInRangeOnly) {
    struct Case {
        const char* text;
        std::optional<uint32_t> value;
    };
    for (const Case& c :
         {Case{" 42 ", 42u}, Case{"0", 0u}, Case{"4294967295", 4294967295u},
          Case{"-1", std::nullopt}, Case{"4294967296", std::nullopt}, Case{"12a", std::nullopt},
          Case{"", std::nullopt}, Case{"  ", std::nullopt}, Case{"0x10", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        uint32_t out = 777;
        EXPECT_EQ(admbase::string10_to_uint32(c.text, &out), c.value.has_value());
        EXPECT_EQ(out, c.value.value_or(777)); // written only on success
    }
    uint32_t hex = 0;
    EXPECT_TRUE(admbase::string16_to_uint32("0x1F", &hex));
    EXPECT_EQ(hex, 31u);
    int32_t signedHex = 5;
    EXPECT_FALSE(admbase::string16_to_int32("80000000", &signedHex));
    EXPECT_EQ(signedHex, 5);
    EXPECT_TRUE(admbase::string16_to_int32("7FFFFFFF", &signedHex));
    EXPECT_EQ(signedHex, 2147483647);
    int32_t negative = 0;
    EXPECT_TRUE(admbase::string10_to_int32("-2147483648", &negative));
    EXPECT_EQ(negative, INT32_MIN);
    EXPECT_FALSE(admbase::string10_to_int32("2147483648", &negative));
    uint64_t big = 0;
    EXPECT_TRUE(admbase::string10_to_uint64("18446744073709551615", &big));
    EXPECT_FALSE(admbase::string10_to_uint64("18446744073709551616", &big));
    EXPECT_FALSE(admbase::string10_to_uint32(nullptr, &hex));
}

TEST(AdmBaseText, SplitsKeepingEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    for (const Case& c :
         {Case{"a,,b", {"a", "", "b"}}, Case{"", {""}}, Case{"a,b,", {"a", "b", ""}},
          Case{"d,my.log,OtherApp", {"d", "my.log", "OtherApp"}}}) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> list{"kept"};
        admbase::split(c.text, ',', &list);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(list, expected);
    }
}

TEST(AdmBaseText, TrimsFindsAndCopiesWithinBounds) {
    char text[] = " \t hello world \n";
    admbase::trim(text);
    EXPECT_STREQ(text, "hello world");
    char_t* copy = trim("  x ");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "x");
    std::free(copy);
    EXPECT_EQ(trim("x"), nullptr); // nothing to remove

    const char* haystack = "Hello World";
    EXPECT_EQ(admbase::findStringIgnoreCase(haystack, "WORLD"), haystack + 6);
    EXPECT_EQ(admbase::findStringIgnoreCase(haystack, ""), haystack);
    EXPECT_EQ(admbase::findStringIgnoreCase(haystack, "moon"), nullptr);

    char small[4];
    EXPECT_EQ(admbase::widecharcpy(small, sizeof small, "abc"), 0);
    EXPECT_EQ(admbase::widecharcpy(small, sizeof small, "abcd"), -1);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(snprintfMac(small, sizeof small, "%s", "abcd"), -1);
    EXPECT_EQ(snprintfMac(small, sizeof small, "%d", 12), 2);
}

TEST(AdmBasePath, SplitsAndJoinsPaths) {
    char bare[1024] = "file.txt";
    EXPECT_TRUE(admbase::extractDirectory(bare));
    EXPECT_STREQ(bare, ".");
    char path[1024] = "/a/b/c.xml";
    EXPECT_TRUE(admbase::extractDirectory(path));
    EXPECT_STREQ(path, "/a/b");
    EXPECT_TRUE(PathRemoveFileSpec(path));
    EXPECT_STREQ(path, "/a");
    EXPECT_TRUE(admbase::PathAppend(path, "d"));
    EXPECT_STREQ(path, "/a/d");
    char full[1024];
    std::memset(full, 'x', 1020);
    full[1020] = '\0';
    EXPECT_FALSE(admbase::PathAppend(full, "long"));
    char empty[1] = "";
    EXPECT_FALSE(admbase::extractDirectory(empty));

    char lib[1024];
    ASSERT_TRUE(admbase::getLibPath("qzwbclpicott.plugin", lib, sizeof lib));
    EXPECT_EQ(std::string(lib),
              std::string(std::getenv("MQT_PLUGIN_DIR")) + "/qzwbclpicott.plugin");
    EXPECT_FALSE(admbase::getLibPath("x", lib, 1023));
}

TEST(AdmBaseGuid, MakesUpperCaseGuidsAndLeavesSmallBuffersAlone) {
    char guid[37];
    std::memset(guid, '#', sizeof guid);
    EXPECT_FALSE(admbase::generateGUID(guid, 36));
    EXPECT_EQ(guid[0], '#');
    char a[40];
    char b[40];
    ASSERT_TRUE(admbase::generateGUID(a, sizeof a));
    ASSERT_TRUE(admbase::generateGUID(b, sizeof b));
    EXPECT_STRNE(a, b);
    ASSERT_EQ(std::strlen(a), 36u);
    for (size_t i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(a[i], '-');
        else
            EXPECT_TRUE(std::isdigit(a[i]) || (a[i] >= 'A' && a[i] <= 'F')) << a;
    }
    char time[15];
    admbase::getRavoLocalTimeString(time, sizeof time);
    EXPECT_EQ(std::strlen(time), 14u);
    char tooSmall[14];
    admbase::getRavoLocalTimeString(tooSmall, sizeof tooSmall);
    EXPECT_STREQ(tooSmall, "");
}

TEST(AdmBaseLock, NamesLocksInThePrivateRuntimeFolder) {
    char a[1024];
    char b[1024];
    ASSERT_NE(admbase::create_standard_mutex_name("picott", a, sizeof a), nullptr);
    ASSERT_NE(admbase::create_standard_mutex_name("./picott/", b, sizeof b), nullptr);
    EXPECT_STREQ(a, b); // the name is standardised as a path
    const std::string runtime = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/marquetta/";
    EXPECT_EQ(std::string(a).rfind(runtime, 0), 0u) << a;
    EXPECT_NE(std::string(a).find("/dp_plugin_shared_tests/"), std::string::npos) << a;
    struct stat info {};
    ASSERT_EQ(::stat(runtime.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_NE(admbase::create_standard_mutex_name("xmlpxd", b, sizeof b), nullptr);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(admbase::create_standard_mutex_name("picott", a, 10), nullptr);
}

TEST(AdmBaseLock, WaitsForAHolderAndIsFreeOnceItEnds) {
    char path[1024];
    ASSERT_NE(admbase::create_standard_mutex_name("lock-held-elsewhere", path, sizeof path),
              nullptr);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        void* handle = nullptr;
        const char verdict = admbase::multi_thread_lock(path, &handle, 3000) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &verdict, 1);
        for (;;)
            ::pause();
    }
    char verdict = 0;
    ASSERT_EQ(::read(ready[0], &verdict, 1), 1);
    ASSERT_EQ(verdict, 'y');

    using Clock = std::chrono::steady_clock;
    void* handle = nullptr;
    auto start = Clock::now();
    EXPECT_EQ(admbase::multi_thread_lock(path, &handle, 3000), 1);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    EXPECT_LT(waited, std::chrono::milliseconds(4000));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    start = Clock::now();
    ASSERT_EQ(admbase::multi_thread_lock(path, &handle, 3000), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));

    // A second taker in this very process waits as well.
    void* second = nullptr;
    EXPECT_EQ(admbase::multi_thread_lock(path, &second, 100), 1);
    EXPECT_TRUE(admbase::multi_thread_unlock(handle));
    EXPECT_EQ(admbase::multi_thread_lock(path, &second, 100), 0);
    admbase::multi_thread_unlock(second);
    EXPECT_EQ(admbase::multi_thread_lock(path, &second, 0), 1); // a time-out of 0 never takes it
    EXPECT_EQ(admbase::multi_thread_lock(nullptr, &second, 100), 3);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace dpplugin::test
