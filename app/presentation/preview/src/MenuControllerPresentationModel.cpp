#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MenuControllerPresentationModel>
MenuControllerPresentationModel::create(VisualPresentationModel* parent) {
    return createInstance<MenuControllerPresentationModel, MenuControllerPresentationModelBase>(
        parent);
}

void MenuControllerPresentationModel::showLeftClickMenu() {
    getLeftClickMenu()->show();
}

void MenuControllerPresentationModel::closeLeftClickMenu() {
    getLeftClickMenu()->close();
}

void MenuControllerPresentationModel::showRightClickMenu(const model::PointDouble& point,
                                                         bool isSlotArea, SlotType slotType) {
    getRightClickMenu()->show(point, isSlotArea, slotType);
}

void MenuControllerPresentationModel::setAffineTransform(
    const std::shared_ptr<AffineTransformPresentationModel>& transform) {
    getRightClickMenu()->setAffineTransform(transform);
    getLeftClickMenu()->setAffineRotate(transform);
}

void MenuControllerPresentationModel::setUnitConvertAffine(
    const std::shared_ptr<common::IAffineTransform>& transform) {
    getLeftClickMenu()->setUnitConvertAffine(transform);
}

void MenuControllerPresentationModel::setPreviewFloatingMenuProcessor(
    const std::shared_ptr<IPreviewFloatingMenuProcessor>& processor) {
    getLeftClickMenu()->setProcessor(processor);
}

void MenuControllerPresentationModel::openTrimWindow() {
    getLeftClickMenu()->trim();
}

void MenuControllerPresentationModel::refreshPreviewFloatingMenu() {
    getLeftClickMenu()->refresh();
}

void MenuControllerPresentationModel::refreshPreviewFloatingMenuPosition() {
    getLeftClickMenu()->refreshPosition();
}

} // namespace qmk::view_model
