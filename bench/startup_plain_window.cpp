// The start bench's anchor: a plain Qt window, a program of its own that
// loads Qt's libraries alone. A main window with a menu bar of the
// program's size, shown, told on standard output, and quit on SIGTERM
// through a pipe to the main loop, as the program quits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

// As the program does (its main.cpp): in the sanitizer build the window's
// run leaves what the system's libraries keep for the whole run (libdbus's
// read buffer on a display with a session bus, fontconfig's configuration),
// with no frame of its own.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

namespace {

int stopPipe[2] = {-1, -1};

void onStop(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return 1;
    }
    struct sigaction stop = {};
    stop.sa_handler = onStop;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGTERM, &stop, nullptr);
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, [] { QApplication::quit(); });
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(1280, 800);
    window.show();
    window.activateWindow();
    std::printf("plain window shown\n");
    std::fflush(stdout);
    return QApplication::exec();
}
