/*
 * Passes the mouse events of the image edit window on to its presentation model. Each public mouse
 * method hands one helper the matching presentation model member, and the helper converts the
 * event record and makes the call. The same five commands are also entered by name in the base
 * class's key table, together with the argument type they take.
 */
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"

#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKEventDataConverter.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <typeinfo>

namespace qmk::ui {

// The base class comes first and the class derived from it second, since the two differ here.
QMK_VM_DEFINE_INSTALLED(QMKGWImageEditWindowViewModelBase, QMKGWImageEditWindowViewModel)

namespace {

using ImageEditMouseMember = void (view_model::GWImageEditWindowPresentationModelBase::*)(
    const std::shared_ptr<model::MouseEventData>&);

// The record converted only when a presentation model takes it.
void forwardImageEditMouse(QMKGWImageEditWindowViewModel& self, ImageEditMouseMember member,
                           const QMKMouseEventData& event) {
    // Holds a strong reference for the whole call, because the presentation model's handler may
    // drop the last outside one. It is null, and protects nothing, when no shared_ptr owns the
    // view model.
    const auto keep = self.weak_from_this().lock();
    // With no presentation model the event is dropped without a sign to the caller.
    if (const auto pm = self.presentationModel()) {
        const auto converted = QMKEventDataConverter::mouseEventDataWithEvent(event);
        ((*pm).*member)(converted);
    }
}

// The mouse commands in the class's table, beside the generated ones.
const detail::VmCommandLink<QMKGWImageEditWindowViewModelBase,
                            view_model::GWImageEditWindowPresentationModelBase>
    ImageEditMouseCommands[] = {
        {QMKGWImageEditWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDown", &typeid(QMKMouseEventData)}},
        {QMKGWImageEditWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDrag", &typeid(QMKMouseEventData)}},
        {QMKGWImageEditWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseUp", &typeid(QMKMouseEventData)}},
        {QMKGWImageEditWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseDragEnd", &typeid(QMKMouseEventData)}},
        {QMKGWImageEditWindowViewModelBase::qmkKeyTable(),
         ViewModelCommand{"mouseLeave", &typeid(QMKMouseEventData)}},
};

} // namespace

// The name and parameter type must stay in step with the "mouseDown" entry in
// ImageEditMouseCommands, and likewise for the four methods below.
void QMKGWImageEditWindowViewModel::mouseDown(QMKMouseEventData event) {
    forwardImageEditMouse(*this, &view_model::GWImageEditWindowPresentationModelBase::mouseDown,
                          event);
}

void QMKGWImageEditWindowViewModel::mouseDrag(QMKMouseEventData event) {
    forwardImageEditMouse(*this, &view_model::GWImageEditWindowPresentationModelBase::mouseDrag,
                          event);
}

void QMKGWImageEditWindowViewModel::mouseUp(QMKMouseEventData event) {
    forwardImageEditMouse(*this, &view_model::GWImageEditWindowPresentationModelBase::mouseUp,
                          event);
}

void QMKGWImageEditWindowViewModel::mouseDragEnd(QMKMouseEventData event) {
    forwardImageEditMouse(*this, &view_model::GWImageEditWindowPresentationModelBase::mouseDragEnd,
                          event);
}

void QMKGWImageEditWindowViewModel::mouseLeave(QMKMouseEventData event) {
    forwardImageEditMouse(*this, &view_model::GWImageEditWindowPresentationModelBase::mouseLeave,
                          event);
}

} // namespace qmk::ui
