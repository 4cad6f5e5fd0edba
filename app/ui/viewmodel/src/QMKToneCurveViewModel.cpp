#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"

#include "qmk/ui/viewmodel/QMKEventDataConverter.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_TABLE(QMKToneCurveViewModelBase);
QMK_VM_INSTALLED(QMKToneCurveViewModel)

// The property callbacks only: the view model makes its presentation model
// itself, so no presentation model made elsewhere gets one.
void QMKToneCurveViewModelBase::installCallbacks() {
    for (const auto& entry : qmkKeyTable().entries) {
        entry.install();
    }
}

QMKToneCurveViewModel::~QMKToneCurveViewModel() {
    releaseOwnedPresentationModel();
}

std::shared_ptr<QMKToneCurveViewModel> QMKToneCurveViewModel::create() {
    auto viewModel = std::make_shared<QMKToneCurveViewModel>();
    viewModel->init();
    return viewModel;
}

void QMKToneCurveViewModel::releaseOwnedPresentationModel() {
    if (!sharedPresentationModel_) {
        return;
    }
    // The callback data points at this view model without owning it; it goes
    // before the presentation model, so nothing can reach this view model
    // through it any more.
    delete static_cast<detail::ViewModelReference*>(sharedPresentationModel_->getCallbackData());
    sharedPresentationModel_->setCallbackData(nullptr);
    sharedPresentationModel_.reset();
}

void QMKToneCurveViewModel::init() {
    releaseOwnedPresentationModel();
    auto pm = std::make_shared<view_model::ToneCurvePresentationModel>();
    sharedPresentationModel_ = pm;
    for (const auto& entry : qmkKeyTable().entries) {
        entry.copy(this, *pm);
    }
    setPresentationModel(pm);
    // An aliasing pointer without an owner: the callbacks find this view
    // model, and the presentation model does not keep it alive.
    pm->setCallbackData(new detail::ViewModelReference(detail::ViewModelReference(),
                                                       static_cast<QMKObjectViewModel*>(this)));
    pm->initialize();
}

template <class Member>
void QMKToneCurveViewModel::sendMouse(Member member, const QMKMouseEventData& event) {
    const auto keep = weak_from_this().lock();
    if (const auto pm = sharedPresentationModel_) {
        ((*pm).*member)(QMKEventDataConverter::mouseEventDataWithEvent(event));
    }
}

void QMKToneCurveViewModel::mouseEnter(const QMKMouseEventData& event) {
    sendMouse(&view_model::ToneCurvePresentationModelBase::mouseEnter, event);
}

void QMKToneCurveViewModel::mouseLeave(const QMKMouseEventData& event) {
    sendMouse(&view_model::ToneCurvePresentationModelBase::mouseLeave, event);
}

void QMKToneCurveViewModel::mouseLeftButtonDown(const QMKMouseEventData& event) {
    sendMouse(&view_model::ToneCurvePresentationModelBase::mouseLeftButtonDown, event);
}

void QMKToneCurveViewModel::mouseLeftButtonUp(const QMKMouseEventData& event) {
    sendMouse(&view_model::ToneCurvePresentationModelBase::mouseLeftButtonUp, event);
}

void QMKToneCurveViewModel::mouseMove(const QMKMouseEventData& event) {
    sendMouse(&view_model::ToneCurvePresentationModelBase::mouseMove, event);
}

void QMKToneCurveViewModel::keyDown(const std::optional<QMKKeyEventData>& event) {
    const auto keep = weak_from_this().lock();
    if (const auto pm = sharedPresentationModel_) {
        pm->keyDown(QMKEventDataConverter::keyEventDataWithEvent(event));
    }
}

void QMKToneCurveViewModel::correctInputAndOutputValues() {
    const auto keep = weak_from_this().lock();
    if (const auto pm = sharedPresentationModel_) {
        pm->correctInputAndOutputValues();
    }
}

} // namespace qmk::ui
