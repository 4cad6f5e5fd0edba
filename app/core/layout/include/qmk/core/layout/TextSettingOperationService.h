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

    QMK_OPERATION(setIsPrintHeaderSettings)
    QMK_OPERATION(setIsPrintFooterSettings)
    QMK_OPERATION(setIsPrintPrintSettings)
    QMK_OPERATION(setIsPrintPhotoInfo)
    QMK_OPERATION(setHeaderFooterPosition)
    QMK_OPERATION(setIsAlignPhotoInfoWithHFPosition)
    // The text is copied first: the caller may hand the model's own text,
    // which the change replaces.
    void setHeaderText(const std::string& text);
    void setFooterText(const std::string& text);
};

} // namespace qmk::application_service
