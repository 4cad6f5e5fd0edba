// The main menu's slot and undo commands. The slot commands the preview also
// offers go to an own preview operation service and treat the undo history
// as the preview does; adding an empty slot with sorting empties the
// history; Undo and Redo step through it. Made for one use by the
// application service container.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class Point;
} // namespace qmk::model

namespace qmk::service {
class ImageSlotAddService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class PreviewOperationService;

class MainMenuService {
public:
    // The services may not be null; the accessors are not owned.
    MainMenuService(std::unique_ptr<service::OperationHistoryService> history,
                    std::unique_ptr<service::ImageSlotAddService> add,
                    std::unique_ptr<PreviewOperationService> preview,
                    const model::ILayoutAccessor& layout,
                    const model::ILayoutCategoryAccessor& layoutCategory);
    ~MainMenuService();

    void rotateCurrentImageSlot(model::RotateOperation operation);
    void changeCurrentImageSlotOrder(model::ZOrderOperation operation);
    bool addEmptyImageSlot(const model::Point& point);
    // False when no slot could be added.
    bool addEmptyImageSlotAndSort();
    MQTResult pasteCurrentImageSlot(const model::Point& point);
    void alignCenter();
    void alignVerticalCenter();
    void alignHorizontalCenter();
    void undo();
    void redo();

    // The preview operation service this menu forwards to.
    const PreviewOperationService& previewOperationService() const { return *preview_; }

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::ImageSlotAddService> add_;
    std::unique_ptr<PreviewOperationService> preview_;
    const model::ILayoutAccessor& layout_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
};

} // namespace qmk::application_service
