// Saves that are killed leave copies the next save removes; saves write
// through links and keep the file's mode.
#include "qmk/platform/AtomicFile.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using qmk::platform::AtomicFile;
using qmk::testing::makeTestFolder;
using qmk::testing::readFile;
using qmk::testing::writeFile;
namespace fs = std::filesystem;

namespace {

bool save(const std::string& path, const std::string& content) {
    return AtomicFile::write(path, content.data(), content.size());
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The wait status of a child whose save is killed with its copy complete,
// just before the rename (it exits with 3 when the copy's name is longer than
// a file name may be); 0 when it cannot be run.
int killedSave(const std::string& path, const std::string& content) {
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child < 0) {
        return 0;
    }
    if (child == 0) {
        AtomicFile::write(path, content.data(), content.size(), [](const std::string& copy) {
            if (copy.size() > 255 + 1 + copy.find_last_of('/')) {
                ::_exit(3);
            }
            ::kill(::getpid(), SIGKILL);
            return false;
        });
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return status;
}

unsigned modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

} // namespace

TEST(AtomicFile, ASaveAfterAKilledSaveLeavesNoStaleCopy) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/prefs.xml";
    ASSERT_TRUE(save(path, "<old/>"));

    // A writer killed with its copy complete, just before the rename.
    const int status = killedSave(path, "<next/>");
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(namesIn(folder).size(), 2u);
    EXPECT_EQ(readFile(path), "<old/>");

    // A copy another writer is still filling stays; so does another file's.
    const std::string busy = path + ".tmp-1-1";
    writeFile(busy, "<busy/>");
    const int busyFd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);
    writeFile(folder + "/other.xml.tmp-2-2", "<other/>");

    ASSERT_TRUE(save(path, "<new/>"));
    EXPECT_EQ(readFile(path), "<new/>");
    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{"other.xml.tmp-2-2", "prefs.xml", "prefs.xml.tmp-1-1"}));
    ::close(busyFd);
    ASSERT_TRUE(save(path, "<newer/>"));
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"other.xml.tmp-2-2", "prefs.xml"}));
}

TEST(AtomicFile, TheFirstSaveIntoAFolderSweepsEveryStaleCopy) {
    const std::string folder = makeTestFolder();
    for (const char* name : {"a.xml.tmp-77-0", "b.plist.tmp-78-12", "c.xml.tmp-x-1", "d.tmp-1"}) {
        writeFile(folder + "/" + name, "left over");
    }
    ASSERT_TRUE(save(folder + "/e.xml", "<e/>"));
    // Only names of that form are copies.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"c.xml.tmp-x-1", "d.tmp-1", "e.xml"}));
}

TEST(AtomicFile, SavesThroughALinkUpdateItsTargetAndKeepTheMode) {
    const std::string folder = makeTestFolder();
    fs::create_directories(folder + "/real");
    const std::string target = folder + "/real/prefs.xml";
    ASSERT_TRUE(save(target, "<old/>"));
    EXPECT_EQ(modeOf(target), 0644u);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const std::string link = folder + "/prefs.xml";
    fs::create_symlink("real/prefs.xml", link);
    const std::string second = folder + "/again.xml";
    fs::create_symlink(link, second);

    ASSERT_TRUE(save(second, "<new/>"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(second));
    EXPECT_EQ(readFile(target), "<new/>");
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(namesIn(folder + "/real"), (std::vector<std::string>{"prefs.xml"}));

    // A link that leads nowhere creates its target; a loop is refused.
    fs::create_symlink("real/fresh.xml", folder + "/fresh.xml");
    ASSERT_TRUE(save(folder + "/fresh.xml", "<fresh/>"));
    EXPECT_EQ(readFile(folder + "/real/fresh.xml"), "<fresh/>");
    fs::create_symlink("loop2", folder + "/loop1");
    fs::create_symlink("loop1", folder + "/loop2");
    EXPECT_FALSE(save(folder + "/loop1", "<x/>"));
    EXPECT_TRUE(fs::is_symlink(folder + "/loop1"));
}

// Any name the file system takes can be saved: a name too long for the copy's
// suffix gives a copy named after as much of it as fits, which the next save
// of that file sweeps when its writer is gone.
TEST(AtomicFile, SavesFilesWhoseNamesLeaveNoRoomForTheCopysSuffix) {
    const std::string folder = makeTestFolder();
    const std::string longest(255, 'n');
    // Two-byte characters, so that the cut falls inside one of them.
    std::string accented;
    while (accented.size() + 2 <= 250) {
        accented += "\xC3\xA9";
    }
    for (const std::string& name : {longest, std::string(250, 'm'), accented}) {
        SCOPED_TRACE(name.size());
        ASSERT_TRUE(save(folder + "/" + name, "<first/>"));
        ASSERT_TRUE(save(folder + "/" + name, "<second/>"));
        EXPECT_EQ(readFile(folder + "/" + name), "<second/>");
    }
    EXPECT_EQ(namesIn(folder).size(), 3u);

    // A copy a killed save of the longest name left behind.
    const int status = killedSave(folder + "/" + longest, "<killed/>");
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(namesIn(folder).size(), 4u);
    ASSERT_TRUE(save(folder + "/" + longest, "<third/>"));
    EXPECT_EQ(readFile(folder + "/" + longest), "<third/>");
    EXPECT_EQ(namesIn(folder).size(), 3u);
    for (const std::string& name : namesIn(folder)) {
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

TEST(AtomicFile, KeepAsideMovesTheFileUnderAFreshNameTheNextSavesLeave) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/list.xml";
    EXPECT_EQ(AtomicFile::keepAside(path), "");
    save(path, "first");
    const std::string first = AtomicFile::keepAside(path);
    save(path, "second");
    const std::string second = AtomicFile::keepAside(path);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(path + ".unreadable-", 0), 0u);
    EXPECT_FALSE(fs::exists(path));
    save(path, "third");
    save(path, "fourth");
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(readFile(second), "second");
    EXPECT_EQ(namesIn(folder).size(), 3u);
}

// A save that fails is kept with the path asked for and the system's reason,
// so that the message telling of it can name both, and is told once; a later
// save that succeeds forgets it. Each failure leaves the old file whole and
// no copy beside it.
TEST(AtomicFile, AFailedSaveIsToldOnceWithItsPathAndReason) {
    const std::string folder = makeTestFolder();
    const std::string kept = folder + "/kept.xml";
    ASSERT_TRUE(save(kept, "old"));
    writeFile(folder + "/plain", "a file");
    fs::create_directories(folder + "/folder.xml");
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {folder + "/missing/list.xml", ENOENT},
        {folder + "/plain/list.xml", ENOTDIR},
        {folder + "/folder.xml", EISDIR},
        {folder + "/" + std::string(300, 'n') + ".xml", ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(save(c.path, "new"));
        const auto failure = AtomicFile::takeLastFailure();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->path, c.path);
        EXPECT_EQ(failure->error, c.error);
        EXPECT_FALSE(AtomicFile::takeLastFailure().has_value());
    }
    EXPECT_EQ(readFile(kept), "old");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"folder.xml", "kept.xml", "plain"}));
    EXPECT_FALSE(save(folder + "/folder.xml", "new"));
    EXPECT_TRUE(save(kept, "newer"));
    EXPECT_FALSE(AtomicFile::takeLastFailure().has_value());
}

// A road whose own later saves follow the one refused finds that one by the
// mark it took before them, whatever succeeded or failed after it.
TEST(AtomicFile, TheFirstFailedSaveAfterAMarkIsFoundAfterLaterSaves) {
    const std::string folder = makeTestFolder();
    const unsigned long long mark = AtomicFile::saveCount();
    EXPECT_FALSE(save(folder + "/missing/favorite.xml", "x"));
    EXPECT_FALSE(save(folder + "/missing/history.xml", "x"));
    EXPECT_TRUE(save(folder + "/list.xml", "x"));
    const auto first = AtomicFile::firstFailureSince(mark);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->path, folder + "/missing/favorite.xml");
    EXPECT_EQ(first->error, ENOENT);
    EXPECT_FALSE(AtomicFile::firstFailureSince(AtomicFile::saveCount()).has_value());
    EXPECT_FALSE(AtomicFile::takeLastFailure().has_value());
}
