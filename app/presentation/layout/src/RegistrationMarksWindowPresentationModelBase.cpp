/*
 * Keeps a registration marks window in step with a working copy and three length objects for the
 * minimum, maximum and offset. Binding an object subscribes to it, fills the mirrored values,
 * notifies the view and then runs the change hooks; later announcements from that object repeat
 * the last three steps for one value. In the other direction, window edits go into the copy and
 * typed offset text goes into the offset length. Passing this object as originator keeps its own
 * edits from being processed again when they are announced.
 */
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModelBase.h"

#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(RegistrationMarksWindowPresentationModelBase)

// Each mirrored value the window changes goes into the copy.
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingCornerMarks, copy_,
                         IsUsingCornerMarks, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, CornerMarksTypes, copy_,
                         CornerMarksTypes, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, CurrentCornerMarksTypeIndex,
                         copy_, CurrentCornerMarksTypeIndex, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingCenterMarks, copy_,
                         IsUsingCenterMarks, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, OffsetPositionUnit, copy_,
                         OffsetPositionUnit, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, NumberOfDecimals, copy_,
                         NumberOfDecimals, )
QMK_PM_DEFINE_WRITE_BACK(RegistrationMarksWindowPresentationModelBase, IsUsingInnerCornerMarks,
                         copy_, IsUsingInnerCornerMarks, )

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionStr(std::string text) {
    // Equal text ends here, so setting the same value again causes no notifications. Otherwise
    // this object is named as originator, marking the edit as the window's own.
    if (text != m_OffsetPositionStr) {
        setFromObserverOffsetPositionStr(std::move(text), this, true);
    }
}

void RegistrationMarksWindowPresentationModelBase::setFromObserverOffsetPositionStr(
    std::string text, model::Observer* originator, bool notifyView) {
    // The mirror is updated before anyone is told, so the view and observers read the new text.
    // The text is moved only at its last use, in the call to the length.
    setForSelfOffsetPositionStr(text);
    notifyForViewModelOffsetPositionStrChanged(notifyView);
    // The length gets this object as originator, not the caller's, so an announcement that carries
    // it back is ignored by recievePropertyChanged. Without a length, the mirrored text alone
    // changes.
    if (offset_) {
        offset_->setFromObserverText(std::move(text), this);
    }
    notifyOffsetPositionStrChanged(originator);
}

// Works on whichever of the three length members is passed by reference. The old length is
// unsubscribed while held still owns it, since the assignment may release the last reference. A
// null length just unbinds.
void RegistrationMarksWindowPresentationModelBase::bindLength(
    std::shared_ptr<Length>& held, const std::shared_ptr<Length>& length) {
    if (held) {
        held->removeObserver(this);
    }
    held = length;
    if (held) {
        held->addObserver(this);
    }
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionMinimum(
    const std::shared_ptr<Length>& length) {
    // Compares objects, not texts: a different length with the same text is still bound and
    // announced, because later changes will come from the new object.
    if (length == minimum_) {
        return;
    }
    // The text is mirrored after binding and before the hooks, so a hook sees the new length and
    // its text together. A null length leaves an empty text.
    bindLength(minimum_, length);
    setForSelfOffsetPositionMinimumStr(minimum_ ? minimum_->getText() : std::string());
    notifyForViewModelOffsetPositionMinimumStrChanged(true);
    onOffsetPositionMinimumStrChanged();
    onOffsetPositionMinimumChanged();
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPositionMaximum(
    const std::shared_ptr<Length>& length) {
    if (length == maximum_) {
        return;
    }
    // Follows the same sequence as the minimum; an offset text already held isn't compared with
    // the new limit in this method.
    bindLength(maximum_, length);
    setForSelfOffsetPositionMaximumStr(maximum_ ? maximum_->getText() : std::string());
    notifyForViewModelOffsetPositionMaximumStrChanged(true);
    onOffsetPositionMaximumStrChanged();
    onOffsetPositionMaximumChanged();
}

void RegistrationMarksWindowPresentationModelBase::setOffsetPosition(
    const std::shared_ptr<Length>& length) {
    if (length == offset_) {
        return;
    }
    bindLength(offset_, length);
    // The text comes from the length itself, so the handling of typed text in
    // setFromObserverOffsetPositionStr isn't involved and nothing is sent back to the length.
    setForSelfOffsetPositionStr(offset_ ? offset_->getText() : std::string());
    notifyForViewModelOffsetPositionStrChanged(true);
    onOffsetPositionStrChanged();
    onOffsetPositionChanged();
}

void RegistrationMarksWindowPresentationModelBase::setCopyRegistrationMarks(
    const std::shared_ptr<model::RegistrationMarks>& copy) {
    if (copy == copy_) {
        return;
    }
    // Unsubscribing comes first, or changes in the previous copy would still be announced to this
    // window.
    if (copy_) {
        copy_->removeObserver(this);
    }
    copy_ = copy;
    if (copy_) {
        copy_->addObserver(this);
    }
    // Works in three rounds: all seven mirrors, then the view, then the hooks. Hooks may read
    // several values at once, as the corner marks index hook reads the style list too, so running
    // one between two mirror updates would mix old and new data. A null copy gives false flags, an
    // empty list and zeros.
    setForSelfIsUsingCornerMarks(copy_ && copy_->getIsUsingCornerMarks());
    setForSelfCornerMarksTypes(copy_ ? copy_->getCornerMarksTypes() : std::vector<int>{});
    setForSelfCurrentCornerMarksTypeIndex(copy_ ? copy_->getCurrentCornerMarksTypeIndex() : 0);
    setForSelfIsUsingCenterMarks(copy_ && copy_->getIsUsingCenterMarks());
    setForSelfOffsetPositionUnit(copy_ ? copy_->getOffsetPositionUnit()
                                       : static_cast<model::UnitType>(0));
    setForSelfNumberOfDecimals(copy_ ? copy_->getNumberOfDecimals() : 0);
    setForSelfIsUsingInnerCornerMarks(copy_ && copy_->getIsUsingInnerCornerMarks());
    // The view is notified of all seven values without comparing them with the old ones, so it is
    // refreshed even where both copies agree.
    notifyForViewModelIsUsingCornerMarksChanged(true);
    notifyForViewModelCornerMarksTypesChanged(true);
    notifyForViewModelCurrentCornerMarksTypeIndexChanged(true);
    notifyForViewModelIsUsingCenterMarksChanged(true);
    notifyForViewModelOffsetPositionUnitChanged(true);
    notifyForViewModelNumberOfDecimalsChanged(true);
    notifyForViewModelIsUsingInnerCornerMarksChanged(true);
    onIsUsingCornerMarksChanged();
    onCornerMarksTypesChanged();
    onCurrentCornerMarksTypeIndexChanged();
    onIsUsingCenterMarksChanged();
    onOffsetPositionUnitChanged();
    onNumberOfDecimalsChanged();
    onIsUsingInnerCornerMarksChanged();
    // Runs last, when the mirrors are filled and the hooks for single values are done.
    onCopyRegistrationMarksChanged();
}

// What the copy's announcements and the three lengths' texts do: a copy's
// value is taken only from the copy, a text only into the first of minimum,
// maximum and offset that holds the announcing length.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(RegistrationMarksWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(RegistrationMarks_CornerMarksTypes, self.copy_, {
        if (source == holder.get()) {
            // Each handler for the copy repeats the binding steps for one value: reread it from
            // the copy, notify the view, run the hook. In the derived class this hook rebuilds the
            // style names.
            self.setForSelfCornerMarksTypes(holder->getCornerMarksTypes());
            self.notifyForViewModelCornerMarksTypesChanged(true);
            self.onCornerMarksTypesChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_CurrentCornerMarksTypeIndex, self.copy_, {
        if (source == holder.get()) {
            self.setForSelfCurrentCornerMarksTypeIndex(holder->getCurrentCornerMarksTypeIndex());
            // The derived hook uses the new index to decide whether inner corner marks can be
            // enabled, so the mirror must be updated before it runs.
            self.notifyForViewModelCurrentCornerMarksTypeIndexChanged(true);
            self.onCurrentCornerMarksTypeIndexChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_IsUsingCenterMarks, self.copy_, {
        if (source == holder.get()) {
            self.setForSelfIsUsingCenterMarks(holder->getIsUsingCenterMarks());
            self.notifyForViewModelIsUsingCenterMarksChanged(true);
            self.onIsUsingCenterMarksChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_IsUsingCornerMarks, self.copy_, {
        if (source == holder.get()) {
            self.setForSelfIsUsingCornerMarks(holder->getIsUsingCornerMarks());
            self.notifyForViewModelIsUsingCornerMarksChanged(true);
            self.onIsUsingCornerMarksChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_IsUsingInnerCornerMarks, self.copy_, {
        if (source == holder.get()) {
            self.setForSelfIsUsingInnerCornerMarks(holder->getIsUsingInnerCornerMarks());
            self.notifyForViewModelIsUsingInnerCornerMarksChanged(true);
            self.onIsUsingInnerCornerMarksChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_NumberOfDecimals, self.copy_, {
        if (source == holder.get()) {
            self.setForSelfNumberOfDecimals(holder->getNumberOfDecimals());
            self.notifyForViewModelNumberOfDecimalsChanged(true);
            self.onNumberOfDecimalsChanged();
        }
    })
    QMK_PM_ON_HELD(RegistrationMarks_OffsetPositionUnit, self.copy_, {
        if (source == holder.get()) {
            // The derived hook reads this mirror to choose the unit text and rebuild the range
            // label.
            self.setForSelfOffsetPositionUnit(holder->getOffsetPositionUnit());
            self.notifyForViewModelOffsetPositionUnitChanged(true);
            self.onOffsetPositionUnitChanged();
        }
    })
    QMK_PM_ON(Length100mm_Text, {
        if (self.minimum_ && source == self.minimum_.get()) {
            // All three lengths announce under the same property id, so only the source pointer
            // tells them apart. The null test in each branch keeps an unset length from matching a
            // null source.
            self.setForSelfOffsetPositionMinimumStr(self.minimum_->getText());
            self.notifyForViewModelOffsetPositionMinimumStrChanged(true);
            self.onOffsetPositionMinimumStrChanged();
        } else if (self.maximum_ && source == self.maximum_.get()) {
            self.setForSelfOffsetPositionMaximumStr(self.maximum_->getText());
            self.notifyForViewModelOffsetPositionMaximumStrChanged(true);
            self.onOffsetPositionMaximumStrChanged();
        } else if (self.offset_ && source == self.offset_.get()) {
            // The length is the origin of this change, so its text is mirrored without being
            // written back to it.
            self.setForSelfOffsetPositionStr(self.offset_->getText());
            self.notifyForViewModelOffsetPositionStrChanged(true);
            self.onOffsetPositionStrChanged();
        }
    })
};
// clang-format on

void RegistrationMarksWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Without this test, an edit sent to the copy or the offset length under this object's name
    // would be mirrored and announced a second time.
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
