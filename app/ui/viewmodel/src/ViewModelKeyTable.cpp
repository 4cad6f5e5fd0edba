/*
 * Finds keys and commands by name in a linear scan. The first match wins, and the pointer returned
 * leads into the table's own list, or is null.
 */
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

namespace qmk::ui {

const ViewModelKey* ViewModelKeyTable::find(std::string_view name) const {
    for (const auto& key : keys) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

const ViewModelCommand* ViewModelKeyTable::findCommand(std::string_view name) const {
    for (const auto& command : commands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace qmk::ui
