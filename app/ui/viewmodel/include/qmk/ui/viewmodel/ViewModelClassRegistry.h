// The view-model classes the program installs at start-up. Each class of the
// library adds itself once, in its source file, with the line that defines
// its table (QMK_VM_DEFINE_INSTALLED), or with QMK_VM_INSTALLED beside
// QMK_VM_DEFINE_TABLE for a class that writes its own installCallbacks. The
// application view model reads the list and installs every class's callbacks
// in its order.
//
// The classes add themselves while the program's statics are initialised, so
// nothing else names them: a program or test program that links the library
// links every one of its objects (the library is linked whole), or a class
// would silently get no view model.
#pragma once

#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <string_view>
#include <vector>

namespace qmk::ui {

struct InstalledViewModelClass {
    std::string_view name; // the class the constructed callback makes
    void (*install)();     // its installCallbacks
};

class ViewModelClassRegistry {
public:
    // Adds a class; called before main by the class's own source file. A
    // name added twice aborts.
    static bool add(std::string_view name, void (*install)());

    // Every added class, by name with the trailing "ViewModel" left out (a
    // class before the ones whose names continue its own: QMKRectViewModel,
    // QMKRectDoubleViewModel, QMKRectDrawViewModel, ...). Fixed once first
    // read; nothing adds to it later.
    static const std::vector<InstalledViewModelClass>& classes();
};

} // namespace qmk::ui

// In the source file of a class the program installs, inside namespace
// qmk::ui and with no semicolon after it: adds Made, whose installCallbacks
// installs it.
#define QMK_VM_INSTALLED(Made)                                                                     \
    namespace {                                                                                    \
    [[maybe_unused]] const bool qmkInstalled##Made =                                               \
        ::qmk::ui::ViewModelClassRegistry::add(#Made, &Made::installCallbacks);                    \
    }

// QMK_VM_DEFINE_CALLBACKS for a class the program installs: its table, keys(),
// initWithPresentationModel and installCallbacks, and the class added.
#define QMK_VM_DEFINE_INSTALLED(Self, Made)                                                        \
    QMK_VM_DEFINE_CALLBACKS(Self, Made)                                                            \
    QMK_VM_INSTALLED(Made)
