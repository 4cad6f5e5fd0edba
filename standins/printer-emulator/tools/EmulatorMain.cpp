// The printer emulator as a program, for tests that run it as a process of
// its own: printer-emulator --profile <name> [--address <ip>] [--port <n>]
// [--usb-bus <folder> --location-id <id>]; the location id in decimal or, with
// 0x, in hexadecimal. It prints "ready <port>" once it serves (on the virtual
// USB bus too) and ends on SIGTERM, at the end of its standard input, or when
// its parent process ends.
#include "printeremu/PrinterEmulator.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <unistd.h>

int main(int argc, char** argv) {
    std::string profileName;
    std::string address = "127.0.0.1";
    long port = 0;
    std::string usbBus;
    std::string locationText;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "missing value after %s\n", arg.c_str());
            return 2;
        }
        if (arg == "--profile")
            profileName = argv[++i];
        else if (arg == "--address")
            address = argv[++i];
        else if (arg == "--port")
            port = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--usb-bus")
            usbBus = argv[++i];
        else if (arg == "--location-id")
            locationText = argv[++i];
        else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    unsigned long locationId = 0;
    bool locationValid = usbBus.empty() && locationText.empty();
    if (!usbBus.empty() && !locationText.empty()) {
        char* end = nullptr;
        errno = 0;
        locationId = std::strtoul(locationText.c_str(), &end, 0);
        locationValid = errno == 0 && end != locationText.c_str() && *end == '\0' &&
                        locationText[0] != '-' && locationId <= 0xFFFFFFFFul;
    }
    if (profileName.empty() || port < 0 || port > 65535 || !locationValid) {
        std::fprintf(stderr,
                     "usage: %s --profile <name> [--address <ip>] [--port <n>] "
                     "[--usb-bus <folder> --location-id <id>]\n",
                     argv[0]);
        return 2;
    }

    // SIGTERM arrives through a descriptor; the parent's end sends it too.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 0;

    std::string error;
    auto profile = printeremu::Profile::load(profileName, &error);
    if (!profile) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    printeremu::PrinterEmulator emulator(std::move(*profile), address, static_cast<uint16_t>(port));
    if (!emulator.start(&error) ||
        (!usbBus.empty() &&
         !emulator.attachUsb(usbBus, static_cast<uint32_t>(locationId), &error))) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("ready %u\n", static_cast<unsigned>(emulator.port()));
    std::fflush(stdout);

    pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[0].revents != 0)
            break;
        if (fds[1].revents != 0) {
            char buffer[256];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    emulator.stop();
    return 0;
}
