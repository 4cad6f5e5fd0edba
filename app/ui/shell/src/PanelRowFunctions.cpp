#include "PanelRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <utility>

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

QWidget* PanelRowFunctions::toneCurveAnchorFields(QWidget* parent) {
    auto* fields = new QWidget(parent);
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, titleKey] :
         {std::pair("toneCurveInputTextField", "IDS_MAIN_CORRECTION_TONECURVE_INPUT"),
          std::pair("toneCurveOutputTextField", "IDS_MAIN_CORRECTION_TONECURVE_OUTPUT")}) {
        auto* field = new QLineEdit(fields);
        field->setObjectName(QLatin1String(name));
        // Up to three digits: a level beyond 255 is held at it when the edit
        // ends, as every number field's is.
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                             2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
        QLabel* title = DialogWidgets::titleOf(field, titleKey);
        row->addWidget(title);
        row->addWidget(field);
    }
    row->addStretch(1);
    return fields;
}

} // namespace qmk::ui
