// The header, footer and photo-information texts: the user's switches go to
// the text settings, and the text slots of the pages follow them.
#include "qmk/layout/LayoutTextEditor.h"

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::model {

namespace {

// Wider than high.
bool isWidePaper(const LayoutSetting& setting) {
    // The paper info and its rectangle may both be null, and the paper then counts as not wide.
    // The comparison is strict, so square paper is not wide: 21000 x 21000 gives false, 29700 x
    // 21000 gives true.
    const auto info = setting.getPaperSizeInfo();
    const auto rect = info ? info->getPaperRect() : nullptr;
    return rect && rect->getWidth() > rect->getHeight();
}

// Does not check the present state of the slot. A change of the footer text, for example, leads
// here for the header too, so attaching or detaching has to bear repetition.
void showTextInputSlot(LayoutInfo& info, TextSlotTypeID type, bool shown) {
    if (shown) {
        info.attachTextInputSlot(type);
    } else {
        info.detachTextInputSlot(type);
    }
}

} // namespace

void LayoutTextEditor::setIsPrintPrintSettings(bool print) {
    if (!context_.textSetting || context_.textSetting->getIsPrintPrintSettings() == print) {
        return;
    }
    // The switch is stored before the refresh, because the refresh reads what to show back from
    // the text settings.
    context_.textSetting->setIsPrintPrintSettings(print);
    updateLayoutInfoOnTextSettingChanged();
}

void LayoutTextEditor::setIsPrintPhotoInfo(bool print) {
    if (!context_.textSetting || context_.textSetting->getIsPrintPhotoInfo() == print) {
        return;
    }
    context_.textSetting->setIsPrintPhotoInfo(print);
    // Aligning the photo information is permitted only while it is printed, so the permission
    // follows the same switch.
    context_.textSetting->setCanAlignPhotoInfoWithHFPosition(print);
    updatePhotoInfoLayout();
}

void LayoutTextEditor::setIsPrintHeaderSettings(bool print) {
    // The getter and setter must belong to the same switch, since the helper compares through one
    // and writes through the other.
    setTextInputSlotChoice(&ITextSettingModel::getIsPrintHeaderSettings,
                           &ITextSettingModel::setIsPrintHeaderSettings, print);
}

void LayoutTextEditor::setIsPrintFooterSettings(bool print) {
    setTextInputSlotChoice(&ITextSettingModel::getIsPrintFooterSettings,
                           &ITextSettingModel::setIsPrintFooterSettings, print);
}

// Differs from the other setters in not returning early on an unchanged value: the text input
// setting is still brought in line with the borderless state and the layout category, and that
// alone can call for a refresh.
void LayoutTextEditor::setTextInputSlotChoice(bool (ITextSettingModel::*get)() const,
                                              void (ITextSettingModel::*set)(bool), bool print) {
    if (!context_.textSetting) {
        return;
    }
    const bool changed = ((*context_.textSetting).*get)() != print;
    if (changed) {
        ((*context_.textSetting).*set)(print);
    }
    // Without a layout setting the availability stays false, so only a real change of the switch
    // refreshes the slots.
    const auto setting = context_.setting();
    const bool availability =
        setting && context_.textSetting->updateTextInputSetting(setting->getIsBorderlessLayout(),
                                                                setting->getLayoutCategoryType());
    // With the switch already at true and print true, changed is false, yet a true answer from
    // updateTextInputSetting() still refreshes the slots.
    if (changed || availability) {
        updateLayoutInfoOnTextSettingChanged();
    }
}

void LayoutTextEditor::setHeaderText(const std::string& text) {
    if (!context_.textSetting || context_.textSetting->getHeaderText() == text) {
        return;
    }
    context_.textSetting->setHeaderText(text);
    updateLayoutInfoOnTextSettingChanged();
}

void LayoutTextEditor::setFooterText(const std::string& text) {
    if (!context_.textSetting || context_.textSetting->getFooterText() == text) {
        return;
    }
    context_.textSetting->setFooterText(text);
    updateLayoutInfoOnTextSettingChanged();
}

// Stores the edge and refreshes the slots but does not recompute the page direction;
// setDefaultHeaderFooterPositionBasedOnLayout() does that as a separate step.
void LayoutTextEditor::setHeaderFooterPosition(HeaderFooterPositionID position) {
    if (!context_.textSetting ||
        context_.textSetting->getCurrentHeaderFooterPositionIndex() == position) {
        return;
    }
    context_.textSetting->setCurrentHeaderFooterPositionIndex(position);
    updateLayoutInfoOnTextSettingChanged();
}

void LayoutTextEditor::setIsAlignPhotoInfoWithHFPosition(bool align) {
    if (!context_.textSetting ||
        context_.textSetting->getIsAlignPhotoInfoWithHFPosition() == align) {
        return;
    }
    context_.textSetting->setIsAlignPhotoInfoWithHFPosition(align);
    // Alignment concerns the photo information alone, so the header and footer slots are left
    // untouched.
    updatePhotoInfoLayout();
}

// Only unrotated wide paper departs from the usual edge of its orientation: portrait gives the
// short edge and landscape the long edge, and wide unrotated paper swaps the two. Missing pages, a
// missing setting or another orientation give the long edge.
HeaderFooterPositionID
LayoutTextEditor::headerFooterPositionBasedOnPaperSizeAndOrientation() const {
    const auto info = context_.pages();
    const auto setting = context_.setting();
    if (!info || !setting) {
        return HeaderFooterPositionLongEdge;
    }
    const bool rotated = setting->getIsRotate90Angle();
    const bool wide = isWidePaper(*setting);
    switch (info->getPaperOrient()) {
    case LayoutOrientationPortrait:
        // The condition covers the whole "or" before the question mark. Unrotated 29700 x 21000
        // paper gives the long edge; the same paper rotated gives the short edge.
        return rotated || !wide ? HeaderFooterPositionShortEdge : HeaderFooterPositionLongEdge;
    case LayoutOrientationLandscape:
        return !rotated && wide ? HeaderFooterPositionShortEdge : HeaderFooterPositionLongEdge;
    default:
        return HeaderFooterPositionLongEdge;
    }
}

// Gives 1 for a turned page and 0 otherwise, judged by the stored header and footer position. The
// position from headerFooterPositionBasedOnPaperSizeAndOrientation() yields 0 in each case, so 1
// means that the other edge was chosen on paper where this matters.
PreviewOrientID
LayoutTextEditor::pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const {
    const auto info = context_.pages();
    const auto setting = context_.setting();
    if (!info || !setting || !context_.textSetting) {
        return 0;
    }
    const HeaderFooterPositionID edge = context_.textSetting->getCurrentHeaderFooterPositionIndex();
    // A position that is neither edge leaves both flags false, and the result is then 0.
    const bool longEdge = edge == HeaderFooterPositionLongEdge;
    const bool shortEdge = edge == HeaderFooterPositionShortEdge;
    const bool wide = isWidePaper(*setting);
    const bool rotated = setting->getIsRotate90Angle();
    bool turned = false;
    switch (info->getPaperOrient()) {
    case LayoutOrientationPortrait:
        // Unrotated, the page turns when the edge is not the default one: the long edge on 21000 x
        // 29700 paper gives 1, the short edge gives 0. Rotated, only the long edge on wide paper
        // turns it.
        turned = rotated ? longEdge && wide : (longEdge && !wide) || (shortEdge && wide);
        break;
    case LayoutOrientationLandscape:
        // The portrait rule with the two edges exchanged.
        turned = rotated ? shortEdge && wide : (shortEdge && !wide) || (longEdge && wide);
        break;
    default:
        break;
    }
    return turned ? 1 : 0;
}

void LayoutTextEditor::setCurrentPageDirection(PreviewOrientID direction) {
    if (auto info = context_.pages()) {
        info->setCurrentPageDirection(direction);
    }
}

// When the pages or the text settings are missing, the slot keeps its present state and is not
// detached.
void LayoutTextEditor::updatePrintHeaderSettingsLayout() {
    if (const auto info = context_.pages(); info && context_.textSetting) {
        // The slot follows isDisplayPrintHeader(), not the switch getIsPrintHeaderSettings() that
        // the setter compares with.
        showTextInputSlot(*info, kTextSlotHeader, context_.textSetting->isDisplayPrintHeader());
    }
}

void LayoutTextEditor::updatePrintFooterSettingsLayout() {
    if (const auto info = context_.pages(); info && context_.textSetting) {
        showTextInputSlot(*info, kTextSlotFooter, context_.textSetting->isDisplayPrintFooter());
    }
}

void LayoutTextEditor::updatePhotoInfoLayout() {
    const auto info = context_.pages();
    if (!info || !context_.textSetting) {
        return;
    }
    if (context_.textSetting->isDisplayPrintPhotoInfo()) {
        info->attachPhotoInfoSlot();
    } else {
        info->detachPhotoInfoSlot();
    }
}

LayoutPageInfoBase::TextSlots LayoutTextEditor::getTextSlots() const {
    const auto info = context_.pages();
    return info ? info->getTextSlots() : LayoutPageInfoBase::TextSlots{};
}

// The index is handed on unchecked; without pages any index gives an empty list.
LayoutPageInfoBase::TextSlots LayoutTextEditor::getTextSlots(size_t pageIndex) const {
    const auto info = context_.pages();
    return info ? info->getTextSlots(pageIndex) : LayoutPageInfoBase::TextSlots{};
}

void LayoutTextEditor::updateLayoutInfoOnTextSettingChanged() {
    updatePrintHeaderSettingsLayout();
    updatePrintFooterSettingsLayout();
    updatePhotoInfoLayout();
}

void LayoutTextEditor::setDefaultHeaderFooterPositionBasedOnLayout() {
    // The position must be stored first, because the next call reads it back to derive the
    // direction. The other order would judge the direction by the old edge.
    setHeaderFooterPosition(headerFooterPositionBasedOnPaperSizeAndOrientation());
    setCurrentPageDirection(pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition());
}

} // namespace qmk::model
