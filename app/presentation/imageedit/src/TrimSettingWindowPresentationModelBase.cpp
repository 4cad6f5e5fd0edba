/*
 * Keeps the trim window's properties in step with the view, the trim model, the cursor model and
 * outside observers. A plain setter ignores an unchanged value and otherwise enters the matching
 * setFromObserver method, which stores the value, passes it to the view and the model where they
 * take part, and finally announces it and runs a hook for the derived class. Changes that start in
 * a held model come in through recievePropertyChanged and a table of receivers, which copy the
 * value without writing it back. The window passes its own observer as originator when it writes
 * to a model, and drops announcements that return with it.
 */
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(TrimSettingWindowPresentationModelBase)

namespace pid = model::pid;

// Using the setter instead of assigning the member also attaches the observer and copies the
// cursor's type into the window.
void TrimSettingWindowPresentationModelBase::initialize() {
    setMouseCursor(MouseCursorPresentationModel::create());
}

// ---- the trim model ---------------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setTrimSetting(
    std::shared_ptr<model::TrimSetting> value) {
    // Pointers are compared, not contents: another model with equal values is bound anew, while
    // the same object causes no notifications.
    if (m_TrimSetting != value) {
        setFromObserverTrimSetting(std::move(value), qmkOwnObserver(), true);
    }
}

// The window's copies of the image, rectangle and flag are all replaced before the first
// notification, so a hook that runs early in the sequence already sees the complete new state.
void TrimSettingWindowPresentationModelBase::setFromObserverTrimSetting(
    std::shared_ptr<model::TrimSetting> value, model::Observer* originator, bool) {
    setForSelfTrimSetting(std::move(value));
    // Binding always refreshes what the user interface shows of the model.
    notifyForViewModelImageDraw_pxChanged(true);
    notifyForViewModelIsFixedAspectRatioChanged(true);
    // These three changes follow from the binding and have no observer as their source. With a
    // null originator, no observer takes them for its own echo; the given originator is kept for
    // the trim model property itself.
    notifyImageDraw_pxChanged(nullptr);
    notifyCurrentTrimRect_pxChanged(nullptr);
    notifyIsFixedAspectRatioChanged(nullptr);
    notifyTrimSettingChanged(originator);
}

// Swaps the model and derives three window properties from it. With null they fall back to no
// image, no rectangle and a flag of false, so nothing of the old model stays visible.
void TrimSettingWindowPresentationModelBase::setForSelfTrimSetting(
    std::shared_ptr<model::TrimSetting> value) {
    if (m_TrimSetting) {
        // Has to happen before the pointer is overwritten, or the old model would keep this window
        // as an observer with no way left to detach it here.
        m_TrimSetting->removeObserver(qmkOwnObserver());
    }
    m_TrimSetting = std::move(value);
    if (m_TrimSetting) {
        m_TrimSetting->addObserver(qmkOwnObserver());
        // The setForSelf methods are used because the values were just read from the model; the
        // setFromObserver ones would write them straight back.
        setForSelfImageDraw_px(
            ImageDrawPresentationModel::convert(m_TrimSetting->getImageDraw_px()));
        setForSelfCurrentTrimRect_px(
            RectDoublePresentationModel::convert(m_TrimSetting->getCurrentTrimRect_px()));
        m_IsFixedAspectRatio = m_TrimSetting->getIsFixedAspectRatio();
    } else {
        setForSelfImageDraw_px(nullptr);
        setForSelfCurrentTrimRect_px(nullptr);
        m_IsFixedAspectRatio = false;
    }
}

// Observers hear of the change before the hook runs, so a further change made inside the hook is
// announced after this one. The other notify methods keep the same order.
void TrimSettingWindowPresentationModelBase::notifyTrimSettingChanged(model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_TrimSetting, originator);
    onTrimSettingChanged();
}

// ---- the drawing area --------------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setDrawArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    if (m_DrawArea_gunit != value) {
        setFromObserverDrawArea_gunit(std::move(value), qmkOwnObserver(), true);
    }
}

// Entry for changes made by the view. The false flag keeps the view from being told of its own
// change, and there is no comparison, so an equal value is announced as well.
void TrimSettingWindowPresentationModelBase::setFromViewModelDrawArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    setFromObserverDrawArea_gunit(std::move(value), qmkOwnObserver(), false);
}

// The drawing area has no counterpart in the trim model, so unlike the image and the trim
// rectangle it is not passed on to one.
void TrimSettingWindowPresentationModelBase::setFromObserverDrawArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value, model::Observer* originator,
    bool notifyView) {
    setForSelfDrawArea_gunit(std::move(value));
    notifyForViewModelDrawArea_gunitChanged(notifyView);
    notifyDrawArea_gunitChanged(originator);
}

// The observer moves from the old rectangle to the new one, and either may be null. Replacing the
// member without this pairing would leave the window attached to a rectangle it no longer holds.
void TrimSettingWindowPresentationModelBase::setForSelfDrawArea_gunit(
    std::shared_ptr<RectDoublePresentationModel> value) {
    if (m_DrawArea_gunit) {
        m_DrawArea_gunit->removeObserver(qmkOwnObserver());
    }
    m_DrawArea_gunit = std::move(value);
    if (m_DrawArea_gunit) {
        m_DrawArea_gunit->addObserver(qmkOwnObserver());
    }
}

void TrimSettingWindowPresentationModelBase::notifyDrawArea_gunitChanged(
    model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_DrawArea_gunit, originator);
    onDrawArea_gunitChanged();
}

// ---- the whole image ---------------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value) {
    if (m_ImageDraw_px != value) {
        setFromObserverImageDraw_px(std::move(value), qmkOwnObserver(), true);
    }
}

void TrimSettingWindowPresentationModelBase::setFromViewModelImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value) {
    setFromObserverImageDraw_px(std::move(value), qmkOwnObserver(), false);
}

// The model is written with the window's own observer as originator, whoever caused the change.
// Its announcement is thus recognised as an echo, while outside observers still receive the real
// originator in the last step.
void TrimSettingWindowPresentationModelBase::setFromObserverImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    setForSelfImageDraw_px(std::move(value));
    notifyForViewModelImageDraw_pxChanged(notifyView);
    setForObservableImageDraw_px(m_ImageDraw_px, qmkOwnObserver());
    notifyImageDraw_pxChanged(originator);
}

void TrimSettingWindowPresentationModelBase::setForSelfImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value) {
    if (m_ImageDraw_px) {
        m_ImageDraw_px->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw_px = std::move(value);
    if (m_ImageDraw_px) {
        m_ImageDraw_px->addObserver(qmkOwnObserver());
    }
}

// The trim model works with its own image type, so the presentation object is converted back
// first; null is passed on as null. With no model bound, the value stays in the window alone.
void TrimSettingWindowPresentationModelBase::setForObservableImageDraw_px(
    std::shared_ptr<ImageDrawPresentationModel> value, model::Observer* originator) {
    if (m_TrimSetting) {
        m_TrimSetting->setFromObserverImageDraw_px(
            value ? ImageDrawPresentationModel::convert(value) : nullptr, originator);
    }
}

void TrimSettingWindowPresentationModelBase::notifyImageDraw_pxChanged(
    model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_ImageDraw_px, originator);
    onImageDraw_pxChanged();
}

// ---- the trim rectangle ------------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setCurrentTrimRect_px(
    std::shared_ptr<RectDoublePresentationModel> value) {
    if (m_CurrentTrimRect_px != value) {
        setFromObserverCurrentTrimRect_px(std::move(value), qmkOwnObserver(), true);
    }
}

// The flag for the view is ignored, since the trim rectangle reaches the screen through the shapes
// built in the derived class's hook. The model is updated before that hook runs because
// drawTrimRect takes the rectangle to draw from the model and the one for the hover handlers from
// the window; in another order the two could differ.
void TrimSettingWindowPresentationModelBase::setFromObserverCurrentTrimRect_px(
    std::shared_ptr<RectDoublePresentationModel> value, model::Observer* originator, bool) {
    setForSelfCurrentTrimRect_px(std::move(value));
    setForObservableCurrentTrimRect_px(m_CurrentTrimRect_px, qmkOwnObserver());
    notifyCurrentTrimRect_pxChanged(originator);
}

// Touches neither the model nor the observers outside, which lets the receiver for model changes
// use it without starting a loop.
void TrimSettingWindowPresentationModelBase::setForSelfCurrentTrimRect_px(
    std::shared_ptr<RectDoublePresentationModel> value) {
    if (m_CurrentTrimRect_px) {
        m_CurrentTrimRect_px->removeObserver(qmkOwnObserver());
    }
    m_CurrentTrimRect_px = std::move(value);
    if (m_CurrentTrimRect_px) {
        m_CurrentTrimRect_px->addObserver(qmkOwnObserver());
    }
}

// Converts in the opposite direction to setForSelfTrimSetting, which turns the model's rectangle
// into a presentation object.
void TrimSettingWindowPresentationModelBase::setForObservableCurrentTrimRect_px(
    std::shared_ptr<RectDoublePresentationModel> value, model::Observer* originator) {
    if (m_TrimSetting) {
        m_TrimSetting->setFromObserverCurrentTrimRect_px(
            value ? RectDoublePresentationModel::convert(value) : nullptr, originator);
    }
}

void TrimSettingWindowPresentationModelBase::notifyCurrentTrimRect_pxChanged(
    model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_CurrentTrimRect_px, originator);
    onCurrentTrimRect_pxChanged();
}

// ---- the fixed aspect ratio ----------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setIsFixedAspectRatio(bool value) {
    // An equal value ends here, so the ratio update added by the derived class does not run
    // either.
    if (m_IsFixedAspectRatio != value) {
        setFromObserverIsFixedAspectRatio(value, qmkOwnObserver(), true);
    }
}

// Skips the comparison made in the plain setter, so a click in the view reaches the trim model
// even if the stored flag already has that value.
void TrimSettingWindowPresentationModelBase::setFromViewModelIsFixedAspectRatio(bool value) {
    setFromObserverIsFixedAspectRatio(value, qmkOwnObserver(), false);
}

// The member is set first, so the view, the model and the hook all find the new value when they
// ask the window for it.
void TrimSettingWindowPresentationModelBase::setFromObserverIsFixedAspectRatio(
    bool value, model::Observer* originator, bool notifyView) {
    m_IsFixedAspectRatio = value;
    notifyForViewModelIsFixedAspectRatioChanged(notifyView);
    setForObservableIsFixedAspectRatio(value, qmkOwnObserver());
    notifyIsFixedAspectRatioChanged(originator);
}

void TrimSettingWindowPresentationModelBase::setForObservableIsFixedAspectRatio(
    bool value, model::Observer* originator) {
    if (m_TrimSetting) {
        m_TrimSetting->setFromObserverIsFixedAspectRatio(value, originator);
    }
}

void TrimSettingWindowPresentationModelBase::notifyIsFixedAspectRatioChanged(
    model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_IsFixedAspectRatio, originator);
    onIsFixedAspectRatioChanged();
}

// ---- the cursor --------------------------------------------------------------------

void TrimSettingWindowPresentationModelBase::setMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value) {
    if (m_MouseCursor != value) {
        setFromObserverMouseCursor(std::move(value), qmkOwnObserver(), true);
    }
}

// A new cursor object can bring another type with it, so the type is refreshed in the view and
// announced before the object itself. The type change has no originator, as it is a consequence of
// the swap.
void TrimSettingWindowPresentationModelBase::setFromObserverMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value, model::Observer* originator, bool) {
    setForSelfMouseCursor(std::move(value));
    notifyForViewModelMouseCursorTypeChanged(true);
    notifyMouseCursorTypeChanged(nullptr);
    notifyMouseCursorChanged(originator);
}

// Keeps m_MouseCursorType equal to the type of the held object, or None without one, so the type
// can be read without testing for a cursor.
void TrimSettingWindowPresentationModelBase::setForSelfMouseCursor(
    std::shared_ptr<MouseCursorPresentationModel> value) {
    if (m_MouseCursor) {
        m_MouseCursor->removeObserver(qmkOwnObserver());
    }
    m_MouseCursor = std::move(value);
    if (m_MouseCursor) {
        m_MouseCursor->addObserver(qmkOwnObserver());
        m_MouseCursorType = m_MouseCursor->getMouseCursorType();
    } else {
        m_MouseCursorType = MouseCursorTypeID::None;
    }
}

void TrimSettingWindowPresentationModelBase::notifyMouseCursorChanged(model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_MouseCursor, originator);
    onMouseCursorChanged();
}

void TrimSettingWindowPresentationModelBase::setMouseCursorType(MouseCursorTypeID value) {
    // Compares with the window's copy, which the receiver table updates whenever the cursor model
    // announces a new type.
    if (m_MouseCursorType != value) {
        setFromObserverMouseCursorType(value, qmkOwnObserver(), true);
    }
}

void TrimSettingWindowPresentationModelBase::setFromViewModelMouseCursorType(
    MouseCursorTypeID value) {
    setFromObserverMouseCursorType(value, qmkOwnObserver(), false);
}

// Window, view, cursor model, then observers. A change from the view arrives with notifyView
// false, yet the cursor model is still told to inform its own user interface.
void TrimSettingWindowPresentationModelBase::setFromObserverMouseCursorType(
    MouseCursorTypeID value, model::Observer* originator, bool notifyView) {
    m_MouseCursorType = value;
    notifyForViewModelMouseCursorTypeChanged(notifyView);
    setForObservableMouseCursorType(value, qmkOwnObserver());
    notifyMouseCursorTypeChanged(originator);
}

void TrimSettingWindowPresentationModelBase::setForObservableMouseCursorType(
    MouseCursorTypeID value, model::Observer* originator) {
    if (m_MouseCursor) {
        // With the callback flag set, so that the cursor model's own user
        // interface hears it too.
        m_MouseCursor->setFromObserverMouseCursorType(value, originator, true);
    }
}

// Reached from three sides: a type set on the window, a swapped cursor object, and a type
// announced by the cursor model.
void TrimSettingWindowPresentationModelBase::notifyMouseCursorTypeChanged(
    model::Observer* originator) {
    announce(pid::TrimSettingWindowPresentationModel_MouseCursorType, originator);
    onMouseCursorTypeChanged();
}

// ---- incoming changes --------------------------------------------------------------

// What each announced identifier does while the window holds its object.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(TrimSettingWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(TrimSetting_CurrentTrimRect_px, self.m_TrimSetting, {
        self.setForSelfCurrentTrimRect_px(
            RectDoublePresentationModel::convert(holder->getCurrentTrimRect_px()));
        self.notifyCurrentTrimRect_pxChanged(nullptr);
    })
    QMK_PM_ON_HELD(TrimSetting_ImageDraw_px, self.m_TrimSetting, {
        self.setForSelfImageDraw_px(ImageDrawPresentationModel::convert(holder->getImageDraw_px()));
        self.notifyForViewModelImageDraw_pxChanged(true);
        self.notifyImageDraw_pxChanged(nullptr);
    })
    QMK_PM_ON_HELD(TrimSetting_IsFixedAspectRatio, self.m_TrimSetting, {
        self.m_IsFixedAspectRatio = holder->getIsFixedAspectRatio();
        self.notifyForViewModelIsFixedAspectRatioChanged(true);
        self.notifyIsFixedAspectRatioChanged(nullptr);
    })
    QMK_PM_ON_HELD(MouseCursorPresentationModel_MouseCursorType, self.m_MouseCursor, {
        self.m_MouseCursorType = holder->getMouseCursorType();
        self.notifyForViewModelMouseCursorTypeChanged(true);
        self.notifyMouseCursorTypeChanged(nullptr);
    })
};
// clang-format on

void TrimSettingWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                    model::Observable* source,
                                                                    model::Observer* originator) {
    // Breaks the loop between window and model. If the fixed ratio goes from true to false here,
    // the model is given false with this observer as originator, and its announcement ends at this
    // test. Without it, the receiver would read false again and notify the view and observers a
    // second time.
    if (originator == qmkOwnObserver()) {
        return;
    }
    // What remains was changed by someone else. The matching receiver reads the current value from
    // the held object, as the message carries just the identifier and source, and then notifies
    // with a null originator.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
