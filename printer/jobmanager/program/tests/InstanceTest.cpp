// The manager's socket on its own.
#include "DebugLog.h"
#include "InstanceChannel.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <future>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path instanceTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(std::getenv("XDG_CACHE_HOME")) / "pjm-instance" / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

// Connects to (or, bound, leaves) a socket in the folder, however deep.
int connectInstanceSocket(const fs::path& folder, const char* name, bool bindOnly = false) {
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string path = "/proc/self/fd/" + std::to_string(dir) + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto* raw = reinterpret_cast<const sockaddr*>(&address);
    const int result =
        bindOnly ? ::bind(fd, raw, sizeof address) : ::connect(fd, raw, sizeof address);
    ::close(dir);
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Asks the socket at path for "show" from another thread while the channel
// serves it: the channel takes the message and the asker hears it was taken.
void expectShowServed(dp::InstanceChannel& channel, const std::string& path) {
    auto asked =
        std::async(std::launch::async, [&] { return dp::InstanceChannel::ask(path, "show", 5s); });
    std::optional<std::string> message;
    // Served once the asker's connection is there to take.
    pollfd listening{channel.fd(), POLLIN, 0};
    if (::poll(&listening, 1, 10000) == 1) {
        message = channel.serveOne(2s);
    }
    EXPECT_EQ(message, "show");
    EXPECT_TRUE(asked.get());
}

TEST(InstanceChannel, AnswersAShowAndGivesUpOnASilentOrOversizedPeer) {
    const fs::path folder = instanceTestFolder();
    // Deeper than a socket address holds.
    const fs::path deep = folder / std::string(60, 'd') / std::string(60, 'e');
    fs::create_directories(deep);
    const std::string path = (deep / "m.socket").string();
    ASSERT_GT(path.size(), sizeof(sockaddr_un::sun_path));
    EXPECT_FALSE(dp::InstanceChannel::ask(path, "show", 500ms)); // none listens

    dp::InstanceChannel channel;
    ASSERT_TRUE(channel.listen(path));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    expectShowServed(channel, path);

    // A peer that says nothing is let go after the time-out; one announcing
    // more than a message holds is refused unread.
    const int silent = connectInstanceSocket(deep, "m.socket");
    ASSERT_GE(silent, 0);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(channel.serveOne(300ms));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
    ::close(silent);
    const int oversized = connectInstanceSocket(deep, "m.socket");
    ASSERT_GE(oversized, 0);
    const unsigned char header[4] = {0, 0, 0x10, 0};
    ASSERT_EQ(::write(oversized, header, sizeof header), 4);
    EXPECT_FALSE(channel.serveOne(2s));
    ::close(oversized);
}

TEST(InstanceChannel, ReplacesTheSocketALostManagerLeft) {
    const fs::path folder = instanceTestFolder();
    const int lost = connectInstanceSocket(folder, "m.socket", true);
    ASSERT_GE(lost, 0);
    ::close(lost); // its file stays
    ASSERT_TRUE(fs::is_socket(folder / "m.socket"));
    dp::InstanceChannel channel;
    ASSERT_TRUE(channel.listen((folder / "m.socket").string()));
    expectShowServed(channel, (folder / "m.socket").string());
}

TEST(InstanceChannel, RefusesAPeerOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a second user: run as root";
    }
    // A folder the other user can pass through, in /run (root's, which every
    // user may pass): the test folders lie in a home that may be private
    // (0700), as a fresh machine's home is.
    const fs::path folder = fs::path("/run") / ("mqt-pjm-peer-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE(fs::create_directory(folder)) << folder;
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec);
    auto channel = std::make_unique<dp::InstanceChannel>();
    ASSERT_TRUE(channel->listen((folder / "m.socket").string()));
    // Reachable for the other user, as a folder or socket mode mistake would leave it.
    fs::permissions(folder / "m.socket", fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        // The other user's manager start, speaking the protocol as it is.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        ::signal(SIGPIPE, SIG_IGN); // the manager may have hung up already
        const int fd = connectInstanceSocket(folder, "m.socket");
        if (fd < 0) {
            ::_exit(3);
        }
        const char message[] = {0, 0, 0, 4, 's', 'h', 'o', 'w'};
        char answer[8];
        const bool answered = ::write(fd, message, sizeof message) == sizeof message &&
                              ::read(fd, answer, sizeof answer) > 0;
        ::_exit(answered ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    std::optional<std::string> message;
    bool served = false;
    for (int i = 0; i < 500 && !served; ++i) {
        pollfd entry{channel->fd(), POLLIN, 0};
        if (::poll(&entry, 1, 10) == 1) {
            message = channel->serveOne(2s);
            served = true;
        }
    }
    EXPECT_TRUE(served);
    EXPECT_FALSE(message);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the other user got no answer";
    channel.reset();
    fs::remove_all(folder);
}

char* debugLogFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char* text = dp::utility::DebugLog::format(format, arguments);
    va_end(arguments);
    return text;
}

TEST(DebugLog, IsInertAndFormatsIntoANewArray) {
    dp::utility::DebugLog::log("%s", "nothing");
    dp::utility::DebugLog::msgbox("%d", 1);
    char* text = debugLogFormat("%s-%03d", "job", 7);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "job-007");
    delete[] text;
    EXPECT_EQ(debugLogFormat(nullptr), nullptr);
}

} // namespace
