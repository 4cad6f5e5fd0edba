// The printer emulator as a program, for tests that run it as a process of
// its own: printer-emulator --profile <name> [--address <ip>] [--port <n>]
// [--usb-bus <folder> --location-id <id>] [--snmp] [--pages <folder>]; the
// location id in decimal or, with 0x, in hexadecimal. --snmp also runs snmpd
// on the loopbacks answering for the profile's printer; --pages writes each
// page the printer rebuilds from a print job into the folder, as a PNG with a
// text file of the job's settings. It prints "ready <port>" (with --snmp
// "ready <port> snmp <snmp port>") once it serves (on the virtual USB bus too)
// and ends on SIGTERM, at the end of its standard input, or when its parent
// process ends; what it cannot start it says in one line on standard error,
// and it then ends with status 1, nothing left running.
#include "discovery/SnmpAgent.h"
#include "printeremu/PageFiles.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/PrivateFolders.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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
    bool snmp = false;
    std::string pages;
    long answerDelay = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--snmp") {
            snmp = true;
            continue;
        }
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
        else if (arg == "--pages")
            pages = argv[++i];
        else if (arg == "--answer-delay")
            answerDelay = std::strtol(argv[++i], nullptr, 10);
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
    if (profileName.empty() || port < 0 || port > 65535 || !locationValid || answerDelay < 0 ||
        answerDelay > 10000) {
        std::fprintf(stderr,
                     "usage: %s --profile <name> [--address <ip>] [--port <n>] "
                     "[--usb-bus <folder> --location-id <id>] [--snmp] [--pages <folder>] "
                     "[--answer-delay <ms>]\n",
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
    if (snmp && !discovery::SnmpAgent::available()) {
        std::fprintf(stderr, "snmpd is not installed (apt-get install snmpd)\n");
        return 1;
    }
    // The page folder is the user's own: made private where it is missing.
    if (!pages.empty() && !qmk::base::makeFolders(pages, 0700)) {
        std::fprintf(stderr, "the page folder %s cannot be made\n", pages.c_str());
        return 1;
    }
    // The jobs whose files the folder holds from earlier runs: the printer
    // gives their ids to no new job.
    std::vector<std::string> writtenIds;
    if (!pages.empty()) {
        std::error_code failure;
        for (std::filesystem::directory_iterator entry(pages, failure), end;
             !failure && entry != end; entry.increment(failure)) {
            const std::string name = entry->path().filename().string();
            if (name.size() >= 12 && name.rfind("job-", 0) == 0) {
                writtenIds.push_back(name.substr(4, 8));
            }
        }
    }
    auto profile = printeremu::Profile::load(profileName, &error);
    if (!profile) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::map<std::string, std::string> identity = profile->identity.all;
    printeremu::PrinterEmulator emulator(std::move(*profile), address, static_cast<uint16_t>(port));
    // A printer that takes its time over each answer, as a busy one does.
    emulator.setAnswerDelay(std::chrono::milliseconds(answerDelay));
    emulator.reserveJobIds(writtenIds);
    if (!emulator.start(&error) ||
        (!usbBus.empty() &&
         !emulator.attachUsb(usbBus, static_cast<uint32_t>(locationId), &error))) {
        std::fprintf(stderr, "the printer emulator did not start: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<discovery::SnmpAgent> agent;
    if (snmp) {
        const auto objects = discovery::SnmpObjects::fromIdentity(identity, &error);
        agent = objects ? discovery::SnmpAgent::start(*objects, &error) : nullptr;
        if (!agent) {
            std::fprintf(stderr, "snmpd did not start: %s\n", error.c_str());
            emulator.stop();
            return 1;
        }
    }
    // The pages of each print job once it has been read, job by job.
    std::atomic<bool> ending{false};
    std::thread writer;
    if (!pages.empty()) {
        writer = std::thread([&emulator, &ending, folder = std::filesystem::path(pages)] {
            size_t done = 0;
            const auto readJobs = [&done](const printeremu::Record& record) {
                size_t read = 0;
                for (const printeremu::JobRecord& job : record.jobs) {
                    read += job.stream.checked ? 1 : 0;
                }
                return read > done;
            };
            while (!ending) {
                if (!emulator.waitFor(readJobs, std::chrono::milliseconds(250))) {
                    continue;
                }
                const printeremu::Record record = emulator.record();
                size_t read = 0;
                for (const printeremu::JobRecord& job : record.jobs) {
                    if (!job.stream.checked || read++ < done) {
                        continue;
                    }
                    std::string failure;
                    const auto files = printeremu::writeJobFiles(record, job, folder, &failure);
                    for (const auto& file : files) {
                        std::fprintf(stderr, "printer-emulator: wrote %s\n", file.c_str());
                    }
                    if (!failure.empty()) {
                        std::fprintf(stderr, "printer-emulator: %s\n", failure.c_str());
                    }
                }
                done = read;
            }
        });
    }
    if (agent) {
        std::printf("ready %u snmp %u\n", static_cast<unsigned>(emulator.port()),
                    static_cast<unsigned>(agent->port()));
    } else {
        std::printf("ready %u\n", static_cast<unsigned>(emulator.port()));
    }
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
    ending = true;
    if (writer.joinable()) {
        writer.join();
    }
    if (agent) {
        agent->stop();
    }
    emulator.stop();
    return 0;
}
