#include "qmk/core/layout/TextSettingOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"

#include <cassert>

namespace qmk::application_service {

TextSettingOperationService::TextSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::TextSlotLayoutUpdateService> texts)
    : history_(std::move(history))
    , texts_(std::move(texts)) {
    assert(history_ && texts_ && "the container gives both services");
}

TextSettingOperationService::~TextSettingOperationService() = default;

void TextSettingOperationService::setIsPrintHeaderSettings(bool print) {
    history_->operateWithClearAllHistories([&] {
        texts_->setIsPrintHeaderSettings(print);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setIsPrintFooterSettings(bool print) {
    history_->operateWithClearAllHistories([&] {
        texts_->setIsPrintFooterSettings(print);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setHeaderText(const std::string& text) {
    history_->operateWithClearAllHistories([this, copy = text] {
        texts_->setHeaderText(copy);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setFooterText(const std::string& text) {
    history_->operateWithClearAllHistories([this, copy = text] {
        texts_->setFooterText(copy);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setIsPrintPrintSettings(bool print) {
    history_->operateWithClearAllHistories([&] {
        texts_->setIsPrintPrintSettings(print);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setIsPrintPhotoInfo(bool print) {
    history_->operateWithClearAllHistories([&] {
        texts_->setIsPrintPhotoInfo(print);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setHeaderFooterPosition(model::HeaderFooterPositionID position) {
    history_->operateWithClearAllHistories([&] {
        texts_->setHeaderFooterPosition(position);
        return MQTResult::Success;
    });
}

void TextSettingOperationService::setIsAlignPhotoInfoWithHFPosition(bool align) {
    history_->operateWithClearAllHistories([&] {
        texts_->setIsAlignPhotoInfoWithHFPosition(align);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service
