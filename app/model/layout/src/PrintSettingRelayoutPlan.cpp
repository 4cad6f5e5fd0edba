/*
 * Turns a before-and-after record of the print settings into a relayout plan, without touching any
 * layout itself. One function serves unchanged paper, the other changed paper; both split first on
 * rollFitSame and then weigh the fixed flag, borderless and rotation. The first matching test
 * returns, so the order of the tests is part of the rules.
 */
#include "qmk/layout/PrintSettingRelayoutPlan.h"

namespace qmk::model {

namespace {

using Action = PrintSettingRelayout;
using Plan = PrintSettingRelayoutPlan;

// The other plan fields keep their defaults.
Plan action(Action a) {
    Plan plan;
    plan.action = a;
    return plan;
}

// The four flags are plain bools in a row: inscribed, first and second reinitialize flag, square
// images. Swapped arguments would still compile.
Plan prototype(Action a, bool inscribed, bool first, bool second, bool square) {
    Plan plan;
    plan.action = a;
    plan.applyInscribed = inscribed;
    plan.reinitialize = {first, second};
    plan.squareImages = square;
    return plan;
}

} // namespace

PrintSettingRelayoutPlan planWhenPaperUnchanged(const PrintSettingChange& c) {
    const bool borderlessChanged = c.borderlessBefore != c.borderlessNow;
    const bool rotateChanged = c.rotateBefore != c.rotateNow;
    if (c.rollFitSame) {
        if (borderlessChanged) {
            return c.fixed ? prototype(Action::Prototype, true, false, false, false)
                           : action(Action::DefaultPreset);
        }
        if (!rotateChanged) {
            return action(Action::Nothing);
        }
        if (c.fixed) {
            // The category is compared by number, so the first reinitialize flag is set only for
            // categories numbered below nesting.
            return prototype(Action::Prototype, false, c.category < kCategoryNesting, false, false);
        }
        if (c.rollFitNow && c.category == kCategoryStandard) {
            return action(Action::PrototypeOneInOne);
        }
        return action(Action::Nothing);
    }
    if (c.fixed) {
        // Example: roll fit switched on with borderless unchanged gives false; switched off, it
        // gives true.
        return prototype(Action::Prototype, !c.rollFitNow || borderlessChanged, false, false,
                         false);
    }
    // Only leaving borderless resets to the preset; entering it falls through to Nothing.
    if (c.borderlessBefore && !c.borderlessNow) {
        return action(Action::DefaultPreset);
    }
    return action(Action::Nothing);
}

PrintSettingRelayoutPlan planWhenPaperChanged(const PrintSettingChange& c) {
    const bool borderlessChanged = c.borderlessBefore != c.borderlessNow;
    const bool bothBorderless = c.borderlessBefore && c.borderlessNow;
    const bool rotateChanged = c.rotateBefore != c.rotateNow;
    if (c.rollFitSame) {
        if (c.fixed) {
            return prototype(Action::Prototype, borderlessChanged, c.category < kCategoryNesting,
                             false, false);
        }
        if (!borderlessChanged && !c.borderlessNow && rotateChanged && c.rollFitNow &&
            c.category == kCategoryStandard) {
            return action(Action::PrototypeOneInOne);
        }
        if (borderlessChanged) {
            return c.category == kCategoryNesting
                       ? prototype(Action::Prototype, true, false, false, false)
                       : action(Action::ResetKeepingPage);
        }
        // Borderless did not change if this point is reached, so what remains below is bordered
        // before and after.
        if (bothBorderless) {
            return prototype(Action::PrototypeThenCustomIfRegistered, true, rotateChanged, true,
                             false);
        }
        return action(rotateChanged ? Action::TurnThenScaleIfRollFit : Action::Nothing);
    }
    if (c.fixed) {
        return prototype(Action::Prototype, !c.rollFitNow || borderlessChanged, rotateChanged, true,
                         true);
    }
    if (borderlessChanged) {
        return action(Action::TurnIfRotatedThenReset);
    }
    if (bothBorderless) {
        return prototype(Action::TurnIfRotatedThenPrototypeThenCustomIfRegistered, true, false,
                         false, false);
    }
    // Must stand before the general rotateChanged test, which would also match this case and
    // choose TurnThenScale.
    if (c.rotateBefore && !c.rotateNow && !c.rollFitNow) {
        return action(Action::ScaleThenTurnTurnedPaper);
    }
    if (rotateChanged) {
        return action(Action::TurnThenScale);
    }
    if (c.rotateBefore && c.rotateNow && c.needTurnAndScale) {
        return action(Action::TurnAndScalePages);
    }
    // Left over: rotation unchanged, and either off or on without needTurnAndScale.
    return action(Action::Scale);
}

} // namespace qmk::model
