// The print settings written to, checked against and applied from favourites.
#include "qmk/printsettings/PrintSettingFavoriteEditor.h"

#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintPurposeSetting.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"
#include "qmk/printsettings/PrintSettingLayoutModeEditor.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

namespace qmk::model {

// Writes the current print settings into a favourite, checks whether a favourite can be applied,
// and applies it. Writing copies values out of the properties, with the current bin, quality and
// clear coat found through the other editors. Checking and applying are done by the manager, which
// is told whether the standard category is active. After applying, the paper is compared with the
// stored one and replaced by the default if it differs. The pre and post steps only deal with the
// layout modes and the fit to roll ratio.
MQTResult PrintSettingFavoriteEditor::serializeFavorite(favorite::PrintSettingData& data) const {
    const PrintSettingBase& properties = *context_.properties;
    // This and the blocks below write only when the setting exists. Otherwise the fields keep what
    // the caller's data held, so it should come in fresh, not reused from another favourite.
    if (auto media = properties.getCurrentMediaType()) {
        data.currentMediaType.id = media->getId();
        data.currentMediaType.name = media->getName();
    }
    if (auto paper = properties.getCurrentPaperSize()) {
        data.currentPaperSize.id = paper->getId();
        data.currentPaperSize.name = paper->getName();
        data.currentPaperSize.isCustom = paper->getIsCustom();
        // Cleared first, so a paper without a fixed size doesn't carry over the size of an earlier
        // one.
        data.currentPaperSize.fixedFormPaperSize = {};
        if (auto size = paper->getFixedFormPaperSize_100mm()) {
            data.currentPaperSize.fixedFormPaperSize = {size->width(), size->height()};
        }
    }
    if (auto bin = paperSources_.getCurrentInputBin()) {
        data.currentInputBin.id = bin->getId();
        data.currentInputBin.name = bin->getName();
        data.currentInputBin.isRollPaper = bin->getIsRollPaper();
        data.currentInputBin.inputBinType = static_cast<int32_t>(bin->getInputBinType());
    }
    data.isSupportedRollPaper = properties.getHasRollPaper();
    if (auto option = properties.getRollPaperOption()) {
        // Roll and cutting type are each looked up by the option's current index and may be
        // missing independently of each other.
        if (auto roll = option->getRollPaperInfo(option->getCurrentRollPaperIndex())) {
            data.rollPaperOption.currentRollPaperInfo.id = static_cast<int32_t>(roll->getId());
            data.rollPaperOption.currentRollPaperInfo.name = roll->getName();
            data.rollPaperOption.currentRollPaperInfo.width =
                static_cast<int32_t>(roll->getWidth_100mm());
        }
        if (auto cutting = option->getAutoCutting(option->getCurrentAutoCuttingIndex())) {
            data.rollPaperOption.currentRollPaperCuttingTypeInfo.id =
                static_cast<int32_t>(cutting->getId());
            data.rollPaperOption.currentRollPaperCuttingTypeInfo.name = cutting->getName();
        }
        // Written whenever there is a roll paper option, even if neither a roll nor a cutting type
        // was found.
        data.rollPaperOption.currentPaperSave = static_cast<int32_t>(option->getCurrentPaperSave());
    }
    // Print purpose and clear coat count as available unless hidden, so a disabled one still does.
    // CRP, DRP, rotation and fit to roll below must be enabled.
    data.canPrintPurpose = properties.getPrintPurposeStatus() != StateID::Hidden;
    const auto purposes = properties.getPrintPurposes();
    const int32_t purposeIndex = properties.getCurrentPrintPurposeIndex();
    // The index is tested at both ends before use, and the entry for null, so with no valid
    // purpose the field stays as it was.
    if (purposeIndex >= 0 && static_cast<size_t>(purposeIndex) < purposes.size() &&
        purposes[static_cast<size_t>(purposeIndex)]) {
        data.currentPrintPurpose =
            static_cast<int32_t>(purposes[static_cast<size_t>(purposeIndex)]->getId());
    }
    data.isSupportedPrintQuality = properties.getIsSupportPrintQuality();
    data.isFinestQuality = properties.getIsFinestQuality();
    data.useCustomPrintQuality = properties.getUseCustomPrintQuality();
    if (auto quality = derivedStates_.currentPrintQualityInfo()) {
        data.currentPrintQuality.id = static_cast<int32_t>(quality->getId());
        data.currentPrintQuality.name = quality->getName();
        data.currentPrintQuality.isEnabled = quality->getIsEnabled();
        data.currentPrintQuality.isExisting = quality->getIsExisting();
    }
    data.canBorderlessPrint = properties.getCanBorderlessPrint();
    data.isBorderlessPrint = properties.getIsBorderlessPrint();
    data.canClearCoat = properties.getClearCoatStatus() != StateID::Hidden;
    if (auto coat = derivedStates_.getCurrentClearCoat()) {
        data.currentClearCoat = static_cast<int32_t>(coat->getId());
    }
    // Availability and use are stored separately: canCRP comes from the status and isCRP from the
    // state, so a favourite may hold CRP as on but not available.
    data.canCRP = properties.getCrpStatus() == StateID::Enabled;
    data.isCRP = properties.getUsingCRPState() != SelectionStateID::Off;
    // DRP is stored as available only while CRP is on, whatever the stored DRP status says.
    data.canDRP = properties.getUsingCRPState() != SelectionStateID::Off &&
                  properties.getDrpStatus() == StateID::Enabled;
    data.isDRP = properties.getUsingDRPState() != SelectionStateID::Off;
    // Nesting is read from the context's own flag here, not from the category id as in
    // canRotate90AngleAtCurrentSetting.
    data.canRotate90Angle =
        !context_.isNesting && properties.getRotate90AngleStatus() == StateID::Enabled;
    data.isRotate90Angle = properties.getIsRotate90Angle();
    data.canFitRoll = properties.getFitRollStatus() == StateID::Enabled;
    data.isFitRoll = properties.getIsFitRoll();
    return MQTResult::Success;
}

// Changes nothing. Without a manager no favourite can be applied, which agrees with the
// FavoriteNotApplied that deserializeFavorite returns in that case.
bool PrintSettingFavoriteEditor::canDeserializeFavorite(
    bool relationFavorite, int32_t printerIndex, const favorite::ColorModeData& colorMode,
    const favorite::PrintSettingData& data) const {
    if (!context_.manager) {
        return false;
    }
    return context_.manager->canDeserializeFavorite(relationFavorite, printerIndex,
                                                    context_.categoryTypeId() == kCategoryStandard,
                                                    colorMode, data);
}

// Compares name, width and height, but not the id. With the same name, 21000 by 29700 against a
// stored 21000 by 29600 is no match, and neither is a current paper without a fixed size.
bool PrintSettingFavoriteEditor::currentPaperMatches(
    const favorite::PaperSizeDataData& stored) const {
    auto paper = context_.properties->getCurrentPaperSize();
    auto size = paper ? paper->getFixedFormPaperSize_100mm() : nullptr;
    // The size is tested first; it can only be set if there is a paper, so the paper needs no test
    // of its own.
    return size && paper->getName() == stored.name &&
           size->width() == stored.fixedFormPaperSize.width &&
           size->height() == stored.fixedFormPaperSize.height;
}

// Puts the settings into a known mode, lets the manager apply the favourite, then checks the paper
// that came out. The result is the manager's, unless the paper had to be replaced.
MQTResult PrintSettingFavoriteEditor::deserializeFavorite(bool relationFavorite,
                                                          const favorite::ColorModeData& colorMode,
                                                          const favorite::PrintSettingData& data) {
    if (!context_.manager) {
        return MQTResult::FavoriteNotApplied;
    }
    const bool standard = context_.categoryTypeId() == kCategoryStandard;
    // Both branches set the fit to roll mode before the favourite is applied, the first inside
    // initializeToDefault. A related favourite goes on top of the defaults, and its data isn't
    // tested for validity here.
    if (relationFavorite) {
        initializeToDefault();
    } else {
        // Tested before the first change, so invalid data leaves the settings as they were.
        if (!data.isValid()) {
            return MQTResult::FavoriteNotApplied;
        }
        context_.manager->changeCurrentFitRollMode(*context_.model, standard);
    }
    MQTResult result = context_.manager->deserializeFavorite(relationFavorite, standard, colorMode,
                                                             *context_.model, data);
    // A related favourite keeps whatever paper the manager gave it, and one that was not applied
    // has nothing to correct. Only in the remaining case does a different paper lead to the
    // default one.
    if (result != MQTResult::FavoriteNotApplied && !relationFavorite &&
        !currentPaperMatches(data.currentPaperSize)) {
        std::shared_ptr<PaperSizeData> fallback;
        const auto id = context_.properties->getDefaultPaperSizeID();
        for (const auto& size : context_.properties->getAllPaperSizes()) {
            // The first size with the default id is taken; null entries are passed over.
            if (size && size->getId() == id) {
                fallback = size;
                break;
            }
        }
        context_.properties->setCurrentPaperSize(fallback);
        // Has to follow the paper change, so that the manager fetches with the substitute in place
        // and not with the paper just rejected.
        context_.manager->fetchAll(*context_.model);
        // Overrides the manager's result, so the caller learns that the favourite was applied with
        // another paper.
        result = MQTResult::FavoriteSubstituted;
    }
    // The user's one-way choice is not part of a favourite.
    if (context_.properties->getCanPrintOneWay()) {
        // Runs last, so it overrides any direction set while the favourite was applied. It also
        // runs when the manager answered FavoriteNotApplied, and its own outcome doesn't alter the
        // result.
        context_.manager->changePrintHeadWay(*context_.model, context_.printHeadWay);
    }
    return result;
}

// Uses the same preparation as a change of printer; its counterpart is the layout update at the
// end of postDeserializeFavorite.
void PrintSettingFavoriteEditor::preDeserializeFavorite() {
    layoutModes_.prepareForChangingCurrentPrinter();
}

void PrintSettingFavoriteEditor::postDeserializeFavorite() {
    // The ratio is taken afresh from the current slot's image, and before the layout modes are
    // updated, so that update finds the new ratio in place.
    if (context_.isAspectRatioFitRollMode) {
        derivedStates_.updateFitRollAspectRatio();
    }
    layoutModes_.updateAfterCurrentPrinterChange();
}

// Also the first step of applying a related favourite, so a change here affects those as well.
bool PrintSettingFavoriteEditor::initializeToDefault() {
    if (!context_.manager) {
        return false;
    }
    // The mode is set to suit the category before the defaults are applied. Its result is ignored;
    // the caller only hears whether the defaults were applied.
    context_.manager->changeCurrentFitRollMode(*context_.model,
                                               context_.categoryTypeId() == kCategoryStandard);
    return context_.manager->initializeToDefault(*context_.model);
}

} // namespace qmk::model
