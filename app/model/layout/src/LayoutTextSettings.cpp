// The header, footer and photo-information texts: the user's switches go to
// the text settings, and the text slots of the pages follow them.
#include "qmk/layout/Layout.h"

namespace qmk::model {

namespace {

// Wider than high.
bool isWidePaper(const LayoutSetting& setting) {
    // Either pointer may be null, which makes the paper not wide. Equal sides also give false, so
    // a square sheet is treated like a high one.
    const auto info = setting.getPaperSizeInfo();
    const auto rect = info ? info->getPaperRect() : nullptr;
    return rect && rect->getWidth() > rect->getHeight();
}

void showTextInputSlot(LayoutInfo& info, TextSlotTypeID type, bool shown) {
    if (shown) {
        info.attachTextInputSlot(type);
    } else {
        info.detachTextInputSlot(type);
    }
}

} // namespace

// These methods apply the same rules as LayoutTextEditor, on the layout's own current pages and
// setting. A rule changed in one place has to be changed in the other to keep their results equal.
void Layout::setIsPrintPrintSettings(bool print) {
    // An unchanged value ends here, which spares the refresh of the slots.
    if (!context_.textSetting || context_.textSetting->getIsPrintPrintSettings() == print) {
        return;
    }
    context_.textSetting->setIsPrintPrintSettings(print);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setIsPrintPhotoInfo(bool print) {
    if (!context_.textSetting || context_.textSetting->getIsPrintPhotoInfo() == print) {
        return;
    }
    context_.textSetting->setIsPrintPhotoInfo(print);
    // Switching the photo information off also withdraws the permission to align it, and switching
    // it on grants it again.
    context_.textSetting->setCanAlignPhotoInfoWithHFPosition(print);
    updatePhotoInfoLayout();
}

void Layout::setIsPrintHeaderSettings(bool print) {
    setTextInputSlotChoice(&ITextSettingModel::getIsPrintHeaderSettings,
                           &ITextSettingModel::setIsPrintHeaderSettings, print);
}

void Layout::setIsPrintFooterSettings(bool print) {
    setTextInputSlotChoice(&ITextSettingModel::getIsPrintFooterSettings,
                           &ITextSettingModel::setIsPrintFooterSettings, print);
}

// Handles the header and footer switches through member pointers, so both share one order of
// steps: compare, store, update the text input setting, then refresh if needed.
void Layout::setTextInputSlotChoice(bool (ITextSettingModel::*get)() const,
                                    void (ITextSettingModel::*set)(bool), bool print) {
    if (!context_.textSetting) {
        return;
    }
    // Compared before the setter runs; afterwards the old value is gone and the change could not
    // be seen.
    const bool changed = ((*context_.textSetting).*get)() != print;
    if (changed) {
        ((*context_.textSetting).*set)(print);
    }
    const auto setting = getSetting();
    // Runs even when the switch did not change, since the borderless state or the category may
    // have. It comes after the setter, so the model already holds the new switch.
    const bool availability =
        setting && context_.textSetting->updateTextInputSetting(setting->getIsBorderlessLayout(),
                                                                setting->getLayoutCategoryType());
    // Either reason is enough. When both are false the slots are left alone.
    if (changed || availability) {
        updateLayoutInfoOnTextSettingChanged();
    }
}

void Layout::setHeaderText(const std::string& text) {
    if (!context_.textSetting || context_.textSetting->getHeaderText() == text) {
        return;
    }
    context_.textSetting->setHeaderText(text);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setFooterText(const std::string& text) {
    if (!context_.textSetting || context_.textSetting->getFooterText() == text) {
        return;
    }
    context_.textSetting->setFooterText(text);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setHeaderFooterPosition(HeaderFooterPositionID position) {
    // Choosing the edge already in use does nothing, and neither does a call without text
    // settings.
    if (!context_.textSetting ||
        context_.textSetting->getCurrentHeaderFooterPositionIndex() == position) {
        return;
    }
    context_.textSetting->setCurrentHeaderFooterPositionIndex(position);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setIsAlignPhotoInfoWithHFPosition(bool align) {
    if (!context_.textSetting ||
        context_.textSetting->getIsAlignPhotoInfoWithHFPosition() == align) {
        return;
    }
    context_.textSetting->setIsAlignPhotoInfoWithHFPosition(align);
    updatePhotoInfoLayout();
}

// Starts from the short edge for portrait and the long edge for landscape, and swaps them only
// when the paper is wide and not rotated. Without pages or a setting the answer is the long edge.
HeaderFooterPositionID Layout::headerFooterPositionBasedOnPaperSizeAndOrientation() const {
    const auto info = getCurrentLayoutInfo();
    const auto setting = getSetting();
    if (!info || !setting) {
        return HeaderFooterPositionLongEdge;
    }
    const bool rotated = setting->getIsRotate90Angle();
    const bool wide = isWidePaper(*setting);
    switch (info->getPaperOrient()) {
    case LayoutOrientationPortrait:
        return rotated || !wide ? HeaderFooterPositionShortEdge : HeaderFooterPositionLongEdge;
    // Landscape on unrotated 29700 x 21000 paper gives the short edge; rotated, or on 21000 x
    // 29700 paper, it gives the long edge.
    case LayoutOrientationLandscape:
        return !rotated && wide ? HeaderFooterPositionShortEdge : HeaderFooterPositionLongEdge;
    default:
        return HeaderFooterPositionLongEdge;
    }
}

// The result depends on the position held in the text settings, so a new position has to be stored
// before this is asked. Without pages, setting or text settings the page counts as not turned.
PreviewOrientID Layout::pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const {
    const auto info = getCurrentLayoutInfo();
    const auto setting = getSetting();
    if (!info || !setting || !context_.textSetting) {
        return 0;
    }
    const HeaderFooterPositionID edge = context_.textSetting->getCurrentHeaderFooterPositionIndex();
    const bool longEdge = edge == HeaderFooterPositionLongEdge;
    const bool shortEdge = edge == HeaderFooterPositionShortEdge;
    const bool wide = isWidePaper(*setting);
    const bool rotated = setting->getIsRotate90Angle();
    // An orientation other than portrait or landscape keeps this value and gives 0.
    bool turned = false;
    switch (info->getPaperOrient()) {
    case LayoutOrientationPortrait:
        // Short edge, wide and unrotated gives 1. With rotation the same edge gives 0 and the long
        // edge gives 1, while paper that is not wide stays at 0 for both edges.
        turned = rotated ? longEdge && wide : (longEdge && !wide) || (shortEdge && wide);
        break;
    case LayoutOrientationLandscape:
        // Exchanges the roles of the edges: short edge, not wide and unrotated gives 1, and
        // rotated wide paper turns on the short edge only.
        turned = rotated ? shortEdge && wide : (shortEdge && !wide) || (longEdge && wide);
        break;
    default:
        break;
    }
    return turned ? 1 : 0;
}

void Layout::setCurrentPageDirection(PreviewOrientID direction) {
    // The direction is kept by the pages alone, so without pages the value is dropped.
    if (auto info = getCurrentLayoutInfo()) {
        info->setCurrentPageDirection(direction);
    }
}

void Layout::updatePrintHeaderSettingsLayout() {
    // Both the pages and the text settings are needed; otherwise the header slot stays as it was.
    if (const auto info = getCurrentLayoutInfo(); info && context_.textSetting) {
        showTextInputSlot(*info, kTextSlotHeader, context_.textSetting->isDisplayPrintHeader());
    }
}

void Layout::updatePrintFooterSettingsLayout() {
    if (const auto info = getCurrentLayoutInfo(); info && context_.textSetting) {
        showTextInputSlot(*info, kTextSlotFooter, context_.textSetting->isDisplayPrintFooter());
    }
}

// Reads the display state anew, so the setters store their value before calling it.
void Layout::updatePhotoInfoLayout() {
    const auto info = getCurrentLayoutInfo();
    if (!info || !context_.textSetting) {
        return;
    }
    if (context_.textSetting->isDisplayPrintPhotoInfo()) {
        info->attachPhotoInfoSlot();
    } else {
        info->detachPhotoInfoSlot();
    }
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots() const {
    const auto info = getCurrentLayoutInfo();
    // Without pages the caller gets an empty list and need not test for null.
    return info ? info->getTextSlots() : LayoutPageInfoBase::TextSlots{};
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots(size_t pageIndex) const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getTextSlots(pageIndex) : LayoutPageInfoBase::TextSlots{};
}

} // namespace qmk::model
