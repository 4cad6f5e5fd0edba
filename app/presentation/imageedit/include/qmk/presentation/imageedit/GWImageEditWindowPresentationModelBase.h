// The generated property half of the gallery-wrap image-edit window. It
// holds the values the window's user interface shows, keeps the image and the
// editable rectangle bound to the window's gallery-wrap image edit and the
// cursor type to its cursor model, calls the user interface's callbacks and
// turns its commands into the empty on… members the window fills in.
//
// Departures from the kit's plain property: setting the image edit derives
// the image and the editable rectangle from it and always runs the image's
// callback; setting the cursor model copies its type and always runs the
// type's callback. Only GwImageEdit and MouseCursor are announced to the
// window's own observers. A change the window caused itself is not
// dispatched back to it. Main thread only.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/gallerywrap/GWImageEdit.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentation/imageedit/ImageEditPropertyIds.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

using GWImageEditDrawList = std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>;

class GWImageEditWindowPresentationModelBase : public WindowPresentationModel,
                                               public model::Observable,
                                               public model::Observer {
    QMK_PM_HEAD_(GWImageEditWindowPresentationModelBase, "GWImageEditWindowPresentationModel",
                 object->initialize();)
    QMK_PM_PROPERTY(std::shared_ptr<AffineTransformPresentationModel>, AffineTransform, )
    QMK_PM_PROPERTY(GWImageEditDrawList, AuxiliaryDraws, )
    QMK_PM_PROPERTY(bool, IsEnableClear, false)
    QMK_PM_VIEW_(DisplayArea_gunit)
    QMK_PM_VIEW_(ImageDraw_px)
    QMK_PM_VIEW_(MouseCursorType)

public:
    explicit GWImageEditWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    // Creates the cursor model and sets it.
    void initialize() override;

    // ---- the image edit ----
    std::shared_ptr<model::GWImageEdit> getGwImageEdit() const { return m_GwImageEdit; }
    void setGwImageEdit(std::shared_ptr<model::GWImageEdit> value);
    virtual void setFromObserverGwImageEdit(std::shared_ptr<model::GWImageEdit> value,
                                            model::Observer* originator, bool notifyView);
    // Moves the registration and derives the image and the editable rectangle.
    void setForSelfGwImageEdit(std::shared_ptr<model::GWImageEdit> value);
    void notifyGwImageEditChanged(model::Observer* originator);
    void notifyForViewModelGwImageEditChanged(bool notify);

    // ---- the display area (view points, observed) ----
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const {
        return m_DisplayArea_gunit;
    }
    void setDisplayArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    // Without comparing: the hook runs even for the current object.
    void setFromViewModelDisplayArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    virtual void
    setFromObserverDisplayArea_gunit(std::shared_ptr<RectDoublePresentationModel> value,
                                     model::Observer* originator, bool notifyView);
    void setForSelfDisplayArea_gunit(std::shared_ptr<RectDoublePresentationModel> value);
    void notifyDisplayArea_gunitChanged(model::Observer* originator);

    // ---- the whole image (follows the model) ----
    std::shared_ptr<ImageDrawPresentationModel> getImageDraw_px() const { return m_ImageDraw_px; }
    void setForSelfImageDraw_px(std::shared_ptr<ImageDrawPresentationModel> value);
    void notifyImageDraw_pxChanged(model::Observer* originator);

    // ---- the editable rectangle (image pixels, follows the model) ----
    std::shared_ptr<RectDoublePresentationModel> getEdittableRect_px() const {
        return m_EdittableRect_px;
    }
    void setForSelfEdittableRect_px(std::shared_ptr<RectDoublePresentationModel> value);
    void notifyEdittableRect_pxChanged(model::Observer* originator);

    // ---- the cursor model ----
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const { return m_MouseCursor; }
    void setMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value);
    virtual void setFromObserverMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value,
                                            model::Observer* originator, bool notifyView);
    // Moves the registration and copies the cursor's type (None without one).
    void setForSelfMouseCursor(std::shared_ptr<MouseCursorPresentationModel> value);
    void notifyMouseCursorChanged(model::Observer* originator);
    void notifyForViewModelMouseCursorChanged(bool notify);

    // ---- the cursor type (follows the cursor model; no setter) ----
    MouseCursorTypeID getMouseCursorType() const { return m_MouseCursorType; }
    void setForSelfMouseCursorType(MouseCursorTypeID value) { m_MouseCursorType = value; }
    void notifyMouseCursorTypeChanged(model::Observer* originator);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the edit's and the cursor's announcements do (the source file lists them).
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
    virtual void onGwImageEditChanged() {}
    virtual void onDisplayArea_gunitChanged() {}
    virtual void onImageDraw_pxChanged() {}
    virtual void onEdittableRect_pxChanged() {}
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
    // Declared last so that they go first: the cursor, the rectangles, the
    // image, the display area and last the image edit.
    std::shared_ptr<model::GWImageEdit> m_GwImageEdit;
    std::shared_ptr<RectDoublePresentationModel> m_DisplayArea_gunit;
    std::shared_ptr<ImageDrawPresentationModel> m_ImageDraw_px;
    std::shared_ptr<RectDoublePresentationModel> m_EdittableRect_px;
    std::shared_ptr<MouseCursorPresentationModel> m_MouseCursor;
    MouseCursorTypeID m_MouseCursorType = MouseCursorTypeID::None;
};

} // namespace qmk::view_model
