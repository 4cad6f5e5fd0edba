// The launch hand-off: how a host application starts the program and what
// it leaves for the start-up. The command line carries it: "--handoff TEXT"
// as the only two arguments is the host's text, its words split at every
// blank; the first word names the host ("/RWL" the RAW-development host,
// "/PS" the Photoshop plug-in, "/LR" Lightroom, anything else stand-alone)
// and the second the host's socket. Without the option, "/LR" followed by a
// folder as the only two arguments is a Lightroom start on that folder and
// anything else a stand-alone start.
//
// The socket name is only ever looked up as a plain name in the user's
// private runtime folder, and the host on it must run as this user
// (HostConnection::open); any other name gives no connection. Before launch
// has finished a hand-off sets the launch type and the connection (a later
// one replaces both); after it, the host's new connection is opened and
// closed at once, which ends the host's wait, and nothing else changes.
// Main thread only.
#pragma once

#include "qmk/common/LaunchAppType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {
class HostConnection;
}

namespace qmk::ui {

class LaunchHandoff {
public:
    static constexpr const char* kOption = "--handoff";

    struct Parsed {
        model::LaunchAppType type = model::LaunchAppType::Files;
        // The Lightroom folder of the plain command line; empty otherwise.
        std::string folder;
        // The second word of the text, when it has two or more.
        std::optional<std::string> connectionName;
    };

    // The host's text: the argument after "--handoff" when the two are the
    // only arguments; nullopt without.
    static std::optional<std::string> handoffText(const std::vector<std::string>& arguments);
    // The whole command line read as the start reads it.
    static Parsed parseHandoff(const std::vector<std::string>& arguments);
    // One hand-off text (nullopt: none came), with the command line for the
    // case without text.
    static Parsed parseText(const std::optional<std::string>& text,
                            const std::vector<std::string>& arguments);

    LaunchHandoff();
    ~LaunchHandoff();
    LaunchHandoff(const LaunchHandoff&) = delete;
    LaunchHandoff& operator=(const LaunchHandoff&) = delete;

    // An open-application event: the text (nullopt without) and the
    // command line.
    void receive(const std::optional<std::string>& text, const std::vector<std::string>& arguments);
    // From now on a hand-off only closes its host's connection.
    void setLaunched() { launched_ = true; }
    bool isLaunched() const { return launched_; }

    model::LaunchAppType appType() const { return appType_; }
    // The Lightroom folder of the command line.
    const std::string& folder() const { return folder_; }
    // The host's connection; null when none was handed over or it could not
    // be opened.
    model::HostConnection* connection() const { return connection_.get(); }
    // Drops the connection (at quit, after the model has let go of it).
    void releaseConnection();

private:
    model::LaunchAppType appType_ = model::LaunchAppType::Files;
    std::string folder_;
    std::unique_ptr<model::HostConnection> connection_;
    bool launched_ = false;
};

} // namespace qmk::ui
