/*
 * Forwards mouse and drag-and-drop events from the preview area view model to its presentation
 * model. The six mouse methods share one template, which converts the event data and calls the
 * member it is given. The two drag methods follow the same pattern by hand, because they pass on
 * the event's own presentation model instead of converted data. With no presentation model, an
 * event is dropped silently.
 */
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"

#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKEventDataConverter.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewAreaViewModelBase, QMKPreviewAreaViewModel)

namespace {

// Holds the view model and its presentation model while the member runs.
template <class Member>
void previewAreaMouseCommand(QMKPreviewAreaViewModelBase& self, const QMKMouseEventData& event,
                             Member member) {
    // Using lock() on the weak pointer yields null instead of throwing when no shared_ptr owns the
    // object, so the command still runs in that case, just without the extra hold.
    const auto keep = self.weak_from_this().lock();
    // Read once into a local, so the null test and the call below use the same presentation model
    // even if the handler replaces it on the view model.
    const auto pm = self.presentationModel();
    // This test comes before the event is converted, so nothing is converted when there is no
    // receiver. The call is written (*pm).*member because smart pointers offer no ->* operator.
    if (!pm) {
        return;
    }
    ((*pm).*member)(QMKEventDataConverter::mouseEventDataWithEvent(event));
}

} // namespace

// Like the other mouse methods, this only picks the presentation model member to run; the lifetime
// hold, null test and conversion stay in previewAreaMouseCommand.
void QMKPreviewAreaViewModelBase::mouseClick(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event,
                            &view_model::PreviewAreaPresentationModelBase::mouseClick);
}

void QMKPreviewAreaViewModelBase::mouseDrag(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event, &view_model::PreviewAreaPresentationModelBase::mouseDrag);
}

void QMKPreviewAreaViewModelBase::mouseUp(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event, &view_model::PreviewAreaPresentationModelBase::mouseUp);
}

// Forwards to its own member, separate from mouseUp; nothing here derives one event from the other
// or checks their order.
void QMKPreviewAreaViewModelBase::mouseDragEnd(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event,
                            &view_model::PreviewAreaPresentationModelBase::mouseDragEnd);
}

void QMKPreviewAreaViewModelBase::mouseLeave(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event,
                            &view_model::PreviewAreaPresentationModelBase::mouseLeave);
}

void QMKPreviewAreaViewModelBase::mouseEnter(QMKMouseEventData event) {
    previewAreaMouseCommand(*this, event,
                            &view_model::PreviewAreaPresentationModelBase::mouseEnter);
}

// Does not use the mouse helper, since the argument is a shared view model that may be null and
// needs no QMKEventDataConverter step.
void QMKPreviewAreaViewModelBase::draggingOver(
    const std::shared_ptr<QMKDragEventDataViewModel>& event) {
    const auto keep = weak_from_this().lock();
    const auto pm = presentationModel();
    // Both pointers are required: pm receives the call and event is dereferenced for its argument.
    // If either is null the drag is ignored.
    if (!pm || !event) {
        return;
    }
    pm->draggingOver(event->sharedPresentationModel());
}

// Takes the same steps as draggingOver but ends in acceptDrop. It does not depend on an earlier
// draggingOver call, as no state is kept here between the two.
void QMKPreviewAreaViewModelBase::acceptDrop(
    const std::shared_ptr<QMKDragEventDataViewModel>& event) {
    const auto keep = weak_from_this().lock();
    const auto pm = presentationModel();
    if (!pm || !event) {
        return;
    }
    pm->acceptDrop(event->sharedPresentationModel());
}

} // namespace qmk::ui
