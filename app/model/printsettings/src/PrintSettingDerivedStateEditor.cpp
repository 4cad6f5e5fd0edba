// Fit to roll, rotation and the derived setting states.
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"

#include "qmk/common/ImageSize.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

#include <utility>

namespace qmk::model {

namespace {

// Works out states that follow from other print settings: fit to roll, rotation by 90 degrees, CRP
// and DRP, and the current clear coat and print quality. Most methods only read the properties in
// the shared context. The update methods store what they work out or hand it to the manager, so
// the stored states are as fresh as the last update call. Lookups by index go through one helper
// that answers null for a bad index, and searches by id answer -1 or an empty string when nothing
// fits.
template <class T>
std::shared_ptr<T> entryAt(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. In a list of three, 2 gives the last entry, while -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

} // namespace

// A disabled fit to roll still counts as supported; only a hidden one doesn't.
bool PrintSettingDerivedStateEditor::isRollFitSupported() const {
    return context_.properties->getFitRollStatus() != StateID::Hidden;
}

MQTResult PrintSettingDerivedStateEditor::updateFitRollMode() {
    if (!context_.manager) {
        return MQTResult::Success;
    }
    // The mode is not chosen by the caller: it is on for the standard category and off for every
    // other. A false from the manager becomes Nothing.
    return context_.manager->changeCurrentFitRollMode(*context_.model, context_.categoryTypeId() ==
                                                                           kCategoryStandard)
               ? MQTResult::Success
               : MQTResult::Nothing;
}

MQTResult PrintSettingDerivedStateEditor::updateFitRollAspectRatio() {
    if (!context_.manager) {
        return MQTResult::Success;
    }
    auto slot = context_.layout ? context_.layout->getCurrentImageSlot() : nullptr;
    ImageSize size;
    bool known = false;
    // The image ids are asked for only once the slot is known to have an image and there is an
    // image root to look them up in.
    if (slot && slot->hasImage() && context_.imageRoot) {
        auto ids = slot->getImageIDSet();
        known =
            context_.imageRoot->getImageItemSize(ids->getImageID(), ids->getImageItemID(), &size);
    }
    // An empty slot, a missing image root and an image of unknown size all end here, so a ratio
    // from an earlier image doesn't linger.
    if (!known) {
        return context_.manager->resetFitRollAspectRatio(*context_.model) ? MQTResult::Success
                                                                          : MQTResult::Nothing;
    }
    // The slot can be used without a null test, because a known size was only possible with a
    // slot. One or three quarter turns swap the sides: 4000 by 3000 becomes 3000 by 4000. Two
    // turns leave them as they are.
    const int32_t quarterTurns = slot->getRotate();
    if (quarterTurns == 1 || quarterTurns == 3) {
        std::swap(size.width, size.height);
    }
    const Size ratio(static_cast<int32_t>(size.width), static_cast<int32_t>(size.height));
    return context_.manager->changeCurrentFitRollAspectRatio(*context_.model, ratio)
               ? MQTResult::Success
               : MQTResult::Nothing;
}

// Both conditions are needed; the fit to roll flag may be set in another category, where it
// doesn't count here.
bool PrintSettingDerivedStateEditor::isBasedOnImageSize() const {
    return context_.categoryTypeId() == kCategoryStandard && context_.properties->getIsFitRoll();
}

bool PrintSettingDerivedStateEditor::isBasedOnSquareImageSize() const {
    if (!isBasedOnImageSize()) {
        return false;
    }
    auto paper = context_.properties->getLayoutPaperRectSize_100mm();
    // The sides must be exactly equal. A size of 0 by 0 would pass that test too, so it is ruled
    // out separately.
    return paper && paper->getWidth() == paper->getHeight() &&
           !(paper->getWidth() == 0 && paper->getHeight() == 0);
}

// Uses one of two tests after the status check. Standard layouts that are borderless or fitted to
// the roll are judged by their layout paper, and the remaining standard ones, arrange and gallery
// wrap by the chosen paper and the roll's width. Nesting and other categories can't be rotated.
bool PrintSettingDerivedStateEditor::canRotate90AngleAtCurrentSetting() const {
    const PrintSettingBase& properties = *context_.properties;
    if (properties.getRotate90AngleStatus() != StateID::Enabled) {
        return false;
    }
    const TypeID category = context_.categoryTypeId();
    if (category == kCategoryNesting) {
        return false;
    }
    if (category == kCategoryStandard &&
        (properties.getIsBorderlessPrint() || properties.getIsFitRoll())) {
        // The layout test.
        auto layoutPaper = properties.getLayoutPaperRectSize_100mm();
        if (layoutPaper && layoutPaper->getHeight() > layoutPaper->getWidth()) {
            return true;
        }
        // A layout that is square, landscape or without a size keeps the option only if rotation
        // is already on, so the user can still switch it off.
        return properties.getIsRotate90Angle();
    }
    // Standard gets this far only when it is neither borderless nor fitted to the roll; the branch
    // above has returned for the rest.
    if (category != kCategoryStandard && category != kCategoryArrange &&
        category != kCategoryGalleryWrap) {
        return false;
    }
    // The paper test: a portrait paper turned must fit across the roll and
    // not be shorter than the shortest paper the printer takes.
    auto paper = properties.getCurrentPaperSize();
    auto size = paper ? paper->getFixedFormPaperSize_100mm() : nullptr;
    // Square and landscape papers are refused, as is a missing paper or one without a fixed size.
    if (!size || size->height() <= size->width()) {
        return false;
    }
    // Once turned, the paper's width runs along the height direction, so it is held against the
    // minimum of the height range, the second of the pair. If the ranges are unknown that minimum
    // is 0 and refuses no real paper.
    if (size->width() < customSizes_.customPaperSizeRanges_100mm().second.getMin()) {
        return false;
    }
    // The old height now lies across the roll. A paper of 21000 by 29700 fits a roll 32900 wide
    // but not one of 25400; an exact fit is accepted.
    return paperSources_.getRollPaperWidth() >= size->height();
}

void PrintSettingDerivedStateEditor::updateCanRotate90Angle() {
    context_.properties->setCanRotate90Angle(canRotate90AngleAtCurrentSetting());
}

void PrintSettingDerivedStateEditor::updateDrpStatus() {
    const PrintSettingBase& properties = *context_.properties;
    // Hidden is also the result for any CRP status that the switch doesn't name.
    StateID drp = StateID::Hidden;
    switch (properties.getCrpStatus()) {
    case StateID::Disabled:
        drp = StateID::Disabled;
        break;
    case StateID::Enabled:
        // DRP depends on CRP being in use: with CRP available but off, DRP is shown as disabled,
        // not hidden. Any CRP state other than Off counts as in use.
        drp = properties.getUsingCRPState() == SelectionStateID::Off ? StateID::Disabled
                                                                     : StateID::Enabled;
        break;
    case StateID::Hidden:
        drp = StateID::Hidden;
        break;
    }
    context_.properties->setDrpStatus(drp);
}

// Both parts matter, because the state may still say on while the status is disabled or hidden.
bool PrintSettingDerivedStateEditor::useCRP() const {
    return context_.properties->getCrpStatus() == StateID::Enabled &&
           context_.properties->getUsingCRPState() != SelectionStateID::Off;
}

bool PrintSettingDerivedStateEditor::isDRPAvairable() const {
    return context_.properties->getDrpStatus() == StateID::Enabled;
}

void PrintSettingDerivedStateEditor::changeUsingCrpState(SelectionStateID state) {
    context_.properties->setFromObserverUsingCRPState(state, nullptr);
}

void PrintSettingDerivedStateEditor::changeUsingDrpState(SelectionStateID state) {
    context_.properties->setFromObserverUsingDRPState(state, nullptr);
}

std::shared_ptr<ClearCoatInfo> PrintSettingDerivedStateEditor::getCurrentClearCoat() const {
    return getClearCoat(context_.properties->getCurrentClearCoatIndex());
}

std::shared_ptr<ClearCoatInfo> PrintSettingDerivedStateEditor::getClearCoat(int32_t index) const {
    return entryAt(context_.properties->getClearCoats(), index);
}

int32_t PrintSettingDerivedStateEditor::findIndexOfClearCoatId(dp::ClearCoat id) const {
    const auto coats = context_.properties->getClearCoats();
    for (size_t i = 0; i < coats.size(); ++i) {
        // Null entries are skipped but still counted, so the index returned fits getClearCoat.
        // With duplicates the first one wins.
        if (coats[i] && coats[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The current coat must exist and its status be enabled; a disabled coat counts as unused even if
// the index still points at it. This and isCurrentClearCoatExceptionWhite test for different ids,
// so they are never both true for the same settings.
bool PrintSettingDerivedStateEditor::useClearCoat() const {
    auto coat = getCurrentClearCoat();
    return context_.properties->getClearCoatStatus() == StateID::Enabled && coat &&
           static_cast<int32_t>(coat->getId()) == 1;
}

bool PrintSettingDerivedStateEditor::isCurrentClearCoatExceptionWhite() const {
    auto coat = getCurrentClearCoat();
    return context_.properties->getClearCoatStatus() == StateID::Enabled && coat &&
           static_cast<int32_t>(coat->getId()) == 3;
}

std::shared_ptr<PrintQualityInfo> PrintSettingDerivedStateEditor::currentPrintQualityInfo() const {
    return getPrintQuality(context_.properties->getCurrentPrintQualityIndex());
}

std::shared_ptr<PrintQualityInfo>
PrintSettingDerivedStateEditor::getPrintQuality(int32_t index) const {
    return entryAt(context_.properties->getPrintQualities(), index);
}

// Compares ids as plain integers and returns the first match. An unknown id gives an empty string,
// which looks the same as a quality whose name is empty.
std::string PrintSettingDerivedStateEditor::getPrintQualityName(int32_t qualityId) const {
    for (const auto& quality : context_.properties->getPrintQualities()) {
        if (quality && static_cast<int32_t>(quality->getId()) == qualityId) {
            return quality->getName();
        }
    }
    return std::string();
}

// The reverse of getPrintQuality: it turns an id into a list position, or -1, for which
// getPrintQuality returns null.
int32_t PrintSettingDerivedStateEditor::getPrintQualityInfoIndex(dp::PrintQuality id) const {
    const auto qualities = context_.properties->getPrintQualities();
    for (size_t i = 0; i < qualities.size(); ++i) {
        if (qualities[i] && qualities[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace qmk::model
