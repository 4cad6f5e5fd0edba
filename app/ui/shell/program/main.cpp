// QZMQTAPP, the application: one instance per user, its main window over the
// application presentation model, quit from the menu, the close box, SIGTERM
// or SIGINT. A missing display or resource folder is reported on standard
// error with exit code 1 before the instance lock or any store is touched; a
// second start hands over to the running one and ends with exit code 1.
#include "qmk/ui/shell/ApplicationEntry.h"

// LeakSanitizer (the sanitizer build) reports, when the program ends, what
// the system's libraries keep for the whole run and never free, with no
// frame of the program's own: libdbus's read buffer of the session bus
// connection that Qt's D-Bus thread holds open for accessibility and the
// platform theme (1,032 bytes, allocated in _dbus_read), and fontconfig's
// configuration, which Qt's font database loads once. The allocation's
// caller in those libraries is passed over (the fast unwinder stops in them,
// without frame pointers, so their module is the frame it sees), so that a
// normal quit ends with exit code 0 however the program is started.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    return qmk::ui::runApplication(argc, argv);
}
