// The edits of the preview area, each with its treatment of the undo
// history: recorded (a snapshot before the edit), continuous (one snapshot
// for a whole drag), clearing (the history emptied after the edit, whatever
// it gave) or direct. Made by the application service container for one
// use; it owns the use-case services it was built with.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ImageID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class ImportFileData;
class Point;
class Rect;
class Size100mm;
class ThumbnailDataInt;
} // namespace qmk::model

namespace qmk::service {
class ImageRootImageUpdateService;
class ImageSlotAddService;
class ImageSlotMoveService;
class ImageSlotResizeService;
class LayoutSlotCopyService;
class LayoutSlotModifyService;
class LayoutUpdateService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

// Not on the operation wrapper: its members mix every undo treatment, some
// chosen at the call (a step recorded except in nesting, where the history
// is emptied), across eight services, so no one policy fits it.
class PreviewOperationService {
public:
    // Owns every service; none may be null. The accessors are not owned.
    PreviewOperationService(std::unique_ptr<service::OperationHistoryService> history,
                            std::unique_ptr<service::LayoutUpdateService> layoutUpdate,
                            std::unique_ptr<service::ImageSlotResizeService> resize,
                            std::unique_ptr<service::ImageSlotMoveService> move,
                            std::unique_ptr<service::ImageSlotAddService> add,
                            std::unique_ptr<service::ImageRootImageUpdateService> imageRoot,
                            std::unique_ptr<service::LayoutSlotModifyService> slotModify,
                            std::unique_ptr<service::LayoutSlotCopyService> slotCopy,
                            const model::ILayoutAccessor& layout,
                            const model::ILayoutCategoryAccessor& category,
                            const model::IImageRootAccessor& imageRootAccessor);
    ~PreviewOperationService();

    // Drag steps of a resize (continuous).
    void resizeCurrentImageSlot(const model::Rect& oldRect, const model::Rect& newRect,
                                model::Corner corner, bool ignoreAspect);
    void resizeCurrentImageSlot(const model::Rect& oldRect, const model::Rect& newRect,
                                model::Edge edge, model::Corner corner, bool ignoreAspect);
    void resizeCurrentImageSlot(const model::Size100mm& size, bool ignoreAspect,
                                model::Corner corner);
    // A drag: prepare on mouse down, a step per movement, end on mouse up.
    void prepareDragCurrentImageSlot();
    void dragCurrentImageSlot(const model::Point& point);
    void endDragCurrentImageSlot();
    // Recorded only when the value differs from the current slot's.
    void setCurrentImageSlotInscribed(bool inscribed);
    void rotateCurrentImageSlotImage(model::RotateOperation operation);
    void rotateCurrentImageSlot(model::RotateOperation operation);
    void changeCurrentImageSlotZOrder(model::ZOrderOperation operation);
    void alignCenter();
    void alignHorizontalCenter();
    void alignVerticalCenter();
    // False, recording nothing, for an unknown item or an unchanged rectangle.
    bool changeTrimRect(const model::ImageID& id, int32_t itemID, const model::Rect& trim);
    MQTResult importImageFileToCurrentSlot(const model::ImportFileData& files);
    MQTResult importImageFiles(const model::ImportFileData& files, const model::Point& point);
    MQTResult importImageFileToSlot(const model::ImportFileData& files, const model::Point& point);
    MQTResult importImageFilesForImageRootImageUpdateService(const model::ImportFileData& files);
    MQTResult assignThumbnailDropImage(const model::ThumbnailDataInt& data);
    bool addEmptyImageSlot(const model::Point& point);
    MQTResult pasteCurrentImageSlot(const model::Point& point);
    bool arrangeAllSlotsOnCurrentPage(bool reorder, bool inTransaction);
    bool isSelectedCurrentImageSlot(unsigned long index) const;
    void setIsApplyAllSelectedImageSlot(bool all);

private:
    bool isNesting() const;
    // Recorded, or direct in the nesting category.
    void recordedUnlessNesting(const model::ModelOperation& operation);

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::LayoutUpdateService> layoutUpdate_;
    std::unique_ptr<service::ImageSlotResizeService> resize_;
    std::unique_ptr<service::ImageSlotMoveService> move_;
    std::unique_ptr<service::ImageSlotAddService> add_;
    std::unique_ptr<service::ImageRootImageUpdateService> imageRoot_;
    std::unique_ptr<service::LayoutSlotModifyService> slotModify_;
    std::unique_ptr<service::LayoutSlotCopyService> slotCopy_;
    const model::ILayoutAccessor& layout_;
    const model::ILayoutCategoryAccessor& category_;
    const model::IImageRootAccessor& imageRootAccessor_;
};

} // namespace qmk::application_service
