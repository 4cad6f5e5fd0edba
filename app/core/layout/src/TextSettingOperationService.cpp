/*
 * Sends header and footer text changes to the text slot service through the base class's run, with
 * the operation history held beside it.
 */
#include "qmk/core/layout/TextSettingOperationService.h"

#include <cassert>

namespace qmk::application_service {

TextSettingOperationService::TextSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::TextSlotLayoutUpdateService> texts)
    : OperationWrapper(std::move(history), std::move(texts)) {
    assert(this->history() && wrapped() && "the container gives both services");
}

void TextSettingOperationService::setHeaderText(const std::string& text) {
    // The lambda owns a copy of the text, so it does not depend on the caller's string staying
    // alive.
    run([copy = text](auto& texts) { texts.setHeaderText(copy); });
}

void TextSettingOperationService::setFooterText(const std::string& text) {
    run([copy = text](auto& texts) { texts.setFooterText(copy); });
}

} // namespace qmk::application_service
