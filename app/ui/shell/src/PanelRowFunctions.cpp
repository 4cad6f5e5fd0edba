/*
 * Builds the panel rows' special controls: the tone curve, the tone map and the pairs of number
 * fields that go with them. Each builder returns a widget made as a child of the given parent,
 * which then owns it. Both field rows come from numberFieldsRow and differ only in object names
 * and title keys.
 */
#include "PanelRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneMapView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <initializer_list>
#include <utility>

namespace qmk::ui {

// The control must be a QComboBox: the cast is unchecked.
void PanelRowFunctions::namedByText(QWidget* control, const std::any& value) {
    DialogWidgets::nameUntitledPopUp(static_cast<QComboBox*>(control),
                                     DialogWidgets::textOf(value));
}

QWidget* PanelRowFunctions::toneCurveView(QWidget* parent) {
    constexpr int kSide = 258;
    auto* curve = new MQTMyToneCurveView(parent);
    // A fixed square, so that no layout can stretch the curve.
    curve->setFixedSize(kSide, kSide);
    curve->image = platform::ApplicationImages::image("tone_curve_background_N");
    curve->setItemsController(std::make_shared<MQTToneCurveAnchorItemModel>());
    return curve;
}

namespace {

// A row of labelled whole-number fields (name, title key); a value beyond
// the field's range is held at it when the edit ends, as every number
// field's is.
QWidget* numberFieldsRow(QWidget* parent,
                         std::initializer_list<std::pair<const char*, const char*>> fields) {
    auto* container = new QWidget(parent);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, titleKey] : fields) {
        auto* field = new QLineEdit(container);
        field->setObjectName(QLatin1String(name));
        // Limits the typing only: an optional minus and up to three digits, so "-255" passes and
        // "1234" does not. An empty text or a lone "-" passes too, so whoever reads the field must
        // expect both. The field is the validator's parent and deletes it.
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?[0-9]{0,3}")), field));
        field->setAlignment(Qt::AlignRight);
        // Room for six characters, more than the four the validator lets in, plus the frame on
        // both sides and 8 pixels to spare.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) +
                             2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
        QLabel* title = DialogWidgets::titleOf(field, titleKey);
        row->addWidget(title);
        row->addWidget(field);
    }
    // Takes up the spare width, keeping titles and fields together at the row's start.
    row->addStretch(1);
    return container;
}

} // namespace

QWidget* PanelRowFunctions::toneCurveAnchorFields(QWidget* parent) {
    return numberFieldsRow(parent,
                           {{"toneCurveInputTextField", "IDS_MAIN_CORRECTION_TONECURVE_INPUT"},
                            {"toneCurveOutputTextField", "IDS_MAIN_CORRECTION_TONECURVE_OUTPUT"}});
}

QWidget* PanelRowFunctions::toneMapView(QWidget* parent) {
    auto* map = new MQTToneMapView(parent);
    map->image = platform::ApplicationImages::image("tone_map_N");
    map->cursorImage = platform::ApplicationImages::image("tone_map_cursor_N");
    // The view is exactly as large as its picture; without one, 200 by 100 keeps it from shrinking
    // to nothing.
    map->setFixedSize(map->image.isNull() ? QSize(200, 100) : map->image.size());
    return map;
}

QWidget* PanelRowFunctions::toneMapFields(QWidget* parent) {
    return numberFieldsRow(parent,
                           {{"monochromeToneXTextField", "IDS_MYSETTINGS_MONOCHROME_TONE_X"},
                            {"monochromeToneYTextField", "IDS_MYSETTINGS_MONOCHROME_TONE_Y"}});
}

} // namespace qmk::ui
