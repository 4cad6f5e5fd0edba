// Starting the application with a hand-off text: the installed QZMQTAPP,
// found from this plug-in's own path (<prefix>/lib/marquetta/hostplugins/
// beside <prefix>/bin/), or in the folder MQT_APP_DIR names (the tests'
// stand-in program).
#pragma once

#include <string>
#include <sys/types.h>

namespace qmk::hostplugin {

class ApplicationLauncher {
public:
    // The program's path; empty when this plug-in's path is unknown.
    static std::string programPath();
    // The program started with its hand-off option and the text as its
    // two arguments (posix_spawn, no shell); -1 when it cannot be started.
    static pid_t launch(const std::string& text);
    // True once the process has ended (it is reaped then).
    static bool hasExited(pid_t pid);
    // Reaps started processes that have ended since their sessions.
    static void reapEnded();
    // Keeps a process that outlives its session, to be reaped later.
    static void keepForReaping(pid_t pid);
};

} // namespace qmk::hostplugin
