// The automation plug-in's side of the hand-off: it listens under a name
// unique to the host process in the user's private runtime folder (mode
// 0600, only peers of this user, one client at a time), starts the
// application with "/PS <name>", and keeps the host in a modal session,
// serving the application's calls on the host's thread, until the
// application lets go, or the started process has ended without connecting.
#pragma once

#include "PSRequestReader.h"
#include "qmk/hostplugin/PluginTypes.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace qmk::hostplugin {

class PSAutomationService;

class PSConnection {
public:
    // How long a started process that has ended may still have the
    // connection made by the instance it handed the text to.
    static constexpr int kHandOffGraceMs = 3000;
    // How the line the plug-in writes to the host's errors as a session
    // ends begins; why it ended follows.
    static constexpr const char* kSessionEndedLog = "QZMQTPI01: the session ended: ";

    // The one instance of the process, made on first use.
    static PSConnection* sharedConnection();

    void setAutomationService(PSAutomationService* service) { service_ = service; }
    bool isConnected() const { return connected_; }

    // 0 at once while connected; else listens, starts the application and
    // runs the session: 0 when the application was started, 3 when the
    // name cannot be listened on or the application cannot be started.
    PLUGIN_RESULT startConnection();

    // The host's bundle identifier, version, "_MQTPlugin" and the process
    // id, without blanks; empty when the host gives no identifier or
    // version.
    static std::string serverName();

    // The protocol's operations.
    std::int64_t imageCount();
    std::optional<std::string> imageNameAtIndex(std::int64_t index, int* result);
    model::HostValue imageInfoAtIndex(std::int64_t index, int* result);
    model::HostValue imageDataAtIndex(std::int64_t index,
                                      const PLUGINImageDataRequestParam& request, int* result);
    bool getAppVersion(PLUGINVersionInfo* info);
    std::int64_t currentImageIndex();

    // The reply to one request.
    model::HostReply answer(const PSProtocolRequest& request);

private:
    PSConnection() = default;
    bool runModalSession(int listener, const std::string& name);
    // The session's turns until it is over; why it ended. The client once
    // it connected, and whether the started process has ended, are left
    // for the caller to close and reap.
    std::string serveSession(int listener, pid_t pid, int& client, bool& exited);
    // Reads what the client sent and serves a request once it is whole;
    // why the connection is over, once it is.
    std::optional<std::string> serveClient(int client);
    // A request began more than its time ago and is not whole yet.
    bool requestOverdue() const;

    PSAutomationService* service_ = nullptr;
    bool connected_ = false;
    // The request arriving, and when its first bytes came.
    model::HostSocket::PartialMessage partial_;
    model::HostSocket::Clock::time_point requestStarted_{};
};

} // namespace qmk::hostplugin
