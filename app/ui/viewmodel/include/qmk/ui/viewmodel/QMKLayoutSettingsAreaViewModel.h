// The layout settings area of the basic settings panel as the bridge makes
// it: the layout list with the dialogs for registering layouts, index layouts
// and registration marks, the page orientation, the current slot's position,
// size and margins as texts in the display unit with their limits and range
// texts, the alignment and centring choices and the page options. Generated
// as one class, with two hand-written steps:
//
// - the layout list refresh: a list that arrives without the entry now held
//   under currentLayoutTypeInfo (a missing list or a missing current entry
//   counts as without) marks the list, and the next change of the current
//   entry announces the list once more right after itself, then clears the
//   mark;
// - the continuous-change pair a control's identifier selects: "ImageSlotSize"
//   (tested first) the size pair, "ImageSlotMargin" the margin pair, any
//   other none.
//
// A slot text written here reaches the presentation model's length object
// only; the field's correct… command applies it. The three dialog keys are
// window keys: their change tells the delegate, which runs the dialog inside
// the change that brought it.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string_view>

namespace qmk::ui {

class QMKCenterAlignmentViewModel;
class QMKLayoutSettingsAreaVisibilityViewModel;
class QMKLayoutTypeInfoViewModel;
class QMKMarginAlignmentViewModel;
class QMKMarginLength100mmViewModel;
class QMKPositionTypeViewModel;
class QMKRectLength100mmViewModel;

class QMKLayoutSettingsAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKLayoutSettingsAreaViewModel,
                 view_model::LayoutSettingsAreaPresentationModelBase)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_VIEW_MODEL(QMKLayoutTypeInfoViewModel, currentLayoutTypeInfo, CurrentLayoutTypeInfo,
                      Both)
    QMK_VM_VIEW_MODEL_LIST(QMKLayoutTypeInfoViewModel, registeredLayoutTypeItems,
                           RegisteredLayoutTypeItems, Both)
    // The dialogs' view models, of whatever window class their presentation
    // models were given.
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, layoutRegisterWindow, LayoutRegisterWindow, Both)
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, indexLayoutSettingsWindow, IndexLayoutSettingsWindow,
                      Both)
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, registrationMarksWindow, RegistrationMarksWindow, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMarginAlignmentViewModel, marginAlignments, MarginAlignments, Both)
    QMK_VM_VIEW_MODEL(QMKMarginAlignmentViewModel, currentMarginAlignment, CurrentMarginAlignment,
                      Both)
    QMK_VM_FLAG(isPortrate, IsPortrate, Both)
    QMK_VM_FLAG(isLandscape, IsLandscape, Both)
    QMK_VM_FLAG(isApplyingAllPages, IsApplyingAllPages, Both)
    QMK_VM_FLAG(isApplyingAllImages, IsApplyingAllImages, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPositionTypeViewModel, imagePositionTypes, ImagePositionTypes, Both)
    QMK_VM_VIEW_MODEL(QMKPositionTypeViewModel, currentImagePositionType, CurrentImagePositionType,
                      Both)
    QMK_VM_TEXT(currentImageRectLeft_100mm, CurrentImageRectLeft_100mm, Both)
    QMK_VM_TEXT(currentImageRectTop_100mm, CurrentImageRectTop_100mm, Both)
    QMK_VM_TEXT(currentImageRectWidth_100mm, CurrentImageRectWidth_100mm, Both)
    QMK_VM_TEXT(currentImageRectHeight_100mm, CurrentImageRectHeight_100mm, Both)
    QMK_VM_TEXT(currentImageMarginLeft_100mm, CurrentImageMarginLeft_100mm, Both)
    QMK_VM_TEXT(currentImageMarginTop_100mm, CurrentImageMarginTop_100mm, Both)
    QMK_VM_TEXT(currentImageMarginRight_100mm, CurrentImageMarginRight_100mm, Both)
    QMK_VM_TEXT(currentImageMarginBottom_100mm, CurrentImageMarginBottom_100mm, Both)
    QMK_VM_NUMBER(uint32_t, numberOfDecimals, NumberOfDecimals, FromModel)
    QMK_VM_NUMBER(double, incrementConstant, IncrementConstant, FromModel)
    QMK_VM_FLAG(currentIsAspectRatioFixed, CurrentIsAspectRatioFixed, Both)
    QMK_VM_FLAG(isBlackBlankArea, IsBlackBlankArea, Both)
    QMK_VM_FLAG(isUsingRegistrationMarks, IsUsingRegistrationMarks, Both)
    QMK_VM_VIEW_MODEL(QMKMarginLength100mmViewModel, minImageMargin_Length100mm,
                      MinImageMargin_Length100mm, Both)
    QMK_VM_VIEW_MODEL(QMKMarginLength100mmViewModel, maxImageMargin_Length100mm,
                      MaxImageMargin_Length100mm, Both)
    QMK_VM_VIEW_MODEL(QMKRectLength100mmViewModel, minImageRect_Length100mm,
                      MinImageRect_Length100mm, Both)
    QMK_VM_VIEW_MODEL(QMKRectLength100mmViewModel, maxImageRect_Length100mm,
                      MaxImageRect_Length100mm, Both)
    QMK_VM_TEXT(imagePositionSettingText, ImagePositionSettingText, FromModel)
    QMK_VM_TEXT(imageSizeSettingText, ImageSizeSettingText, FromModel)
    QMK_VM_TEXT(marginLimitTopText, MarginLimitTopText, FromModel)
    QMK_VM_TEXT(marginLimitBottomText, MarginLimitBottomText, FromModel)
    QMK_VM_TEXT(marginLimitLeftText, MarginLimitLeftText, FromModel)
    QMK_VM_TEXT(marginLimitRightText, MarginLimitRightText, FromModel)
    QMK_VM_TEXT(rectLimitTopText, RectLimitTopText, FromModel)
    QMK_VM_TEXT(rectLimitLeftText, RectLimitLeftText, FromModel)
    QMK_VM_TEXT(rectLimitHeightText, RectLimitHeightText, FromModel)
    QMK_VM_TEXT(rectLimitWidthText, RectLimitWidthText, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKCenterAlignmentViewModel, centerAlignments, CenterAlignments, Both)
    QMK_VM_VIEW_MODEL(QMKCenterAlignmentViewModel, currentCenterAlignment, CurrentCenterAlignment,
                      Both)
    QMK_VM_FLAG(isMoveSlotEnabled, IsMoveSlotEnabled, Both)
    QMK_VM_VIEW_MODEL(QMKLayoutSettingsAreaVisibilityViewModel, visibilities, Visibilities,
                      FromModel)
    QMK_VM_COMMAND(selectLayout)
    QMK_VM_COMMAND(openLayoutRegisterWindow)
    QMK_VM_COMMAND(openIndexLayoutSettingsWindow)
    QMK_VM_COMMAND(openRegistrationMarksWindow)
    QMK_VM_COMMAND(correctCurrentImageRectLeft_100mm)
    QMK_VM_COMMAND(correctCurrentImageRectTop_100mm)
    QMK_VM_COMMAND(correctCurrentImageRectWidth_100mm)
    QMK_VM_COMMAND(correctCurrentImageRectHeight_100mm)
    QMK_VM_COMMAND(correctCurrentImageMarginLeft_100mm)
    QMK_VM_COMMAND(correctCurrentImageMarginTop_100mm)
    QMK_VM_COMMAND(correctCurrentImageMarginRight_100mm)
    QMK_VM_COMMAND(correctCurrentImageMarginBottom_100mm)
    QMK_VM_COMMAND(startChangeCurrentImageSlotSizeContinuous)
    QMK_VM_COMMAND(endChangeCurrentImageSlotSizeContinuous)
    QMK_VM_COMMAND(startChangeCurrentImageSlotMarginContinuous)
    QMK_VM_COMMAND(endChangeCurrentImageSlotMarginContinuous)

public:
    // The pair of continuous-change commands a control's identifier selects.
    enum class ContinuousPair { None, Size, Margin };
    static ContinuousPair continuousPairOf(std::string_view controlIdentifier);
    // What the area's controller sends when a press on that control begins
    // and when it is released: the start or end command of its pair, nothing
    // for a control of neither.
    void startChangeContinuousOf(std::string_view controlIdentifier);
    void endChangeContinuousOf(std::string_view controlIdentifier);

    // Whether a list arrived without the current entry since the last change
    // of the current entry.
    bool needsToResetRegisteredLayoutTypeItems() const {
        return needsToResetRegisteredLayoutTypeItems_;
    }

    // The layout list refresh, after the observers heard the key.
    void didChangeValueForKey(std::string_view key) override;

private:
    bool listHoldsCurrentLayoutTypeInfo() const;

    bool needsToResetRegisteredLayoutTypeItems_ = false;
};

} // namespace qmk::ui
