// Nesting and gallery wrap in the print settings, and the printer change.
#include "qmk/printsettings/PrintSettingLayoutModeEditor.h"

#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"
#include "qmk/printsettings/PrintSettingPaperSizeListEditor.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

namespace qmk::model {

std::string PrintSettingLayoutModeEditor::currentInputBinId() const {
    auto bin = context_.properties->getCurrentInputBin();
    return bin ? bin->getId() : std::string();
}

void PrintSettingLayoutModeEditor::setIsNesting(bool on) {
    if (context_.isNesting == on) {
        return;
    }
    context_.isNesting = on;
    paperSources_.updateInputBins(currentInputBinId());
    updateMarginBorderlessLevel();
    if (on && context_.manager) {
        context_.manager->changeCurrentRotate90Angle(*context_.model, false);
    }
}

void PrintSettingLayoutModeEditor::setIsGalleryWrap(bool on) {
    if (context_.isGalleryWrap == on) {
        return;
    }
    context_.isGalleryWrap = on;
    paperSources_.updateInputBins(currentInputBinId());
    updateIsBorderlessPrintAfterSwitchingGalleryWrap(on);
    updateMarginBorderlessLevel();
}

void PrintSettingLayoutModeEditor::updateIsNesting() {
    setIsNesting(context_.categoryTypeId() == kCategoryNesting);
}

void PrintSettingLayoutModeEditor::updateIsGalleryWrap() {
    setIsGalleryWrap(context_.categoryTypeId() == kCategoryGalleryWrap);
}

MQTResult PrintSettingLayoutModeEditor::updateAfterLayoutCategoryChange() {
    updateIsNesting();
    updateIsGalleryWrap();
    updateMarginBorderlessLevel();
    derivedStates_.updateFitRollMode();
    return derivedStates_.updateFitRollAspectRatio();
}

void PrintSettingLayoutModeEditor::prepareForChangingCurrentPrinter() {
    const TypeID category = context_.categoryTypeId();
    if (category == kCategoryGalleryWrap || context_.isGalleryWrap) {
        setIsGalleryWrap(false);
    }
    if (category == kCategoryNesting || context_.isNesting) {
        setIsNesting(false);
        paperSizes_.currentPaperSizeToDefault();
    }
}

void PrintSettingLayoutModeEditor::updateAfterCurrentPrinterChange() {
    updateIsNesting();
    updateIsGalleryWrap();
    updatePrintHeadWay();
}

bool PrintSettingLayoutModeEditor::changeMarginBorderlessLevel(MarginBorderlessLevel level,
                                                               bool remember) {
    if (!context_.manager) {
        return false;
    }
    if (remember) {
        context_.userMarginBorderlessLevel = level;
    }
    if ((context_.isNesting || context_.isGalleryWrap) && level != MarginBorderlessLevel::Level0) {
        return true;
    }
    return context_.manager->changeCurrentMarginBorderlessLevel(*context_.model, level);
}

void PrintSettingLayoutModeEditor::updateMarginBorderlessLevel() {
    if (!context_.isNesting && !context_.isGalleryWrap) {
        changeMarginBorderlessLevel(context_.userMarginBorderlessLevel, false);
    } else if (context_.manager) {
        context_.manager->changeCurrentMarginBorderlessLevel(*context_.model,
                                                             MarginBorderlessLevel::Level0);
    }
}

MQTResult PrintSettingLayoutModeEditor::changePrintHeadWay(bool oneWay) {
    context_.printHeadWay = oneWay;
    if (!context_.manager) {
        return MQTResult::Success;
    }
    return context_.manager->changePrintHeadWay(*context_.model, oneWay) ? MQTResult::Success
                                                                         : MQTResult::Nothing;
}

void PrintSettingLayoutModeEditor::updatePrintHeadWay() {
    if (context_.properties->getCanPrintOneWay() && context_.manager) {
        context_.manager->changePrintHeadWay(*context_.model, context_.printHeadWay);
    }
}

void PrintSettingLayoutModeEditor::updateIsBorderlessPrintAfterSwitchingGalleryWrap(
    bool galleryWrap) {
    if (!context_.manager) {
        return;
    }
    if (context_.properties->getHasRollPaper()) {
        // Roll printers: borderless and fit to roll off on entry, left so after.
        if (galleryWrap) {
            context_.manager->changeCurrentBorderless(*context_.model, false);
            context_.manager->changeCurrentFitRoll(*context_.model, false);
        }
        return;
    }
    context_.manager->changeBorderlessPrintForceON(*context_.model, galleryWrap);
}

} // namespace qmk::model
