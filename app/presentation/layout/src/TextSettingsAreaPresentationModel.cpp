/*
 * Sends the user's changes to the text settings through the mediator's text operation service,
 * where the base class would write them straight into the text setting. Each setter wraps its
 * value in a small lambda; sendToText obtains a service for that one call and runs the lambda on
 * it. No setter here touches the mirrored fields, which the base re-reads when the text setting
 * announces a change. The class also supplies the two position captions and keeps the header and
 * footer visibilities opposite.
 */
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/layout/Layout.h"

namespace qmk::view_model {
namespace {

// A new text operation service of the mediator, or none.
std::unique_ptr<application_service::TextSettingOperationService>
textAreaOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    // The call below dereferences the mediator, so null has to be caught first.
    if (!mediator) {
        return nullptr;
    }
    return door::textSettingOperationService(*mediator);
}

// Hands a changed value to the text operation service of the mediator; nothing
// without one.
template <class Operation>
void sendToText(const std::shared_ptr<model::MainMediator>& mediator, Operation operation) {
    // The service lives only for this statement and the operation runs before it ends, so the
    // lambdas can capture the setters' arguments by reference. With no service the value is
    // dropped; there is no fallback to the base's direct write.
    if (auto service = textAreaOperations(mediator)) {
        operation(*service);
    }
}

} // namespace

std::shared_ptr<TextSettingsAreaPresentationModel>
TextSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<TextSettingsAreaPresentationModel,
                               TextSettingsAreaPresentationModelBase>(parent);
}

void TextSettingsAreaPresentationModel::initialize() {
    // The list order fixes each caption's index: long edge at 0, short edge at 1.
    setHeaderFooterPositionItems(
        {model::ResourceManager::getString("IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_LONGEDGE"),
         model::ResourceManager::getString(
             "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_SHORTEDGE")});
}

void TextSettingsAreaPresentationModel::onFooterSettingsVisibilityChanged() {
    // Footer settings shown (true) hides the header print settings (false), and the reverse.
    setHeaderPrintSettingsVisibility(!getFooterSettingsVisibility());
}

void TextSettingsAreaPresentationModel::setForObservableIsPrintPrintSettings(bool value,
                                                                             model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setIsPrintPrintSettings(value); });
}

void TextSettingsAreaPresentationModel::setForObservableIsPrintPhotoInfo(bool value,
                                                                         model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setIsPrintPhotoInfo(value); });
}

void TextSettingsAreaPresentationModel::setForObservableIsPrintHeaderSettings(bool value,
                                                                              model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setIsPrintHeaderSettings(value); });
}

void TextSettingsAreaPresentationModel::setForObservableIsPrintFooterSettings(bool value,
                                                                              model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setIsPrintFooterSettings(value); });
}

void TextSettingsAreaPresentationModel::setForObservableHeaderText(std::string value,
                                                                   model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setHeaderText(value); });
}

void TextSettingsAreaPresentationModel::setForObservableFooterText(std::string value,
                                                                   model::Observer*) {
    sendToText(getMediator(), [&](auto& service) { service.setFooterText(value); });
}

void TextSettingsAreaPresentationModel::setForObservableCurrentHeaderFooterPositionIndex(
    model::HeaderFooterPositionID value, model::Observer*) {
    // Takes the same HeaderFooterPositionID that the base hands to
    // setCurrentHeaderFooterPositionIndex, only under the service's own setter name.
    sendToText(getMediator(), [&](auto& service) { service.setHeaderFooterPosition(value); });
}

void TextSettingsAreaPresentationModel::setForObservableIsAlignPhotoInfoWithHFPosition(
    bool value, model::Observer*) {
    sendToText(getMediator(),
               [&](auto& service) { service.setIsAlignPhotoInfoWithHFPosition(value); });
}

} // namespace qmk::view_model

namespace qmk::model {

// The reference cast throws std::bad_cast when the text setting is not an Observable, unlike the
// pointer cast in bindTextSetting, which gives null.
Observable& observableOf(ITextSettingModel& textSetting) {
    return dynamic_cast<Observable&>(textSetting);
}

} // namespace qmk::model
