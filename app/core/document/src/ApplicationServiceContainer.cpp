/*
 * Puts together the operation services behind the menu, the preview, the thumbnails, the layout,
 * print and colour settings and the favourites. A getter asks the service container for newly
 * built use-case services, returns null if one of them is missing, and otherwise moves them into a
 * new operation service that the caller owns. Nothing is cached, so two calls give two separate
 * objects working on the same models. Some operation services also receive models given to the
 * constructor; these must be the ones the service container works on, or reads and edits would go
 * to different objects.
 */
#include "qmk/core/document/ApplicationServiceContainer.h"

// ---- the favourite area and the colour management area
#include "qmk/core/color/ColorManagementSettingOperationService.h"
#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/userdata/Favorite.h"
// ---- end of the favourite area and the colour management area

#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/color/CorrectionSettingOperationService.h"
#include "qmk/core/color/ToolBarOperationService.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotAdjustOperationService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/image/ThumbnailOperationService.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutTypeUpdateService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/layout/RegistrationMarksOperationService.h"
#include "qmk/core/layout/RegistrationMarksUpdateService.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/printsettings/PrintSetting.h"

namespace qmk::application_service {

// Asks the service container for nothing, so missing models go unnoticed here and show up later as
// null from the getters that need them. The models themselves come in as references and therefore
// have to exist already.
ApplicationServiceContainer::ApplicationServiceContainer(const service::Container& services,
                                                         model::Favorite& favorite,
                                                         model::Layout& layout,
                                                         model::LayoutCategoryType& layoutCategory,
                                                         model::PrintSetting& printSetting,
                                                         model::ImageRoot& imageRoot)
    : services_(services)
    , favorite_(favorite)
    , layout_(layout)
    , layoutCategory_(layoutCategory)
    , printSetting_(printSetting)
    , imageRoot_(imageRoot) {}

// In every getter the undo-history service comes first, then the use-case
// services in the order the operation service takes them.

std::unique_ptr<MainMenuService> ApplicationServiceContainer::mainMenuService() const {
    // The finished menu service holds two undo-history services: this one, and the one inside its
    // preview service. They are separate objects, both built over the one history model of the
    // service container.
    auto history = services_.operationHistoryService();
    auto add = services_.imageSlotAddService();
    auto preview = previewOperationService();
    // The preview service is itself null when one of its eight parts is, so the menu depends on
    // all of these too. With no image root, for example, the slot-add service is null, hence the
    // preview service is null, and there is no menu service.
    if (!history || !add || !preview) {
        return nullptr;
    }
    return std::make_unique<MainMenuService>(std::move(history), std::move(add), std::move(preview),
                                             layout_, layoutCategory_);
}

// Also serves mainMenuService, so a part made compulsory here becomes compulsory for the main menu
// as well.
std::unique_ptr<PreviewOperationService>
ApplicationServiceContainer::previewOperationService() const {
    auto history = services_.operationHistoryService();
    auto layoutUpdate = services_.layoutUpdateService();
    auto resize = services_.imageSlotResizeService();
    auto move = services_.imageSlotMoveService();
    auto add = services_.imageSlotAddService();
    auto imageRoot = services_.imageRootImageUpdateService();
    auto slotModify = services_.layoutSlotModifyService();
    auto slotCopy = services_.layoutSlotCopyService();
    if (!history || !layoutUpdate || !resize || !move || !add || !imageRoot || !slotModify ||
        !slotCopy) {
        return nullptr;
    }
    // Moving starts only after the check has passed, and the locals are empty from here on. On the
    // null path above they still own their services, which are destroyed on return.
    return std::make_unique<PreviewOperationService>(
        std::move(history), std::move(layoutUpdate), std::move(resize), std::move(move),
        std::move(add), std::move(imageRoot), std::move(slotModify), std::move(slotCopy), layout_,
        layoutCategory_, imageRoot_);
}

std::unique_ptr<LayoutSettingOperationService>
ApplicationServiceContainer::layoutSettingOperationService() const {
    auto history = services_.operationHistoryService();
    // Depends on the favourite model although none is passed here, because the service container
    // gives no layout-setting service without it. The type service below depends on the printer in
    // the same way.
    auto settings = services_.layoutSettingUpdateService();
    auto types = services_.layoutTypeUpdateService();
    if (!history || !settings || !types) {
        return nullptr;
    }
    return std::make_unique<LayoutSettingOperationService>(std::move(history), std::move(settings),
                                                           std::move(types), layout_);
}

std::unique_ptr<GWFrameSettingOperationService>
ApplicationServiceContainer::gwFrameSettingOperationService() const {
    auto history = services_.operationHistoryService();
    auto frames = services_.gwFrameSettingUpdateService();
    // Null unless the relation manager and the thumbnail, gallery wrap, image root, layout
    // category and favourite models are all present. A missing favourite alone therefore leaves
    // the frame settings without an operation service.
    auto images = services_.gwImageRootImageUpdateService();
    if (!history || !frames || !images) {
        return nullptr;
    }
    return std::make_unique<GWFrameSettingOperationService>(std::move(history), std::move(frames),
                                                            std::move(images));
}

std::unique_ptr<TextSettingOperationService>
ApplicationServiceContainer::textSettingOperationService() const {
    auto history = services_.operationHistoryService();
    auto texts = services_.textSlotLayoutUpdateService();
    if (!history || !texts) {
        return nullptr;
    }
    return std::make_unique<TextSettingOperationService>(std::move(history), std::move(texts));
}

std::unique_ptr<ImageSlotAdjustOperationService>
ApplicationServiceContainer::imageSlotAdjustOperationService() const {
    auto history = services_.operationHistoryService();
    // The move and resize services are new objects, not those inside a preview service; what the
    // two areas share is the layout being changed.
    auto move = services_.imageSlotMoveService();
    auto resize = services_.imageSlotResizeService();
    if (!history || !move || !resize) {
        return nullptr;
    }
    return std::make_unique<ImageSlotAdjustOperationService>(std::move(history), std::move(move),
                                                             std::move(resize));
}

std::unique_ptr<RegistrationMarksOperationService>
ApplicationServiceContainer::registrationMarksOperationService() const {
    auto history = services_.operationHistoryService();
    // Needs the relation manager alone, which the history service needs too. When this is null,
    // the history service is null for the same reason.
    auto marks = services_.registrationMarksUpdateService();
    if (!history || !marks) {
        return nullptr;
    }
    return std::make_unique<RegistrationMarksOperationService>(std::move(history),
                                                               std::move(marks));
}

std::unique_ptr<ThumbnailOperationService>
ApplicationServiceContainer::thumbnailOperationService() const {
    auto history = services_.operationHistoryService();
    // Adding slots needs the printer's print setting, so there is no thumbnail operation service
    // while there is no printer.
    auto add = services_.imageSlotAddService();
    if (!history || !add) {
        return nullptr;
    }
    return std::make_unique<ThumbnailOperationService>(std::move(history), std::move(add));
}

std::unique_ptr<PrintSettingOperationService>
ApplicationServiceContainer::printSettingOperationService() const {
    auto history = services_.operationHistoryService();
    auto printSetting = services_.printSettingUpdateService();
    auto borderless = services_.borderlessPrintSettingUpdateService();
    auto rollPaper = services_.rollPaperUpdateService();
    auto selectHistory = services_.selectHistoryService();
    if (!history || !printSetting || !borderless || !rollPaper || !selectHistory) {
        return nullptr;
    }
    // The print setting passed here is the constructor's, while the update services took theirs
    // from the printer during the calls above. Both must be the same object for this service to
    // see what its parts change.
    return std::make_unique<PrintSettingOperationService>(
        std::move(history), std::move(printSetting), std::move(borderless), std::move(rollPaper),
        printSetting_, std::move(selectHistory));
}

std::unique_ptr<CorrectionSettingOperationService>
ApplicationServiceContainer::correctionSettingOperationService() const {
    auto history = services_.operationHistoryService();
    auto corrections = services_.correctionSetingsUpdateService();
    // Required for plain corrections too: without the pattern print settings, the print setting or
    // the colour management model this is null, and the whole operation service is withheld.
    auto patternPrint = services_.patternPrintService();
    if (!history || !corrections || !patternPrint) {
        return nullptr;
    }
    return std::make_unique<CorrectionSettingOperationService>(
        std::move(history), std::move(corrections), std::move(patternPrint));
}

// ---- the tool bar's operation service

std::unique_ptr<ToolBarOperationService>
ApplicationServiceContainer::toolBarOperationService() const {
    auto history = services_.operationHistoryService();
    // A borrowed model rather than a new service: the pointer is tested like the other parts but
    // dereferenced instead of moved, and the caller of this getter does not come to own the model.
    model::IColorManagementModifier* colorManagement = services_.colorManagementModifier();
    if (!history || !colorManagement) {
        return nullptr;
    }
    return std::make_unique<ToolBarOperationService>(std::move(history), *colorManagement);
}

// ---- end of the tool bar's operation service
// ---- the favourite area and the colour management area

std::unique_ptr<FavoriteAreaOperationService>
ApplicationServiceContainer::favoriteAreaOperationService() const {
    auto history = services_.operationHistoryService();
    // Needs the image root and the colour management model, and the printer service needs the
    // correction settings. The favourite area is therefore unavailable until the colour models
    // exist, not just the favourite and the printer.
    auto category = services_.layoutCategoryUpdateService();
    auto printers = services_.printerUpdateService();
    if (!history || !category || !printers) {
        return nullptr;
    }
    return std::make_unique<FavoriteAreaOperationService>(std::move(history), std::move(category),
                                                          std::move(printers), favorite_);
}

std::unique_ptr<ColorManagementSettingOperationService>
ApplicationServiceContainer::colorManagementSettingOperationService() const {
    auto history = services_.operationHistoryService();
    // Needs the image root and the layout category besides the colour management model, so null
    // here does not by itself mean that colour management is missing.
    auto colorManagement = services_.colorManagementUpdateService();
    if (!history || !colorManagement) {
        return nullptr;
    }
    return std::make_unique<ColorManagementSettingOperationService>(std::move(history),
                                                                    std::move(colorManagement));
}

// ---- end of the favourite area and the colour management area

} // namespace qmk::application_service
