#include "qmk/core/layout/LayoutPageUpdateService.h"

#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ILayoutPageModifier.h"
#include "qmk/printsettings/IPrinterModifier.h"
#include "qmk/userdata/IFavoriteModifier.h"

namespace qmk::service {

LayoutPageUpdateService::LayoutPageUpdateService(model::IModelRelationManager& relationManager,
                                                 model::ILayoutModifier& /*layout*/,
                                                 model::ILayoutPageModifier& pages,
                                                 model::IPrinterModifier& printer,
                                                 model::IFavoriteModifier& favorite)
    : relationManager_(relationManager)
    , pages_(pages)
    , printer_(printer)
    , favorite_(favorite) {}

void LayoutPageUpdateService::addPage() {
    relationManager_.operateModel([this] {
        pages_.addPageAtNext([this] { printer_.updatePrintSettingAfterLayoutChange(); });
        return MQTResult::Success;
    });
}

void LayoutPageUpdateService::deletePage(ImageRootImageUpdateService& imageRoot) {
    relationManager_.operateModel([&] {
        for (const auto& set : pages_.getImageIDSetsOnCurrentPage()) {
            if (set) {
                imageRoot.removeImageCount(set->getImageID(), set->getImageItemID());
            }
        }
        pages_.deletePage();
        return MQTResult::Success;
    });
}

void LayoutPageUpdateService::changePage(bool next) {
    favorite_.setIgnoreUpdateNotifications(true);
    relationManager_.operateModel([&] {
        pages_.changePage(next, [this] { printer_.updatePrintSettingAfterLayoutChange(); });
        return MQTResult::Success;
    });
    favorite_.setIgnoreUpdateNotifications(false);
}

} // namespace qmk::service
