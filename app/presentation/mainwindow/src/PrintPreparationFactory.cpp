/*
 * Gathers what the print checks need from a main model and builds them for its current printable.
 * The mediator leads to the printable and to both services, while the print setting comes from the
 * model itself. The current layout category chooses which contents check is made.
 */
#include "qmk/presentation/mainwindow/PrintPreparationFactory.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

std::unique_ptr<PrintPreparation>
PrintPreparationFactory::createPrintPreparation(const model::MainModel& model,
                                                VisualPresentationModel* parent) {
    const auto mediator = model.getMediator();
    const model::IPrintSettingAccessor* printSetting = model.getPrintSettingAccessor();
    // The mediator keeps the printable alive as long as the print command.
    const auto printable = mediator ? door::getCurrentPrintable(*mediator) : nullptr;
    // Callers must expect a null result. A missing mediator also leaves the printable null, and
    // the dereferences below rely on this test.
    if (!printSetting || !printable || !mediator) {
        return nullptr;
    }
    const model::ILayoutCategoryAccessor* categories = model.getLayoutCategoryAccessor();
    // A model without a category accessor is checked as the standard category.
    const model::TypeID category =
        categories ? categories->getCurrentLayoutCategoryTypeID() : model::kCategoryStandard;
    return std::make_unique<PrintPreparation>(
        *printable, *printSetting, door::drawContentsPrintableCheckService(*mediator, category),
        door::gwPreviewTypeUpdateService(*mediator), parent);
}

} // namespace qmk::view_model
