/*
 * Collects view-model classes as their source files register them, and hands them out in an order
 * that does not depend on that of registration. The first read sorts the list and closes it; a
 * later or repeated registration ends the program.
 */
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qmk::ui {
namespace {

struct Registry {
    std::vector<InstalledViewModelClass> classes;
    bool sorted = false;
};

// Made on first use: the classes add themselves from the statics of other
// files, in no order one can rely on.
Registry& registry() {
    static Registry held;
    return held;
}

std::string_view sortKey(std::string_view name) {
    constexpr std::string_view suffix = "ViewModel";
    // Leaving the suffix out puts QMKRect before QMKRectDouble; with it, the D of Double would
    // sort ahead of the V of ViewModel.
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
        name.remove_suffix(suffix.size());
    }
    return name;
}

[[noreturn]] void refuse(const char* why, std::string_view name) {
    // A string_view need not end in a NUL, so the length is passed along.
    std::fprintf(stderr, "view-model classes: %s: %.*s\n", why, static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

} // namespace

bool ViewModelClassRegistry::add(std::string_view name, void (*install)()) {
    auto& held = registry();
    if (held.sorted) {
        refuse("added after the list was read", name);
    }
    for (const auto& entry : held.classes) {
        if (entry.name == name) {
            refuse("added twice", name);
        }
    }
    held.classes.push_back({name, install});
    // The result lets a static variable's initialiser make the call.
    return true;
}

const std::vector<InstalledViewModelClass>& ViewModelClassRegistry::classes() {
    auto& held = registry();
    if (!held.sorted) {
        std::sort(held.classes.begin(), held.classes.end(),
                  [](const InstalledViewModelClass& a, const InstalledViewModelClass& b) {
                      return sortKey(a.name) < sortKey(b.name);
                  });
        held.sorted = true;
    }
    return held.classes;
}

} // namespace qmk::ui
