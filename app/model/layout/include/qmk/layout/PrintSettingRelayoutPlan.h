// What the layout does after the print settings changed: two decision tables,
// one for an unchanged paper and one for a changed paper, from what changed to
// the re-layout to run. The layout document runs the plan
// (Layout::updateLayoutByPrintSettingChanged).
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <utility>

namespace qmk::model {

// What the print settings changed, read before and after the layout settings
// followed them.
struct PrintSettingChange {
    bool rollFitSame = true;
    bool rollFitNow = false;
    bool fixed = false;
    bool borderlessBefore = false;
    bool borderlessNow = false;
    bool rotateBefore = false;
    bool rotateNow = false;
    TypeID category = kCategoryStandard;
    // Some page must be turned and rescaled (asked only when it matters).
    bool needTurnAndScale = false;
};

enum class PrintSettingRelayout {
    Nothing,
    Prototype,
    PrototypeOneInOne,
    DefaultPreset,
    ResetKeepingPage,
    PrototypeThenCustomIfRegistered,
    TurnThenScaleIfRollFit,
    TurnIfRotatedThenReset,
    TurnIfRotatedThenPrototypeThenCustomIfRegistered,
    ScaleThenTurnTurnedPaper,
    TurnThenScale,
    TurnAndScalePages,
    Scale,
};

struct PrintSettingRelayoutPlan {
    PrintSettingRelayout action = PrintSettingRelayout::Nothing;
    // The arguments of the prototype re-generation.
    bool applyInscribed = false;
    std::pair<bool, bool> reinitialize{false, false};
    bool squareImages = false;
};

PrintSettingRelayoutPlan planWhenPaperUnchanged(const PrintSettingChange& change);
PrintSettingRelayoutPlan planWhenPaperChanged(const PrintSettingChange& change);

} // namespace qmk::model
