// The process's C locale set for a scope (the number formatting of the C
// library: printf and strtod follow it, std::to_chars and std::from_chars
// do not), and a German locale (decimal comma) compiled into a test's own
// folder for systems that ship none.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

namespace qmk::ui::viewmodeltest {

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name)
        : before_(std::setlocale(LC_ALL, nullptr))
        , set_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // Whether the locale was found and is in force.
    bool set() const { return set_; }

    // Compiles "de_DE.UTF-8" into the folder and has the C library look
    // there (until `forgetMadeLocales`); false when it cannot be made.
    static bool makeGermanIn(const std::string& folder) {
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        return setenv("LOCPATH", folder.c_str(), 1) == 0;
    }
    static void forgetMadeLocales() { unsetenv("LOCPATH"); }

private:
    std::string before_;
    bool set_;
};

} // namespace qmk::ui::viewmodeltest
