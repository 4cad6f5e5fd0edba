// The header, footer and photo-information texts: the user's switches go to
// the text settings, and the text slots of the pages follow them.
#include "qmk/layout/Layout.h"

namespace qmk::model {

namespace {

// Wider than high.
bool isWidePaper(const LayoutSetting& setting) {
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

void Layout::setIsPrintPrintSettings(bool print) {
    if (!textSetting_ || textSetting_->getIsPrintPrintSettings() == print) {
        return;
    }
    textSetting_->setIsPrintPrintSettings(print);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setIsPrintPhotoInfo(bool print) {
    if (!textSetting_ || textSetting_->getIsPrintPhotoInfo() == print) {
        return;
    }
    textSetting_->setIsPrintPhotoInfo(print);
    textSetting_->setCanAlignPhotoInfoWithHFPosition(print);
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

void Layout::setTextInputSlotChoice(bool (ITextSettingModel::*get)() const,
                                    void (ITextSettingModel::*set)(bool), bool print) {
    if (!textSetting_) {
        return;
    }
    const bool changed = ((*textSetting_).*get)() != print;
    if (changed) {
        ((*textSetting_).*set)(print);
    }
    const auto setting = getSetting();
    const bool availability =
        setting && textSetting_->updateTextInputSetting(setting->getIsBorderlessLayout(),
                                                        setting->getLayoutCategoryType());
    if (changed || availability) {
        updateLayoutInfoOnTextSettingChanged();
    }
}

void Layout::setHeaderText(const std::string& text) {
    if (!textSetting_ || textSetting_->getHeaderText() == text) {
        return;
    }
    textSetting_->setHeaderText(text);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setFooterText(const std::string& text) {
    if (!textSetting_ || textSetting_->getFooterText() == text) {
        return;
    }
    textSetting_->setFooterText(text);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setHeaderFooterPosition(HeaderFooterPositionID position) {
    if (!textSetting_ || textSetting_->getCurrentHeaderFooterPositionIndex() == position) {
        return;
    }
    textSetting_->setCurrentHeaderFooterPositionIndex(position);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::setIsAlignPhotoInfoWithHFPosition(bool align) {
    if (!textSetting_ || textSetting_->getIsAlignPhotoInfoWithHFPosition() == align) {
        return;
    }
    textSetting_->setIsAlignPhotoInfoWithHFPosition(align);
    updatePhotoInfoLayout();
}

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
    case LayoutOrientationLandscape:
        return !rotated && wide ? HeaderFooterPositionShortEdge : HeaderFooterPositionLongEdge;
    default:
        return HeaderFooterPositionLongEdge;
    }
}

PreviewOrientID Layout::pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const {
    const auto info = getCurrentLayoutInfo();
    const auto setting = getSetting();
    if (!info || !setting || !textSetting_) {
        return 0;
    }
    const HeaderFooterPositionID edge = textSetting_->getCurrentHeaderFooterPositionIndex();
    const bool longEdge = edge == HeaderFooterPositionLongEdge;
    const bool shortEdge = edge == HeaderFooterPositionShortEdge;
    const bool wide = isWidePaper(*setting);
    const bool rotated = setting->getIsRotate90Angle();
    bool turned = false;
    switch (info->getPaperOrient()) {
    case LayoutOrientationPortrait:
        turned = rotated ? longEdge && wide : (longEdge && !wide) || (shortEdge && wide);
        break;
    case LayoutOrientationLandscape:
        turned = rotated ? shortEdge && wide : (shortEdge && !wide) || (longEdge && wide);
        break;
    default:
        break;
    }
    return turned ? 1 : 0;
}

void Layout::setCurrentPageDirection(PreviewOrientID direction) {
    if (auto info = getCurrentLayoutInfo()) {
        info->setCurrentPageDirection(direction);
    }
}

void Layout::updatePrintHeaderSettingsLayout() {
    if (const auto info = getCurrentLayoutInfo(); info && textSetting_) {
        showTextInputSlot(*info, kTextSlotHeader, textSetting_->isDisplayPrintHeader());
    }
}

void Layout::updatePrintFooterSettingsLayout() {
    if (const auto info = getCurrentLayoutInfo(); info && textSetting_) {
        showTextInputSlot(*info, kTextSlotFooter, textSetting_->isDisplayPrintFooter());
    }
}

void Layout::updatePhotoInfoLayout() {
    const auto info = getCurrentLayoutInfo();
    if (!info || !textSetting_) {
        return;
    }
    if (textSetting_->isDisplayPrintPhotoInfo()) {
        info->attachPhotoInfoSlot();
    } else {
        info->detachPhotoInfoSlot();
    }
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots() const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getTextSlots() : LayoutPageInfoBase::TextSlots{};
}

LayoutPageInfoBase::TextSlots Layout::getTextSlots(size_t pageIndex) const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getTextSlots(pageIndex) : LayoutPageInfoBase::TextSlots{};
}

} // namespace qmk::model
