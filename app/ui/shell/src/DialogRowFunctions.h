// What the dialogs' rows (interfaces/DialogRows.rows) do beyond their plain
// fields: a name field held to the length a key gives.
#pragma once

#include <any>

class QWidget;

namespace qmk::ui {

struct DialogRowFunctions {
    // The name's formatter holds it to the length the key gives.
    static void nameLengthFollows(QWidget* control, const std::any& value);
};

} // namespace qmk::ui
