// The tone-curve editor's view model: the curve's anchors in the logical
// 0..255 square, the anchors and the curve in view coordinates, the area of
// the view the square maps onto, the selected anchor with its input and
// output values, whether the last key was taken and the pointer shape
// (0 normal, 1 nothing under the pointer, 2 insert or drag, 3 over an
// anchor). Unlike the other view models it owns its presentation model: the
// tone-curve view makes it with create(), which makes the editor's
// presentation model, points the weak reference at it, becomes its callback
// data without being owned by it, and initialises it (a new curve with the
// anchors (0, 0) and (255, 255)). Nothing else holds the presentation model,
// so the two live and die together. The mouse and key members hand the
// view's records on; they and correctInputAndOutputValues do nothing without
// a presentation model.
#pragma once

#include "qmk/presentation/color/ToneCurvePresentationModel.h"
#include "qmk/ui/viewmodel/QMKKeyEventData.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModelBase.h"

#include <memory>
#include <optional>

namespace qmk::ui {

class QMKToneCurveViewModel : public QMKToneCurveViewModelBase {
public:
    QMKToneCurveViewModel() = default;
    ~QMKToneCurveViewModel() override;

    // A view model with its own initialised presentation model.
    static std::shared_ptr<QMKToneCurveViewModel> create();
    // Makes a new presentation model (releasing one made before), copies the
    // keys from it, attaches to it unowned and initialises it. The view
    // model must be held by a shared pointer.
    void init();

    void mouseEnter(const QMKMouseEventData& event);
    void mouseLeave(const QMKMouseEventData& event);
    void mouseLeftButtonDown(const QMKMouseEventData& event);
    void mouseLeftButtonUp(const QMKMouseEventData& event);
    // Plain moves and drags alike.
    void mouseMove(const QMKMouseEventData& event);
    // No record hands key 0 without modifiers.
    void keyDown(const std::optional<QMKKeyEventData>& event);
    // Input and output back to the selected anchor's values.
    void correctInputAndOutputValues();

    // The presentation model this view model owns; empty before init.
    const std::shared_ptr<view_model::ToneCurvePresentationModel>& ownedPresentationModel() const {
        return sharedPresentationModel_;
    }

private:
    void releaseOwnedPresentationModel();
    template <class Member> void sendMouse(Member member, const QMKMouseEventData& event);

    std::shared_ptr<view_model::ToneCurvePresentationModel> sharedPresentationModel_;
};

} // namespace qmk::ui
