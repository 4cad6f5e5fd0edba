#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/core/ApplicationServiceContainer.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/TextSettingOperationService.h"
#include "qmk/layout/Layout.h"

namespace qmk::view_model {
namespace {

// A new text operation service of the mediator, or none.
std::unique_ptr<application_service::TextSettingOperationService>
textAreaOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    if (!mediator) {
        return nullptr;
    }
    const auto container = mediator->applicationServiceContainer();
    return container ? container->textSettingOperationService() : nullptr;
}

} // namespace

std::shared_ptr<TextSettingsAreaPresentationModel>
TextSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<TextSettingsAreaPresentationModel,
                               TextSettingsAreaPresentationModelBase>(parent);
}

void TextSettingsAreaPresentationModel::initialize() {
    TextSettingsAreaPresentationModelBase::initialize();
    setHeaderFooterPositionItems(
        {model::ResourceManager::getString("IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_LONGEDGE"),
         model::ResourceManager::getString(
             "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_SHORTEDGE")});
}

void TextSettingsAreaPresentationModel::onFooterSettingsVisibilityChanged() {
    setHeaderPrintSettingsVisibility(!getFooterSettingsVisibility());
}

#define QMK_TSA_SEND_(T, P, OPERATION)                                                             \
    void TextSettingsAreaPresentationModel::setForObservable##P(T value, model::Observer*) {       \
        if (auto service = textAreaOperations(getMediator())) {                                    \
            service->OPERATION(value);                                                             \
        }                                                                                          \
    }
QMK_TSA_SEND_(bool, IsPrintPrintSettings, setIsPrintPrintSettings)
QMK_TSA_SEND_(bool, IsPrintPhotoInfo, setIsPrintPhotoInfo)
QMK_TSA_SEND_(bool, IsPrintHeaderSettings, setIsPrintHeaderSettings)
QMK_TSA_SEND_(bool, IsPrintFooterSettings, setIsPrintFooterSettings)
QMK_TSA_SEND_(std::string, HeaderText, setHeaderText)
QMK_TSA_SEND_(std::string, FooterText, setFooterText)
QMK_TSA_SEND_(model::HeaderFooterPositionID, CurrentHeaderFooterPositionIndex,
              setHeaderFooterPosition)
QMK_TSA_SEND_(bool, IsAlignPhotoInfoWithHFPosition, setIsAlignPhotoInfoWithHFPosition)
#undef QMK_TSA_SEND_

} // namespace qmk::view_model
