// mqt_netns_run PROGRAM [ARGUMENTS...]: runs a DNS-SD test program in network
// and mount namespaces of its own, beside a private dbus-daemon and
// avahi-daemon, so that its multicast DNS never leaves the process tree:
//
// - lo is up with multicast and an IPv6 multicast route; a veth pair with
//   documentation addresses (192.0.2.1/24, 2001:db8::1/64, no link out) lets
//   both address families count as configured;
// - /run is a private tmpfs (avahi-daemon's socket and pid file) and
//   /etc/hosts a private file naming the daemon's host, with and without the
//   final dot, as 127.0.0.1 and ::1;
// - the program gets DBUS_SYSTEM_BUS_ADDRESS for avahi's client library and
//   MQT_DNSSD_HOST, the daemon's host name.
//
// Exits with the program's status, or 77 (a skip) without root or namespaces.
#include "discovery/ChildProcess.h"

#include <avahi-client/client.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using discovery::ChildProcess;
using namespace std::chrono_literals;

constexpr int kSkip = 77;
constexpr const char* kHostName = "mqt-printer";

int skip(const std::string& reason) {
    std::fprintf(stderr, "mqt_netns_run: skipped: %s\n", reason.c_str());
    return kSkip;
}

int fail(const std::string& reason) {
    std::fprintf(stderr, "mqt_netns_run: %s\n", reason.c_str());
    return 1;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    return bool(out);
}

bool run(const std::vector<std::string>& argv, const std::string& log, std::string* error) {
    std::string e;
    const int status = discovery::runProgram(argv, log, 5s, &e);
    if (status == 0)
        return true;
    std::string line;
    for (const std::string& a : argv)
        line += a + " ";
    *error = line + (e.empty() ? "exited with " + std::to_string(status) : e);
    return false;
}

// The network of the namespace: lo with multicast, the veth pair.
bool setUpNetwork(const std::string& ip, const std::string& log, std::string* error) {
    // Addresses are usable at once, without duplicate address detection.
    for (const char* conf : {"all", "default"})
        if (!writeFile(std::string("/proc/sys/net/ipv6/conf/") + conf + "/accept_dad", "0\n")) {
            *error = "cannot turn off duplicate address detection";
            return false;
        }
    const std::vector<std::vector<std::string>> steps = {
        {ip, "link", "set", "dev", "lo", "multicast", "on", "up"},
        {ip, "-6", "route", "add", "table", "local", "multicast", "ff00::/8", "dev", "lo"},
        {ip, "link", "add", "mqtveth0", "type", "veth", "peer", "name", "mqtveth1"},
        {ip, "addr", "add", "192.0.2.1/24", "dev", "mqtveth0"},
        {ip, "-6", "addr", "add", "2001:db8::1/64", "dev", "mqtveth0", "nodad"},
        {ip, "link", "set", "dev", "mqtveth0", "up"},
        {ip, "link", "set", "dev", "mqtveth1", "up"},
    };
    for (const auto& step : steps)
        if (!run(step, log, error))
            return false;
    return true;
}

// A D-Bus address for a socket path: bytes other than letters, digits and
// -_/.\* are written %xx (a blank in the checkout's path would end it).
std::string busAddressOfSocket(const std::string& socket) {
    static const char hexDigits[] = "0123456789abcdef";
    std::string address = "unix:path=";
    for (const unsigned char c : socket) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/' || c == '.' ||
                           c == '\\' || c == '*';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hexDigits[c >> 4];
            address += hexDigits[c & 0x0f];
        }
    }
    return address;
}

std::string dbusConfig(const std::string& busAddress) {
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>system</type>\n"
           "  <listen>" +
           busAddress +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow user=\"*\"/>\n"
           "    <allow own=\"*\"/>\n"
           "    <allow send_type=\"method_call\"/>\n"
           "    <allow send_type=\"method_return\"/>\n"
           "    <allow send_type=\"signal\"/>\n"
           "    <allow send_type=\"error\"/>\n"
           "    <allow receive_type=\"method_call\"/>\n"
           "    <allow receive_type=\"method_return\"/>\n"
           "    <allow receive_type=\"signal\"/>\n"
           "    <allow receive_type=\"error\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

std::string avahiConfig() {
    return std::string("[server]\n"
                       "host-name=") +
           kHostName +
           "\n"
           "domain-name=local\n"
           "use-ipv4=yes\n"
           "use-ipv6=yes\n"
           "allow-interfaces=lo,mqtveth0,mqtveth1\n"
           "enable-dbus=yes\n"
           "ratelimit-interval-usec=1000000\n"
           "ratelimit-burst=1000\n"
           "[wide-area]\n"
           "enable-wide-area=no\n"
           "[publish]\n"
           "publish-hinfo=no\n"
           "publish-workstation=no\n"
           "[reflector]\n"
           "[rlimits]\n";
}

// Waits until the daemon's own host name is established.
bool avahiRunning(ChildProcess& daemon, std::chrono::milliseconds limit, std::string* error) {
    AvahiSimplePoll* poll = avahi_simple_poll_new();
    if (poll == nullptr) {
        *error = "avahi_simple_poll_new failed";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    AvahiClientState state = AVAHI_CLIENT_CONNECTING;
    int code = 0;
    AvahiClient* client = nullptr;
    // A daemon that has taken its bus name but does not yet answer on it
    // refuses the client as not running; on a loaded machine that lasts a
    // while, so the client is made again until the daemon answers, ends or
    // the limit passes.
    while ((client = avahi_client_new(
                avahi_simple_poll_get(poll), AVAHI_CLIENT_NO_FAIL,
                [](AvahiClient*, AvahiClientState s, void* user) {
                    *static_cast<AvahiClientState*>(user) = s;
                },
                &state, &code)) == nullptr &&
           code == AVAHI_ERR_NO_DAEMON && std::chrono::steady_clock::now() < deadline &&
           daemon.running())
        avahi_simple_poll_iterate(poll, 50);
    bool ok = false;
    if (client == nullptr) {
        *error = std::string("avahi_client_new: ") + avahi_strerror(code);
    } else {
        state = avahi_client_get_state(client);
        while (state != AVAHI_CLIENT_S_RUNNING && state != AVAHI_CLIENT_FAILURE &&
               std::chrono::steady_clock::now() < deadline && daemon.running())
            avahi_simple_poll_iterate(poll, 50);
        ok = state == AVAHI_CLIENT_S_RUNNING;
        if (!ok)
            *error = "avahi-daemon did not come up";
        avahi_client_free(client);
    }
    avahi_simple_poll_free(poll);
    return ok;
}

bool waitForSocket(const std::string& path, ChildProcess& daemon, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline && daemon.running()) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return true;
        ::usleep(10000);
    }
    return false;
}

std::string tail(const std::string& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

int runInNamespace(const std::vector<std::string>& program, const std::string& dir) {
    const std::string ip = discovery::findProgram("ip");
    const std::string dbusDaemon = discovery::findProgram("dbus-daemon");
    const std::string avahiDaemon = discovery::findProgram("avahi-daemon");
    if (ip.empty() || dbusDaemon.empty() || avahiDaemon.empty())
        return skip(
            "ip, dbus-daemon or avahi-daemon is not installed (scripts/setup installs them)");

    if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0)
        return errno == EPERM ? skip("no right to make namespaces")
                              : fail(std::string("unshare: ") + std::strerror(errno));
    // Nothing mounted from here on reaches the host's mount table.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fail(std::string("making the mounts private: ") + std::strerror(errno));

    std::string error;
    const std::string setupLog = dir + "/setup.log";
    if (!setUpNetwork(ip, setupLog, &error))
        return fail(error + "\n" + tail(setupLog));

    if (::mount("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0 ||
        ::mkdir("/run/avahi-daemon", 0755) != 0)
        return fail(std::string("a private /run: ") + std::strerror(errno));
    const std::string host = std::string(kHostName) + ".local";
    const std::string hosts = dir + "/hosts";
    if (!writeFile(hosts, "127.0.0.1 localhost\n::1 localhost ip6-localhost ip6-loopback\n"
                          "127.0.0.1 " +
                              host + " " + host + ".\n::1 " + host + " " + host + ".\n") ||
        ::mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
        return fail(std::string("a private /etc/hosts: ") + std::strerror(errno));

    const std::string socket = dir + "/system_bus_socket";
    const std::string address = busAddressOfSocket(socket);
    const std::string busAddress = "DBUS_SYSTEM_BUS_ADDRESS=" + address;
    if (!writeFile(dir + "/dbus.conf", dbusConfig(address)) ||
        !writeFile(dir + "/avahi-daemon.conf", avahiConfig()))
        return fail("cannot write the daemons' configuration in " + dir);

    ChildProcess dbus;
    if (!dbus.start({dbusDaemon, "--config-file=" + dir + "/dbus.conf", "--nofork", "--nopidfile"},
                    {}, dir + "/dbus.log", &error))
        return fail(error);
    if (!waitForSocket(socket, dbus, 5s))
        return fail("dbus-daemon did not start: " + tail(dir + "/dbus.log"));

    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    ChildProcess avahi;
    if (!avahi.start(
            {avahiDaemon, "--no-drop-root", "--no-chroot", "-f", dir + "/avahi-daemon.conf"},
            {busAddress}, dir + "/avahi.log", &error))
        return fail(error);
    if (!avahiRunning(avahi, 10s, &error))
        return fail(error + ": " + tail(dir + "/avahi.log"));

    ChildProcess test;
    if (!test.start(program, {busAddress, "MQT_DNSSD_HOST=" + host}, "-", &error))
        return fail(error);
    // ctest's time-out bounds the program; the daemons go when it ends.
    const auto status = test.wait(std::chrono::hours(1));
    test.stop();
    avahi.stop();
    dbus.stop();
    if (!status)
        return fail("the program did not end");
    if (*status != 0)
        std::fprintf(stderr, "mqt_netns_run: avahi-daemon's log:\n%s\n",
                     tail(dir + "/avahi.log").c_str());
    return *status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return fail("usage: mqt_netns_run PROGRAM [ARGUMENTS...]");
    if (::geteuid() != 0)
        return skip("network namespaces need root");
    std::vector<std::string> program(argv + 1, argv + argc);
    if (program[0].find('/') == std::string::npos)
        program[0] = discovery::findProgram(program[0]);
    if (program[0].empty())
        return fail(std::string("no program ") + argv[1]);

    std::string error;
    const std::string dir = discovery::makePrivateFolder("netns", &error);
    if (dir.empty())
        return fail(error);
    const int status = runInNamespace(program, dir);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}
