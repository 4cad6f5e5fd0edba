#include "PanelRowFunctions.h"

#include "DialogWidgets.h"

#include <QComboBox>

namespace qmk::ui {

void PanelRowFunctions::namedByText(QWidget* control, const std::any& value) {
    DialogWidgets::nameUntitledPopUp(static_cast<QComboBox*>(control),
                                     DialogWidgets::textOf(value));
}

} // namespace qmk::ui
