#include "PanelRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"

#include <QComboBox>

namespace qmk::ui {

void PanelRowFunctions::namedByText(QWidget* control, const std::any& value) {
    DialogWidgets::nameUntitledPopUp(static_cast<QComboBox*>(control),
                                     DialogWidgets::textOf(value));
}

QWidget* PanelRowFunctions::toneCurveView(QWidget* parent) {
    constexpr int kSide = 258;
    auto* curve = new MQTMyToneCurveView(parent);
    curve->setFixedSize(kSide, kSide);
    curve->image = platform::ApplicationImages::image("tone_curve_background_N");
    curve->setItemsController(std::make_shared<MQTToneCurveAnchorItemModel>());
    return curve;
}

} // namespace qmk::ui
