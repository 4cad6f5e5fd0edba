/*
 * Switches the tool bar context between a layout source and a frame set source. A switch first
 * runs the stop step of the mode being left, then the start step of the new one, which passes its
 * source to the base class setter and decides whether page add and delete are shown.
 */
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ToolBarContextPresentationModel> ToolBarContextPresentationModel::create() {
    return qmk::createInstance<ToolBarContextPresentationModel,
                               ToolBarContextPresentationModelBase>();
}

void ToolBarContextPresentationModel::switchDefaultMode(
    const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category) {
    stopGWMode();
    startDefaultMode(info, category);
}

void ToolBarContextPresentationModel::switchGWMode(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    stopDefaultMode();
    startGWMode(frameSet);
}

void ToolBarContextPresentationModel::startDefaultMode(
    const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category) {
    setLayoutInfo(info);
    setIsPageAddDeleteVisibility(category != model::kCategoryNesting);
}

void ToolBarContextPresentationModel::startGWMode(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    setGwFrameSet(frameSet);
    setIsPageAddDeleteVisibility(false);
}

} // namespace qmk::view_model
