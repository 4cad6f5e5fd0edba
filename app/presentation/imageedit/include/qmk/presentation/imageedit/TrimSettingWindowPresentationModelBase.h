// The generated property layer of the trim window. It holds the window's
// fourteen properties, binds the image, the trim rectangle and the fixed
// aspect ratio to the trim model and the cursor type to the window's cursor
// model, announces every property (the window is observable), calls the
// user interface's callbacks and turns its commands into the empty on…
// members the trim window fills in.
//
// Departures from the kit's plain property: setting the trim model derives
// the image, the rectangle and the flag from it and announces them before
// itself; the image, the rectangle and the flag are handed on to the model,
// the cursor type to the cursor model. TrimSetting, CurrentTrimRect_px and
// MouseCursor have no callback. A change this window pushed into a bound
// object comes back with its own observer as originator and is ignored.
// Main thread only.
#pragma once

#include "qmk/color/TrimSetting.h"
#include "qmk/common/InputEventData.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentation/imageedit/ImageEditPropertyIds.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

using TrimRectDrawList = std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>;
using TrimLineDrawList = std::vector<std::shared_ptr<LineDrawDoublePresentationModel>>;

class TrimSettingWindowPresentationModelBase : public WindowPresentationModel,
                                               public model::Observable,
                                               public model::Observer {
    QMK_PM_HEAD_(TrimSettingWindowPresentationModelBase, "TrimSettingWindowPresentationModel",
                 object->initialize();)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<AffineTransformPresentationModel>, AffineTransform,
                               TrimSettingWindowPresentationModel_AffineTransform, )
    QMK_PM_FROM_VIEW_MODEL(AffineTransform)
    QMK_PM_OBSERVABLE_PROPERTY(TrimRectDrawList, TrimRectDraws_gunit,
                               TrimSettingWindowPresentationModel_TrimRectDraws_gunit, )
    QMK_PM_FROM_VIEW_MODEL(TrimRectDraws_gunit)
    QMK_PM_OBSERVABLE_PROPERTY(TrimLineDrawList, TrimRectLines_gunit,
                               TrimSettingWindowPresentationModel_TrimRectLines_gunit, )
    QMK_PM_FROM_VIEW_MODEL(TrimRectLines_gunit)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGuide, TrimSettingWindowPresentationModel_IsGuide, false)
    QMK_PM_FROM_VIEW_MODEL(IsGuide)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsEnableGuide,
                               TrimSettingWindowPresentationModel_IsEnableGuide, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsEnableFixedAspectRatio,
                               TrimSettingWindowPresentationModel_IsEnableFixedAspectRatio, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsEnableClear,
                               TrimSettingWindowPresentationModel_IsEnableClear, false)
    QMK_PM_VIEW_(DrawArea_gunit)
    QMK_PM_VIEW_(ImageDraw_px)
    QMK_PM_VIEW_(IsFixedAspectRatio)
    QMK_PM_VIEW_(MouseCursorType)

public:
    explicit TrimSettingWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    // Creates the cursor model and sets it.
    void initialize() override;

    // ---- the trim model (no callback) ----
    std::shared_ptr<model::TrimSetting> getTrimSetting() const { return m_TrimSetting; }
    void setTrimSetting(std::shared_ptr<model::TrimSetting> value);
    virtual void setFromObserverTrimSetting(std::shared_ptr<model::TrimSetting> value,
                                            model::Observer* originator, bool notifyView);
    // Moves the registration and derives the bound properties from the model.
    void setForSelfTrimSetting(std::shared_ptr<model::TrimSetting> value);
    void notifyTrimSettingChanged(model::Observer* originator);

    // ---- the drawing area (view points, observed) ----
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const {
        return m_DrawArea_gunit;
    }
    void setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    void setFromViewModelDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    virtual void setFromObserverDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> value,
                                               model::Observer* originator, bool notifyView);
    void setForSelfDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    void notifyDrawArea_gunitChanged(model::Observer* originator);

    // ---- the whole image (bound, observed) ----
    std::shared_ptr<ImageDrawPresentationModel> getImageDraw_px() const { return m_ImageDraw_px; }
    void setImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value);
    void setFromViewModelImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value);
    virtual void setFromObserverImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value,
                                             model::Observer* originator, bool notifyView);
    void setForSelfImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value);
    void setForObservableImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value,
                                      model::Observer* originator);
    void notifyImageDraw_pxChanged(model::Observer* originator);

    // ---- the trim rectangle (image pixels, bound, observed, no callback) ----
    std::shared_ptr<RectDoublePresentationModel> getCurrentTrimRect_px() const {
        return m_CurrentTrimRect_px;
    }
    void setCurrentTrimRect_px(std::shared_ptr<RectDoublePresentationModel> value);
    virtual void
    setFromObserverCurrentTrimRect_px(std::shared_ptr<RectDoublePresentationModel> value,
                                      model::Observer* originator, bool notifyView);
    void setForSelfCurrentTrimRect_px(std::shared_ptr<RectDoublePresentationModel> value);
    void setForObservableCurrentTrimRect_px(std::shared_ptr<RectDoublePresentationModel> value,
                                            model::Observer* originator);
    void notifyCurrentTrimRect_pxChanged(model::Observer* originator);

    // ---- the fixed aspect ratio (bound) ----
    bool getIsFixedAspectRatio() const { return m_IsFixedAspectRatio; }
    void setIsFixedAspectRatio(bool value);
    void setFromViewModelIsFixedAspectRatio(bool value);
    virtual void setFromObserverIsFixedAspectRatio(bool value, model::Observer* originator,
                                                   bool notifyView);
    void setForSelfIsFixedAspectRatio(bool value) { m_IsFixedAspectRatio = value; }
    void setForObservableIsFixedAspectRatio(bool value, model::Observer* originator);
    void notifyIsFixedAspectRatioChanged(model::Observer* originator);

    // ---- the cursor model (observed, no callback) ----
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const { return m_MouseCursor; }
    void setMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value);
    virtual void setFromObserverMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value,
                                            model::Observer* originator, bool notifyView);
    // Moves the registration and copies the cursor's type (None without one).
    void setForSelfMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value);
    void notifyMouseCursorChanged(model::Observer* originator);

    // ---- the cursor type (mirrors the cursor model) ----
    MouseCursorTypeID getMouseCursorType() const { return m_MouseCursorType; }
    void setMouseCursorType(MouseCursorTypeID value);
    void setFromViewModelMouseCursorType(MouseCursorTypeID value);
    virtual void setFromObserverMouseCursorType(MouseCursorTypeID value,
                                                model::Observer* originator, bool notifyView);
    void setForSelfMouseCursorType(MouseCursorTypeID value) { m_MouseCursorType = value; }
    void setForObservableMouseCursorType(MouseCursorTypeID value, model::Observer* originator);
    void notifyMouseCursorTypeChanged(model::Observer* originator);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the trim setting's and the cursor's announcements do (the source
    // file lists them).
    QMK_PM_RECEIVERS()

public:
    // ---- the user interface's commands ----
    void mouseDown(const std::shared_ptr<model::MouseEventData>& event) { onMouseDown(event); }
    void mouseDrag(const std::shared_ptr<model::MouseEventData>& event) { onMouseDrag(event); }
    void mouseUp(const std::shared_ptr<model::MouseEventData>& event) { onMouseUp(event); }
    void mouseDragEnd(const std::shared_ptr<model::MouseEventData>& event) {
        onMouseDragEnd(event);
    }
    void mouseLeave(const std::shared_ptr<model::MouseEventData>& event) { onMouseLeave(event); }
    void ok() { onOk(); }
    void cancel() { onCancel(); }
    void clear() { onClear(); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }

protected:
    virtual void onTrimSettingChanged() {}
    virtual void onDrawArea_gunitChanged() {}
    virtual void onImageDraw_pxChanged() {}
    virtual void onCurrentTrimRect_pxChanged() {}
    virtual void onIsFixedAspectRatioChanged() {}
    virtual void onMouseCursorChanged() {}
    virtual void onMouseCursorTypeChanged() {}

    virtual void onMouseDown(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseDrag(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseUp(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseLeave(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onOk() {}
    virtual void onCancel() {}
    virtual void onClear() {}
    virtual void onSystemDidChangeMonitorProfile() {}

private:
    void announce(model::PropertyId id, model::Observer* originator) {
        notifyPropertyChanged(id, this, originator);
    }

    // Declared last so that they go first, the cursor before the trim model.
    std::shared_ptr<model::TrimSetting> m_TrimSetting;
    std::shared_ptr<RectDoublePresentationModel> m_DrawArea_gunit;
    std::shared_ptr<ImageDrawPresentationModel> m_ImageDraw_px;
    std::shared_ptr<RectDoublePresentationModel> m_CurrentTrimRect_px;
    bool m_IsFixedAspectRatio = false;
    std::shared_ptr<MouseCursorPresentationModel> m_MouseCursor;
    MouseCursorTypeID m_MouseCursorType = MouseCursorTypeID::None;
};

} // namespace qmk::view_model
