// The header, footer, print-settings text and photo-information settings:
// each change runs through the text slot service and empties the undo
// history afterwards. Made for one use by the application service container.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::application_service {

class TextSettingOperationService
    : public OperationWrapper<service::TextSlotLayoutUpdateService, UndoPolicy::ClearAll> {
public:
    // Neither may be null.
    TextSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                std::unique_ptr<service::TextSlotLayoutUpdateService> texts);

    template <class... Args> auto setIsPrintHeaderSettings(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setIsPrintHeaderSettings(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto setIsPrintFooterSettings(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setIsPrintFooterSettings(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto setIsPrintPrintSettings(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setIsPrintPrintSettings(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto setIsPrintPhotoInfo(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setIsPrintPhotoInfo(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto setHeaderFooterPosition(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setHeaderFooterPosition(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto setIsAlignPhotoInfoWithHFPosition(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setIsAlignPhotoInfoWithHFPosition(std::forward<Args>(args)...);
        });
    }
    // The text is copied first: the caller may hand the model's own text,
    // which the change replaces.
    void setHeaderText(const std::string& text);
    void setFooterText(const std::string& text);
};

} // namespace qmk::application_service
