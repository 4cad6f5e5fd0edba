/*
 * Writes print flags, header and footer texts and their position to the layout, with each setter
 * running as one model operation. It keeps references to the relation manager and the layout, so
 * both must outlive the service.
 */
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"

#include "qmk/layout/ILayoutModifier.h"

namespace qmk::service {

TextSlotLayoutUpdateService::TextSlotLayoutUpdateService(
    model::IModelRelationManager& relationManager, model::ILayoutModifier& layout)
    : relationManager_(relationManager)
    , layout_(layout) {}

void TextSlotLayoutUpdateService::setIsPrintPrintSettings(bool print) {
    // The reference capture is enough as long as the lambda runs before the setter returns; the
    // text setters below carry a copy instead.
    relationManager_.operateModel([&] {
        layout_.setIsPrintPrintSettings(print);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setIsPrintPhotoInfo(bool print) {
    relationManager_.operateModel([&] {
        layout_.setIsPrintPhotoInfo(print);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setIsPrintHeaderSettings(bool print) {
    relationManager_.operateModel([&] {
        layout_.setIsPrintHeaderSettings(print);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setIsPrintFooterSettings(bool print) {
    relationManager_.operateModel([&] {
        layout_.setIsPrintFooterSettings(print);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setHeaderText(const std::string& text) {
    // Copies the text into the lambda, so changing or destroying the caller's string cannot affect
    // the operation.
    relationManager_.operateModel([this, copy = text] {
        layout_.setHeaderText(copy);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setFooterText(const std::string& text) {
    relationManager_.operateModel([this, copy = text] {
        layout_.setFooterText(copy);
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setHeaderFooterPosition(model::HeaderFooterPositionID position) {
    relationManager_.operateModel([&] {
        // The position goes first because the layout then works out the page direction from its
        // current state; in the other order the direction would follow the old position. Both
        // changes belong to one operation.
        layout_.setHeaderFooterPosition(position);
        layout_.setCurrentPageDirection(
            layout_.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition());
        return MQTResult::Success;
    });
}

void TextSlotLayoutUpdateService::setIsAlignPhotoInfoWithHFPosition(bool align) {
    relationManager_.operateModel([&] {
        layout_.setIsAlignPhotoInfoWithHFPosition(align);
        return MQTResult::Success;
    });
}

} // namespace qmk::service
