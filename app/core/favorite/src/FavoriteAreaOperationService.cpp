/*
 * Runs the favourite area's operations through the history service's clearing wrapper, which
 * receives the work as a lambda and hands back its MQTResult. The work itself goes to the
 * favourite model, the category service or the printer service. Where a service answers with a
 * bool, it is turned into a result for the wrapper and back into a bool for the caller.
 */
#include "qmk/core/favorite/FavoriteAreaOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/userdata/IFavoriteModifier.h"

namespace qmk::application_service {

FavoriteAreaOperationService::FavoriteAreaOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::LayoutCategoryUpdateService> category,
    std::unique_ptr<service::PrinterUpdateService> printers, model::IFavoriteModifier& favorite)
    : history_(std::move(history))
    , category_(std::move(category))
    , printers_(std::move(printers))
    , favorite_(favorite) {}

// Defined here, where the included headers complete the service types; the header only declares
// them, and the unique_ptr members need complete types to delete.
FavoriteAreaOperationService::~FavoriteAreaOperationService() = default;

MQTResult FavoriteAreaOperationService::registerCurrentSettingInFavorite(const std::string& name) {
    // The second lambda decides whether the outcome counts as success, so any other result is
    // returned to the caller with the history kept.
    return history_->operateWithClearAllHistories(
        [&] { return favorite_.registerCurrentSetting(name); },
        [](MQTResult result) { return result == MQTResult::Success; });
}

bool FavoriteAreaOperationService::changeCurrentLayoutCategory(
    model::TypeID category, service::RenderUpdateService& render,
    service::GalleryWrapStartStopService& galleryWrap,
    service::GWImageRootImageUpdateService& galleryWrapImages) {
    // A refusal becomes Nothing, which the comparison below turns back into false.
    const MQTResult result = history_->operateWithClearAllHistories([&] {
        return category_->changeCurrentLayoutCategory(category, render, galleryWrap,
                                                      galleryWrapImages)
                   ? MQTResult::Success
                   : MQTResult::Nothing;
    });
    return result == MQTResult::Success;
}

void FavoriteAreaOperationService::updatePrinters(bool keepNotifications,
                                                  const std::function<void()>& done) {
    // The printer update gives no answer, so the lambda always reports Success and the wrapper's
    // result is dropped.
    history_->operateWithClearAllHistories([&] {
        printers_->updatePrinters(keepNotifications, done);
        return MQTResult::Success;
    });
}

bool FavoriteAreaOperationService::removePrinters(const std::vector<uint32_t>& indexes,
                                                  const std::function<void()>& done) {
    const MQTResult result = history_->operateWithClearAllHistories([&] {
        return printers_->removePrinters(indexes, done) ? MQTResult::Success : MQTResult::Nothing;
    });
    return result == MQTResult::Success;
}

} // namespace qmk::application_service
