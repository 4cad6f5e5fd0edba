// The area's bindings to the main model and to what it reaches through it
// besides the layout: the mediator, the printer with its print setting, the
// layout category and the gallery wrap with its frame setting.
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::view_model {

// Binds a main model by working down from it: a setter follows the object it is given, then hands
// that object's children to the next setters. A null parent passes null on, so clearing the model
// also clears the printer with its print setting, the layout category and the gallery wrap with
// its frame setting in the same pass. These setters store state and send no notification
// themselves, which leaves announcing to their callers. The current category type is converted and
// kept as a value; the others are kept as followed objects.
void LayoutSettingsAreaPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    setForSelfMediator(model ? model->getMediator() : nullptr);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    setForSelfLayout(model ? model->getLayout() : nullptr);
    setForSelfLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
    setForSelfGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    Observing::follow(printer_, printer, this);
    // The print setting is reached through the printer, so it is taken again with every printer;
    // otherwise the area would stay bound to the previous printer's setting.
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, this);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    Observing::follow(layoutCategoryType_, type, this);
    // Has to follow the rebinding, because the reread locks layoutCategoryType_ and would
    // otherwise convert the type of the previous object.
    rereadCurrentLayoutCategoryType();
}

void LayoutSettingsAreaPresentationModelBase::rereadCurrentLayoutCategoryType() {
    const auto type = layoutCategoryType_.lock();
    currentLayoutCategoryType_ =
        type ? TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType()) : nullptr;
}

void LayoutSettingsAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    Observing::follow(galleryWrap_, galleryWrap, this);
    setForSelfFrameSetting(galleryWrap ? galleryWrap->getFrameSetting() : nullptr);
}

void LayoutSettingsAreaPresentationModelBase::setForSelfFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& frameSetting) {
    Observing::follow(frameSetting_, frameSetting, this);
}

} // namespace qmk::view_model
