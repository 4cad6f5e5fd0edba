// The start-up check: runs the application's start-up as far as the core has
// it, as a process. It prints "started" and the lock's path once it runs,
// then waits for SIGTERM or SIGINT and quits as the application does (exit
// code 0). A refused start prints the reason on standard error and ends with
// exit code 1.
#include "qmk/apptest/StartedApplication.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <optional>

int main() {
    // The stop signals are waited for below, not delivered.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::optional<qmk::apptest::StartedApplication> application;
    try {
        application.emplace();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("started %s\n", application->startup().lock().path().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stops, &signal);
    application->quit();
    return 0;
}
