// The launch hand-off: the command line read as the host's open event
// (parseHandoff), and the host's connection: looked up only as a plain name
// in the private runtime folder, kept before launch, and only opened and
// closed again by a hand-off after launch.
#include "qmk/ui/shell/LaunchHandoff.h"

#include "qmk/common/PathUtil.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/imagesource/HostConnection.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using model::LaunchAppType;
using namespace std::chrono_literals;

// Only the exact forms are read: program name, "/LR" and a folder, or program name, "--handoff"
// and one text. Anything else falls back to Files with no folder and no name, so "/LR /a /b" does
// not quietly take "/a".
TEST(LaunchHandoffParsing, ReadsTheCommandLineAsTheHostsOpenEvent) {
    // The text with a zero byte is built with its length, 7, because a plain literal would end at
    // the zero and test only "/PS a".
    const struct {
        std::vector<std::string> arguments;
        LaunchAppType type;
        std::string folder;
        // No name and an empty name differ. "/PS" has no space after it, so it gives no name and
        // the type stays Files. "/PS  name" has two spaces, so the name between them is empty
        // while the type is still Photoshop.
        std::optional<std::string> connection;
    } cases[] = {
        {{"QZMQTAPP", "/LR", "/home/u/export"},
         LaunchAppType::LightroomFolder,
         "/home/u/export",
         std::nullopt},
        {{"QZMQTAPP"}, LaunchAppType::Files, "", std::nullopt},
        {{}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "/LR"}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "/LR", "/a", "/b"}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "/home/u/export", "/LR"}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "/PS", "/home/u/export"}, LaunchAppType::Files, "", std::nullopt},
        // The host's text.
        {{"QZMQTAPP", "--handoff", "/PS host-1"}, LaunchAppType::Photoshop, "", "host-1"},
        {{"QZMQTAPP", "--handoff", "/RWL host-2"}, LaunchAppType::RawDevelopmentHost, "", "host-2"},
        {{"QZMQTAPP", "--handoff", "/LR host-3"}, LaunchAppType::LightroomFolder, "", "host-3"},
        {{"QZMQTAPP", "--handoff", "/XX host-4"}, LaunchAppType::Files, "", "host-4"},
        {{"QZMQTAPP", "--handoff", "/PS"}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "--handoff", ""}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "--handoff", "/PS  name"}, LaunchAppType::Photoshop, "", ""},
        {{"QZMQTAPP", "--handoff", "/PS a b"}, LaunchAppType::Photoshop, "", "a"},
        {{"QZMQTAPP", "--handoff", std::string("/PS a\0b", 7)}, LaunchAppType::Photoshop, "", "a"},
        // Not the option's two arguments: the plain command line.
        {{"QZMQTAPP", "--handoff"}, LaunchAppType::Files, "", std::nullopt},
        {{"QZMQTAPP", "--handoff", "/PS a", "x"}, LaunchAppType::Files, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto parsed = LaunchHandoff::parseHandoff(c.arguments);
        EXPECT_EQ(parsed.type, c.type);
        EXPECT_EQ(parsed.folder, c.folder);
        EXPECT_EQ(parsed.connectionName, c.connection);
    }
}

// A host listening under a name in the runtime folder.
class ListeningHost {
public:
    explicit ListeningHost(const std::string& name)
        : listener_(model::HostSocket::listen(
              model::PathUtil::appendPathComponent(model::PathUtil::getRuntimeDirectory(), name))) {
    }
    // Each descriptor is closed only if it was obtained; -1 marks one that never was.
    ~ListeningHost() {
        if (peer_ >= 0) {
            ::close(peer_);
        }
        if (listener_ >= 0) {
            ::close(listener_);
        }
    }
    // The object owns its descriptors, and a copy would close the same numbers a second time.
    ListeningHost(const ListeningHost&) = delete;
    ListeningHost& operator=(const ListeningHost&) = delete;

    bool listening() const { return listener_ >= 0; }
    // Whether the program connected.
    bool accepted() {
        // Waits at most ten seconds, so a program that never connects fails the test instead of
        // hanging it.
        peer_ = model::HostSocket::accept(listener_, 10s);
        return peer_ >= 0;
    }
    // Whether the program closed the connection it made.
    bool closedByProgram() {
        // Needs a successful accepted() first, since it reads from that connection. Only a Failed
        // result counts as closed.
        std::string message;
        std::vector<int> descriptors;
        return model::HostSocket::receive(peer_, 1024, model::HostSocket::Clock::now() + 10s,
                                          &message,
                                          &descriptors) == model::HostSocket::Received::Failed;
    }

private:
    int listener_ = -1;
    int peer_ = -1;
};

class LaunchHandoffConnection : public presentationtest::PresentationTest {};

TEST_F(LaunchHandoffConnection, KeepsTheHostBeforeLaunchAndOnlyClosesALaterHostsConnection) {
    // Both hosts listen before any hand-off arrives, so each connection attempt finds its socket.
    ListeningHost first("host-first");
    ListeningHost later("host-later");
    ASSERT_TRUE(first.listening());
    ASSERT_TRUE(later.listening());
    LaunchHandoff handoff;
    const std::vector<std::string> arguments = {"QZMQTAPP", "--handoff", "/PS host-first"};
    handoff.receive(LaunchHandoff::handoffText(arguments), arguments);
    EXPECT_EQ(handoff.appType(), LaunchAppType::Photoshop);
    ASSERT_NE(handoff.connection(), nullptr);
    ASSERT_TRUE(first.accepted());

    // The order is the point of the test: the first hand-off comes before this call and the second
    // after it.
    handoff.setLaunched();
    handoff.receive(std::string("/RWL host-later"), {"QZMQTAPP"});
    ASSERT_TRUE(later.accepted());
    EXPECT_TRUE(later.closedByProgram());
    // "/RWL" would read as RawDevelopmentHost, so an unchanged Photoshop shows that the later text
    // left the stored type alone.
    EXPECT_EQ(handoff.appType(), LaunchAppType::Photoshop);
    ASSERT_NE(handoff.connection(), nullptr);
    EXPECT_TRUE(handoff.connection()->isOpen());
}

TEST_F(LaunchHandoffConnection, LooksUpOnlyPlainNamesInTheRuntimeFolder) {
    // A live listener called "host" gives the cases their force: a lookup that trimmed the extra
    // space in "/PS  host" would connect to it.
    ListeningHost host("host");
    ASSERT_TRUE(host.listening());
    // The type comes from the first word alone, so it is Photoshop even where the name is refused
    // or, as with "nohost", nobody listens.
    for (const char* text : {"/PS ../x", "/PS /tmp/host", "/PS  host", "/PS .", "/PS nohost"}) {
        SCOPED_TRACE(text);
        // A new object for each text keeps a connection or type from carrying over between cases.
        LaunchHandoff handoff;
        handoff.receive(std::string(text), {"QZMQTAPP"});
        EXPECT_EQ(handoff.appType(), LaunchAppType::Photoshop);
        EXPECT_EQ(handoff.connection(), nullptr);
    }
}

} // namespace
} // namespace qmk::ui
