#include "DialogRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/ui/views/MQTTextFormatter.h"

#include <QLineEdit>

namespace qmk::ui {

void DialogRowFunctions::nameLengthFollows(QWidget* control, const std::any& value) {
    const auto length = DialogWidgets::numberOf(value);
    for (QObject* child : control->children()) {
        if (auto* formatter = dynamic_cast<MQTTextFormatter*>(child)) {
            formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
        }
    }
}

} // namespace qmk::ui
