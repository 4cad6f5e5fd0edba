/*
 * Lets the user edit a copy of the roll paper option and records whether the window was accepted.
 * The copy fills the lists of roll and cutting names, and edits and defaults go into the copy
 * alone. The opener reads the success flag and the copy after closing and applies them itself.
 */
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"

#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::view_model {

std::shared_ptr<RollPaperOptionWindowPresentationModel>
RollPaperOptionWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<RollPaperOptionWindowPresentationModel,
                               RollPaperOptionWindowPresentationModelBase>(owner);
}

// Only the value 0 shows as on. The way back knows just 0 and 1, so a value of 2 would show as off
// and be written back as 1.
bool RollPaperOptionWindowPresentationModel::convertIsNoSpacesTopButton(dp::PaperSave value) const {
    return static_cast<int32_t>(value) == 0;
}

dp::PaperSave
RollPaperOptionWindowPresentationModel::convertBackIsNoSpacesTopButton(bool on) const {
    return static_cast<dp::PaperSave>(on ? 0 : 1);
}

bool RollPaperOptionWindowPresentationModel::onWindowClose() {
    isSettingSuccess_ = false;
    return false;
}

// Null entries become empty names to keep the indices matching; without a copy both lists are
// emptied.
void RollPaperOptionWindowPresentationModel::onCopyRollPaperOptionChanged() {
    std::vector<std::string> rolls;
    std::vector<std::string> cuttings;
    if (const auto copy = getCopyRollPaperOption()) {
        for (const auto& roll : copy->getRollPaperOptions()) {
            rolls.push_back(roll ? roll->getName() : std::string());
        }
        for (const auto& cutting : copy->getAutoCuttings()) {
            cuttings.push_back(cutting ? cutting->getName() : std::string());
        }
    }
    setRollPaperOptions(rolls);
    setAutoCuttings(cuttings);
}

void RollPaperOptionWindowPresentationModel::onSetRollPaperOption() {
    // Set before close(), because the opener looks at the flag when it answers the closing.
    isSettingSuccess_ = true;
    close();
}

void RollPaperOptionWindowPresentationModel::onCancelRollPaperOption() {
    isSettingSuccess_ = false;
    close();
}

// Resets the copy only, so cancelling afterwards still discards the defaults.
void RollPaperOptionWindowPresentationModel::onSetDefaultSetting() {
    if (const auto copy = getCopyRollPaperOption()) {
        copy->setDefaultSetting();
    }
}

} // namespace qmk::view_model
