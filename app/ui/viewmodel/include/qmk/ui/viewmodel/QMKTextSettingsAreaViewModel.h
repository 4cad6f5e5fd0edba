// The text settings area of the basic settings panel: printing the print
// settings, the photo information, a header and a footer, their texts, the
// paper edge header and footer run along, and aligning the photo information
// with it. The five visibilities are published as hidden flags. Generated as
// one class; no commands.
#pragma once

#include "qmk/presentation/layout/TextSettingsAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKTextSettingsAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKTextSettingsAreaViewModel, view_model::TextSettingsAreaPresentationModelBase)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_FLAG(isPrintPrintSettings, IsPrintPrintSettings, Both)
    QMK_VM_FLAG(isEnabledPrintPrintSettings, IsEnabledPrintPrintSettings, FromModel)
    QMK_VM_FLAG(isPrintPhotoInfo, IsPrintPhotoInfo, Both)
    QMK_VM_FLAG(isEnabledPrintPhotoInfo, IsEnabledPrintPhotoInfo, FromModel)
    QMK_VM_HIDDEN_FLAG(isTextSettingsAreaHidden, IsTextSettingsAreaHidden,
                       TextSettingsAreaVisibility, Both)
    QMK_VM_FLAG(isPrintHeaderSettings, IsPrintHeaderSettings, Both)
    QMK_VM_FLAG(isPrintFooterSettings, IsPrintFooterSettings, Both)
    QMK_VM_FLAG(isEnabledPrintHeaderSettings, IsEnabledPrintHeaderSettings, FromModel)
    QMK_VM_FLAG(isEnabledPrintFooterSettings, IsEnabledPrintFooterSettings, FromModel)
    QMK_VM_TEXT(headerText, HeaderText, Both)
    QMK_VM_TEXT(footerText, FooterText, Both)
    QMK_VM_HIDDEN_FLAG(isHeaderPrintSettingsHidden, IsHeaderPrintSettingsHidden,
                       HeaderPrintSettingsVisibility, Both)
    QMK_VM_HIDDEN_FLAG(isFooterSettingsHidden, IsFooterSettingsHidden, FooterSettingsVisibility,
                       Both)
    QMK_VM_NUMBER(uint32_t, headerTextMaxLength, HeaderTextMaxLength, FromModel)
    QMK_VM_NUMBER(uint32_t, footerTextMaxLength, FooterTextMaxLength, FromModel)
    QMK_VM_VALUE_LIST(std::string, headerFooterPositionItems, HeaderFooterPositionItems, Both)
    QMK_VM_NUMBER(int32_t, currentHeaderFooterPositionIndex, CurrentHeaderFooterPositionIndex, Both)
    QMK_VM_FLAG(isEnabledHeaderFooterPositionSettings, IsEnabledHeaderFooterPositionSettings,
                FromModel)
    QMK_VM_HIDDEN_FLAG(isHeaderFooterPositionSettingsHidden, IsHeaderFooterPositionSettingsHidden,
                       HeaderFooterPositionSettingsVisibility, Both)
    // Pushed through setFromViewModelIsAlignPhotoInfoWithHFPosition, which the
    // design's setFromrViewModelIsAlignPhotoInfoWithHFPosition forwards to.
    QMK_VM_FLAG(isAlignPhotoInfoWithHFPosition, IsAlignPhotoInfoWithHFPosition, Both)
    QMK_VM_FLAG(isEnabledAlignPhotoInfoWithHFPosition, IsEnabledAlignPhotoInfoWithHFPosition,
                FromModel)
    QMK_VM_HIDDEN_FLAG(isAlignPhotoInfoWithHFPositionSettingsHidden,
                       IsAlignPhotoInfoWithHFPositionSettingsHidden,
                       AlignPhotoInfoWithHFPositionSettingsVisibility, Both)
};

} // namespace qmk::ui
