/*
 * Holds what text a page prints and works out which of it the current layout permits. The Can
 * flags say what is allowed and are recomputed by updateTextInputSetting; the Is flags hold the
 * user's choice, and the isDisplay methods require both. Some Can flags depend on Is flags, so the
 * choices must be set before the recomputation. Content and line measurements come from a
 * TextSettingManager, and until one is attached those calls return null or 0.
 */
#include "qmk/layoutgen/TextSetting.h"

namespace qmk::model {

namespace {

// Writes through the setter only when the value differs; counts writes.
template <class Getter, class Setter> void update(bool& wrote, bool value, Getter get, Setter set) {
    // wrote is set but never cleared here, so one flag can collect the outcome of a whole run of
    // calls.
    if (get() != value) {
        set(value);
        wrote = true;
    }
}

} // namespace

std::shared_ptr<TextSetting> TextSetting::create() {
    return qmk::createInstance<TextSetting, TextSettingBase>();
}

void TextSetting::initialize() {
    // The base runs first so that it can't overwrite the limits set below.
    TextSettingBase::initialize();
    setHeaderTextMaxLength(200);
    setFooterTextMaxLength(200);
}

void TextSetting::initializeAtStartup(const std::shared_ptr<TextSettingManager>& manager) {
    manager_ = manager;
    // A delegate set before the manager arrived is handed over now, so setDelegate and this call
    // work in either order. The delegate is a raw pointer that is not owned here and must outlive
    // its use.
    if (manager_ && delegate_ != nullptr) {
        manager_->setDelegate(delegate_);
    }
}

void TextSetting::setDelegate(ITextSettingManagerDelegate* delegate) {
    delegate_ = delegate;
    if (manager_) {
        manager_->setDelegate(delegate);
    }
}

// Recomputes the Can flags from the layout, the category and the Is flags, and returns true if at
// least one setter was called. Is flags are left alone, so a choice the layout forbids takes
// effect again once it is allowed.
bool TextSetting::updateTextInputSetting(bool isBorderlessLayout, TypeID category) {
    // A borderless layout has no room for text except in the nesting category: borderless nesting
    // gives true, borderless with another category gives false.
    const bool base = !isBorderlessLayout || category == kCategoryNesting;
    bool wrote = false;
#define QMK_TS_UPDATE(P, value)                                                                    \
    update(                                                                                        \
        wrote, (value), [this] { return get##P(); }, [this](bool v) { set##P(v); })
    QMK_TS_UPDATE(CanPrintPhotoInfo, base);
    if (category == kCategoryGalleryWrap) {
        QMK_TS_UPDATE(CanPrintHeaderSettings, false);
        QMK_TS_UPDATE(CanPrintFooterSettings, false);
        QMK_TS_UPDATE(CanPrintPrintSettings, false);
        QMK_TS_UPDATE(CanPrintPhotoInfo, false);
        QMK_TS_UPDATE(CanHeaderFooterPositionSettings, false);
        QMK_TS_UPDATE(CanAlignPhotoInfoWithHFPosition, false);
        return wrote;
    }
    QMK_TS_UPDATE(CanPrintHeaderSettings, base);
    if (category == kCategoryNesting) {
        // No footer here: the print settings travel with the header.
        QMK_TS_UPDATE(CanPrintFooterSettings, false);
        QMK_TS_UPDATE(CanPrintPrintSettings, getIsPrintHeaderSettings());
        QMK_TS_UPDATE(CanHeaderFooterPositionSettings, getIsPrintHeaderSettings());
        return wrote;
    }
    QMK_TS_UPDATE(CanPrintFooterSettings, base);
    // Print settings are printed with the footer, so they are allowed only while the footer is
    // switched on.
    QMK_TS_UPDATE(CanPrintPrintSettings, base && getIsPrintFooterSettings());
    QMK_TS_UPDATE(CanHeaderFooterPositionSettings,
                  base && (getIsPrintHeaderSettings() || getIsPrintFooterSettings()));
    QMK_TS_UPDATE(CanAlignPhotoInfoWithHFPosition, base && getIsPrintPhotoInfo());
#undef QMK_TS_UPDATE
    return wrote;
}

void TextSetting::deserializeToDefault(bool isBorderlessLayout, TypeID category,
                                       PresetLayoutType defaultPresetLayoutType) {
    setIsPrintPrintSettings(false);
    setIsPrintPhotoInfo(false);
    setIsPrintHeaderSettings(false);
    setIsPrintFooterSettings(false);
    setHeaderText("");
    setFooterText("");
    const bool shortEdge =
        defaultPresetLayoutType == PresetLayoutTwo || defaultPresetLayoutType == PresetLayoutSix;
    // PresetLayoutTwo and PresetLayoutSix start at position index 1, all others at 0.
    setCurrentHeaderFooterPositionIndex(shortEdge ? 1 : 0);
    setIsAlignPhotoInfoWithHFPosition(true);
    // Must come last, because it reads the Is flags cleared above. With header and footer off,
    // print settings and the position choice come out as not allowed.
    updateTextInputSetting(isBorderlessLayout, category);
}

// The Can flags are saved along with the choices so that deserializeFavorite can tell whether the
// layout it is loaded into permits the same things.
void TextSetting::serializeFavorite(favorite::TextData& data) const {
    data.CanPrintPrintSettings = getCanPrintPrintSettings();
    data.IsPrintPrintSettings = getIsPrintPrintSettings();
    data.CanPrintPhotoInfo = getCanPrintPhotoInfo();
    data.IsPrintPhotoInfo = getIsPrintPhotoInfo();
    data.IsPrintHeaderSettings = getIsPrintHeaderSettings();
    data.IsPrintFooterSettings = getIsPrintFooterSettings();
    data.CanPrintHeaderSettings = getCanPrintHeaderSettings();
    data.CanPrintFooterSettings = getCanPrintFooterSettings();
    data.HeaderText = getHeaderText();
    data.FooterText = getFooterText();
    data.CurrentHeaderFooterPositionIndex = getCurrentHeaderFooterPositionIndex();
    data.CanHeaderFooterPositionSettings = getCanHeaderFooterPositionSettings();
    data.IsAlignPhotoInfoWithHFPosition = getIsAlignPhotoInfoWithHFPosition();
    data.CanAlignPhotoInfoWithHFPosition = getCanAlignPhotoInfoWithHFPosition();
}

// Applies the saved values, recomputes the Can flags for the present layout and compares them with
// the saved ones. The values stay applied even when the result is false. For example, a favorite
// saved with photo information allowed and loaded into a borderless layout outside nesting fails
// once checkPhotoInfo is set.
bool TextSetting::deserializeFavorite(const favorite::TextData& data, bool isBorderlessLayout,
                                      TypeID category, bool checkPhotoInfo, bool checkTextSlots,
                                      bool checkPosition) {
    setCanPrintPhotoInfo(data.CanPrintPhotoInfo);
    setCanPrintPrintSettings(data.CanPrintPrintSettings);
    setIsPrintPrintSettings(data.IsPrintPrintSettings);
    setIsPrintPhotoInfo(data.IsPrintPhotoInfo);
    setIsPrintHeaderSettings(data.IsPrintHeaderSettings);
    setIsPrintFooterSettings(data.IsPrintFooterSettings);
    setHeaderText(data.HeaderText);
    setFooterText(data.FooterText);
    setCurrentHeaderFooterPositionIndex(data.CurrentHeaderFooterPositionIndex);
    setCanHeaderFooterPositionSettings(data.CanHeaderFooterPositionSettings);
    setIsAlignPhotoInfoWithHFPosition(data.IsAlignPhotoInfoWithHFPosition);
    setCanAlignPhotoInfoWithHFPosition(data.CanAlignPhotoInfoWithHFPosition);
    // CanPrintHeaderSettings and CanPrintFooterSettings are not restored above because this call
    // writes both for every category.
    updateTextInputSetting(isBorderlessLayout, category);

    // The checks build on each other: checkTextSlots also compares photo information, and
    // checkPosition counts only together with checkTextSlots.
    if (!checkPhotoInfo && !checkTextSlots) {
        return true;
    }
    if (getCanPrintPhotoInfo() != data.CanPrintPhotoInfo) {
        return false;
    }
    if (!checkTextSlots) {
        return true;
    }
    if (getCanPrintPrintSettings() != data.CanPrintPrintSettings ||
        getCanPrintHeaderSettings() != data.CanPrintHeaderSettings ||
        getCanPrintFooterSettings() != data.CanPrintFooterSettings) {
        return false;
    }
    if (!checkPosition) {
        return true;
    }
    return getCanHeaderFooterPositionSettings() == data.CanHeaderFooterPositionSettings &&
           getCanAlignPhotoInfoWithHFPosition() == data.CanAlignPhotoInfoWithHFPosition;
}

void TextSetting::swapHeaderAndFooterSetting() {
    // The header values are saved first because the setters below overwrite them. The Can flags
    // that depend on these choices are not recomputed here.
    const bool headerOn = getIsPrintHeaderSettings();
    const std::string headerText = getHeaderText();
    const bool footerOn = getIsPrintFooterSettings();
    setIsPrintHeaderSettings(footerOn);
    setHeaderText(getFooterText());
    setIsPrintFooterSettings(headerOn);
    setFooterText(headerText);
}

bool TextSetting::isDisplayPrintPhotoInfo() const {
    return getCanPrintPhotoInfo() && getIsPrintPhotoInfo();
}
bool TextSetting::isDisplayPrintHeader() const {
    return getCanPrintHeaderSettings() && getIsPrintHeaderSettings();
}
bool TextSetting::isDisplayPrintFooter() const {
    return getCanPrintFooterSettings() && getIsPrintFooterSettings();
}
bool TextSetting::isDisplayPrintPrintSettings() const {
    return getCanPrintPrintSettings() && getIsPrintPrintSettings();
}
bool TextSetting::isAlignPhotoInfoWithHFPosition() const {
    return getCanAlignPhotoInfoWithHFPosition() && getIsAlignPhotoInfoWithHFPosition();
}
HeaderFooterPositionID TextSetting::currentHeaderFooterPosition() const {
    return getCurrentHeaderFooterPositionIndex();
}

// Print settings go with the footer. The header carries them only when the layout allows no
// footer, as in nesting, so they are not printed twice. Other slot types get empty text.
void TextSetting::textOfSlotType(TextSlotTypeID type, std::string& text,
                                 bool& withPrintSettings) const {
    if (type == kTextSlotHeader) {
        text = getHeaderText();
        withPrintSettings = !getCanPrintFooterSettings() && isDisplayPrintPrintSettings();
    } else if (type == kTextSlotFooter) {
        text = getFooterText();
        withPrintSettings = isDisplayPrintPrintSettings();
    } else {
        text.clear();
        withPrintSettings = false;
    }
}

std::shared_ptr<TextSlotContent>
TextSetting::getContentForTextSlot(const TextSlotInfo& slot) const {
    if (!manager_) {
        return nullptr;
    }
    std::string text;
    bool withPrintSettings = false;
    textOfSlotType(slot.getTextSlotType(), text, withPrintSettings);
    return manager_->getContentForTextSlot(&slot, text, withPrintSettings);
}

std::shared_ptr<TextSlotContent> TextSetting::getContentForTextSlotWithImageSlot(const ImageID& id,
                                                                                 int index) const {
    return manager_ ? manager_->getContentForTextSlotWithImageSlot(id, index) : nullptr;
}

unsigned TextSetting::getTextInputSlotLineHeight(int width, TextSlotTypeID type) const {
    if (!manager_) {
        return 0;
    }
    std::string text;
    bool withPrintSettings = false;
    // Uses the same text and print-settings choice as getContentForTextSlot, so the measured
    // height belongs to the content that slot will show.
    textOfSlotType(type, text, withPrintSettings);
    return manager_->getTextInputSlotLineHeight(width, text, withPrintSettings);
}

unsigned TextSetting::getPhotoInfoSlotLineHeight(int width, const ImageID& id, int index) const {
    return manager_ ? manager_->getPhotoInfoSlotLineHeight(width, id, index) : 0;
}

uint32_t TextSetting::getTextInputSlotLineCount() const {
    return manager_ ? manager_->getTextInputSlotLineCount() : 0;
}

uint32_t TextSetting::getPhotoInfoSlotLineCount() const {
    return manager_ ? manager_->getPhotoInfoSlotLineCount() : 0;
}

} // namespace qmk::model
