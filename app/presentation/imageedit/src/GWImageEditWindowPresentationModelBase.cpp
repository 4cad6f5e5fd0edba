/*
 * Holds the window's observable properties and keeps its observer registrations in step with them.
 * A setter passes through up to three stages: setForSelf swaps the object and its registration,
 * notifyForViewModel tells the user interface, and notify runs the hooks that a derived class
 * overrides. The image and the editable rectangle are derived from the bound GWImageEdit, so
 * replacing it replaces them too. Changes announced by held objects enter through
 * recievePropertyChanged and end in the same hooks. The swap has to come first, because the hooks
 * read the new values.
 */
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelBase.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(GWImageEditWindowPresentationModelBase)

namespace pid = model::pid;

void GWImageEditWindowPresentationModelBase::initialize() {
    // Goes through the setter, not the member, so that the window is registered as the cursor's
    // observer and its type is read.
    setMouseCursor(MouseCursorPresentationModel::create());
}

// ---- the image edit -----------------------------------------------------------------

void GWImageEditWindowPresentationModelBase::setGwImageEdit(
    std::shared_ptr<model::GWImageEdit> value) {
    // Setting the object already held does nothing: no new registration, no notification and no
    // redraw.
    if (m_GwImageEdit != value) {
        setFromObserverGwImageEdit(std::move(value), qmkOwnObserver(), true);
    }
}

void GWImageEditWindowPresentationModelBase::setFromObserverGwImageEdit(
    std::shared_ptr<model::GWImageEdit> value, model::Observer* originator, bool) {
    // Both notifications come after the swap, so the view and the hooks find the new model
    // together with its image and rectangle.
    setForSelfGwImageEdit(std::move(value));
    notifyForViewModelGwImageEditChanged(true);
    notifyGwImageEditChanged(originator);
}

void GWImageEditWindowPresentationModelBase::setForSelfGwImageEdit(
    std::shared_ptr<model::GWImageEdit> value) {
    // The old object is released from observation before the pointer is overwritten; afterwards it
    // could no longer be reached, and its changes would still arrive here. Setting the same object
    // again removes and adds one registration, so the count stays at one.
    if (m_GwImageEdit) {
        m_GwImageEdit->removeObserver(qmkOwnObserver());
    }
    m_GwImageEdit = std::move(value);
    if (m_GwImageEdit) {
        m_GwImageEdit->addObserver(qmkOwnObserver());
        // These setters only swap the objects. Their hooks run later, in notifyGwImageEditChanged,
        // once both are in place.
        setForSelfImageDraw_px(
            ImageDrawPresentationModel::convert(m_GwImageEdit->getImageDraw_px()));
        setForSelfEdittableRect_px(
            RectDoublePresentationModel::convert(m_GwImageEdit->getEdittableRect_px()));
    } else {
        // Without a model the derived objects go too, which also ends their observation.
        setForSelfImageDraw_px(nullptr);
        setForSelfEdittableRect_px(nullptr);
    }
}

void GWImageEditWindowPresentationModelBase::notifyGwImageEditChanged(model::Observer* originator) {
    // The window's own hooks run before the property is announced, so outside observers hear of
    // the new model after a derived class has updated its geometry.
    onImageDraw_pxChanged();
    onEdittableRect_pxChanged();
    notifyPropertyChanged(pid::GWImageEditWindowPresentationModel_GwImageEdit, this, originator);
    onGwImageEditChanged();
}

void GWImageEditWindowPresentationModelBase::notifyForViewModelGwImageEditChanged(bool) {
    // Binding always refreshes the image the user interface shows.
    notifyForViewModelImageDraw_pxChanged(true);
}

// ---- the display area ---------------------------------------------------------------

void GWImageEditWindowPresentationModelBase::setDisplayArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    if (m_DisplayArea_gunit != value) {
        setFromObserverDisplayArea_gunit(std::move(value), qmkOwnObserver(), true);
    }
}

// Takes a value that comes from the view and passes false, so the view is not told of its own
// change. There is no comparison here: the same object skips the swap but still runs the hook.
void GWImageEditWindowPresentationModelBase::setFromViewModelDisplayArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    setFromObserverDisplayArea_gunit(std::move(value), qmkOwnObserver(), false);
}

void GWImageEditWindowPresentationModelBase::setFromObserverDisplayArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value, model::Observer* originator,
    bool notifyView) {
    setForSelfDisplayArea_gunit(std::move(value));
    notifyForViewModelDisplayArea_gunitChanged(notifyView);
    notifyDisplayArea_gunitChanged(originator);
}

void GWImageEditWindowPresentationModelBase::setForSelfDisplayArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    // Unlike the setter for the model, this one returns early on the same object and leaves its
    // registration untouched.
    if (m_DisplayArea_gunit == value) {
        return;
    }
    if (m_DisplayArea_gunit) {
        m_DisplayArea_gunit->removeObserver(qmkOwnObserver());
    }
    m_DisplayArea_gunit = std::move(value);
    if (m_DisplayArea_gunit) {
        m_DisplayArea_gunit->addObserver(qmkOwnObserver());
    }
}

// Runs just the hook; no property identifier is announced for the display area.
void GWImageEditWindowPresentationModelBase::notifyDisplayArea_gunitChanged(model::Observer*) {
    onDisplayArea_gunitChanged();
}

// ---- the image and the editable rectangle -------------------------------------------

void GWImageEditWindowPresentationModelBase::setForSelfImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value) {
    if (m_ImageDraw_px == value) {
        return;
    }
    if (m_ImageDraw_px) {
        m_ImageDraw_px->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw_px = std::move(value);
    if (m_ImageDraw_px) {
        m_ImageDraw_px->addObserver(qmkOwnObserver());
    }
}

void GWImageEditWindowPresentationModelBase::notifyImageDraw_pxChanged(model::Observer*) {
    onImageDraw_pxChanged();
}

void GWImageEditWindowPresentationModelBase::setForSelfEdittableRect_px(
    std::shared_ptr<RectDoublePresentationModel> value) {
    // RectDoublePresentationModel::convert supplies the value, so a changed model rectangle
    // usually reaches this point as another object and the observer has to move over to it.
    if (m_EdittableRect_px == value) {
        return;
    }
    if (m_EdittableRect_px) {
        m_EdittableRect_px->removeObserver(qmkOwnObserver());
    }
    m_EdittableRect_px = std::move(value);
    if (m_EdittableRect_px) {
        m_EdittableRect_px->addObserver(qmkOwnObserver());
    }
}

void GWImageEditWindowPresentationModelBase::notifyEdittableRect_pxChanged(model::Observer*) {
    onEdittableRect_pxChanged();
}

// ---- the cursor ---------------------------------------------------------------------

void GWImageEditWindowPresentationModelBase::setMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value) {
    if (m_MouseCursor != value) {
        setFromObserverMouseCursor(std::move(value), qmkOwnObserver(), true);
    }
}

void GWImageEditWindowPresentationModelBase::setFromObserverMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value, model::Observer* originator, bool) {
    setForSelfMouseCursor(std::move(value));
    notifyForViewModelMouseCursorChanged(true);
    // A new cursor can bring another type, so the type's hook runs as well, before the cursor
    // itself is announced.
    onMouseCursorTypeChanged();
    notifyMouseCursorChanged(originator);
}

void GWImageEditWindowPresentationModelBase::setForSelfMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value) {
    if (m_MouseCursor) {
        m_MouseCursor->removeObserver(qmkOwnObserver());
    }
    m_MouseCursor = std::move(value);
    if (m_MouseCursor) {
        m_MouseCursor->addObserver(qmkOwnObserver());
        // The type is cached, so it must be read again whenever the cursor object is exchanged.
        // The receiver for the type keeps it current in between.
        m_MouseCursorType = m_MouseCursor->getMouseCursorType();
    } else {
        m_MouseCursorType = MouseCursorTypeID::None;
    }
}

void GWImageEditWindowPresentationModelBase::notifyMouseCursorChanged(model::Observer* originator) {
    notifyPropertyChanged(pid::GWImageEditWindowPresentationModel_MouseCursor, this, originator);
    onMouseCursorChanged();
}

// For the view, a change of the cursor object counts as a change of its type.
void GWImageEditWindowPresentationModelBase::notifyForViewModelMouseCursorChanged(bool) {
    notifyForViewModelMouseCursorTypeChanged(true);
}

void GWImageEditWindowPresentationModelBase::notifyMouseCursorTypeChanged(model::Observer*) {
    onMouseCursorTypeChanged();
}

// ---- incoming changes ---------------------------------------------------------------

// What each announced identifier does while the window holds its object.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(GWImageEditWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(GWImageEdit_EdittableRect_px, self.m_GwImageEdit, {
        self.setForSelfEdittableRect_px(
            RectDoublePresentationModel::convert(holder->getEdittableRect_px()));
        self.onEdittableRect_pxChanged();
    })
    QMK_PM_ON_HELD(GWImageEdit_ImageDraw_px, self.m_GwImageEdit, {
        self.setForSelfImageDraw_px(ImageDrawPresentationModel::convert(holder->getImageDraw_px()));
        self.notifyForViewModelImageDraw_pxChanged(true);
        self.onImageDraw_pxChanged();
    })
    QMK_PM_ON_HELD(MouseCursorPresentationModel_MouseCursorType, self.m_MouseCursor, {
        self.m_MouseCursorType = holder->getMouseCursorType();
        self.notifyForViewModelMouseCursorTypeChanged(true);
        self.onMouseCursorTypeChanged();
    })
};
// clang-format on

void GWImageEditWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                    model::Observable* source,
                                                                    model::Observer* originator) {
    // Changes the window started itself carry its own observer as originator. The setters have
    // already run the hooks for those, so handling them again would repeat the work or loop.
    if (originator == qmkOwnObserver()) {
        return;
    }
    // For a new editable rectangle in the held model, this converts the rectangle, swaps it in and
    // runs onEdittableRect_pxChanged.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
