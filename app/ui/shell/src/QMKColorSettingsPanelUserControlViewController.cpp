/*
 * Connects the tone curve and tone map editors of the color settings panel with their number
 * fields and with the panel's view model. An edit in a field goes through a number rule into the
 * editor and is read back from it, while the editor's callbacks write its own changes into the
 * field. Both editors are looked up when the view loads and then given the view model, which is
 * passed on again whenever it changes. The start and end of a continuous change, from the tone map
 * or another control, end up as two named commands of the base class.
 */
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveView.h"
#include "qmk/ui/views/MQTToneMapView.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <utility>

namespace qmk::ui {

namespace {

// A whole-number field of the editors' values (the tone curve's selected
// anchor, the tone map's point): it shows the editor's value; when an edit
// ends the editor takes the number typed (held within the field's range,
// a text that is no number putting the value back), settles it, and the
// field then shows what the editor holds.
void tieNumberField(QLineEdit* field, QObject* editor, std::function<int64_t()> value,
                    std::function<void(int64_t)> take, std::function<void()> settle, double lowest,
                    double highest) {
    // The connection below lives as long as the field, and the editor may be gone before it. The
    // rule then gets no model value, and the end of an edit does nothing.
    const QPointer<QObject> alive(editor);
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    rule->setModelValue([alive, value]() -> std::optional<double> {
        return alive ? std::optional<double>(static_cast<double>(value())) : std::nullopt;
    });
    rule->setLimits([lowest, highest] {
        return std::pair(std::optional<double>(lowest), std::optional<double>(highest));
    });
    field->setText(QString::number(value()));
    QObject::connect(
        field, &QLineEdit::editingFinished, field, [alive, field, rule, value, take, settle] {
            if (!alive) {
                return;
            }
            // Kept before the field's text is replaced below, because tell() needs what was typed
            // and not what was settled.
            const QString typed = field->text();
            const auto settled = rule->settleTyped();
            // After a put-back the editor takes nothing, but the settling and the redisplay still
            // run. The cast drops any fraction toward zero.
            if (settled.outcome != MQTNumberFieldRule::Outcome::PutBack && settled.value) {
                take(static_cast<int64_t>(*settled.value));
            }
            settle();
            // Read from the editor again, since settle() may have changed the value just taken.
            field->setText(QString::number(value()));
            rule->tell(typed);
        });
}

// The tone curve's Input or Output field: an end anchor keeps its input,
// and a level past a neighbour's is held short of it.
void tieAnchorField(MQTToneCurveView* curve, QLineEdit* field, bool input) {
    (input ? curve->inputChanged : curve->outputChanged) = [field](int32_t level) {
        field->setText(QString::number(level));
    };
    // With 300 typed as the output, the limits give 255, setOutput takes it,
    // correctInputAndOutputValues settles it against the curve, and the field shows what output()
    // then returns.
    tieNumberField(
        field, curve, [curve, input] { return input ? curve->input() : curve->output(); },
        [curve, input](int64_t level) {
            if (input) {
                curve->setInput(static_cast<int32_t>(level));
            } else {
                curve->setOutput(static_cast<int32_t>(level));
            }
        },
        [curve] { curve->correctInputAndOutputValues(); }, 0, 255);
}

// The tone map's Toning Point X or Y field, -100 to 100 across and -50 to
// 50 up.
void tiePointField(MQTToneMapView* map, QLineEdit* field, bool across) {
    (across ? map->currentXValueChanged : map->currentYValueChanged) = [field](int64_t value) {
        field->setText(QString::number(value));
    };
    // The limits differ by axis: -70 stands as an X value, but as a Y value it is held at -50.
    // Settling calls the map's changed method for the same axis.
    tieNumberField(
        field, map, [map, across] { return across ? map->currentX() : map->currentY(); },
        [map, across](int64_t value) {
            if (across) {
                map->setCurrentX(value);
            } else {
                map->setCurrentY(value);
            }
        },
        [map, across] { across ? map->currentXChanged() : map->currentYChanged(); },
        across ? -100 : -50, across ? 100 : 50);
}

} // namespace

QMKColorSettingsPanelUserControlViewController::QMKColorSettingsPanelUserControlViewController(
    std::string interfaceName)
    : QMKColorSettingsPanelUserControlViewControllerBase(std::move(interfaceName)) {}

QMKColorSettingsPanelUserControlViewController::~QMKColorSettingsPanelUserControlViewController() {
    // The items controller belongs to the curve view and was bound to the panel's view model, so
    // it is unbound here and the binding does not outlast this controller.
    if (toneCurveView_ && toneCurveView_->itemsController()) {
        toneCurveView_->itemsController()->bind(nullptr);
    }
}

std::shared_ptr<QMKColorSettingsPanelUserControlViewController>
QMKColorSettingsPanelUserControlViewController::create(
    QWidget* parent, const std::shared_ptr<QMKColorSettingsPanelUserControlViewModel>& viewModel) {
    auto controller = std::make_shared<QMKColorSettingsPanelUserControlViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

void QMKColorSettingsPanelUserControlViewController::viewDidLoad() {
    // The base connects the controls' actions to performAction, which the count methods below use
    // too.
    QMKColorSettingsPanelUserControlViewControllerBase::viewDidLoad();
    QWidget* root = view();
    toneCurveView_ = AreaControls::child<MQTToneCurveView>(root, "toneCurveView");
    if (toneCurveView_) {
        // The editor has its fixed size from the interface file.
        toneCurveView_->awakeFromNib();
        auto* inputField = AreaControls::child<QLineEdit>(root, "toneCurveInputTextField");
        auto* outputField = AreaControls::child<QLineEdit>(root, "toneCurveOutputTextField");
        if (inputField && outputField) {
            tieAnchorField(toneCurveView_, inputField, true);
            tieAnchorField(toneCurveView_, outputField, false);
            const auto selected = [inputField, outputField](int32_t index) {
                // Index 0 is a real anchor; a negative index means none is selected, and there is
                // then no value to edit.
                inputField->setEnabled(index >= 0);
                outputField->setEnabled(index >= 0);
            };
            toneCurveView_->selectionChanged = selected;
            // Applied once by hand so that the fields start in the right state without waiting for
            // a selection change. A curve without a view model counts as having no selection.
            selected(toneCurveView_->viewModel()
                         ? toneCurveView_->viewModel()->selectedAnchorIndex()
                         : -1);
        }
    }
    toneMapView_ = AreaControls::child<MQTToneMapView>(root, "toneMapView");
    if (toneMapView_) {
        // The map reports the start and end of a drag-like change through the MQTToneMapView
        // overloads of countStart and countEnd below.
        toneMapView_->toneMapDelegate = this;
        toneMapView_->awakeFromNib();
        auto* xField = AreaControls::child<QLineEdit>(root, "monochromeToneXTextField");
        auto* yField = AreaControls::child<QLineEdit>(root, "monochromeToneYTextField");
        if (xField && yField) {
            tiePointField(toneMapView_, xField, true);
            tiePointField(toneMapView_, yField, false);
        }
    }
    // shared_from_this() needs the controller to be owned by a shared_ptr already, as it is in
    // create().
    AreaControls::setCountDelegate(
        root, std::dynamic_pointer_cast<QMKColorSettingsPanelUserControlViewController>(
                  shared_from_this()));
    // A view model set before loading came while both editor pointers were null, so it is passed
    // on now.
    representedObjectDidChange();
}

void QMKColorSettingsPanelUserControlViewController::representedObjectDidChange() {
    // colorSettingsPanel() is null for a missing view model or one of another type, and the
    // editors are then given null in place of the former one.
    if (toneCurveView_ && toneCurveView_->itemsController()) {
        toneCurveView_->itemsController()->bind(colorSettingsPanel());
    }
    if (toneMapView_) {
        toneMapView_->setObjectController(colorSettingsPanel());
    }
}

void QMKColorSettingsPanelUserControlViewController::countStart(MQTToneMapView& map) {
    // The cast picks the QWidget overload, so the tone map and the other counted controls share
    // one path.
    countStart(static_cast<QWidget*>(&map));
}

void QMKColorSettingsPanelUserControlViewController::countEnd(MQTToneMapView& map) {
    countEnd(static_cast<QWidget*>(&map));
}

void QMKColorSettingsPanelUserControlViewController::countStart(QWidget* control) {
    // The command is the same for every control, so which one started is not passed on.
    static_cast<void>(control);
    performAction("startChangeColorParameterContinuous");
}

void QMKColorSettingsPanelUserControlViewController::countEnd(QWidget* control) {
    static_cast<void>(control);
    // This name and the one in countStart must match rows of the base class's action table, as
    // they are looked up by text.
    performAction("endChangeColorParameterContinuous");
}

} // namespace qmk::ui
