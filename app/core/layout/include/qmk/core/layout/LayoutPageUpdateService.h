// Adds, deletes and turns the pages of the layout; the print settings follow
// and turning a page leaves the current favourite as it is.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
class IFavoriteModifier;
class ILayoutModifier;
class ILayoutPageModifier;
class IPrinterModifier;
} // namespace qmk::model

namespace qmk::service {

class ImageRootImageUpdateService;

class LayoutPageUpdateService {
public:
    // None is owned; no operation needs the layout modifier, which is not kept.
    LayoutPageUpdateService(model::IModelRelationManager& relationManager,
                            model::ILayoutModifier& layout, model::ILayoutPageModifier& pages,
                            model::IPrinterModifier& printer, model::IFavoriteModifier& favorite);

    void addPage();
    // Each image shown on the current page loses that use, then the page goes.
    void deletePage(ImageRootImageUpdateService& imageRoot);
    void changePage(bool next);
    void gotoPreviousPage() { changePage(false); }
    void gotoNextPage() { changePage(true); }

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutPageModifier& pages_;
    model::IPrinterModifier& printer_;
    model::IFavoriteModifier& favorite_;
};

} // namespace qmk::service
