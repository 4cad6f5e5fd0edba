// Following the print settings: slots scaled to a new paper, whole pages
// turned by a quarter turn, fixed layouts re-generated from their prototype and
// free layouts falling back to the default preset.
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutTypeInfo.h"

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/PrintSettingRelayoutPlan.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"

namespace qmk::model {

namespace {

using Action = Layout::PrintSettingRelayout;
using Plan = Layout::PrintSettingRelayoutPlan;

// Gathers the state before and after the change for the plan functions. Seven bools in a row can
// be swapped without a compile error, so both callers must keep this order. needTurnAndScale is
// not set here; the changed-paper path fills it in when it applies.
Layout::PrintSettingChange printSettingChange(bool rollFitSame, bool rollFitNow, bool fixed,
                                              bool borderlessBefore, bool borderlessNow,
                                              bool rotateBefore, bool rotateNow, TypeID category) {
    Layout::PrintSettingChange change;
    change.rollFitSame = rollFitSame;
    change.rollFitNow = rollFitNow;
    change.fixed = fixed;
    change.borderlessBefore = borderlessBefore;
    change.borderlessNow = borderlessNow;
    change.rotateBefore = rotateBefore;
    change.rotateNow = rotateNow;
    change.category = category;
    return change;
}

// Re-generates the pages as one image per page and turns the layout custom.
void applyOneInOnePrototype(Layout& layout) {
    // Names the layout type outright, where the other prototype calls in this file pass nullptr.
    // The pair is handed over by address and lives until this function returns.
    const Layout::LayoutTypePair oneInOne{LayoutTypeFixed, PresetLayoutOne};
    layout.applyPrototypeLayout(false, {true, true}, false, &oneInOne);
    layout.changeCurrentToCustom(nullptr);
}

// New length over old; an old length of zero or less leaves the axis alone.
double ratio(int32_t now, int32_t before) {
    // The cast comes before the division, which would otherwise drop the fraction: 3000 over 2000
    // must give 1.5, not 1.
    return before > 0 ? static_cast<double>(now) / static_cast<double>(before) : 1.0;
}

// Swaps the sides and puts the origin at 0, 0: a paper of 2100 by 2970 becomes 2970 by 2100.
Rect turned(const Rect& paper) {
    return Rect(0, 0, paper.getHeight(), paper.getWidth());
}

} // namespace

// Does nothing while a favorite or registered layout is being applied, as that process sets the
// layout itself. Images are repositioned last because the relayout may move or resize their slots;
// false means no relayout took place.
bool Layout::updateLayoutByPrintSettingChanged() {
    if (favorites_.isApplying() || registeredLayoutApplying_) {
        return false;
    }
    if (!updateLayoutWithCurrentSetting()) {
        return false;
    }
    repositionImageOnCenteringMode(getSwitchAlignment());
    return true;
}

bool Layout::updateLayoutWithCurrentSetting() {
    auto setting = getSetting();
    if (!initialized_ || !setting) {
        return false;
    }
    auto paperBefore = setting->getPaperSizeInfo();
    // The rectangles are copied by value so that they still hold the old paper after the setting
    // is synchronized.
    const Rect oldPaper =
        paperBefore && paperBefore->getPaperRect() ? *paperBefore->getPaperRect() : Rect();
    const Rect oldPrintable =
        paperBefore && paperBefore->getPrintableRect() ? *paperBefore->getPrintableRect() : Rect();
    const bool borderlessBefore = isApplyBorderlessPrint();
    const bool rollFitBefore = setting->getIsRollFit();
    const bool rotateBefore = setting->getIsRotate90Angle();
    const bool lyingBefore = isSheetLyingAcross();
    // Kept to tell later whether the same page info is still in place; once it has been replaced,
    // the orientation step below leaves the new one alone.
    const auto infoBefore = getCurrentLayoutInfo();

    // Dividing line of the method: reads above it see the old print settings, reads below it the
    // new ones. A read moved across it would compare a state with itself, and the change would go
    // unnoticed.
    setting->synchronizePrintSetting();

    auto paperNow = setting->getPaperSizeInfo();
    const Rect newPaper = paperNow && paperNow->getPaperRect() ? *paperNow->getPaperRect() : Rect();
    const Rect newPrintable =
        paperNow && paperNow->getPrintableRect() ? *paperNow->getPrintableRect() : Rect();
    const bool borderlessNow = isApplyBorderlessPrint();
    const bool rollFitNow = setting->getIsRollFit();
    const bool rotateNow = setting->getIsRotate90Angle();
    const bool fixed = isCurrentLayoutFixed();

    bool paperChanged = false;
    double widthScale = 1.0;
    double heightScale = 1.0;
    if (!(oldPaper == newPaper)) {
        // A new paper size takes precedence over a new printable area. From 1000 by 2000 to 1500
        // by 2000 the scales are 1.5 for the width and 1.0 for the height.
        widthScale = ratio(newPaper.getWidth(), oldPaper.getWidth());
        heightScale = ratio(newPaper.getHeight(), oldPaper.getHeight());
        paperChanged = true;
    } else if ((borderlessBefore || borderlessNow) && !(oldPrintable == newPrintable)) {
        // With borderless printing on before or after, the printable area sets the scale although
        // the paper is the same. Without borderless, such a change keeps both scales at 1.0 and
        // paperChanged false.
        widthScale = ratio(newPrintable.getWidth(), oldPrintable.getWidth());
        heightScale = ratio(newPrintable.getHeight(), oldPrintable.getHeight());
        paperChanged = true;
    }

    if (delegate_ && delegate_->layoutShouldRebuildOnUpdateLayout(*this, paperChanged)) {
        // The delegate is asked before any plan is made; if it wants a rebuild, the page info is
        // set up afresh and no relayout action runs.
        initializeLayoutInfo();
    } else if (!paperChanged && oldPrintable == newPrintable) {
        updateLayoutByPrintSettingChangedAndPapersizeNotChanged(
            rollFitBefore == rollFitNow, rollFitNow, fixed, borderlessBefore, borderlessNow,
            rotateBefore, rotateNow);
    } else {
        // Also reached when only the printable area changed without borderless printing. The
        // scales are then 1.0, so a plain Scale action multiplies by one.
        updateLayoutByPrintSettingChangedAndPapersizeChanged(
            rollFitBefore == rollFitNow, rollFitNow, fixed, borderlessBefore, borderlessNow,
            rotateBefore, rotateNow, widthScale, heightScale, oldPaper, newPaper);
    }

    // A preset page kept on a sheet that now lies the other way (an upright
    // paper for its landscape variant, or back) is laid out anew from its
    // pattern and reads as a preset page on that sheet does. Any other page
    // keeps its slots where they lie on the sheet, and so its orientation.
    if (const auto info = getCurrentLayoutInfo(); info && info == infoBefore &&
                                                  lyingBefore != isSheetLyingAcross() &&
                                                  isCurrentLayoutFixed()) {
        if (const auto type = getCurrentLayoutTypeInfo()) {
            info->setPaperOrient(presetPageOrientation(type->getPresetLayoutType()));
        }
    }

    if (rotateBefore != rotateNow && setting->getLayoutCategoryType() == kCategoryStandard) {
        // Turning the print trades the horizontal and vertical centrings.
        auto center = setting->getCurrentCenterAlignment();
        // A missing alignment counts as 0, which matches neither of the two IDs traded below.
        const CenterAlignmentID id = center ? center->getId() : 0;
        if (id == 2 || id == 3) {
            // ID 2 becomes 3 and 3 becomes 2; other IDs stay. The slots are centred afterwards
            // because they must follow the alignment just set.
            setting->setCurrentCenterAlignmentById(id == 2 ? 3 : 2);
            slots_.centreSlotsOnCenterAlignment();
        }
    }

    // A registered layout keeps its identity only while it still validates, its paper is the
    // printer's current one and its roll fit agrees with the printer's. Roll fit is not compared
    // under borderless printing. This check comes after the relayout, which may itself have
    // changed the layout type.
    if (auto type = getCurrentLayoutTypeInfo(); type && type->isUserSettingLayout()) {
        const std::string currentPaperID = context_.registeredPrinter
                                               ? context_.registeredPrinter->getCurrentPaperSizeID()
                                               : std::string();
        // A printer that does not support roll fit counts as having it off, whatever its own flag
        // says.
        const bool printerRollFit =
            context_.registeredPrinter && context_.registeredPrinter->isRollFitSupported()
                ? context_.registeredPrinter->isRollFit()
                : false;
        std::string paperID;
        bool registeredRollFit = false;
        const bool valid = validateLayout(type->getLayoutID(), &paperID, &registeredRollFit);
        if (!valid || paperID != currentPaperID ||
            (!isApplyBorderlessPrint() && registeredRollFit != printerRollFit)) {
            changeCurrentToCustom(nullptr);
        }
    }

    // Runs once the slots have their final place from the steps above.
    maintainAllSlots();
    // Borderless pages keep the slot sizes they got from the relayout; only other pages have their
    // slots fitted to the image size again.
    if (!isApplyBorderlessPrint()) {
        fitImageSlotToImageSizeAllPage();
        updateLastSlotSettingIfNeeds();
    }
    return true;
}

void Layout::updateLayoutByPrintSettingChangedAndPapersizeNotChanged(
    bool rollFitSame, bool rollFitNow, bool fixed, bool borderlessBefore, bool borderlessNow,
    bool rotateBefore, bool rotateNow) {
    // The category is read here, after synchronization, so the plan works with the current one.
    const PrintSettingChange change =
        printSettingChange(rollFitSame, rollFitNow, fixed, borderlessBefore, borderlessNow,
                           rotateBefore, rotateNow, layoutCategoryType());
    // The plan function picks the action from the flags alone, and this method only carries it
    // out. Actions without a case leave the pages as they are.
    const Plan plan = planWhenPaperUnchanged(change);
    switch (plan.action) {
    case Action::Prototype:
        applyPrototypeLayout(plan.applyInscribed, plan.reinitialize, plan.squareImages, nullptr);
        break;
    case Action::PrototypeOneInOne:
        applyOneInOnePrototype(*this);
        break;
    case Action::DefaultPreset:
        // A layout that is already fixed stays; only a free one falls back to the preset.
        if (!isCurrentLayoutFixed()) {
            toDefaultPresetLayout();
        }
        break;
    default:
        break;
    }
}

void Layout::updateLayoutByPrintSettingChangedAndPapersizeChanged(
    bool rollFitSame, bool rollFitNow, bool fixed, bool borderlessBefore, bool borderlessNow,
    bool rotateBefore, bool rotateNow, double widthScale, double heightScale, const Rect& oldPaper,
    const Rect& newPaper) {
    PrintSettingChange change =
        printSettingChange(rollFitSame, rollFitNow, fixed, borderlessBefore, borderlessNow,
                           rotateBefore, rotateNow, layoutCategoryType());
    // The pages are examined only when roll fit has just been switched on or off for a free
    // layout, with borderless off and rotation on both before and after. The plan reads the
    // answer, so it must be set before planWhenPaperChanged is called.
    if (!rollFitSame && !fixed && !borderlessBefore && !borderlessNow && rotateBefore &&
        rotateNow) {
        change.needTurnAndScale = needRotate90AnglePagesWithScaleAllSlots();
    }
    const Plan plan = planWhenPaperChanged(change);
    const bool rotateChanged = rotateBefore != rotateNow;
    // Called after a prototype was applied, so it looks at the type that step left behind.
    // Regenerated pages may no longer match what was registered, so such a layout becomes custom.
    auto customIfRegistered = [this] {
        if (auto type = getCurrentLayoutTypeInfo(); type && type->isUserSettingLayout()) {
            changeCurrentToCustom(nullptr);
        }
    };
    switch (plan.action) {
    case Action::Prototype:
        applyPrototypeLayout(plan.applyInscribed, plan.reinitialize, plan.squareImages, nullptr);
        break;
    case Action::PrototypeOneInOne:
        applyOneInOnePrototype(*this);
        break;
    case Action::ResetKeepingPage:
        resetToCurrentPresetLayout(true);
        break;
    case Action::PrototypeThenCustomIfRegistered:
        applyPrototypeLayout(plan.applyInscribed, plan.reinitialize, plan.squareImages, nullptr);
        customIfRegistered();
        break;
    case Action::TurnThenScaleIfRollFit:
        // The turn uses the old paper because the slots still lie on it; scaling before the turn
        // would need other factors.
        rotate90AngleAllPages(oldPaper);
        if (rollFitNow) {
            // After a quarter turn the old width runs along the new height. An old width of 1000
            // and a new height of 1500 give 1.5, used on both axes so that slots keep their
            // proportions.
            const double scale = ratio(newPaper.getHeight(), oldPaper.getWidth());
            scaleAllSlotsBySimilarity(scale, scale);
        }
        break;
    case Action::TurnIfRotatedThenReset:
        // The pages turn only if the rotation setting itself changed; the reset to the preset
        // follows in either case.
        if (rotateChanged) {
            rotate90AngleAllPages(oldPaper);
        }
        resetToCurrentPresetLayout(true);
        break;
    case Action::TurnIfRotatedThenPrototypeThenCustomIfRegistered:
        if (rotateChanged) {
            rotate90AngleAllPages(oldPaper);
        }
        applyPrototypeLayout(plan.applyInscribed, plan.reinitialize, plan.squareImages, nullptr);
        customIfRegistered();
        break;
    case Action::ScaleThenTurnTurnedPaper: {
        // Scaling is done in the upright frame and the turn comes last. With an old paper of 1000
        // by 1500 and a new one of 3000 by 2000, the turned paper is 2000 by 3000, both scales are
        // 2.0, and turning that paper gives 3000 by 2000 again.
        const Rect paper = turned(newPaper);
        scaleAllSlotsBySimilarity(ratio(paper.getWidth(), oldPaper.getWidth()),
                                  ratio(paper.getHeight(), oldPaper.getHeight()));
        rotate90AngleAllPages(paper);
        break;
    }
    case Action::TurnThenScale:
        // Here the turn comes first, on the old paper, so the two scales apply to slots that are
        // already turned.
        rotate90AngleAllPages(oldPaper);
        scaleAllSlotsBySimilarity(widthScale, heightScale);
        break;
    case Action::TurnAndScalePages:
        // Each page is turned or left by the called method, which then reports it to the callback
        // for scaling. With roll fit the turn is measured on the old paper, otherwise on the new
        // paper with its sides swapped.
        rotate90AngleAllPagesAndScaleAllSlots(
            rollFitNow, rollFitNow ? oldPaper : turned(newPaper),
            [this, widthScale, heightScale](bool turnedPage, int page) {
                // On a turned page the axes have traded places, so the factors trade too: scales
                // of 1.5 and 1.0 are applied as 1.0 and 1.5.
                if (turnedPage) {
                    scaleAllSlotsBySimilarityAtPage(page, heightScale, widthScale);
                } else {
                    scaleAllSlotsBySimilarityAtPage(page, widthScale, heightScale);
                }
            });
        break;
    case Action::Scale:
        scaleAllSlotsBySimilarity(widthScale, heightScale);
        break;
    default:
        break;
    }
}

} // namespace qmk::model
