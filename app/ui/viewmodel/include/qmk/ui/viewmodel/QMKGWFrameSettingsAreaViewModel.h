// The gallery-wrap frame settings area of the basic settings panel: how the
// image is split over frames, the frame size, the frame thickness (a preset
// or a custom text), the folding amount, the fold line, the frame sides and a
// quarter turn of the image, with their limits, and the frame size setting
// dialog, opened from here. The dialog key is a window key: its change tells
// the delegate, which runs the dialog inside the command that opened it.
// Generated as one class.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKGWFrameSideEffectInfoViewModel;
class QMKGWFrameSizeInfoViewModel;
class QMKGWFrameThicknessInfoViewModel;
class QMKGWImageSplitInfoViewModel;
class QMKLength100mmViewModel;

class QMKGWFrameSettingsAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKGWFrameSettingsAreaViewModel,
                 view_model::GWFrameSettingsAreaPresentationModelBase)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_HIDDEN_FLAG(isGwFrameSettingsAreaHidden, IsGwFrameSettingsAreaHidden,
                       GwFrameSettingsAreaVisibility, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKGWImageSplitInfoViewModel, imageSplits, ImageSplits, FromModel)
    QMK_VM_VIEW_MODEL(QMKGWImageSplitInfoViewModel, currentImageSplit, CurrentImageSplit, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKGWFrameSizeInfoViewModel, displayFrameSizes, DisplayFrameSizes,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKGWFrameSizeInfoViewModel, currentFrameSize, CurrentFrameSize, Both)
    QMK_VM_FLAG(isImageRotate90, IsImageRotate90, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKGWFrameThicknessInfoViewModel, frameThicknesses, FrameThicknesses,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKGWFrameThicknessInfoViewModel, currentFrameThickness,
                      CurrentFrameThickness, Both)
    QMK_VM_TEXT(frameThickness_100mm, FrameThickness_100mm, Both)
    QMK_VM_TEXT(customFrameThicknessLabel, CustomFrameThicknessLabel, FromModel)
    QMK_VM_HIDDEN_FLAG(isCustomFrameThicknessLabelHidden, IsCustomFrameThicknessLabelHidden,
                       CustomFrameThicknessLabelVisibility, FromModel)
    QMK_VM_FLAG(isUsingFoldingAmount, IsUsingFoldingAmount, Both)
    QMK_VM_TEXT(foldingAmount_100mm, FoldingAmount_100mm, Both)
    QMK_VM_TEXT(foldingAmountLabel, FoldingAmountLabel, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKGWFrameSideEffectInfoViewModel, frameSideEffects, FrameSideEffects,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKGWFrameSideEffectInfoViewModel, currentFrameSideEffect,
                      CurrentFrameSideEffect, Both)
    QMK_VM_FLAG(hasFoldLine, HasFoldLine, Both)
    QMK_VM_NUMBER(uint32_t, numberOfDecimals, NumberOfDecimals, FromModel)
    QMK_VM_NUMBER(double, incrementConstant, IncrementConstant, FromModel)
    // The frame size setting dialog's view model, of whatever window class its
    // presentation model was given.
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, frameSizeSettingWindow, FrameSizeSettingWindow, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, minFrameThickness_100mm, MinFrameThickness_100mm,
                      FromModel)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, maxFrameThickness_100mm, MaxFrameThickness_100mm,
                      FromModel)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, minFoldingAmount_100mm, MinFoldingAmount_100mm,
                      FromModel)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, maxFoldingAmount_100mm, MaxFoldingAmount_100mm,
                      FromModel)
    QMK_VM_COMMAND(selectedFrameSize)
    QMK_VM_COMMAND(setDefaultSettings)
    QMK_VM_COMMAND(startChangeFrameSettingContinuous)
    QMK_VM_COMMAND(endChangeFrameSettingContinuous)
    QMK_VM_COMMAND(openFrameSizeSettingWindow)
};

} // namespace qmk::ui
