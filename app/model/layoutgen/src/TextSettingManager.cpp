/*
 * Supplies the text contents for print-setting and photo-information slots and measures their line
 * heights. A request picks the decoration for its kind of text, offers it to the delegate if one
 * is set, and falls back to the content creator when the delegate returns null. The height methods
 * build a content the same way and then measure it. initializeAtStartup has to run first: before
 * it, decorations are null and the fallback returns null.
 */
#include "qmk/layoutgen/TextSettingManager.h"

#include <cmath>

namespace qmk::model {

std::shared_ptr<TextSettingManager> TextSettingManager::create() {
    return std::make_shared<TextSettingManager>();
}

void TextSettingManager::initializeAtStartup(
    const IPrintSettingInfoReader& settings, const IPhotoInfoReader& images,
    const std::shared_ptr<IFontGetter>& fontGetter,
    const std::shared_ptr<ITextSizeGetter>& textSizeGetter) {
    decorations_ = DecorationSettings::create(fontGetter);
    decorations_->initializeAtStartup();
    photoInfos_ = createPrintPhotoInfos();
    creator_ = std::make_unique<TextSlotContentCreator>(settings, images);
    textSizeGetter_ = textSizeGetter;
}

// Type numbers 0 to 10 inclusive give eleven entries. Their order is also the order of the values
// in a photo line, because the creator walks this list from front to back.
std::vector<PrintPhotoInfo> TextSettingManager::createPrintPhotoInfos() const {
    std::vector<PrintPhotoInfo> infos;
    for (int type = 0; type <= 10; ++type) {
        infos.push_back(*PrintPhotoInfo::create(static_cast<PrintPhotoInfoType>(type), true));
    }
    return infos;
}

std::shared_ptr<TextSlotContent>
TextSettingManager::getContentForTextSlot(const TextSlotInfo* slot, const std::string& text,
                                          bool withPrintSettings) const {
    const auto decoration = decorations_ ? decorations_->getPrintSettingInfoDecoration() : nullptr;
    // A null slot bypasses the delegate. getTextInputSlotLineHeight passes null, so its height is
    // measured on the creator's content.
    if (slot != nullptr && delegate_ != nullptr) {
        if (auto content =
                delegate_->textSettingManagerGetContentForTextSlot(*this, decoration, *slot)) {
            return content;
        }
    }
    if (!creator_) {
        return nullptr;
    }
    return creator_->createTextInputInfoContent(text, withPrintSettings, decoration);
}

// The index reaches the delegate alone; the fallback content depends on the image id and the
// stored photo infos.
std::shared_ptr<TextSlotContent>
TextSettingManager::getContentForTextSlotWithImageSlot(const ImageID& id, int index) const {
    const auto decoration = decorations_ ? decorations_->getPhotoInfoSettingDecoration() : nullptr;
    if (delegate_ != nullptr) {
        if (auto content = delegate_->textSettingManagerGetContentForTextSlotWithImageSlot(
                *this, decoration, id, index)) {
            return content;
        }
    }
    if (!creator_) {
        return nullptr;
    }
    return creator_->createPhotoInfoContent(decoration, id, photoInfos_);
}

// A null content has height 0, so callers may pass on the result of the content getters unchecked.
unsigned TextSettingManager::getLineHeight(int width,
                                           const std::shared_ptr<TextSlotContent>& content,
                                           bool useTextLength) const {
    if (!content) {
        return 0;
    }
    const double fontSize = content->getFontSize(width, useTextLength);
    if (!textSizeGetter_) {
        // Without text measurement: the font size in points, truncated.
        return std::isfinite(fontSize) && fontSize > 0 ? static_cast<unsigned>(fontSize) : 0;
    }
    return textSizeGetter_->getLineHeight(content, fontSize);
}

unsigned TextSettingManager::getTextInputSlotLineHeight(int width, const std::string& text,
                                                        bool withPrintSettings) const {
    // The false keeps the text length out of the font size, so a long input text does not change
    // it.
    return getLineHeight(width, getContentForTextSlot(nullptr, text, withPrintSettings), false);
}

unsigned TextSettingManager::getPhotoInfoSlotLineHeight(int width, const ImageID& id,
                                                        int index) const {
    // The true lets the length count, so a long photo line can be measured at a smaller font size.
    return getLineHeight(width, getContentForTextSlotWithImageSlot(id, index), true);
}

void TextSettingManager::updateOnModelRelation(bool isBlackBlankArea) {
    if (decorations_) {
        decorations_->updateOnModelRelation(isBlackBlankArea);
    }
}

} // namespace qmk::model
