// The header, footer, print-settings text and photo-information settings:
// each change runs through the text slot service and empties the undo
// history afterwards. Made for one use by the application service container.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::service {
class OperationHistoryService;
class TextSlotLayoutUpdateService;
} // namespace qmk::service

namespace qmk::application_service {

class TextSettingOperationService {
public:
    // Neither may be null.
    TextSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                std::unique_ptr<service::TextSlotLayoutUpdateService> texts);
    ~TextSettingOperationService();

    void setIsPrintHeaderSettings(bool print);
    void setIsPrintFooterSettings(bool print);
    void setHeaderText(const std::string& text);
    void setFooterText(const std::string& text);
    void setIsPrintPrintSettings(bool print);
    void setIsPrintPhotoInfo(bool print);
    void setHeaderFooterPosition(model::HeaderFooterPositionID position);
    void setIsAlignPhotoInfoWithHFPosition(bool align);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::TextSlotLayoutUpdateService> texts_;
};

} // namespace qmk::application_service
