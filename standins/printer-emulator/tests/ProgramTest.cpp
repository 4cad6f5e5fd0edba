// The emulator as a process: it serves the port it prints and ends on
// SIGTERM and at the end of its input.
#include "Support.h"
#include "UsbSupport.h"

#include "dp/usb/UsbBus.h"

#include "printeremu/LinkProtocol.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace printeremu::test {
namespace {

// A plain holder: nothing is closed or reaped when it goes out of scope, so each test closes both
// ends and waits for the process itself.
struct Child {
    pid_t pid = -1;
    int in = -1;  // its standard input
    int out = -1; // its standard output
};

Child spawnEmulator(const char* address, std::vector<std::string> extra = {}) {
    Child child;
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the test's pipe ends out of the child. If the child inherited the write
    // end of its own input, closing `in` would never give it an end of input. The copies made by
    // dup2 don't carry the flag and survive.
    EXPECT_EQ(pipe2(toChild, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const std::string program = buildDir() + "/standins/printer-emulator/printer-emulator";
    // These are pointers into `program`, `address` and `extra`, which must all live until the
    // spawn returns. The list ends with a null pointer.
    std::vector<const char*> argv = {program.c_str(), "--profile", "lx-k1", "--address", address};
    for (const std::string& arg : extra)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&child.pid, program.c_str(), &actions, nullptr,
                          const_cast<char**>(argv.data()), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    // The test gives up the child's ends. With the write end of the output still open here, a
    // child that died early would leave `readyPort` waiting for its time-out instead of reading an
    // end of file.
    close(toChild[0]);
    close(fromChild[1]);
    child.in = toChild[1];
    child.out = fromChild[0];
    return child;
}

// The "ready <port>" line, or 0 after the time-out.
int readyPort(const Child& child) {
    std::string line;
    // The line may come in pieces, so reading goes on until the newline. Each piece gets a fresh
    // ten seconds. For `ready 9100`, the digits start at offset 6.
    while (line.find('\n') == std::string::npos) {
        pollfd p{child.out, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            return 0;
        char buffer[64];
        const ssize_t n = read(child.out, buffer, sizeof buffer);
        if (n <= 0)
            return 0;
        line.append(buffer, static_cast<size_t>(n));
    }
    return line.rfind("ready ", 0) == 0 ? std::atoi(line.c_str() + 6) : 0;
}

// Whether the child ended within the time-out, waiting on its process fd.
bool endsWithin(const Child& child, int milliseconds, int* status) {
    // A process descriptor becomes readable when the process ends, so no sleep loop is needed.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));
    if (pidFd >= 0) {
        pollfd p{pidFd, POLLIN, 0};
        poll(&p, 1, milliseconds);
        close(pidFd);
    }
    // This call decides the result and reaps the child. WNOHANG makes it return 0 for a process
    // still running, so a stuck emulator fails the test instead of hanging it.
    return waitpid(child.pid, status, WNOHANG) == child.pid;
}

TEST(EmulatorProgram, ServesItsPrintedPortAndEndsOnSigtermOrEndOfInput) {
    for (const bool bySignal : {true, false}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "end of input");
        Child child = spawnEmulator("127.0.0.3");
        const int port = readyPort(child);
        ASSERT_GT(port, 0);
        // The port is known only once the child has printed it, so it is put into the environment
        // before the channel is opened.
        setenv("MQT_PRINTER_PORT", std::to_string(port).c_str(), 1);
        {
            TestChannel channel("127.0.0.3", link::kDeviceIdChannel);
            std::string id;
            ASSERT_TRUE(channel.readAnswer(&id));
            EXPECT_NE(id.find("MDL:LX-K1 series;"), std::string::npos);
        }
        if (bySignal)
            kill(child.pid, SIGTERM);
        close(child.in);
        int status = 0;
        ASSERT_TRUE(endsWithin(child, 10000, &status));
        // A process killed by the signal would not count as exited, so SIGTERM must lead to an
        // ordinary exit with status 0.
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        close(child.out);
    }
}

TEST(EmulatorProgram, JoinsTheVirtualUsbBusAtItsLocationId) {
    UsbBusFolder bus;
    Child child =
        spawnEmulator("127.0.0.4", {"--usb-bus", bus.folder(), "--location-id", "0x14130000"});
    // The ready line is awaited before the bus is opened, so the emulator must have joined the bus
    // by the time it prints it.
    ASSERT_GT(readyPort(child), 0);
    std::string error;
    auto usb = dp::usb::Bus::open(&error);
    ASSERT_TRUE(usb) << error;
    std::unique_ptr<dp::usb::Device> device;
    // The same number as the `--location-id` text given to the child.
    ASSERT_EQ(usb->openDevice(0x14130000, &device), dp::usb::Status::Ok);
    std::vector<uint8_t> reply;
    ASSERT_EQ(dp::usb::readDeviceId(*device, &reply), dp::usb::Status::Ok);
    EXPECT_NE(std::string(reply.begin(), reply.end()).find("MDL:LX-K1 series;"), std::string::npos);
    // The device is let go while the emulator still runs, and the pointer is free for the second
    // open below.
    device.reset();
    close(child.in);
    int status = 0;
    ASSERT_TRUE(endsWithin(child, 10000, &status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(child.out);
    // Its socket went with it.
    EXPECT_EQ(usb->openDevice(0x14130000, &device), dp::usb::Status::NotFound);
}

} // namespace
} // namespace printeremu::test
