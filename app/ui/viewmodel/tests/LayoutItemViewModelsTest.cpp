// The list entries of the layout settings and gallery-wrap frame settings
// areas and the layout area's visibilities on their real presentation
// models, and the key tables of the layout, gallery-wrap, text settings,
// layout-defaults and print settings area view models.
#include "LayoutDialogStandIns.h"

#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using layouttest::HeardKeys;
using Text = std::optional<std::string>;

// Installs the callbacks of the five view model classes whose presentation models the first three
// tests create. The key table test installs the callbacks of each class it covers by itself, these
// five included.
class LayoutItemViewModels : public presentationtest::PresentationTest {
protected:
    // Has to run before a test creates a presentation model, since viewModelFrom expects the model
    // to carry its view model already.
    void SetUp() override {
        QMKLayoutTypeInfoViewModel::installCallbacks();
        QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks();
        QMKGWImageSplitInfoViewModel::installCallbacks();
        QMKGWFrameSizeInfoViewModel::installCallbacks();
        QMKGWFrameSideEffectInfoViewModel::installCallbacks();
    }
};

// Follows one write through both layers: the view model passes the type to the presentation model,
// which works out the two flags and reports back those that changed.
TEST_F(LayoutItemViewModels, ALayoutEntrysTypeBringsItsOperationAndSeparatorFlagsBack) {
    // Type 5 is the separator, 3 and 4 are operations, and 1 is an ordinary entry with neither
    // flag. No type here sets both flags.
    const struct {
        int32_t type;
        bool isOperation;
        bool isSeparator;
    } cases[] = {{5, false, true}, {3, true, false}, {4, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new pair for each case, starting at type 0 with both flags off. Reusing one pair would
        // let a flag left on by the case before change which keys are announced.
        const auto pm = LayoutTypeInfoPresentationModel::create(static_cast<model::LayoutType>(0));
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKLayoutTypeInfoViewModel>(pm);
        ASSERT_TRUE(vm);
        // The start value matters: if the entry already had the type of the case, setType would
        // announce nothing and the expectations below would not hold.
        ASSERT_EQ(vm->type(), 0);
        HeardKeys heard(*vm, {"type", "isOperation", "isSeparator"});

        vm->setType(c.type);
        EXPECT_EQ(vm->type(), c.type);
        // Read from the presentation model as well, to show that the write reached it and did not
        // stay in the view model.
        EXPECT_EQ(static_cast<int32_t>(pm->getType()), c.type);
        EXPECT_EQ(vm->isOperation(), c.isOperation);
        EXPECT_EQ(vm->isSeparator(), c.isSeparator);
        // The type is announced once, as written; a flag only when it moved.
        std::vector<std::string> expected = {"type"};
        // The flags start as false, so a flag that is true for this type has moved and must be
        // heard. For type 3 the list becomes type, isOperation; for type 1 it stays at type alone.
        if (c.isOperation) {
            expected.emplace_back("isOperation");
        }
        if (c.isSeparator) {
            expected.emplace_back("isSeparator");
        }
        // Compares the order too: the type is heard before the flag that follows from it.
        EXPECT_EQ(heard.heard, expected);

        // The recorder is emptied so that the second write is judged alone. Setting the type it
        // already has must announce nothing, neither from the view model nor through the model.
        heard.heard.clear();
        vm->setType(c.type);
        EXPECT_TRUE(heard.heard.empty());
    }
}

// The presentation model speaks of visibility and the view model of being hidden, so the values
// are turned round on the way: visible true must read as hidden false.
TEST_F(LayoutItemViewModels, AllVisibilitiesShownWithTheCentringDisabledHideNothing) {
    const auto pm = LayoutSettingsAreaVisibilityPresentationModel::create();
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaVisibilityViewModel>(pm);
    ASSERT_TRUE(vm);
    // Before the first refresh everything is hidden.
    EXPECT_TRUE(vm->isMarginPanelHidden());
    EXPECT_TRUE(vm->isCenterAlignmentsHidden());

    // Thirteen visibilities are switched on one by one. Each has a hidden key in the view model,
    // and the count after the loop relies on that number.
    pm->setCenterAlignmentsVisibility(true);
    pm->setMoveImageSlotVisibility(true);
    pm->setRegisterLayoutVisibility(true);
    pm->setApplyingAllPagesVisibility(true);
    pm->setImagePositionAndMarginVisibility(true);
    pm->setPositionAndSizePanelVisibility(true);
    pm->setMarginPanelVisibility(true);
    pm->setSlotMoveAndResizeForRollPaperVisibility(true);
    pm->setSlotMoveAndResizeForCutPaperVisibility(true);
    pm->setApplyingAllImageSlotsVisibility(true);
    pm->setAspectRatioFixedVisibility(true);
    pm->setRegistrationMarksVisibility(true);
    pm->setBlackBlankAreaVisibility(true);
    // The one key that is not a hidden flag. It is passed on without being turned round, so false
    // here lets the loop expect false from all the keys alike.
    pm->setIsCenterAlignmentsEnabled(false);
    int hidden = 0;
    // Goes through the key table instead of the getters, so a key added to the class is checked as
    // well. A new key that is true in this state, or does not hold a bool, makes the test fail.
    for (const auto& key : vm->keys().keys) {
        SCOPED_TRACE(std::string(key.name));
        EXPECT_FALSE(std::any_cast<bool>(vm->valueForKey(key.name)));
        // Counts by kind, because the value alone cannot tell a hidden flag from an enabled flag:
        // both are false at this point.
        hidden += key.kind == KeyKind::HiddenFlag ? 1 : 0;
    }
    // Fourteen keys less isCenterAlignmentsEnabled. A hidden flag declared with another kind would
    // lower the count even though its value is right.
    EXPECT_EQ(hidden, 13);
    EXPECT_FALSE(vm->isCenterAlignmentsEnabled());

    // Listens to a second panel that is left alone, to show that a change of one visibility does
    // not announce its neighbour.
    HeardKeys heard(*vm, {"isMarginPanelHidden", "isPositionAndSizePanelHidden"});
    pm->setMarginPanelVisibility(false);
    EXPECT_TRUE(vm->isMarginPanelHidden());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"isMarginPanelHidden"});
}

// Covers three kinds of list entry, each with its own presentation model, and ends with a view
// model that outlives its model.
TEST_F(LayoutItemViewModels, FrameListEntriesReadAnEmptyNameAsNilAndASeparatorIsPushedOnce) {
    const auto split = GWImageSplitInfoPresentationModel::create();
    const auto splitVm = QMKViewModelUtils::viewModelFrom<QMKGWImageSplitInfoViewModel>(split);
    ASSERT_TRUE(splitVm);
    // No name has been set on the new model, and the view model reports that as nil and not as an
    // empty text. The description is nil in the same way.
    EXPECT_EQ(splitVm->name(), std::nullopt);
    EXPECT_EQ(splitVm->getDescription(), std::nullopt);
    // Set after the view model was fetched, so the new icon name has to reach it through the
    // changed callback.
    split->setIconName("gw_split_icon_2_1_N");
    EXPECT_EQ(splitVm->iconName(), Text("gw_split_icon_2_1_N"));

    const auto effect = GWFrameSideEffectInfoPresentationModel::create();
    const auto effectVm =
        QMKViewModelUtils::viewModelFrom<QMKGWFrameSideEffectInfoViewModel>(effect);
    ASSERT_TRUE(effectVm);
    EXPECT_EQ(effectVm->name(), std::nullopt);
    EXPECT_EQ(effectVm->getDescription(), std::nullopt);

    // Not const like the other two models, because the test lets go of it further down.
    auto size = GWFrameSizeInfoPresentationModel::create();
    const auto sizeVm = QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeInfoViewModel>(size);
    ASSERT_TRUE(sizeVm);
    // For a frame size the description is the display name; the name itself is not set here.
    size->setDisplayName("8 x 10");
    EXPECT_EQ(sizeVm->getDescription(), Text("8 x 10"));
    HeardKeys heard(*sizeVm, {"isSeparator"});
    // The flag is already false, so this write changes nothing and must stay silent.
    sizeVm->setIsSeparator(false);
    EXPECT_TRUE(heard.heard.empty());
    // The write goes to the model, which calls back with the same value. The key must still be
    // heard once and not a second time for the echo.
    sizeVm->setIsSeparator(true);
    EXPECT_TRUE(size->getIsSeparator());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"isSeparator"});

    // With the presentation model gone the setter only announces.
    const std::weak_ptr<GWFrameSizeInfoPresentationModel> gone = size;
    // Holds the view model strongly, so that it stays alive when its presentation model is
    // destroyed.
    const auto kept = sizeVm;
    size.reset();
    ASSERT_TRUE(gone.expired());
    // There is no model left to take the value or to call back, so the view model has to store it
    // and announce it by itself.
    kept->setIsSeparator(false);
    EXPECT_FALSE(kept->isSeparator());
    // The first entry is from setting true while the model was alive, the second from setting
    // false without it.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"isSeparator", "isSeparator"}));
}

// One class's keys in declaration order, each a writer exactly when the user
// interface may write it, and every changed callback's slot filled.
struct KeyTableCase {
    // Names the case in the failure output, since all the classes run through the same loop.
    const char* what;
    // A function and not a finished object, so each view model is created in its own turn of the
    // loop.
    std::function<std::shared_ptr<QMKObjectViewModel>()> make;
    // The class's installCallbacks, called late in the loop, after the key table has been
    // compared.
    std::function<void()> install;
    // A reference to the presentation model class's own table. It is bound before install runs, so
    // a copy taken at that moment could miss the slots that install fills.
    CallbackTable& callbacks;
    std::vector<std::string> keys;
    // The keys without a writer, in the same order as in keys, because the two lists are compared
    // as sequences. Empty when the user interface may write them all.
    std::vector<std::string> readOnly;
    // The command names in the order of the class's table. They are checked by name and order and
    // are not run.
    std::vector<std::string> commands;
};

// Makes a view model without a presentation model, which is enough for reading its key table. The
// return type is the common base, so that one function type in KeyTableCase fits every class.
template <class V> std::shared_ptr<QMKObjectViewModel> detached() {
    return std::make_shared<V>();
}

// Holds the published keys of the classes to a written list. Adding, renaming or moving a key, or
// changing whether it can be written, has to be repeated in the case of that class.
TEST_F(LayoutItemViewModels, EveryClassPublishesItsKeysInOrderAndFillsEverySlot) {
    // A key that cannot be written appears twice, in the first list and in the second. The frame
    // size entry has name, isSeparator and displayName; its second list is name and displayName,
    // which leaves isSeparator as the one the user interface may write. The same key name may
    // differ between classes: id is read-only for the margin alignment and writable for the
    // centring.
    const std::vector<KeyTableCase> cases = {
        {"layout entry",
         &detached<QMKLayoutTypeInfoViewModel>,
         &QMKLayoutTypeInfoViewModel::installCallbacks,
         LayoutTypeInfoPresentationModelBase::qmkCallbacks(),
         {"type", "name", "isOperation", "isSeparator"},
         {},
         {}},
        {"margin alignment",
         &detached<QMKMarginAlignmentViewModel>,
         &QMKMarginAlignmentViewModel::installCallbacks,
         MarginAlignmentPresentationModel::qmkCallbacks(),
         {"id", "name", "isEnableChangeImageRectLeft", "isEnableChangeImageRectTop"},
         {"id", "name"},
         {}},
        {"centring",
         &detached<QMKCenterAlignmentViewModel>,
         &QMKCenterAlignmentViewModel::installCallbacks,
         CenterAlignmentPresentationModel::qmkCallbacks(),
         {"id", "name"},
         {},
         {}},
        {"position mode",
         &detached<QMKPositionTypeViewModel>,
         &QMKPositionTypeViewModel::installCallbacks,
         PositionTypePresentationModel::qmkCallbacks(),
         {"id", "name"},
         {"id", "name"},
         {}},
        {"image split",
         &detached<QMKGWImageSplitInfoViewModel>,
         &QMKGWImageSplitInfoViewModel::installCallbacks,
         GWImageSplitInfoPresentationModelBase::qmkCallbacks(),
         {"name", "iconName"},
         {"name", "iconName"},
         {}},
        {"frame size",
         &detached<QMKGWFrameSizeInfoViewModel>,
         &QMKGWFrameSizeInfoViewModel::installCallbacks,
         GWFrameSizeInfoPresentationModelBase::qmkCallbacks(),
         {"name", "isSeparator", "displayName"},
         {"name", "displayName"},
         {}},
        {"frame thickness",
         &detached<QMKGWFrameThicknessInfoViewModel>,
         &QMKGWFrameThicknessInfoViewModel::installCallbacks,
         GWFrameThicknessInfoPresentationModelBase::qmkCallbacks(),
         {"displayName", "isCustom"},
         {"displayName", "isCustom"},
         {}},
        {"side effect",
         &detached<QMKGWFrameSideEffectInfoViewModel>,
         &QMKGWFrameSideEffectInfoViewModel::installCallbacks,
         GWFrameSideEffectInfoPresentationModel::qmkCallbacks(),
         {"name"},
         {"name"},
         {}},
        {"layout settings area",
         &detached<QMKLayoutSettingsAreaViewModel>,
         &QMKLayoutSettingsAreaViewModel::installCallbacks,
         LayoutSettingsAreaPresentationModelBase::qmkCallbacks(),
         {"isExpanded",
          "currentLayoutTypeInfo",
          "registeredLayoutTypeItems",
          "layoutRegisterWindow",
          "indexLayoutSettingsWindow",
          "registrationMarksWindow",
          "marginAlignments",
          "currentMarginAlignment",
          "isPortrate",
          "isLandscape",
          "isApplyingAllPages",
          "isApplyingAllImages",
          "imagePositionTypes",
          "currentImagePositionType",
          "currentImageRectLeft_100mm",
          "currentImageRectTop_100mm",
          "currentImageRectWidth_100mm",
          "currentImageRectHeight_100mm",
          "currentImageMarginLeft_100mm",
          "currentImageMarginTop_100mm",
          "currentImageMarginRight_100mm",
          "currentImageMarginBottom_100mm",
          "numberOfDecimals",
          "incrementConstant",
          "currentIsAspectRatioFixed",
          "isBlackBlankArea",
          "isUsingRegistrationMarks",
          "minImageMargin_Length100mm",
          "maxImageMargin_Length100mm",
          "minImageRect_Length100mm",
          "maxImageRect_Length100mm",
          "imagePositionSettingText",
          "imageSizeSettingText",
          "marginLimitTopText",
          "marginLimitBottomText",
          "marginLimitLeftText",
          "marginLimitRightText",
          "rectLimitTopText",
          "rectLimitLeftText",
          "rectLimitHeightText",
          "rectLimitWidthText",
          "centerAlignments",
          "currentCenterAlignment",
          "isMoveSlotEnabled",
          "visibilities"},
         {"numberOfDecimals", "incrementConstant", "imagePositionSettingText",
          "imageSizeSettingText", "marginLimitTopText", "marginLimitBottomText",
          "marginLimitLeftText", "marginLimitRightText", "rectLimitTopText", "rectLimitLeftText",
          "rectLimitHeightText", "rectLimitWidthText", "visibilities"},
         {"selectLayout", "openLayoutRegisterWindow", "openIndexLayoutSettingsWindow",
          "openRegistrationMarksWindow", "correctCurrentImageRectLeft_100mm",
          "correctCurrentImageRectTop_100mm", "correctCurrentImageRectWidth_100mm",
          "correctCurrentImageRectHeight_100mm", "correctCurrentImageMarginLeft_100mm",
          "correctCurrentImageMarginTop_100mm", "correctCurrentImageMarginRight_100mm",
          "correctCurrentImageMarginBottom_100mm", "startChangeCurrentImageSlotSizeContinuous",
          "endChangeCurrentImageSlotSizeContinuous", "startChangeCurrentImageSlotMarginContinuous",
          "endChangeCurrentImageSlotMarginContinuous"}},
        {"visibilities",
         &detached<QMKLayoutSettingsAreaVisibilityViewModel>,
         &QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks,
         LayoutSettingsAreaVisibilityPresentationModelBase::qmkCallbacks(),
         {"isCenterAlignmentsHidden", "isCenterAlignmentsEnabled", "isMoveImageSlotHidden",
          "isRegisterLayoutHidden", "isApplyingAllPagesHidden", "isImagePositionAndMarginHidden",
          "isPositionAndSizePanelHidden", "isMarginPanelHidden",
          "isSlotMoveAndResizeForRollPaperHidden", "isSlotMoveAndResizeForCutPaperHidden",
          "isApplyingAllImageSlotsHidden", "isAspectRatioFixedHidden", "isRegistrationMarksHidden",
          "isBlackBlankAreaHidden"},
         {"isCenterAlignmentsHidden", "isCenterAlignmentsEnabled", "isMoveImageSlotHidden",
          "isRegisterLayoutHidden", "isApplyingAllPagesHidden", "isImagePositionAndMarginHidden",
          "isPositionAndSizePanelHidden", "isMarginPanelHidden",
          "isSlotMoveAndResizeForRollPaperHidden", "isSlotMoveAndResizeForCutPaperHidden",
          "isApplyingAllImageSlotsHidden", "isAspectRatioFixedHidden", "isRegistrationMarksHidden",
          "isBlackBlankAreaHidden"},
         {}},
        {"frame settings area",
         &detached<QMKGWFrameSettingsAreaViewModel>,
         &QMKGWFrameSettingsAreaViewModel::installCallbacks,
         GWFrameSettingsAreaPresentationModelBase::qmkCallbacks(),
         {"isExpanded",
          "isGwFrameSettingsAreaHidden",
          "imageSplits",
          "currentImageSplit",
          "displayFrameSizes",
          "currentFrameSize",
          "isImageRotate90",
          "frameThicknesses",
          "currentFrameThickness",
          "frameThickness_100mm",
          "customFrameThicknessLabel",
          "isCustomFrameThicknessLabelHidden",
          "isUsingFoldingAmount",
          "foldingAmount_100mm",
          "foldingAmountLabel",
          "frameSideEffects",
          "currentFrameSideEffect",
          "hasFoldLine",
          "numberOfDecimals",
          "incrementConstant",
          "frameSizeSettingWindow",
          "minFrameThickness_100mm",
          "maxFrameThickness_100mm",
          "minFoldingAmount_100mm",
          "maxFoldingAmount_100mm"},
         {"isGwFrameSettingsAreaHidden", "imageSplits", "displayFrameSizes", "frameThicknesses",
          "customFrameThicknessLabel", "isCustomFrameThicknessLabelHidden", "foldingAmountLabel",
          "frameSideEffects", "numberOfDecimals", "incrementConstant", "minFrameThickness_100mm",
          "maxFrameThickness_100mm", "minFoldingAmount_100mm", "maxFoldingAmount_100mm"},
         {"selectedFrameSize", "setDefaultSettings", "startChangeFrameSettingContinuous",
          "endChangeFrameSettingContinuous", "openFrameSizeSettingWindow"}},
        {"text settings area",
         &detached<QMKTextSettingsAreaViewModel>,
         &QMKTextSettingsAreaViewModel::installCallbacks,
         TextSettingsAreaPresentationModelBase::qmkCallbacks(),
         {"isExpanded",
          "isPrintPrintSettings",
          "isEnabledPrintPrintSettings",
          "isPrintPhotoInfo",
          "isEnabledPrintPhotoInfo",
          "isTextSettingsAreaHidden",
          "isPrintHeaderSettings",
          "isPrintFooterSettings",
          "isEnabledPrintHeaderSettings",
          "isEnabledPrintFooterSettings",
          "headerText",
          "footerText",
          "isHeaderPrintSettingsHidden",
          "isFooterSettingsHidden",
          "headerTextMaxLength",
          "footerTextMaxLength",
          "headerFooterPositionItems",
          "currentHeaderFooterPositionIndex",
          "isEnabledHeaderFooterPositionSettings",
          "isHeaderFooterPositionSettingsHidden",
          "isAlignPhotoInfoWithHFPosition",
          "isEnabledAlignPhotoInfoWithHFPosition",
          "isAlignPhotoInfoWithHFPositionSettingsHidden"},
         {"isEnabledPrintPrintSettings", "isEnabledPrintPhotoInfo", "isEnabledPrintHeaderSettings",
          "isEnabledPrintFooterSettings", "headerTextMaxLength", "footerTextMaxLength",
          "isEnabledHeaderFooterPositionSettings", "isEnabledAlignPhotoInfoWithHFPosition"},
         {}},
        {"layout defaults page",
         &detached<QMKLayoutSettingsInfoViewModel>,
         &QMKLayoutSettingsInfoViewModel::installCallbacks,
         LayoutSettingsInfoPresentationModelBase::qmkCallbacks(),
         {"useSettingSlotSize", "canSetSlotSizeSetting", "isInscribe", "isCircumscribe",
          "paperSizeItems", "selectedPaperSize", "useLastSlotSize", "unit", "slotMargin",
          "minSlotMargin", "incrementConstant", "numberOfDecimals", "maxSlotMargin",
          "isRegisteredLayoutApplyAllPages", "isRegisteredLayoutAddNewPages",
          "useLastLaunchSettingLaunchOtherApp", "useSlotSizeSettingLaunchOtherApp"},
         {"minSlotMargin", "incrementConstant", "maxSlotMargin"},
         {"setDefaultLayoutSettings"}},
        {"print settings area",
         &detached<QMKPrintSettingsAreaViewModel>,
         &QMKPrintSettingsAreaViewModel::installCallbacks,
         PrintSettingsAreaPresentationModelBase::qmkCallbacks(),
         {"isExpanded",
          "mediaTypeItems",
          "currentMediaType",
          "paperSizeItems",
          "currentPaperSize",
          "isPaperSizeEnabled",
          "paperSizeSettingWindow",
          "isBorderlessPrint",
          "isBorderlessPrintEnabled",
          "isGWBorderlessPrintEnabled",
          "inputBins",
          "currentInputBinIndex",
          "isRollPaperOptionEnabled",
          "isRollPaperOptionHidden",
          "rollPaperOptionWindow",
          "isSupportPrintQualityHidden",
          "isPrintQualityEnabled",
          "printQualityItems",
          "currentPrintQualityIndex",
          "customPrintQualityWindow",
          "isClearCoatEnabled",
          "isClearCoatHidden",
          "clearCoats",
          "currentClearCoatIndex",
          "isCRPEnabled",
          "isCrpHidden",
          "isCrpSettingHidden",
          "usingCRPState",
          "isDRPEnabled",
          "isDrpHidden",
          "usingDRPState",
          "crpSettingWindow",
          "isRotate90AngleEnabled",
          "isRotate90AngleHidden",
          "isRotate90Angle",
          "isFitRoll",
          "isCRPSettingEnabled",
          "isFitRollHidden",
          "isFitRollEnabled",
          "layoutPaperRectSize_100mm",
          "selectMediaTypeWindow",
          "progressWindow",
          "isRollPaperSizeHidden",
          "currentRollPaperSizeLabel",
          "currentRollPaperIndex",
          "isPaperSizeHidden",
          "isRollPaperWidthHidden",
          "rollPaperOptions",
          "isBorderlessPrintHidden",
          "currentPrintPurposeIndex",
          "printPurposes",
          "isPrintPurposeHidden",
          "isPrintPurposeEnabled"},
         {"isPaperSizeEnabled", "isRotate90AngleEnabled", "isRotate90AngleHidden",
          "isFitRollHidden", "isFitRollEnabled", "isRollPaperSizeHidden",
          "currentRollPaperSizeLabel", "rollPaperOptions"},
         {"showPaperSizeSettingWindow", "showRollPaperOption", "selectedMediaType",
          "selectedPaperSize", "selectedInputBin", "updateCRPSettings", "updateDRPSettings",
          "selectedPrintQuality", "selectMediaTypeByInputBin", "openPaperSizeSettingWindow",
          "openRollPaperOptionWindow", "openCustomPrintQualityWindow", "openCrpSettingWindow",
          "openSelectMediaTypeWindow", "openProgressWindow"}},
    };
    for (const auto& c : cases) {
        // Adds the class to each failure message; the trace inside the inner loop adds the key.
        SCOPED_TRACE(c.what);
        const auto vm = c.make();
        const ViewModelKeyTable& table = vm->keys();
        std::vector<std::string> names;
        std::vector<std::string> readOnly;
        // One pass collects both lists, so the read-only names come out in table order, as the
        // expected lists are written.
        for (const auto& key : table.keys) {
            names.emplace_back(key.name);
            // An empty writer is what makes a key read-only; there is no separate flag to compare.
            if (!key.write) {
                readOnly.emplace_back(key.name);
            }
        }
        // Comparing whole vectors catches a missing key, an extra key and a changed order at once.
        // These checks are not fatal, so the commands and callbacks of the same class are still
        // tested after a mismatch.
        EXPECT_EQ(names, c.keys);
        EXPECT_EQ(readOnly, c.readOnly);
        std::vector<std::string> commands;
        for (const auto& command : table.commands) {
            commands.emplace_back(command.name);
        }
        EXPECT_EQ(commands, c.commands);

        // SetUp has already installed five of these classes, so for them this is a second
        // installation, which must leave the slots filled as well.
        c.install();
        // These two slots belong to the life of the presentation model and not to a key, so the
        // loop over the keys would not reach them.
        EXPECT_TRUE(c.callbacks.find("Constructed")->isInstalled());
        EXPECT_TRUE(c.callbacks.find("Destructing")->isInstalled());
        // Read-only keys are included: the user interface cannot write them, but their changes
        // still have to arrive from the model.
        for (const auto& key : table.keys) {
            SCOPED_TRACE(std::string(key.name));
            // The slot is looked up by the key's property and not by the name compared above. A
            // property called isSeparator, for example, needs a slot called isSeparatorChanged.
            const auto* slot = c.callbacks.find(std::string(key.property) + "Changed");
            // Fatal, because the next line reads through the pointer. A missing slot therefore
            // ends the whole test, and the classes after this one are not checked in that run.
            ASSERT_TRUE(slot);
            // A slot can exist and still be empty, so finding it is not enough: without an
            // installed function a change in the model would not reach the view model.
            EXPECT_TRUE(slot->isInstalled());
        }
    }
}

} // namespace
} // namespace qmk::ui
