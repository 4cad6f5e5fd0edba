/*
 * Implements the observable properties behind the layout settings and links them to the printer
 * marks. A change runs in fixed steps: the own copy is set, the printer marks are updated where
 * they share the value, then observers and the matching hook are called. Changes coming from the
 * printer marks arrive in recievePropertyChanged(), which updates the copy without writing it
 * back. The originator passed along lets this object recognise its own changes.
 */
#include "qmk/layout/LayoutSettingBase.h"

#include "qmk/common/Size.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::model {

// The current centre alignment is not among these macros; its setters are written out below and
// also record the previous alignment.
QMK_DEFINE_CHILD(LayoutSettingBase, CurrentMarginAlignment)
QMK_DEFINE_CHILD(LayoutSettingBase, CurrentImagePositionType)
QMK_DEFINE_CHILD(LayoutSettingBase, PaperSizeInfo)
QMK_DEFINE_CHILD(LayoutSettingBase, InnerCustomPaperSizeMax_100mm)

// ---- printer marks ----------------------------------------------------------------

void LayoutSettingBase::setPrinterMarks(const std::shared_ptr<PrinterMarks>& marks) {
    // Compares object identity, so setting the same marks again causes no new registration and no
    // notification.
    if (m_PrinterMarks.lock() != marks) {
        setFromObserverPrinterMarks(marks, this);
    }
}

void LayoutSettingBase::setFromObserverPrinterMarks(const std::shared_ptr<PrinterMarks>& marks,
                                                    Observer* originator) {
    setForSelfPrinterMarks(marks);
    notifyPrinterMarksChanged(originator);
}

void LayoutSettingBase::setForSelfPrinterMarks(const std::shared_ptr<PrinterMarks>& marks) {
    // The marks are held weakly, so they may be gone already; then there is nothing to unregister
    // from.
    if (auto old = m_PrinterMarks.lock()) {
        old->removeObserver(this);
    }
    m_PrinterMarks = marks;
    if (marks) {
        marks->addObserver(this);
        // The flag and the registration marks are taken over together with their owner, so all
        // three agree before notifyPrinterMarksChanged() tells observers. Without printer marks
        // they become false and null.
        m_IsUsingRegistrationMarks = marks->getIsUsingRegistrationMarks();
        setForSelfRegistrationMarks(marks->getRegistrationMarks());
    } else {
        m_IsUsingRegistrationMarks = false;
        setForSelfRegistrationMarks(nullptr);
    }
}

void LayoutSettingBase::notifyPrinterMarksChanged(Observer* originator) {
    // The two dependent properties go out without an originator; the real one is named for the
    // printer marks alone. An observer that ignores changes it originated, as this class does, can
    // therefore still take in the dependent values.
    notifyPropertyChanged(pid::LayoutSetting_IsUsingRegistrationMarks, this, nullptr);
    onIsUsingRegistrationMarksChanged();
    notifyPropertyChanged(pid::LayoutSetting_RegistrationMarks, this, nullptr);
    onRegistrationMarksChanged();
    notifyPropertyChanged(pid::LayoutSetting_PrinterMarks, this, originator);
    onPrinterMarksChanged();
}

// ---- registration marks -------------------------------------------------------------

void LayoutSettingBase::setIsUsingRegistrationMarks(bool value) {
    setFromObserverIsUsingRegistrationMarks(value, this);
}

void LayoutSettingBase::setFromObserverIsUsingRegistrationMarks(bool value, Observer* originator) {
    // The order matters: the own copy and the printer marks both hold the new value before
    // observers are called. There is no check for an equal value here.
    setForSelfIsUsingRegistrationMarks(value);
    setForObservableIsUsingRegistrationMarks(value);
    notifyIsUsingRegistrationMarksChanged(originator);
}

void LayoutSettingBase::notifyIsUsingRegistrationMarksChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutSetting_IsUsingRegistrationMarks, this, originator);
    onIsUsingRegistrationMarksChanged();
}

void LayoutSettingBase::setForObservableIsUsingRegistrationMarks(bool value) {
    if (auto marks = m_PrinterMarks.lock()) {
        // Passing this as originator makes the resulting notification recognisable, so
        // recievePropertyChanged() drops it instead of handling the change twice.
        marks->setFromObserverIsUsingRegistrationMarks(value, this);
    }
}

void LayoutSettingBase::setRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) {
    if (m_RegistrationMarks.lock() != marks) {
        setFromObserverRegistrationMarks(marks, this);
    }
}

void LayoutSettingBase::setFromObserverRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks, Observer* originator) {
    setForSelfRegistrationMarks(marks);
    // The printer marks receive the same object, so both sides refer to one set of registration
    // marks.
    setForObservableRegistrationMarks(marks);
    notifyRegistrationMarksChanged(originator);
}

void LayoutSettingBase::setForSelfRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks) {
    // Unregisters from the old marks before the pointer is replaced; afterwards they could no
    // longer be reached from here.
    if (auto old = m_RegistrationMarks.lock()) {
        old->removeObserver(this);
    }
    m_RegistrationMarks = marks;
    if (marks) {
        marks->addObserver(this);
    }
}

void LayoutSettingBase::notifyRegistrationMarksChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutSetting_RegistrationMarks, this, originator);
    onRegistrationMarksChanged();
}

void LayoutSettingBase::setForObservableRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks) {
    if (auto printerMarks = m_PrinterMarks.lock()) {
        printerMarks->setFromObserverRegistrationMarks(marks, this);
    }
}

// ---- current centre alignment -----------------------------------------------------

void LayoutSettingBase::setCurrentCenterAlignment(
    const std::shared_ptr<CenterAlignment>& alignment) {
    // Recorded before the comparison, so choosing the same item again still changes the previous
    // one: with previous 0 and current 2, setting 2 again gives previous 2. A caller that needs
    // the old previous value must read it first.
    setPrevCenterAlignment(m_CurrentCenterAlignment);
    if (alignment != m_CurrentCenterAlignment) {
        setFromObserverCurrentCenterAlignment(alignment, this);
    }
}

void LayoutSettingBase::setFromObserverCurrentCenterAlignment(
    const std::shared_ptr<CenterAlignment>& alignment, Observer* originator) {
    setForSelfCurrentCenterAlignment(alignment);
    notifyCurrentCenterAlignmentChanged(originator);
}

void LayoutSettingBase::setForSelfCurrentCenterAlignment(
    const std::shared_ptr<CenterAlignment>& alignment) {
    // This item is held by a shared pointer, so it is tested directly rather than locked. Null is
    // allowed and leaves nothing observed.
    if (m_CurrentCenterAlignment) {
        m_CurrentCenterAlignment->removeObserver(this);
    }
    m_CurrentCenterAlignment = alignment;
    if (m_CurrentCenterAlignment) {
        m_CurrentCenterAlignment->addObserver(this);
    }
}

void LayoutSettingBase::notifyCurrentCenterAlignmentChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutSetting_CurrentCenterAlignment, this, originator);
    onCurrentCenterAlignmentChanged();
}

// ---- incoming -------------------------------------------------------------------------

void LayoutSettingBase::recievePropertyChanged(PropertyId id, Observable*, Observer* originator) {
    // Ignores the echo of a change that this object itself wrote to the printer marks.
    if (originator == static_cast<Observer*>(this)) {
        return;
    }
    const auto marks = m_PrinterMarks.lock();
    // Both properties handled below are read from the printer marks, so without them there is
    // nothing to take over.
    if (!marks) {
        return;
    }
    if (id == pid::PrinterMarks_RegistrationMarks) {
        // Sets the own copy alone. Writing the value back to the printer marks would send them
        // what they have just reported. Other property ids are ignored.
        setForSelfRegistrationMarks(marks->getRegistrationMarks());
        notifyRegistrationMarksChanged(nullptr);
    } else if (id == pid::PrinterMarks_IsUsingRegistrationMarks) {
        setForSelfIsUsingRegistrationMarks(marks->getIsUsingRegistrationMarks());
        notifyIsUsingRegistrationMarksChanged(nullptr);
    }
}

} // namespace qmk::model
