#include "MainWindowRowFunctions.h"

#include <QWidget>

namespace qmk::ui {

void MainWindowRowFunctions::shownWhileSet(QWidget* control, const std::any& value) {
    const auto* set = std::any_cast<bool>(&value);
    control->setVisible(set && *set);
}

} // namespace qmk::ui
