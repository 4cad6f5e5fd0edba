/*
 * Passes mouse input from the trim setting window to its presentation model. Each handler picks a
 * member of the presentation model and goes through forwardTrimMouse, which converts the view's
 * record and calls that member. The same names are added to the class's command table during
 * static initialisation, each with QMKMouseEventData as its argument type.
 */
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"

#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKEventDataConverter.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <typeinfo>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKTrimSettingWindowViewModelBase, QMKTrimSettingWindowViewModel)

namespace {

using TrimMouseMember = void (view_model::TrimSettingWindowPresentationModelBase::*)(
    const std::shared_ptr<model::MouseEventData>&);

// The record converted only when a presentation model takes it.
void forwardTrimMouse(QMKTrimSettingWindowViewModel& self, TrimMouseMember member,
                      const QMKMouseEventData& event) {
    // If the presentation model's reaction drops the last outside owner, this pointer keeps the
    // view model alive until the call is over.
    const auto keep = self.weak_from_this().lock();
    // The local copy keeps the presentation model alive too, even if the view model is given
    // another one during the call.
    if (const auto pm = self.presentationModel()) {
        const auto converted = QMKEventDataConverter::mouseEventDataWithEvent(event);
        ((*pm).*member)(converted);
    }
}

// The mouse commands in the class's table, beside the generated ones.
const detail::VmCommandLink<QMKTrimSettingWindowViewModelBase,
                            view_model::TrimSettingWindowPresentationModelBase>
    TrimMouseCommands[] = {
        {QMKTrimSettingWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDown", &typeid(QMKMouseEventData)}},
        {QMKTrimSettingWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDrag", &typeid(QMKMouseEventData)}},
        {QMKTrimSettingWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseUp", &typeid(QMKMouseEventData)}},
        {QMKTrimSettingWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDragEnd", &typeid(QMKMouseEventData)}},
        {QMKTrimSettingWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseLeave", &typeid(QMKMouseEventData)}},
};

} // namespace

// The name has to agree with its entry in TrimMouseCommands: the table holds plain strings, which
// the compiler does not compare with the methods.
void QMKTrimSettingWindowViewModel::mouseDown(QMKMouseEventData event) {
    forwardTrimMouse(*this, &view_model::TrimSettingWindowPresentationModelBase::mouseDown, event);
}

void QMKTrimSettingWindowViewModel::mouseDrag(QMKMouseEventData event) {
    forwardTrimMouse(*this, &view_model::TrimSettingWindowPresentationModelBase::mouseDrag, event);
}

void QMKTrimSettingWindowViewModel::mouseUp(QMKMouseEventData event) {
    forwardTrimMouse(*this, &view_model::TrimSettingWindowPresentationModelBase::mouseUp, event);
}

// Forwarded as an event of its own. This layer neither derives it from mouseUp nor puts the two in
// order; the caller does.
void QMKTrimSettingWindowViewModel::mouseDragEnd(QMKMouseEventData event) {
    forwardTrimMouse(*this, &view_model::TrimSettingWindowPresentationModelBase::mouseDragEnd,
                     event);
}

void QMKTrimSettingWindowViewModel::mouseLeave(QMKMouseEventData event) {
    forwardTrimMouse(*this, &view_model::TrimSettingWindowPresentationModelBase::mouseLeave, event);
}

} // namespace qmk::ui
