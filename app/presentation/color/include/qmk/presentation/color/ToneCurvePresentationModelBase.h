// The generated part of the tone-curve editor: the curve it edits (its own,
// observed), its anchors in the logical 0..255 square, the anchors and the
// 256 curve points in display coordinates, the display area the square maps
// onto, the selected anchor with its input and output fields, whether the
// last key was consumed and the pointer shape. The user interface's
// tone-curve view model makes the editor, hands over the area and the events
// and draws what it computes.
#pragma once

#include "qmk/color/ToneCurve.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

namespace ToneCurve {
// The pointer shape the view shows.
enum class Cursor : int32_t {
    // Outside the view, or the button was released outside: an arrow.
    Outside = 0,
    // Nothing to grab or insert under the pointer: an arrow.
    Arrow = 1,
    // An anchor can be inserted under the pointer, or one is dragged: a cross-hair.
    Insert = 2,
    // An anchor is under the pointer: the move shape.
    Move = 3,
};
} // namespace ToneCurve

using PointDoubles = std::vector<std::shared_ptr<model::PointDouble>>;

class ToneCurvePresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(ToneCurvePresentationModelBase, "ToneCurvePresentationModel")

public:
    // ---- the curve being edited: owned and observed
    std::shared_ptr<model::ToneCurve> getModel() const { return m_Model; }
    void setModel(std::shared_ptr<model::ToneCurve> curve) {
        if (curve != m_Model) {
            setFromObserverModel(std::move(curve), qmkOwnObserver(), true);
        }
    }
    // Observes the curve, reads its anchors, the anchors callback, then
    // onAnchorsChanged and onModelChanged.
    virtual void setFromObserverModel(std::shared_ptr<model::ToneCurve> curve,
                                      model::Observer* originator, bool notifyView);

protected:
    virtual void onModelChanged() {}
    std::shared_ptr<model::ToneCurve> m_Model;

private:
    QMK_PM_PROPERTY_NO_VIEW(model::ToneCurveChannelID, Id, model::ToneCurveChannelID::RGB)
    QMK_PM_PROPERTY_NO_VIEW(std::string, Name, )

public:
    // ---- the curve's anchors, logical, sorted by X
    model::Anchors getAnchors() const { return m_Anchors; }
    void setAnchors(model::Anchors anchors) {
        if (::qmk::model::detail::differs(m_Anchors, anchors)) {
            setFromObserverAnchors(std::move(anchors), qmkOwnObserver(), true);
        }
    }
    // Stored, handed to the curve as its new anchors, then onAnchorsChanged.
    void setFromViewModelAnchors(model::Anchors anchors) {
        setFromObserverAnchors(std::move(anchors), qmkOwnObserver(), false);
    }
    virtual void setFromObserverAnchors(model::Anchors anchors, model::Observer* originator,
                                        bool notifyView);
    void setForSelfAnchors(model::Anchors anchors) { m_Anchors = std::move(anchors); }

protected:
    virtual void onAnchorsChanged() {}
    model::Anchors m_Anchors;

private:
    QMK_PM_VIEW_(Anchors)
    QMK_PM_PROPERTY(PointDoubles, DisplayAnchors, )
    QMK_PM_PROPERTY(PointDoubles, DisplayCurve, )
    QMK_PM_PROPERTY(std::shared_ptr<RectDoublePresentationModel>, MovableDisplayArea, )
    QMK_PM_FROM_VIEW_MODEL(MovableDisplayArea)
    QMK_PM_PROPERTY(int, SelectedAnchorIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(SelectedAnchorIndex)
    QMK_PM_PROPERTY(int, Input, 0)
    QMK_PM_FROM_VIEW_MODEL(Input)
    QMK_PM_PROPERTY(int, Output, 0)
    QMK_PM_FROM_VIEW_MODEL(Output)
    QMK_PM_PROPERTY(bool, EventHandled, false)
    QMK_PM_PROPERTY(ToneCurve::Cursor, Cursor, ToneCurve::Cursor::Outside)

public:
    // ---- commands from the user interface, each through its twin
    void mouseEnter(const std::shared_ptr<model::MouseEventData>& event) { onMouseEnter(event); }
    void mouseLeave(const std::shared_ptr<model::MouseEventData>& event) { onMouseLeave(event); }
    void mouseLeftButtonDown(const std::shared_ptr<model::MouseEventData>& event) {
        onMouseLeftButtonDown(event);
    }
    void mouseLeftButtonUp(const std::shared_ptr<model::MouseEventData>& event) {
        onMouseLeftButtonUp(event);
    }
    // Pointer moves and drags alike.
    void mouseMove(const std::shared_ptr<model::MouseEventData>& event) { onMouseMove(event); }
    void keyDown(const std::shared_ptr<model::KeyEventData>& event) { onKeyDown(event); }
    // Input and Output rewritten from the selected anchor.
    void correctInputAndOutputValues() { onCorrectInputAndOutputValues(); }

    // The curve's anchors when the editor did not change them itself.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the curve's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onMouseEnter(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseLeave(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseLeftButtonDown(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseLeftButtonUp(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseMove(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onKeyDown(const std::shared_ptr<model::KeyEventData>&) {}
    virtual void onCorrectInputAndOutputValues() {}
};

} // namespace qmk::view_model
