// The favourite area of the main window: registering the current settings,
// changing the layout category, and refreshing or removing printers, each
// emptying the undo history afterwards unless a snapshot is being applied.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IFavoriteModifier;
}

namespace qmk::service {
class GWImageRootImageUpdateService;
class GalleryWrapStartStopService;
class LayoutCategoryUpdateService;
class OperationHistoryService;
class PrinterUpdateService;
class RenderUpdateService;
} // namespace qmk::service

namespace qmk::application_service {

// Not on the operation wrapper: its members carry their own logic (the
// history emptied only after a registration succeeded, the services' yes or
// no turned into the operation's result) over three services and a model.
class FavoriteAreaOperationService {
public:
    // The favourite is not owned; the services are.
    FavoriteAreaOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                 std::unique_ptr<service::LayoutCategoryUpdateService> category,
                                 std::unique_ptr<service::PrinterUpdateService> printers,
                                 model::IFavoriteModifier& favorite);
    ~FavoriteAreaOperationService();

    // The favourite model's answer; the history is emptied only after 0.
    MQTResult registerCurrentSettingInFavorite(const std::string& name);
    bool changeCurrentLayoutCategory(model::TypeID category, service::RenderUpdateService& render,
                                     service::GalleryWrapStartStopService& galleryWrap,
                                     service::GWImageRootImageUpdateService& galleryWrapImages);
    void updatePrinters(bool keepNotifications, const std::function<void()>& done);
    bool removePrinters(const std::vector<uint32_t>& indexes, const std::function<void()>& done);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::LayoutCategoryUpdateService> category_;
    std::unique_ptr<service::PrinterUpdateService> printers_;
    model::IFavoriteModifier& favorite_;
};

} // namespace qmk::application_service
