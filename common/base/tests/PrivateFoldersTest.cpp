// The private runtime and temporary folders: which root is taken, and what
// is refused.
#include "BaseTestFolder.h"

#include "qmk/base/PrivateFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A user id that is not ours, for folders owned by another user (made only
// where the test runs as root).
constexpr uid_t kOtherUser = 65534;

class PrivateFolders : public BaseTestFolder {
protected:
    // The base class must run first: it derives folder_ from the test home's XDG_CACHE_HOME, which
    // is then pointed inside that folder. The other way round, the tests would nest in their own
    // cache. The cache folder itself isn't made here, so whatever needs it has to make it.
    void SetUp() override {
        BaseTestFolder::SetUp();
        cache_ = path("cache");
        setVariable("XDG_CACHE_HOME", cache_.c_str());
        fallback_ = cache_ + "/marquetta/run";
    }

    // Uses lstat, so a link reports its own mode and not its target's. A missing path gives 0,
    // which fails a comparison with 0700 just as a wrong mode does.
    static unsigned modeOf(const std::string& folder) {
        struct stat info {};
        return ::lstat(folder.c_str(), &info) == 0 ? info.st_mode & 0777 : 0u;
    }

    std::string cache_;
    std::string fallback_;
};

TEST_F(PrivateFolders, RuntimeFolderIsInAnOwnRuntimeRootElseInTheCache) {
    fs::create_directories(path("run"));
    fs::create_directories(path("foreign"));
    writeText("file", "not a folder");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path("foreign").c_str(), kOtherUser, kOtherUser), 0);
    }
    // Each case sets XDG_RUNTIME_DIR and names the folder that should come back. With `run` an own
    // folder the answer is run/marquetta; with `missing`, which doesn't exist, it is
    // cache/marquetta/run.
    struct Case {
        const char* what;
        std::optional<std::string> runtime; // none: unset
        std::string expected;
        bool needsRoot = false;
    } cases[] = {
        {"an own folder", path("run"), path("run") + "/marquetta"},
        {"unset", std::nullopt, fallback_},
        {"empty", std::string(), fallback_},
        {"set but missing", path("missing"), fallback_},
        {"relative", std::string("run"), fallback_},
        {"a file standing in its place", path("file"), fallback_},
        {"owned by another user", path("foreign"), fallback_, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            continue; // only root can hand a folder to another user
        }
        // An unset variable and one set to the empty text are separate cases: the first passes
        // null, which unsets it, the second passes "".
        setVariable("XDG_RUNTIME_DIR", c.runtime ? c.runtime->c_str() : nullptr);
        const std::string folder = qmk::base::privateRuntimeFolder();
        EXPECT_EQ(folder, c.expected);
        EXPECT_EQ(modeOf(folder), 0700u);
    }
    // The missing root was never made, nor anything in the other user's.
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_FALSE(fs::exists(path("foreign/marquetta")));
    // The folder between the cache root and run has to be private as well, not just the last one.
    EXPECT_EQ(modeOf(cache_ + "/marquetta"), 0700u);
}

TEST_F(PrivateFolders, AMarquettaFolderThatIsALinkOrOpenOrSomeoneElsesIsHandledNotPassedOver) {
    fs::create_directories(path("run"));
    fs::create_directories(path("elsewhere"));
    setVariable("XDG_RUNTIME_DIR", path("run").c_str());

    // Loosened permissions are narrowed again.
    fs::create_directories(path("run/marquetta"));
    ::chmod(path("run/marquetta").c_str(), 0755);
    // The root is usable and the folder is the user's own, so 0755 is brought back to 0700 and the
    // folder is still the answer.
    EXPECT_EQ(qmk::base::privateRuntimeFolder(), path("run") + "/marquetta");
    EXPECT_EQ(modeOf(path("run/marquetta")), 0700u);

    // A link in its place is refused; neither it nor its target changes, and
    // the locks do not move to the cache instead.
    fs::remove(path("run/marquetta"));
    ::chmod(path("elsewhere").c_str(), 0755);
    fs::create_directory_symlink(path("elsewhere"), path("run/marquetta"));
    // The empty text means refused. Falling back to the cache is for a root that can't be used, as
    // in the cases above; once the root is good, a bad marquetta folder inside it ends the search.
    // Two processes could otherwise settle on different folders and not see each other's locks.
    EXPECT_EQ(qmk::base::privateRuntimeFolder(), "");
    EXPECT_TRUE(fs::is_symlink(path("run/marquetta")));
    EXPECT_EQ(modeOf(path("elsewhere")), 0755u);
    EXPECT_FALSE(fs::exists(fallback_));

    if (::geteuid() == 0) {
        // This removes the link itself and leaves `elsewhere` in place, so a real folder can stand
        // there and be given to the other user.
        fs::remove(path("run/marquetta"));
        fs::create_directories(path("run/marquetta"));
        ASSERT_EQ(::chown(path("run/marquetta").c_str(), kOtherUser, kOtherUser), 0);
        EXPECT_EQ(qmk::base::privateRuntimeFolder(), "");
    }
}

// Neither `new` nor `new/cache` exists beforehand, so the missing parents have to be made on the
// way. Both marquetta and tmp below them must end up 0700.
TEST_F(PrivateFolders, TemporaryFolderIsPrivateInTheCacheMadeWhenMissing) {
    setVariable("XDG_CACHE_HOME", path("new/cache").c_str());
    const std::string folder = qmk::base::privateTemporaryFolder();
    EXPECT_EQ(folder, path("new/cache") + "/marquetta/tmp");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(path("new/cache/marquetta")), 0700u);

    // With XDG_CACHE_HOME unset the root comes from HOME, and a relative value further down is
    // treated the same way as an unset one.
    setVariable("XDG_CACHE_HOME", nullptr);
    setVariable("HOME", path("home").c_str());
    EXPECT_EQ(qmk::base::cacheRoot(), path("home") + "/.cache");
    EXPECT_EQ(qmk::base::privateTemporaryFolder(), path("home") + "/.cache/marquetta/tmp");
    setVariable("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(qmk::base::cacheRoot(), path("home") + "/.cache");
}

TEST_F(PrivateFolders, DataAndConfigurationRootsAreTheXdgFoldersOrTheHomeDefaults) {
    setVariable("HOME", path("home").c_str());
    setVariable("XDG_DATA_HOME", path("data").c_str());
    setVariable("XDG_CONFIG_HOME", path("config").c_str());
    EXPECT_EQ(qmk::base::dataRoot(), path("data"));
    EXPECT_EQ(qmk::base::configRoot(), path("config"));
    // One root is tried with a relative value and the other unset; both lead to the default under
    // HOME.
    setVariable("XDG_DATA_HOME", "relative/data");
    setVariable("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(qmk::base::dataRoot(), path("home") + "/.local/share");
    EXPECT_EQ(qmk::base::configRoot(), path("home") + "/.config");
    // Asking for a root only works out a path: the home folder named here was never made.
    EXPECT_FALSE(fs::exists(path("home")));
}

// Records what the rule asks of the disk, and says yes.
class RecordingFolders : public qmk::base::FolderMaker {
public:
    // Both methods write their kind and path into one list, so a test can check the order of the
    // calls as well as the paths. Returning true lets the rule go on to its last folder without
    // touching the disk.
    bool makeFolders(const std::string& path) override {
        calls.push_back("folders " + path);
        return true;
    }
    bool makePrivateFolder(const std::string& path) override {
        calls.push_back("private " + path);
        return true;
    }
    std::vector<std::string> calls;
};

TEST(PrivateFolderRule, AsksTheFolderMakerForTheFoldersOfTheRootsGiven) {
    using Calls = std::vector<std::string>;
    RecordingFolders maker;
    EXPECT_EQ(qmk::base::privateRuntimeFolder("/r", "/c", maker), "/r/marquetta");
    // A runtime root that is given is used as it stands: there is no "folders /r" call, so the
    // rule never tries to make it.
    EXPECT_EQ(maker.calls, Calls{"private /r/marquetta"});
    maker.calls.clear();
    EXPECT_EQ(qmk::base::privateRuntimeFolder("", "/c", maker), "/c/marquetta/run");
    // The cache root is made with its parents first, then each level below it by a private call of
    // its own, parent before child. Asking for /c/marquetta/run alone would leave the level
    // between without a private call.
    EXPECT_EQ(maker.calls,
              (Calls{"folders /c", "private /c/marquetta", "private /c/marquetta/run"}));
    maker.calls.clear();
    EXPECT_EQ(qmk::base::privateTemporaryFolder("/c", maker), "/c/marquetta/tmp");
    EXPECT_EQ(maker.calls,
              (Calls{"folders /c", "private /c/marquetta", "private /c/marquetta/tmp"}));
    // With no root at all the answer is the empty text, even though this maker says yes to
    // everything.
    EXPECT_EQ(qmk::base::privateRuntimeFolder("", "", maker), "");
    EXPECT_EQ(qmk::base::privateTemporaryFolder("", maker), "");
}

} // namespace
