// The layout settings area of the basic settings panel as the bridge makes
// it: the layout list with the dialogs for registering layouts, index layouts
// and registration marks, the page orientation, the current slot's position,
// size and margins as texts in the display unit with their limits and range
// texts, the alignment and centring choices and the page options. The keys
// are generated from the presentation model's declaration; two steps are
// written here:
//
// - the layout list refresh: a list that arrives without the entry now held
//   under currentLayoutTypeInfo (a missing list or a missing current entry
//   counts as without) marks the list, and the next change of the current
//   entry announces the list once more right after itself, then clears the
//   mark;
// - the continuous-change pair a control's identifier selects: "ImageSlotSize"
//   (tested first) the size pair, "ImageSlotMargin" the margin pair, any
//   other none.
//
// A slot text written here reaches the presentation model's length object
// only; the field's correct… command applies it. The three dialog keys are
// window keys: their change tells the delegate, which runs the dialog inside
// the change that brought it.
#pragma once

#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModelBase.h"

#include <string_view>

namespace qmk::ui {

class QMKLayoutSettingsAreaViewModel : public QMKLayoutSettingsAreaViewModelBase {
public:
    // The pair of continuous-change commands a control's identifier selects.
    enum class ContinuousPair { None, Size, Margin };
    static ContinuousPair continuousPairOf(std::string_view controlIdentifier);
    // What the area's controller sends when a press on that control begins
    // and when it is released: the start or end command of its pair, nothing
    // for a control of neither.
    void startChangeContinuousOf(std::string_view controlIdentifier);
    void endChangeContinuousOf(std::string_view controlIdentifier);

    // Whether a list arrived without the current entry since the last change
    // of the current entry.
    bool needsToResetRegisteredLayoutTypeItems() const {
        return needsToResetRegisteredLayoutTypeItems_;
    }

    // The layout list refresh, after the observers heard the key.
    void didChangeValueForKey(std::string_view key) override;

private:
    bool listHoldsCurrentLayoutTypeInfo() const;

    bool needsToResetRegisteredLayoutTypeItems_ = false;
};

} // namespace qmk::ui
