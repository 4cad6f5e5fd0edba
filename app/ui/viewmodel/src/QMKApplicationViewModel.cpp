#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"

#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

#include <utility>

namespace qmk::ui {
namespace {

struct InstalledViewModelClass {
    std::string_view name;
    void (*install)();
};

// Every view-model class the bridge makes, in the order the callbacks are
// installed. A class left out gets no view model.
const std::vector<InstalledViewModelClass>& installedViewModelClasses() {
    static const std::vector<InstalledViewModelClass> classes = {
        {"QMKAddFavoriteSettingWindowViewModel",
         &QMKAddFavoriteSettingWindowViewModel::installCallbacks},
        {"QMKAffineTransformViewModel", &QMKAffineTransformViewModel::installCallbacks},
        {"QMKApplicationViewModel", &QMKApplicationViewModel::installCallbacks},
        {"QMKBasicSettingsPanelUserControlViewModel",
         &QMKBasicSettingsPanelUserControlViewModel::installCallbacks},
        {"QMKCRPSettingDataViewModel", &QMKCRPSettingDataViewModel::installCallbacks},
        {"QMKCRPSettingWindowViewModel", &QMKCRPSettingWindowViewModel::installCallbacks},
        {"QMKCenterAlignmentViewModel", &QMKCenterAlignmentViewModel::installCallbacks},
        {"QMKClearCoatInfoViewModel", &QMKClearCoatInfoViewModel::installCallbacks},
        {"QMKClipAreaInfoViewModel", &QMKClipAreaInfoViewModel::installCallbacks},
        {"QMKColorManagementSettingsAreaViewModel",
         &QMKColorManagementSettingsAreaViewModel::installCallbacks},
        {"QMKColorModeViewModel", &QMKColorModeViewModel::installCallbacks},
        {"QMKColorSettingsPanelUserControlViewModel",
         &QMKColorSettingsPanelUserControlViewModel::installCallbacks},
        {"QMKConfigurationInfoViewModel", &QMKConfigurationInfoViewModel::installCallbacks},
        {"QMKConfirmWindowViewModel", &QMKConfirmWindowViewModel::installCallbacks},
        {"QMKConfirmWindowHandlerViewModel", &QMKConfirmWindowHandlerViewModel::installCallbacks},
        {"QMKCorrectionImageDataViewModel", &QMKCorrectionImageDataViewModel::installCallbacks},
        {"QMKCorrectionSettingWindowViewModel",
         &QMKCorrectionSettingWindowViewModel::installCallbacks},
        {"QMKCustomPrintQualityWindowViewModel",
         &QMKCustomPrintQualityWindowViewModel::installCallbacks},
        {"QMKDateTimeViewModel", &QMKDateTimeViewModel::installCallbacks},
        {"QMKDisplayPrintQualityInfoViewModel",
         &QMKDisplayPrintQualityInfoViewModel::installCallbacks},
        {"QMKDragEventDataViewModel", &QMKDragEventDataViewModel::installCallbacks},
        {"QMKDrawFilterInfoViewModel", &QMKDrawFilterInfoViewModel::installCallbacks},
        {"QMKEnvironmentViewModel", &QMKEnvironmentViewModel::installCallbacks},
        {"QMKExcludeAreaInfoViewModel", &QMKExcludeAreaInfoViewModel::installCallbacks},
        {"QMKFavoriteInfoViewModel", &QMKFavoriteInfoViewModel::installCallbacks},
        {"QMKFavoriteRegisterWindowViewModel",
         &QMKFavoriteRegisterWindowViewModel::installCallbacks},
        {"QMKGWFrameSettingsAreaViewModel", &QMKGWFrameSettingsAreaViewModel::installCallbacks},
        {"QMKGWFrameSideEffectInfoViewModel", &QMKGWFrameSideEffectInfoViewModel::installCallbacks},
        {"QMKGWFrameSizeEditWindowViewModel", &QMKGWFrameSizeEditWindowViewModel::installCallbacks},
        {"QMKGWFrameSizeInfoViewModel", &QMKGWFrameSizeInfoViewModel::installCallbacks},
        {"QMKGWFrameSizeSettingWindowViewModel",
         &QMKGWFrameSizeSettingWindowViewModel::installCallbacks},
        {"QMKGWFrameThicknessInfoViewModel", &QMKGWFrameThicknessInfoViewModel::installCallbacks},
        {"QMKGWImageEditWindowViewModel", &QMKGWImageEditWindowViewModel::installCallbacks},
        {"QMKGWImageSplitInfoViewModel", &QMKGWImageSplitInfoViewModel::installCallbacks},
        {"QMKHrpPreviewWindowViewModel", &QMKHrpPreviewWindowViewModel::installCallbacks},
        {"QMKIconDrawViewModel", &QMKIconDrawViewModel::installCallbacks},
        {"QMKImageDrawViewModel", &QMKImageDrawViewModel::installCallbacks},
        {"QMKImageIDViewModel", &QMKImageIDViewModel::installCallbacks},
        {"QMKIndexLayoutSettingsWindowViewModel",
         &QMKIndexLayoutSettingsWindowViewModel::installCallbacks},
        {"QMKInputBinViewModel", &QMKInputBinViewModel::installCallbacks},
        {"QMKItemContentViewModel", &QMKItemContentViewModel::installCallbacks},
        {"QMKLayoutRegisterWindowViewModel", &QMKLayoutRegisterWindowViewModel::installCallbacks},
        {"QMKLayoutSettingsAreaViewModel", &QMKLayoutSettingsAreaViewModel::installCallbacks},
        {"QMKLayoutSettingsAreaVisibilityViewModel",
         &QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks},
        {"QMKLayoutSettingsInfoViewModel", &QMKLayoutSettingsInfoViewModel::installCallbacks},
        {"QMKLayoutTypeInfoViewModel", &QMKLayoutTypeInfoViewModel::installCallbacks},
        {"QMKLength100mmViewModel", &QMKLength100mmViewModel::installCallbacks},
        {"QMKLineDrawViewModel", &QMKLineDrawViewModel::installCallbacks},
        {"QMKLineDrawDoubleViewModel", &QMKLineDrawDoubleViewModel::installCallbacks},
        {"QMKLrpPreviewWindowViewModel", &QMKLrpPreviewWindowViewModel::installCallbacks},
        {"QMKMainWindowViewModel", &QMKMainWindowViewModel::installCallbacks},
        {"QMKMarginViewModel", &QMKMarginViewModel::installCallbacks},
        {"QMKMargin100mmViewModel", &QMKMargin100mmViewModel::installCallbacks},
        {"QMKMarginAlignmentViewModel", &QMKMarginAlignmentViewModel::installCallbacks},
        {"QMKMarginLength100mmViewModel", &QMKMarginLength100mmViewModel::installCallbacks},
        {"QMKMediaTypeDataViewModel", &QMKMediaTypeDataViewModel::installCallbacks},
        {"QMKMenuControllerViewModel", &QMKMenuControllerViewModel::installCallbacks},
        {"QMKMenuItemViewModel", &QMKMenuItemViewModel::installCallbacks},
        {"QMKMonochroToneDataViewModel", &QMKMonochroToneDataViewModel::installCallbacks},
        {"QMKMonochromeContrastyDataViewModel",
         &QMKMonochromeContrastyDataViewModel::installCallbacks},
        {"QMKOtherSettingsInfoViewModel", &QMKOtherSettingsInfoViewModel::installCallbacks},
        {"QMKOtherSettingsWindowViewModel", &QMKOtherSettingsWindowViewModel::installCallbacks},
        {"QMKPaperSizeDataViewModel", &QMKPaperSizeDataViewModel::installCallbacks},
        {"QMKPaperSizeEditWindowViewModel", &QMKPaperSizeEditWindowViewModel::installCallbacks},
        {"QMKPaperSizeSettingWindowViewModel",
         &QMKPaperSizeSettingWindowViewModel::installCallbacks},
        {"QMKPatternImageDrawViewModel", &QMKPatternImageDrawViewModel::installCallbacks},
        {"QMKPatternPrintColorBalanceTypeViewModel",
         &QMKPatternPrintColorBalanceTypeViewModel::installCallbacks},
        {"QMKPatternPrintParameterSizeViewModel",
         &QMKPatternPrintParameterSizeViewModel::installCallbacks},
        {"QMKPatternPrintPatternSizeViewModel",
         &QMKPatternPrintPatternSizeViewModel::installCallbacks},
        {"QMKPatternPrintSettingsPanelViewModel",
         &QMKPatternPrintSettingsPanelViewModel::installCallbacks},
        {"QMKPatternPrintWindowViewModel", &QMKPatternPrintWindowViewModel::installCallbacks},
        {"QMKPatternTextDrawViewModel", &QMKPatternTextDrawViewModel::installCallbacks},
        {"QMKPointViewModel", &QMKPointViewModel::installCallbacks},
        {"QMKPointDoubleViewModel", &QMKPointDoubleViewModel::installCallbacks},
        {"QMKPositionTypeViewModel", &QMKPositionTypeViewModel::installCallbacks},
        {"QMKPreviewAreaViewModel", &QMKPreviewAreaViewModel::installCallbacks},
        {"QMKPreviewFloatingMenuViewModel", &QMKPreviewFloatingMenuViewModel::installCallbacks},
        {"QMKPreviewImageDrawViewModel", &QMKPreviewImageDrawViewModel::installCallbacks},
        {"QMKPreviewInformationAreaViewModel",
         &QMKPreviewInformationAreaViewModel::installCallbacks},
        {"QMKPreviewInformationItemViewModel",
         &QMKPreviewInformationItemViewModel::installCallbacks},
        {"QMKPreviewLineDrawViewModel", &QMKPreviewLineDrawViewModel::installCallbacks},
        {"QMKPreviewRectDrawViewModel", &QMKPreviewRectDrawViewModel::installCallbacks},
        {"QMKPreviewTextDrawViewModel", &QMKPreviewTextDrawViewModel::installCallbacks},
        {"QMKPrintConfirmWindowViewModel", &QMKPrintConfirmWindowViewModel::installCallbacks},
        {"QMKPrintHistoryInfoViewModel", &QMKPrintHistoryInfoViewModel::installCallbacks},
        {"QMKPrintHistoryWindowViewModel", &QMKPrintHistoryWindowViewModel::installCallbacks},
        {"QMKPrintProgressWindowViewModel", &QMKPrintProgressWindowViewModel::installCallbacks},
        {"QMKPrintPurposeSettingViewModel", &QMKPrintPurposeSettingViewModel::installCallbacks},
        {"QMKPrintQualityInfoViewModel", &QMKPrintQualityInfoViewModel::installCallbacks},
        {"QMKPrintSettingsAreaViewModel", &QMKPrintSettingsAreaViewModel::installCallbacks},
        {"QMKPrinterIPInputWindowViewModel", &QMKPrinterIPInputWindowViewModel::installCallbacks},
        {"QMKPrinterInfoViewModel", &QMKPrinterInfoViewModel::installCallbacks},
        {"QMKPrinterRemoveWindowViewModel", &QMKPrinterRemoveWindowViewModel::installCallbacks},
        {"QMKPrinterSearchWindowViewModel", &QMKPrinterSearchWindowViewModel::installCallbacks},
        {"QMKPrinterStatusWindowViewModel", &QMKPrinterStatusWindowViewModel::installCallbacks},
        {"QMKPrivacyPolicyWindowViewModel", &QMKPrivacyPolicyWindowViewModel::installCallbacks},
        {"QMKProfileDataViewModel", &QMKProfileDataViewModel::installCallbacks},
        {"QMKProgressImageDrawViewModel", &QMKProgressImageDrawViewModel::installCallbacks},
        {"QMKProgressWindowViewModel", &QMKProgressWindowViewModel::installCallbacks},
        {"QMKRectViewModel", &QMKRectViewModel::installCallbacks},
        {"QMKRectDoubleViewModel", &QMKRectDoubleViewModel::installCallbacks},
        {"QMKRectDrawViewModel", &QMKRectDrawViewModel::installCallbacks},
        {"QMKRectDrawDoubleViewModel", &QMKRectDrawDoubleViewModel::installCallbacks},
        {"QMKRectLength100mmViewModel", &QMKRectLength100mmViewModel::installCallbacks},
        {"QMKRegistrationMarksWindowViewModel",
         &QMKRegistrationMarksWindowViewModel::installCallbacks},
        {"QMKRgbaColorViewModel", &QMKRgbaColorViewModel::installCallbacks},
        {"QMKRightClickMenuViewModel", &QMKRightClickMenuViewModel::installCallbacks},
        {"QMKRollPaperOptionWindowViewModel", &QMKRollPaperOptionWindowViewModel::installCallbacks},
        {"QMKSearchTypeInfoViewModel", &QMKSearchTypeInfoViewModel::installCallbacks},
        {"QMKSelectMediaTypeWindowViewModel", &QMKSelectMediaTypeWindowViewModel::installCallbacks},
        {"QMKSelectMediaTypeWindowItemViewModel",
         &QMKSelectMediaTypeWindowItemViewModel::installCallbacks},
        {"QMKSizeViewModel", &QMKSizeViewModel::installCallbacks},
        {"QMKSize100mmViewModel", &QMKSize100mmViewModel::installCallbacks},
        {"QMKTextDrawViewModel", &QMKTextDrawViewModel::installCallbacks},
        {"QMKTextSettingsAreaViewModel", &QMKTextSettingsAreaViewModel::installCallbacks},
        {"QMKThumbnailAreaViewModel", &QMKThumbnailAreaViewModel::installCallbacks},
        {"QMKThumbnailItemViewModel", &QMKThumbnailItemViewModel::installCallbacks},
        {"QMKToneCurveViewModel", &QMKToneCurveViewModel::installCallbacks},
        {"QMKToneCurveChannelViewModel", &QMKToneCurveChannelViewModel::installCallbacks},
        {"QMKToolBarAreaViewModel", &QMKToolBarAreaViewModel::installCallbacks},
        {"QMKTrimSettingWindowViewModel", &QMKTrimSettingWindowViewModel::installCallbacks},
        {"QMKTypeInfoViewModel", &QMKTypeInfoViewModel::installCallbacks},
    };
    return classes;
}

} // namespace

QMK_VM_DEFINE_TABLE(QMKApplicationViewModel);

void QMKApplicationViewModel::installCallbacks() {
    // Only the five property callbacks: this view model makes its
    // presentation model itself.
    for (const auto& entry : qmkKeyTable().entries) {
        entry.install();
    }
}

void QMKApplicationViewModel::installAllCallbacks() {
    for (const auto& entry : installedViewModelClasses()) {
        entry.install();
    }
}

bool QMKApplicationViewModel::installCallbacksOf(std::string_view name) {
    for (const auto& entry : installedViewModelClasses()) {
        if (entry.name == name) {
            entry.install();
            return true;
        }
    }
    return false;
}

const std::vector<std::string_view>& QMKApplicationViewModel::installedClasses() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> made;
        for (const auto& entry : installedViewModelClasses()) {
            made.push_back(entry.name);
        }
        return made;
    }();
    return names;
}

void QMKApplicationViewModel::init() {
    if (sharedPresentationModel_) {
        return;
    }
    installAllCallbacks();
    auto pm = std::make_shared<view_model::ApplicationPresentationModel>();
    pm->setSelfPointer(pm);
    sharedPresentationModel_ = pm;
    QMKObjectViewModel::initWithPresentationModel(pm);
    for (const auto& entry : qmkKeyTable().entries) {
        entry.copy(this, *pm);
    }
    // The callback data points at this view model without owning it (the
    // view model owns the presentation model): an empty owner.
    pm->setCallbackData(new detail::ViewModelReference(std::shared_ptr<void>(), this));
    pm->initialize();
}

QMKApplicationViewModel::~QMKApplicationViewModel() {
    if (!sharedPresentationModel_) {
        return;
    }
    // Whoever still holds the presentation model finds no view model.
    delete static_cast<detail::ViewModelReference*>(sharedPresentationModel_->getCallbackData());
    sharedPresentationModel_->setCallbackData(nullptr);
    std::exchange(sharedPresentationModel_, nullptr).reset();
}

} // namespace qmk::ui
