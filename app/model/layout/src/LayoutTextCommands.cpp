// The texts, done by the text editor; the text settings model sits in the
// context.
#include "qmk/layout/LayoutTextCommands.h"

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutTextEditor.h"

namespace qmk::model {

// Refreshes the header, footer and photo-information slots from the settings as they stand.
void LayoutTextCommands::updateLayoutInfoOnTextSettingChanged() {
    texts_.updateLayoutInfoOnTextSettingChanged();
}

// Does two steps in the editor: the position is stored first, then the page direction is derived
// from it.
void LayoutTextCommands::setDefaultHeaderFooterPositionBasedOnLayout() {
    texts_.setDefaultHeaderFooterPositionBasedOnLayout();
}

// Only swaps the shared model in the context. The slots are not refreshed here, so call
// updateLayoutInfoOnTextSettingChanged() when the pages must follow the new model. After a null
// pointer the editor's text setters return without effect.
void LayoutTextCommands::setTextSetting(std::shared_ptr<ITextSettingModel> textSetting) {
    context_.textSetting = std::move(textSetting);
}

std::shared_ptr<ITextSettingModel> LayoutTextCommands::getTextSetting() const {
    return context_.textSetting;
}

// A plain pointer that does not keep the model alive, null when none is set. Use getTextSetting()
// to hold the model beyond a later setTextSetting().
const ITextSettingAccessor* LayoutTextCommands::getTextSettingAccessor() const {
    return context_.textSetting.get();
}

void LayoutTextCommands::setIsPrintPrintSettings(bool print) {
    texts_.setIsPrintPrintSettings(print);
}

void LayoutTextCommands::setIsPrintPhotoInfo(bool print) {
    texts_.setIsPrintPhotoInfo(print);
}

void LayoutTextCommands::setIsPrintHeaderSettings(bool print) {
    texts_.setIsPrintHeaderSettings(print);
}

void LayoutTextCommands::setIsPrintFooterSettings(bool print) {
    texts_.setIsPrintFooterSettings(print);
}

void LayoutTextCommands::setHeaderText(const std::string& text) {
    texts_.setHeaderText(text);
}

void LayoutTextCommands::setFooterText(const std::string& text) {
    texts_.setFooterText(text);
}

// Leaves the page direction as it is, unlike setDefaultHeaderFooterPositionBasedOnLayout().
void LayoutTextCommands::setHeaderFooterPosition(HeaderFooterPositionID position) {
    texts_.setHeaderFooterPosition(position);
}

void LayoutTextCommands::setIsAlignPhotoInfoWithHFPosition(bool align) {
    texts_.setIsAlignPhotoInfoWithHFPosition(align);
}

HeaderFooterPositionID
LayoutTextCommands::headerFooterPositionBasedOnPaperSizeAndOrientation() const {
    return texts_.headerFooterPositionBasedOnPaperSizeAndOrientation();
}

PreviewOrientID
LayoutTextCommands::pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const {
    return texts_.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition();
}

// Goes to the pages and not to the text settings, so it also works without a text settings model.
void LayoutTextCommands::setCurrentPageDirection(PreviewOrientID direction) {
    texts_.setCurrentPageDirection(direction);
}

void LayoutTextCommands::updatePrintHeaderSettingsLayout() {
    texts_.updatePrintHeaderSettingsLayout();
}

void LayoutTextCommands::updatePrintFooterSettingsLayout() {
    texts_.updatePrintFooterSettingsLayout();
}

void LayoutTextCommands::updatePhotoInfoLayout() {
    texts_.updatePhotoInfoLayout();
}

TextSlotList LayoutTextCommands::getTextSlots() const {
    return texts_.getTextSlots();
}

// The list is empty when there are no pages.
TextSlotList LayoutTextCommands::getTextSlots(size_t pageIndex) const {
    return texts_.getTextSlots(pageIndex);
}

} // namespace qmk::model
