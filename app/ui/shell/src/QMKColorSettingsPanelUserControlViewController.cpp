#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveView.h"

#include <QLineEdit>

#include <optional>
#include <utility>

namespace qmk::ui {

namespace {

// A field of the selected anchor's level (its input or its output): it
// shows the editor's level and is enabled while an anchor is selected; when
// an edit ends the anchor goes to the level typed (held within 0 to 255, a
// text that is no number putting the level back), and the field then shows
// where the anchor went: an end anchor keeps its input, and a level past a
// neighbour's is held short of it.
void tieAnchorField(MQTToneCurveView* curve, QLineEdit* field, bool input) {
    const QPointer<MQTToneCurveView> editor(curve);
    const auto level = [editor, input]() -> std::optional<double> {
        if (!editor) {
            return std::nullopt;
        }
        return static_cast<double>(input ? editor->input() : editor->output());
    };
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    rule->setModelValue(level);
    rule->setLimits(
        [] { return std::pair(std::optional<double>(0.0), std::optional<double>(255.0)); });
    const auto show = [field](int32_t value) { field->setText(QString::number(value)); };
    (input ? curve->inputChanged : curve->outputChanged) = show;
    show(input ? curve->input() : curve->output());
    QObject::connect(field, &QLineEdit::editingFinished, field, [editor, field, rule, input] {
        if (!editor) {
            return;
        }
        const QString typed = field->text();
        const auto settled = rule->settleTyped();
        if (settled.outcome != MQTNumberFieldRule::Outcome::PutBack && settled.value) {
            const auto value = static_cast<int32_t>(*settled.value);
            if (input) {
                editor->setInput(value);
            } else {
                editor->setOutput(value);
            }
        }
        editor->correctInputAndOutputValues();
        field->setText(QString::number(input ? editor->input() : editor->output()));
        rule->tell(typed);
    });
}

} // namespace

QMKColorSettingsPanelUserControlViewController::QMKColorSettingsPanelUserControlViewController(
    std::string interfaceName)
    : QMKColorSettingsPanelUserControlViewControllerBase(std::move(interfaceName)) {}

QMKColorSettingsPanelUserControlViewController::~QMKColorSettingsPanelUserControlViewController() {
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
                inputField->setEnabled(index >= 0);
                outputField->setEnabled(index >= 0);
            };
            toneCurveView_->selectionChanged = selected;
            selected(toneCurveView_->viewModel()
                         ? toneCurveView_->viewModel()->selectedAnchorIndex()
                         : -1);
        }
    }
    AreaControls::setCountDelegate(
        root, std::dynamic_pointer_cast<QMKColorSettingsPanelUserControlViewController>(
                  shared_from_this()));
    representedObjectDidChange();
}

void QMKColorSettingsPanelUserControlViewController::representedObjectDidChange() {
    if (toneCurveView_ && toneCurveView_->itemsController()) {
        toneCurveView_->itemsController()->bind(colorSettingsPanel());
    }
}

void QMKColorSettingsPanelUserControlViewController::countStart(QWidget* control) {
    static_cast<void>(control);
    performAction("startChangeColorParameterContinuous");
}

void QMKColorSettingsPanelUserControlViewController::countEnd(QWidget* control) {
    static_cast<void>(control);
    performAction("endChangeColorParameterContinuous");
}

} // namespace qmk::ui
