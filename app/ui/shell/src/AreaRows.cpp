/*
 * Holds the settings areas as constant tables of InterfaceRow entries, plus the few functions a
 * row needs when plain fields do not suffice. A row ties a named control to string keys: a text
 * resource for its title or label, a view model key for its value, further keys for hidden and
 * enabled, and the command to run. The keys are plain text here, so a misspelt one still compiles.
 * Three rows point at functions above the tables: one names list entries, one names rendering
 * intents and one shows or hides a button by the value it follows. The AreaRows methods at the end
 * hand the tables out, and the basic panel's table names the containers for the five areas.
 */
#include "AreaRows.h"

#include "DialogWidgets.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace qmk::ui {

namespace {

using K = InterfaceRow::Kind;
using LayoutRows = view_model::LayoutSettingsAreaPresentationModel;

// The layout list's two entries that open a dialog, named as the dialogs are.
QString layoutOperationTitle(const std::shared_ptr<QMKObjectViewModel>& entry) {
    // The entry must not be null, since it is dereferenced at once, unlike the rows in
    // shownWhileIndexLayoutOffered, which are tested first. numberOf gives an optional number, so
    // a type that is not a number equals neither constant below and ends in the empty string.
    const auto type = DialogWidgets::numberOf(entry->valueForKey("type"));
    // The row constants are converted to double because the type arrives as a double. The texts
    // are the ones the two layout dialog buttons further down use as titles, so the list entry and
    // the button for the same dialog read alike. An ordinary layout matches neither constant and
    // gets an empty string, which tells the caller that there is no title to offer from here.
    return type == double(LayoutRows::kIndexLayoutRow)
               ? DialogWidgets::text("IDS_DLG_INDEXLAYOUT_TITLE")
           : type == double(LayoutRows::kRegisterLayoutRow)
               ? DialogWidgets::text("IDS_DLG_LAYOUTREGISTER_TITLE")
               : QString();
}

// Shown while the layout list offers the index layout (the page layout
// category without borderless printing): elsewhere it would do nothing.
void shownWhileIndexLayoutOffered(QWidget* control, const std::any& value) {
    using List = std::optional<std::vector<std::shared_ptr<QMKLayoutTypeInfoViewModel>>>;
    // Starts as false so that a value of another type, an unset list, an empty list and a list
    // without the index layout all end the same way, with the control hidden.
    bool offered = false;
    // The pointer form of any_cast gives null instead of throwing when the value holds another
    // type or nothing. The type has to match exactly, the optional and the shared pointers
    // included: if the view model's list changes its type, List must change with it, or the button
    // stays hidden without any error. The second test, *list, asks whether the optional holds a
    // vector at all.
    if (const auto* list = std::any_cast<List>(&value); list && *list) {
        // The first star follows the pointer from any_cast, the second opens the optional; both
        // were checked in the condition above.
        for (const auto& row : **list) {
            // Once a match is found, the or keeps the result and the remaining rows are not asked
            // for their type. A null row counts as no match. With three rows of which the second
            // is the index layout, offered goes false, true, true, and the third row's type is not
            // read.
            offered = offered || (row && DialogWidgets::numberOf(row->valueForKey("type")) ==
                                             double(LayoutRows::kIndexLayoutRow));
        }
    }
    // Runs for both outcomes, so the button comes back when a later list offers the index layout
    // again. The button's row has no hidden key of its own, which leaves this call as the one
    // place in the table's wiring that decides its visibility.
    control->setVisible(offered);
}

// A rendering intent by its name.
QString renderingIntentText(int intent) {
    // The matching method list holds plain numbers, and this turns one into the text to show. The
    // cast takes the number as it is, without a range check, so the text for a number outside the
    // enumeration is up to the converter. fromStdString reads the result as UTF-8.
    return QString::fromStdString(view_model::enum_localize::convertRenderingIntentToString(
        static_cast<model::RenderingIntent>(intent)));
}

// The slot's place (its position and size, or its margins) and what moves it.
constexpr const char* kSlotHidden = "visibilities.isPositionAndSizePanelHidden";
// Shared by the margin heading and the four margin fields, so that they appear and vanish as one
// block. A row added to that block needs this key too, or it would stay behind alone.
constexpr const char* kMarginHidden = "visibilities.isMarginPanelHidden";
// Shared by the list that chooses which edges move and by the two sliders. It is separate from
// kSlotHidden, so the sliders and the position fields can be shown independently although they
// edit the same two values.
constexpr const char* kMoveHidden = "visibilities.isMoveImageSlotHidden";

// The rows use designated initializers, which C++ accepts only in the order InterfaceRow declares
// its fields; a field left out keeps its default. Grid, Cells and Line rows name no control but
// begin a group, so a control must stay below the row that opens its group. The left and top
// positions each appear twice, as a field and as a slider, with the same key and the same
// correcting command: rename either in both rows. A cell is row, then column: {0, 1} is the second
// place in the first row, and both "apply to all" boxes claim it.
constexpr InterfaceRow kLayoutSettingsArea[] = {
    {.kind = K::Grid},
    {.kind = K::PopUp,
     .name = "layoutPopUpButton",
     .labelKey = "IDS_MYSETTINGS_LAYOUT_TEMPLATE",
     .key = "registeredLayoutTypeItems",
     .action = "selectLayout",
     .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
     .textKey = "name",
     .currentKey = "currentLayoutTypeInfo",
     .untitled = &layoutOperationTitle},
    // The paper's orientation: the presentation model keeps at most one box
    // checked, and a box cleared leaves the layout without one of its own.
    {.kind = K::CheckBox,
     .name = "portraitCheckBox",
     .titleKey = "IDS_TOOLTIP_TOOLS_PORTRAIT",
     .labelKey = "IDS_MAIN_TOOLBAR_PAGE_DIRECTION",
     .key = "isPortrate"},
    {.kind = K::CheckBox,
     .name = "landscapeCheckBox",
     .titleKey = "IDS_TOOLTIP_TOOLS_LANDSCAPE",
     .key = "isLandscape",
     .beside = true},
    // The slot centred on the page, or placed where its position says.
    {.kind = K::PopUp,
     .name = "centerAlignmentPopUpButton",
     .labelKey = "IDS_MAIN_LAYOUT_ALIGNMENT",
     .key = "centerAlignments",
     .hidden = "visibilities.isCenterAlignmentsHidden",
     .enabled = "visibilities.isCenterAlignmentsEnabled",
     .entries = entriesOf<QMKCenterAlignmentViewModel>(),
     .textKey = "name",
     .currentKey = "currentCenterAlignment"},
    // The slot placed by its position and size, or by its margins.
    {.kind = K::PopUp,
     .name = "imagePositionTypePopUpButton",
     .labelKey = "IDS_MAIN_LAYOUT_SET_SLOT_POSITION",
     .key = "imagePositionTypes",
     .hidden = "visibilities.isImagePositionAndMarginHidden",
     .entries = entriesOf<QMKPositionTypeViewModel>(),
     .textKey = "name",
     .currentKey = "currentImagePositionType"},
    {.kind = K::Heading,
     .name = "imageSizeSettingLabel",
     .titleKey = "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_SIZE",
     .key = "imageSizeSettingText",
     .hidden = kSlotHidden},
    {.kind = K::Length,
     .name = "imageRectLeftTextField",
     .labelKey = "IDS_MAIN_LAYOUT_POSITION_LEFT",
     .key = "currentImageRectLeft_100mm",
     .hidden = kSlotHidden,
     .action = "correctCurrentImageRectLeft_100mm",
     .labelName = "imageRectLeftLabel",
     .limitKey = "rectLimitLeftText",
     .formatter = "imageRectLeftFormatter",
     .stepper = "spinImageLeftStepper",
     .stepperFormatter = "spinImageRectLeftFormatter",
     .identifier = "ImageSlotSizeLeftStepper"},
    {.kind = K::Length,
     .name = "imageRectTopTextField",
     .labelKey = "IDS_MAIN_LAYOUT_POSITION_TOP",
     .key = "currentImageRectTop_100mm",
     .hidden = kSlotHidden,
     .action = "correctCurrentImageRectTop_100mm",
     .labelName = "imageRectTopLabel",
     .limitKey = "rectLimitTopText",
     .formatter = "imageRectTopFormatter",
     .stepper = "spinImageTopStepper",
     .stepperFormatter = "spinImageRectTopFormatter",
     .identifier = "ImageSlotSizeTopStepper"},
    {.kind = K::Length,
     .name = "imageRectWidthTextField",
     .labelKey = "IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH",
     .key = "currentImageRectWidth_100mm",
     .hidden = kSlotHidden,
     .action = "correctCurrentImageRectWidth_100mm",
     .labelName = "imageRectWidthLabel",
     .limitKey = "rectLimitWidthText",
     .formatter = "imageRectWidthFormatter",
     .stepper = "spinImageWidthStepper",
     .stepperFormatter = "spinImageRectWidthFormatter",
     .identifier = "ImageSlotSizeWidthStepper"},
    {.kind = K::Length,
     .name = "imageRectHeightTextField",
     .labelKey = "IDS_MAIN_LAYOUT_IMAGESIZE_HEIGHT",
     .key = "currentImageRectHeight_100mm",
     .hidden = kSlotHidden,
     .action = "correctCurrentImageRectHeight_100mm",
     .labelName = "imageRectHeightLabel",
     .limitKey = "rectLimitHeightText",
     .formatter = "imageRectHeightFormatter",
     .stepper = "spinImageHeightStepper",
     .stepperFormatter = "spinImageRectHeightFormatter",
     .identifier = "ImageSlotSizeHeightStepper"},
    {.kind = K::Heading,
     .titleKey = "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN",
     .hidden = kMarginHidden},
    {.kind = K::Length,
     .name = "imageMarginLeftTextField",
     .labelKey = "IDS_MAIN_LAYOUT_MARGIN_LEFT",
     .key = "currentImageMarginLeft_100mm",
     .hidden = kMarginHidden,
     .action = "correctCurrentImageMarginLeft_100mm",
     .labelName = "imageMarginLeftLabel",
     .limitKey = "marginLimitLeftText",
     .formatter = "imageMarginLeftFormatter",
     .stepper = "spinImageMarginLeftStepper",
     .stepperFormatter = "spinImageMarginLeftFormatter",
     .identifier = "ImageSlotMarginLeftStepper"},
    {.kind = K::Length,
     .name = "imageMarginTopTextField",
     .labelKey = "IDS_MAIN_LAYOUT_MARGIN_TOP",
     .key = "currentImageMarginTop_100mm",
     .hidden = kMarginHidden,
     .action = "correctCurrentImageMarginTop_100mm",
     .labelName = "imageMarginTopLabel",
     .limitKey = "marginLimitTopText",
     .formatter = "imageMarginTopFormatter",
     .stepper = "spinImageMarginTopStepper",
     .stepperFormatter = "spinImageMarginTopFormatter",
     .identifier = "ImageSlotMarginTopStepper"},
    {.kind = K::Length,
     .name = "imageMarginRightTextField",
     .labelKey = "IDS_MAIN_LAYOUT_MARGIN_RIGHT",
     .key = "currentImageMarginRight_100mm",
     .hidden = kMarginHidden,
     .action = "correctCurrentImageMarginRight_100mm",
     .labelName = "imageMarginRightLabel",
     .limitKey = "marginLimitRightText",
     .formatter = "imageMarginRightFormatter",
     .stepper = "spinImageMarginRightStepper",
     .stepperFormatter = "spinImageMarginRightFormatter",
     .identifier = "ImageSlotMarginRightStepper"},
    {.kind = K::Length,
     .name = "imageMarginBottomTextField",
     .labelKey = "IDS_MAIN_LAYOUT_MARGIN_BOTTOM",
     .key = "currentImageMarginBottom_100mm",
     .hidden = kMarginHidden,
     .action = "correctCurrentImageMarginBottom_100mm",
     .labelName = "imageMarginBottomLabel",
     .limitKey = "marginLimitBottomText",
     .formatter = "imageMarginBottomFormatter",
     .stepper = "spinImageMarginBottomStepper",
     .stepperFormatter = "spinImageMarginBottomFormatter",
     .identifier = "ImageSlotMarginBottomStepper"},
    // Which of the slot's edges its position moves (the chosen entry enables
    // the left and top controls, as the area's controller follows it).
    {.kind = K::PopUp,
     .name = "marginAlignmentPopUpButton",
     .labelKey = "IDS_MAIN_LAYOUT_MOVE_SLOT",
     .key = "marginAlignments",
     .hidden = kMoveHidden,
     .entries = entriesOf<QMKMarginAlignmentViewModel>(),
     .textKey = "name",
     .currentKey = "currentMarginAlignment"},
    // The slot's position moved by sliders between its limits, each labelled
    // by its direction, the position it gives beside it.
    {.kind = K::LengthSlider,
     .name = "imageRectLeftSlider",
     .labelKey = "IDS_MAIN_LAYOUT_MOVE_HORIZONTALLY",
     .key = "currentImageRectLeft_100mm",
     .hidden = kMoveHidden,
     .action = "correctCurrentImageRectLeft_100mm",
     .minimumKey = "minImageRect_Length100mm.left.text",
     .maximumKey = "maxImageRect_Length100mm.left.text",
     .valueName = "imageRectLeftSliderValueLabel",
     .identifier = "ImageSlotSizeLeftSlider",
     .stretch = 1},
    {.kind = K::LengthSlider,
     .name = "imageRectTopSlider",
     .labelKey = "IDS_MAIN_LAYOUT_MOVE_VERTICALLY",
     .key = "currentImageRectTop_100mm",
     .hidden = kMoveHidden,
     .action = "correctCurrentImageRectTop_100mm",
     .minimumKey = "minImageRect_Length100mm.top.text",
     .maximumKey = "maxImageRect_Length100mm.top.text",
     .valueName = "imageRectTopSliderValueLabel",
     .identifier = "ImageSlotSizeTopSlider",
     .stretch = 1},
    // The page's options, two a row so that the area stays short (of the
    // two "apply to all", the category shows one at most).
    {.kind = K::Cells},
    {.kind = K::CheckBox,
     .name = "aspectRatioFixedCheckBox",
     .titleKey = "IDS_DLG_SIZEEDIT_FIXEDRATIO",
     .key = "currentIsAspectRatioFixed",
     .hidden = "visibilities.isAspectRatioFixedHidden",
     .cell = {0, 0}},
    {.kind = K::CheckBox,
     .name = "applyingAllPagesCheckBox",
     .titleKey = "IDS_MAIN_LAYOUT_APPLY_TO_ALL_PAGES",
     .key = "isApplyingAllPages",
     .hidden = "visibilities.isApplyingAllPagesHidden",
     .cell = {0, 1}},
    {.kind = K::CheckBox,
     .name = "applyingAllImagesCheckBox",
     .titleKey = "IDS_MAIN_LAYOUT_APPLY_TO_ALL_IMAGES",
     .key = "isApplyingAllImages",
     .hidden = "visibilities.isApplyingAllImageSlotsHidden",
     .cell = {0, 1}},
    {.kind = K::CheckBox,
     .name = "blackBlankAreaCheckBox",
     .titleKey = "IDS_MAIN_LAYOUT_BACKGROUNDBLACK",
     .key = "isBlackBlankArea",
     .hidden = "visibilities.isBlackBlankAreaHidden",
     .cell = {1, 0}},
    // The layout dialogs' buttons, two a row so that the panel stays narrow.
    {.kind = K::Cells},
    {.kind = K::Button,
     .name = "openLayoutRegisterWindowButton",
     .titleKey = "IDS_DLG_LAYOUTREGISTER_TITLE",
     .hidden = "visibilities.isRegisterLayoutHidden",
     .action = "openLayoutRegisterWindow",
     .cell = {0, 0}},
    {.kind = K::Button,
     .name = "openIndexLayoutSettingsWindowButton",
     .titleKey = "IDS_DLG_INDEXLAYOUT_TITLE",
     .action = "openIndexLayoutSettingsWindow",
     .cell = {0, 1},
     .followKey = "registeredLayoutTypeItems",
     .follow = &shownWhileIndexLayoutOffered},
    // The registration marks printed or not, their own settings beside.
    {.kind = K::Line},
    {.kind = K::CheckBox,
     .name = "usingRegistrationMarksCheckBox",
     .titleKey = "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS",
     .key = "isUsingRegistrationMarks",
     .hidden = "visibilities.isRegistrationMarksHidden",
     .stretch = 1},
    {.kind = K::Button,
     .name = "openRegistrationMarksWindowButton",
     .titleKey = "IDS_MAIN_PRINTSETTINGS_SETTING",
     .hidden = "visibilities.isRegistrationMarksHidden",
     .action = "openRegistrationMarksWindow",
     .accessibleKey = "IDS_DLG_REGISTRATIONMARKS_TITLE"},
};

// The media list is grouped: its top entries are categories, and childrenKey names where a
// category keeps its media types. Both lists here report a choice through a command as well as
// showing the current entry. The four buttons fill two rows of two, from {0, 0} to {1, 1}. The
// colour rendering's check box and its settings button have separate hidden keys, so the box can
// be shown without the button. That button's visible title is the general one for settings, so
// accessibleKey gives it the dialog's title, by which it can be told from other buttons with the
// same text.
constexpr InterfaceRow kPrintSettingsArea[] = {
    {.kind = K::Grid},
    // The media types under their categories' titles.
    {.kind = K::GroupedPopUp,
     .name = "mediaTypePopUpButton",
     .labelKey = "IDS_MYSETTINGS_MEDIATYPE",
     .key = "mediaTypeItems",
     .action = "selectedMediaType",
     .entries = entriesOf<QMKMediaTypeDataViewModel>(),
     .textKey = "name",
     .childrenKey = "items",
     .currentKey = "currentMediaType"},
    // The paper size across the row, so that a size's whole name shows.
    {.kind = K::PopUp,
     .name = "paperSizePopUpButton",
     .labelKey = "IDS_MYSETTINGS_PAPERSIZE",
     .key = "paperSizeItems",
     .enabled = "isPaperSizeEnabled",
     .action = "selectedPaperSize",
     .entries = entriesOf<QMKPaperSizeDataViewModel>(),
     .textKey = "displayName",
     .currentKey = "currentPaperSize"},
    // The paper size list and the roll paper options open through the
    // area's show commands; their open commands do nothing by design.
    {.kind = K::Cells},
    {.kind = K::Button,
     .name = "openRollPaperOptionWindowButton",
     .titleKey = "IDS_DLG_ROLLPAPEROPTION_TITLE",
     .action = "showRollPaperOption",
     .cell = {0, 0}},
    {.kind = K::Button,
     .name = "openCustomPrintQualityWindowButton",
     .titleKey = "IDS_DLG_CUSTOMQUALITY_TITLE",
     .action = "openCustomPrintQualityWindow",
     .cell = {0, 1}},
    {.kind = K::Button,
     .name = "openSelectMediaTypeWindowButton",
     .titleKey = "IDS_DLG_SELECTMEDIATYPE_TITLE",
     .action = "openSelectMediaTypeWindow",
     .cell = {1, 0}},
    {.kind = K::Button,
     .name = "openPaperSizeSettingWindowButton",
     .titleKey = "IDS_DLG_PAPERSIZESETTING_TITLE",
     .action = "showPaperSizeSettingWindow",
     .cell = {1, 1}},
    // The colour rendering, its own settings beside its check box.
    {.kind = K::Line},
    {.kind = K::StateCheckBox,
     .name = "crpCheckBox",
     .titleKey = "IDS_DLG_CRPSETTING_TITLE",
     .key = "usingCRPState",
     .hidden = "isCrpHidden",
     .enabled = "isCRPEnabled",
     .stretch = 1},
    {.kind = K::Button,
     .name = "openCrpSettingWindowButton",
     .titleKey = "IDS_MAIN_PRINTSETTINGS_SETTING",
     .hidden = "isCrpSettingHidden",
     .action = "openCrpSettingWindow",
     .accessibleKey = "IDS_DLG_CRPSETTING_TITLE"},
    {.kind = K::Column},
    {.kind = K::StateCheckBox,
     .name = "drpCheckBox",
     .titleKey = "IDS_MAIN_CRP_DEPTH_INFORMATION",
     .key = "usingDRPState",
     .hidden = "isDrpHidden",
     .enabled = "isDRPEnabled"},
};

// The two lists work differently. The colour modes are view model objects: textKey names the text
// to show and currentKey the chosen object. The matching methods are numbers: renderingIntentText
// makes the text, and currentKey names an index into the list, not an intent, so the two must not
// be mixed up. The profile name is a label and cannot be edited here. The highlight check box and
// its button each have their own hidden and enabled keys, four in all, so the button can be greyed
// or hidden while the box stays usable.
constexpr InterfaceRow kColorManagementSettingsArea[] = {
    {.kind = K::Grid},
    {.kind = K::PopUp,
     .name = "colorModePopUpButton",
     .labelKey = "IDS_MYSETTINGS_COLORMODE",
     .key = "colorModes",
     .action = "colorModeSelectionChanged",
     .entries = entriesOf<QMKColorModeViewModel>(),
     .textKey = "name",
     .currentKey = "currentColorMode"},
    {.kind = K::Label,
     .name = "currentProfileNameLabel",
     .labelKey = "IDS_MYSETTINGS_PRINTER_PROFILE",
     .key = "currentProfileName",
     .enabled = "isProfileEnable"},
    {.kind = K::ValueListPopUp,
     .name = "matchingMethodPopUpButton",
     .labelKey = "IDS_MYSETTINGS_COLOR_MATCHING",
     .key = "matchingMethods",
     .enabled = "isMatchingMethodEnable",
     .currentKey = "currentMatchingMethodIndex",
     .valueText = &renderingIntentText},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "bpcCheckBox",
     .titleKey = "IDS_MAIN_COLORMANAGEMENT_BPC",
     .key = "isUsingBlackPointCompensation",
     .enabled = "isUsingBlackPointCompensationEnable"},
    {.kind = K::Line},
    {.kind = K::StateCheckBox,
     .name = "hrpCheckBox",
     .titleKey = "IDS_DLG_HRPPREVIEW_HRP",
     .key = "usingHRPStateID",
     .hidden = "isHRPHidden",
     .enabled = "isHRPEnable",
     .stretch = 1},
    {.kind = K::Button,
     .name = "showHighlightCorrectionDialogButton",
     .titleKey = "IDS_DLG_HRPPREVIEW_TITLE",
     .hidden = "isHRPSettingHidden",
     .enabled = "isHRPSettingEnable",
     .action = "showHighlightCorrectionDialog"},
    {.kind = K::Column},
    {.kind = K::Button,
     .name = "openCorrectionSettingWindowButton",
     .titleKey = "IDS_DLG_CORRECTION_TITLE",
     .action = "openCorrectionSettingWindow"},
};

// The image split list is the one row in these tables that sets sendsEveryChoice. The frame size
// list takes the spare width and its settings button stands beside it, so those two rows must stay
// next to each other. The thickness and folding fields have no labelKey: labelName and limitKey
// carry the same name, so the label's text comes from the view model, and accessibleKey names the
// field independently of that label. The thickness label can be hidden through labelHidden while
// its field stays. Neither field has a correcting command, unlike the length fields of the layout
// area.
constexpr InterfaceRow kGWFrameSettingsArea[] = {
    {.kind = K::Grid},
    {.kind = K::PopUp,
     .name = "imageSplitListPopupButton",
     .labelKey = "IDS_MYSETTINGS_GW_FRAME_IMAGE_SPLIT_SETTING",
     .key = "imageSplits",
     .entries = entriesOf<QMKGWImageSplitInfoViewModel>(),
     .textKey = "name",
     .currentKey = "currentImageSplit",
     .sendsEveryChoice = true},
    {.kind = K::PopUp,
     .name = "frameSizePopUpButton",
     .labelKey = "IDS_MYSETTINGS_GW_FRAME_FRAME_SIZE_SETTING",
     .key = "displayFrameSizes",
     .action = "selectedFrameSize",
     .entries = entriesOf<QMKGWFrameSizeInfoViewModel>(),
     .textKey = "displayName",
     .currentKey = "currentFrameSize",
     .stretch = 1},
    {.kind = K::Button,
     .name = "openFrameSizeSettingWindowButton",
     .titleKey = "IDS_DLG_FRAMESIZESETTING_TITLE",
     .action = "openFrameSizeSettingWindow",
     .beside = true},
    {.kind = K::CheckBox,
     .name = "imageRotate90CheckBox",
     .titleKey = "IDS_MAIN_GWFRAME_ROTATE_IMAGE",
     .key = "isImageRotate90",
     .across = true},
    {.kind = K::PopUp,
     .name = "frameThicknessPopUpButton",
     .labelKey = "IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING",
     .key = "frameThicknesses",
     .entries = entriesOf<QMKGWFrameThicknessInfoViewModel>(),
     .textKey = "displayName",
     .currentKey = "currentFrameThickness"},
    // Named by the thickness's title while its own label is hidden.
    {.kind = K::Length,
     .name = "frameThicknessTextField",
     .key = "frameThickness_100mm",
     .accessibleKey = "IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING",
     .labelName = "customFrameThicknessLabel",
     .limitKey = "customFrameThicknessLabel",
     .labelHidden = "isCustomFrameThicknessLabelHidden",
     .formatter = "frameThicknessFormatter",
     .stepper = "frameThicknessPickerMediator",
     .stepperFormatter = "spinFrameThicknessFormatter",
     .identifier = "FrameThicknessStepper"},
    {.kind = K::CheckBox,
     .name = "usingFoldingAmountCheckBox",
     .titleKey = "IDS_MAIN_GWFRAME_FOLDING_AMOUNT",
     .key = "isUsingFoldingAmount",
     .across = true},
    {.kind = K::Length,
     .name = "foldingTextField",
     .key = "foldingAmount_100mm",
     .accessibleKey = "IDS_MYSETTINGS_GW_FRAME_FOLDING_AMOUNT_SETTING",
     .labelName = "foldingAmountLabel",
     .limitKey = "foldingAmountLabel",
     .formatter = "foldingFormatter",
     .stepper = "foldingPickerMediator",
     .stepperFormatter = "spinFoldingFormatter",
     .identifier = "FoldingStepper"},
    {.kind = K::PopUp,
     .name = "frameSideEffectPopUpButton",
     .labelKey = "IDS_MYSETTINGS_GW_FRAME_FRAME_SIDE_EFFECT_SETTING",
     .key = "frameSideEffects",
     .entries = entriesOf<QMKGWFrameSideEffectInfoViewModel>(),
     .textKey = "name",
     .currentKey = "currentFrameSideEffect"},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "foldLineCheckBox",
     .titleKey = "IDS_MAIN_GWFRAME_FOLD_LINE",
     .key = "hasFoldLine"},
    {.kind = K::Button,
     .name = "setDefaultSettingsButton",
     .titleKey = "IDS_DLG_ANY_DEFAULT",
     .action = "setDefaultSettings"},
};

// This area starts with a column instead of a grid, because its check boxes carry their own titles
// and need no label at their left. The header's check box and field share one hidden key, and so
// do the footer's, so that a field is not left without its box. The position list holds ready
// texts, so it needs neither entries nor textKey, and its current value is an index. It stands in
// a Line of its own because it is the one control here with a label; the Column after it returns
// to the stacked layout for the last box.
constexpr InterfaceRow kTextSettingsArea[] = {
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "printPrintSettingsCheckBox",
     .titleKey = "IDS_MAIN_TEXTSETTING_PRINT_SETTINGS",
     .key = "isPrintPrintSettings",
     .enabled = "isEnabledPrintPrintSettings"},
    {.kind = K::CheckBox,
     .name = "printPhotoInfoCheckBox",
     .titleKey = "IDS_MAIN_TEXTSETTING_PHOTO_INFO",
     .key = "isPrintPhotoInfo",
     .enabled = "isEnabledPrintPhotoInfo"},
    // A header or footer: its check box and its field, limited by the
    // formatter the controller gives its length.
    {.kind = K::CheckBox,
     .name = "printHeaderCheckBox",
     .titleKey = "IDS_MAIN_TEXTSETTING_HEADER",
     .key = "isPrintHeaderSettings",
     .hidden = "isHeaderPrintSettingsHidden",
     .enabled = "isEnabledPrintHeaderSettings"},
    {.kind = K::TextField,
     .name = "headerTextField",
     .key = "headerText",
     .hidden = "isHeaderPrintSettingsHidden",
     .accessibleKey = "IDS_MAIN_TEXTSETTING_HEADER",
     .formatter = "headerTextFormatter"},
    {.kind = K::CheckBox,
     .name = "printFooterCheckBox",
     .titleKey = "IDS_MAIN_TEXTSETTING_FOOTER",
     .key = "isPrintFooterSettings",
     .hidden = "isFooterSettingsHidden",
     .enabled = "isEnabledPrintFooterSettings"},
    {.kind = K::TextField,
     .name = "footerTextField",
     .key = "footerText",
     .hidden = "isFooterSettingsHidden",
     .accessibleKey = "IDS_MAIN_TEXTSETTING_FOOTER",
     .formatter = "footerTextFormatter"},
    {.kind = K::Line},
    {.kind = K::TextListPopUp,
     .name = "headerFooterPositionPopUpButton",
     .labelKey = "IDS_MYSETTINGS_LAYOUT_FONT_HEADER_FOOTER_POSITION",
     .key = "headerFooterPositionItems",
     .hidden = "isHeaderFooterPositionSettingsHidden",
     .enabled = "isEnabledHeaderFooterPositionSettings",
     .currentKey = "currentHeaderFooterPositionIndex",
     .stretch = 1},
    {.kind = K::Column},
    {.kind = K::CheckBox,
     .name = "alignPhotoInfoCheckBox",
     .titleKey = "IDS_MAIN_TEXTSETTING_ALIGN_PHOTO_INFO",
     .key = "isAlignPhotoInfoWithHFPosition",
     .hidden = "isAlignPhotoInfoWithHFPositionSettingsHidden",
     .enabled = "isEnabledAlignPhotoInfoWithHFPosition"},
};

// The five areas one under the other; the main window's settings panel
// scrolls them with the rest of its content.
constexpr InterfaceRow kBasicSettingsPanel[] = {
    {.kind = K::Container, .name = "printSettingsAreaViewModelView"},
    {.kind = K::Container, .name = "layoutSettingsAreaViewModelView"},
    {.kind = K::Container, .name = "colorManagementSettingsAreaViewModelView"},
    {.kind = K::Container, .name = "gwFrameSettingsAreaViewModelView"},
    {.kind = K::Container, .name = "textSettingsAreaView"},
};

} // namespace

// The rows are constexpr and live as long as the program, as do the literals and functions they
// point at, so a caller may hold on to the table without copying the rows.
InterfaceTable AreaRows::layoutSettingsArea() {
    return kLayoutSettingsArea;
}

// The order of the rows is the order in the array, and the calls give the same rows each time,
// since nothing in them depends on the program's state.
InterfaceTable AreaRows::printSettingsArea() {
    return kPrintSettingsArea;
}

// What changes while the program runs, such as which controls are greyed, comes through the keys
// in the rows and not from a different table.
InterfaceTable AreaRows::colorManagementSettingsArea() {
    return kColorManagementSettingsArea;
}

// The pop-up rows of this table keep the view model type of their entries in entriesOf, so a
// changed entry type has to be changed there too.
InterfaceTable AreaRows::gwFrameSettingsArea() {
    return kGWFrameSettingsArea;
}

// The formatter names in this table are looked up by text, so they must match the names the
// controller gives its formatters.
InterfaceTable AreaRows::textSettingsArea() {
    return kTextSettingsArea;
}

// These rows have a name and nothing else: they are places for the areas, not controls. The order
// here, with the print settings above the layout, sets the order on the screen, whatever the order
// of the other tables and methods.
InterfaceTable AreaRows::basicSettingsPanel() {
    return kBasicSettingsPanel;
}

} // namespace qmk::ui
