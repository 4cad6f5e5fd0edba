/*
 * Turns control identifiers into the start and end of a continuous change of slot size or margin,
 * and keeps the list of registered layouts in step with the current one. The list and the current
 * entry can arrive in either order. A list that lacks the current entry raises a flag, and the
 * next change of the current entry sends the list once more and lowers the flag.
 */
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/common/Margin.h"
#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <algorithm>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLayoutSettingsAreaViewModelBase, QMKLayoutSettingsAreaViewModel)

QMKLayoutSettingsAreaViewModel::ContinuousPair
QMKLayoutSettingsAreaViewModel::continuousPairOf(std::string_view controlIdentifier) {
    // Only the start of the identifier counts, and case matters: "ImageSlotSizeX" gives Size,
    // while "imageSlotSize" gives None.
    if (controlIdentifier.starts_with("ImageSlotSize")) {
        return ContinuousPair::Size;
    }
    if (controlIdentifier.starts_with("ImageSlotMargin")) {
        return ContinuousPair::Margin;
    }
    return ContinuousPair::None;
}

// Must be matched by endChangeContinuousOf with an identifier of the same pair, as both choose
// their target through continuousPairOf. An unknown identifier does nothing in either.
void QMKLayoutSettingsAreaViewModel::startChangeContinuousOf(std::string_view controlIdentifier) {
    switch (continuousPairOf(controlIdentifier)) {
    case ContinuousPair::Size:
        startChangeCurrentImageSlotSizeContinuous();
        break;
    case ContinuousPair::Margin:
        startChangeCurrentImageSlotMarginContinuous();
        break;
    case ContinuousPair::None:
        break;
    }
}

void QMKLayoutSettingsAreaViewModel::endChangeContinuousOf(std::string_view controlIdentifier) {
    switch (continuousPairOf(controlIdentifier)) {
    case ContinuousPair::Size:
        endChangeCurrentImageSlotSizeContinuous();
        break;
    case ContinuousPair::Margin:
        endChangeCurrentImageSlotMarginContinuous();
        break;
    case ContinuousPair::None:
        break;
    }
}

bool QMKLayoutSettingsAreaViewModel::listHoldsCurrentLayoutTypeInfo() const {
    const auto& list = registeredLayoutTypeItems();
    const auto& current = currentLayoutTypeInfo();
    // Entries are compared by pointer, so an equal but separate object does not count. A missing
    // list or a missing current entry gives false.
    return list && current && std::find(list->begin(), list->end(), current) != list->end();
}

void QMKLayoutSettingsAreaViewModel::didChangeValueForKey(std::string_view key) {
    if (key == "registeredLayoutTypeItems") {
        // Only ever set here; the current entry's change clears it.
        if (!listHoldsCurrentLayoutTypeInfo()) {
            // Raised before the base class tells the observers: one of them may set the current
            // entry at once, and that nested call must already find the flag.
            needsToResetRegisteredLayoutTypeItems_ = true;
        }
        QMKLayoutSettingsAreaViewModelBase::didChangeValueForKey(key);
        return;
    }
    QMKLayoutSettingsAreaViewModelBase::didChangeValueForKey(key);
    if (key == "currentLayoutTypeInfo" && needsToResetRegisteredLayoutTypeItems_) {
        // Keeps this view model alive until the flag below has been written, whatever the resend
        // sets off.
        const auto keep = weak_from_this().lock();
        registeredLayoutTypeItemsChanged(registeredLayoutTypeItems());
        // Lowered only after the resend, so a flag raised again during it is dropped and the list
        // is not sent in a loop.
        needsToResetRegisteredLayoutTypeItems_ = false;
    }
}

} // namespace qmk::ui
