// The tool bar: zoom presets and steps, page navigation, adding and deleting
// pages, page direction, preview type, soft proofing and slot arrangement,
// with its eight commands. The four keys ending in Hidden hold the negation
// of a visibility flag; the two writable ones push it negated back.
#pragma once

#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <string>

namespace qmk::ui {

// Holds a copy of each tool bar property, so reading a key never asks the presentation model. A
// change there arrives through the key's callback, which converts the value and announces it
// without comparing. A setter, which just the keys marked Both have, drops an equal value, else
// announces first and pushes afterwards: setIsNestingHidden(true) over a held false announces
// true, then pushes NestingVisibility false. The first copy from the presentation model announces
// nothing, so a subclass that derives state in didChangeValueForKey sees no call for it.
class QMKToolBarAreaViewModelBase : public QMKViewViewModel {
    // Must stay ahead of the keys and commands, whose places are counted from the __COUNTER__
    // value taken here: isPageAddEnable is 1, isPageAddDeleteHidden 27, pageAdd 28,
    // autoArrangeSlots 35. Linking stops at the first empty place, so another use of __COUNTER__
    // between two entries would silently leave the later ones out of the table. Declaration order
    // is also the order of copying and of callback installation.
    QMK_VM_CLASS(QMKToolBarAreaViewModelBase, view_model::ToolBarAreaPresentationModelBase)
    QMK_VM_FLAG(isPageAddEnable, IsPageAddEnable, FromModel)
    QMK_VM_FLAG(isPageDeleteEnable, IsPageDeleteEnable, FromModel)
    QMK_VM_FLAG(isAutoArrangeSlotEnable, IsAutoArrangeSlotEnable, FromModel)
    QMK_VM_HIDDEN_FLAG(isAutoArrangeSlotHidden, IsAutoArrangeSlotHidden,
                       IsAutoArrangeSlotVisibility, FromModel)
    QMK_VM_FLAG(isZoomOutEnable, IsZoomOutEnable, Both)
    QMK_VM_FLAG(isZoomInEnable, IsZoomInEnable, Both)
    QMK_VM_VALUE_LIST(std::string, zoomPresetItems, ZoomPresetItems, Both)
    QMK_VM_NUMBER(int32_t, currentZoomPresetID, CurrentZoomPresetID, Both)
    QMK_VM_FLAG(isFitEnable, IsFitEnable, Both)
    QMK_VM_TEXT(pageDirectionStandImageName, PageDirectionStandImageName, FromModel)
    QMK_VM_TEXT(pageDirectionLiedImageName, PageDirectionLiedImageName, FromModel)
    QMK_VM_TEXT(pageDirectionStandToolTip, PageDirectionStandToolTip, FromModel)
    QMK_VM_TEXT(pageDirectionLiedToolTip, PageDirectionLiedToolTip, FromModel)
    QMK_VM_NUMBER(int32_t, currentPageDirectionID, CurrentPageDirectionID, Both)
    QMK_VM_FLAG(isPageDirectionEnable, IsPageDirectionEnable, FromModel)
    QMK_VM_NUMBER(int32_t, currentPreviewTypeID, CurrentPreviewTypeID, Both)
    QMK_VM_HIDDEN_FLAG(isPreviewTypeHidden, IsPreviewTypeHidden, IsPreviewTypeVisibility, Both)
    QMK_VM_FLAG(isPreviewTypeEnable, IsPreviewTypeEnable, FromModel)
    QMK_VM_FLAG(isGotoPreviousPageEnable, IsGotoPreviousPageEnable, FromModel)
    QMK_VM_FLAG(isGotoNextPageEnable, IsGotoNextPageEnable, FromModel)
    QMK_VM_FLAG(isSoftProofing, IsSoftProofing, Both)
    QMK_VM_FLAG(isEnableSoftProofing, IsEnableSoftProofing, Both)
    QMK_VM_NUMBER(uint32_t, currentPageNum, CurrentPageNum, FromModel)
    QMK_VM_NUMBER(uint32_t, totalPageCount, TotalPageCount, FromModel)
    QMK_VM_HIDDEN_FLAG(isNestingHidden, IsNestingHidden, NestingVisibility, Both)
    QMK_VM_TEXT(displayPreviewScaleString, DisplayPreviewScaleString, Both)
    QMK_VM_HIDDEN_FLAG(isPageAddDeleteHidden, IsPageAddDeleteHidden, IsPageAddDeleteVisibility,
                       FromModel)
    QMK_VM_COMMAND(pageAdd)
    QMK_VM_COMMAND(pageDelete)
    QMK_VM_COMMAND(zoomOut)
    QMK_VM_COMMAND(zoomIn)
    QMK_VM_COMMAND(previewFit)
    QMK_VM_COMMAND(gotoPreviousPage)
    QMK_VM_COMMAND(gotoNextPage)
    QMK_VM_COMMAND(autoArrangeSlots)
};

} // namespace qmk::ui
