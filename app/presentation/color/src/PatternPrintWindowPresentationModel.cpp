/*
 * Drives the pattern print window: it wires the window and its two panels to one model, turns the
 * model's image and text draws into view items, and keeps the preview in step with the paper and
 * display area. A change of the image draws rebuilds the items, refreshes the loading flag and
 * then updates the transforms, the draw area, the images and the auxiliary draws in that order.
 * The transform comes first because the auxiliary draws are computed from it. Image creation runs
 * asynchronously in the model and is stopped when the window is destroyed.
 */
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternAffineTransformFactory.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"
#include "qmk/presentation/color/PatternTextDrawPresentationModel.h"
#include "qmk/presentation/preview/AuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <utility>

namespace qmk::view_model {

PatternPrintWindowPresentationModel::~PatternPrintWindowPresentationModel() {
    // The members still exist while the destructor body runs, so the model can be reached here.
    // With no model this does nothing.
    stopCreateImage();
}

std::shared_ptr<PatternPrintWindowPresentationModel>
PatternPrintWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PatternPrintWindowPresentationModel,
                               PatternPrintWindowPresentationModelBase>(parent);
}

std::shared_ptr<PatternPrintWindowPresentationModel>
PatternPrintWindowPresentationModel::create(VisualPresentationModel* parent,
                                            const std::shared_ptr<model::MainModel>& model) {
    auto window = create(parent);
    // The areas must exist before the model is set: updates started by the binding read the
    // display area, and without one updateAffineTransform would clear the transform.
    window->setDrawArea_gunit(RectDoublePresentationModel::create());
    window->setDisplayArea_gunit(RectDoublePresentationModel::create());
    // Before the model: binding it builds the pattern items already.
    window->convertUnitTransform = PatternAffineTransformFactory::create100mmToGunitConvertUnit();
    window->setModel(model);
    // The panels are bound separately, since setting the window's model does not pass it on to
    // them in this function. Both are created in initialize.
    if (const auto panel = window->getColorSettingsPanel()) {
        panel->setModel(model);
        panel->setIsExpanded(true);
        panel->setMainWindowColorSettingVisibility(false);
    }
    const auto settings = window->getPatternPrintSettingsPanel();
    if (settings) {
        settings->setModel(model);
    }
    const auto colorManagement = model ? model->getColorManagement() : nullptr;
    const auto mode = colorManagement ? colorManagement->getCurrentColorMode() : nullptr;
    if (settings) {
        // In a colour mode the choice carries the colour label and is always enabled. Otherwise,
        // also when there is no mode, it carries the tone label and depends on whether the
        // corrections allow a monochrome tone; without a model it is disabled.
        if (mode && mode->getIsColor()) {
            settings->setColorBalanceName(
                model::ResourceManager::getString("IDS_PATTERNPRINT_COLOR_RADIOBUTTON"));
            settings->setColorBalanceEnabled(true);
        } else {
            const auto corrections = model ? model->getCorrectionSettings() : nullptr;
            settings->setColorBalanceName(
                model::ResourceManager::getString("IDS_PATTERNPRINT_TONE_XY"));
            settings->setColorBalanceEnabled(corrections && corrections->getCanMonochromeTone());
        }
    }
    return window;
}

void PatternPrintWindowPresentationModel::initialize() {
    PatternPrintWindowPresentationModelBase::initialize();
    setPatternPrintSettingsPanel(PatternPrintSettingsPanelPresentationModel::create(this));
    setColorSettingsPanel(ColorSettingsPanelUserControlPresentationModel::create(this));
}

model::ImageCacheSystemID PatternPrintWindowPresentationModel::getImageCacheSystemID() const {
    const auto model = getModel();
    // Without a model the id falls back to 0.
    return model ? model->getImageCacheSystemID() : static_cast<model::ImageCacheSystemID>(0);
}

void PatternPrintWindowPresentationModel::stopCreateImage() {
    if (const auto model = getModel()) {
        model->stopCreateImage();
    }
}

// ---- the pattern items ----

void PatternPrintWindowPresentationModel::onImageDraws_100mmChanged() {
    PatternImageDrawPresentationModels items;
    for (const auto& draw : getImageDraws_100mm()) {
        items.push_back(PatternImageDrawPresentationModel::create(draw, convertUnitTransform));
    }
    // The new list replaces the old one in a single call, so the view does not see it half filled.
    setPatternImageDraws_mm(std::move(items));
    updateIsLoading();
    updateImageAndDrawInfo();
}

void PatternPrintWindowPresentationModel::onTextDraws_100mmChanged() {
    PatternTextDrawPresentationModels items;
    for (const auto& draw : getTextDraws_100mm()) {
        items.push_back(PatternTextDrawPresentationModel::create(draw, convertUnitTransform));
    }
    // Text draws need no image requests, so neither the loading flag nor the preview is refreshed
    // here.
    setPatternTextDraws_mm(std::move(items));
}

void PatternPrintWindowPresentationModel::updateIsLoading() {
    bool loading = false;
    for (const auto& draw : getImageDraws_100mm()) {
        // One running request is enough to count as loading, so the search stops there. Null draws
        // are passed over.
        if (draw && draw->getRequestStatus() == model::ImageRequestStatus::Running) {
            loading = true;
            break;
        }
    }
    setIsLoading(loading);
}

// ---- the preview ----

void PatternPrintWindowPresentationModel::updateImageAndDrawInfo() {
    // Must run before updateAuxiliaryDraws, which reads the transform set here.
    updateAffineTransform();
    updateDrawAreaSize();
    // Images are requested only while the window is open; the transforms and areas are kept up to
    // date before that as well.
    if (isWindowOpen()) {
        updateImageDatas();
    }
    updateAuxiliaryDraws();
}

// Follows the chain from the model to the paper and gives null as soon as one link is missing.
// Callers then leave their earlier results in place.
std::shared_ptr<RectPresentationModel> PatternPrintWindowPresentationModel::paperRect() const {
    const auto model = getModel();
    const auto* layout = model ? model->getLayoutAccessor() : nullptr;
    const auto setting = layout ? layout->layoutSetting() : nullptr;
    const auto info = setting ? setting->getPaperSizeInfo() : nullptr;
    const auto rect = info ? info->getPaperRect() : nullptr;
    return rect ? RectPresentationModel::create(rect->getLeft(), rect->getTop(), rect->getWidth(),
                                                rect->getHeight())
                : nullptr;
}

void PatternPrintWindowPresentationModel::updateAffineTransform() {
    if (!getModel()) {
        return;
    }
    const auto display = getDisplayArea_gunit();
    if (!display) {
        // A missing display area clears the transform, and updateAuxiliaryDraws then does nothing.
        // A missing model or paper keeps the previous transform instead.
        setAffineTransform(nullptr);
        return;
    }
    const auto paper = paperRect();
    if (!paper) {
        return;
    }
    setAffineTransform(
        PatternAffineTransformFactory::create100mmToGunit(*paper, *display, kMargin, kMargin));
    // This transform is only stored by setForSelf, so the view is notified separately below.
    setForSelfAffine_MtoV(
        PatternAffineTransformFactory::createModelToGunit(*paper, *display, kMargin, kMargin));
    notifyForViewModelAffine_MtoVChanged(true);
}

void PatternPrintWindowPresentationModel::updateDrawAreaSize() {
    const auto display = getDisplayArea_gunit();
    if (!display || display->isEmpty()) {
        return;
    }
    // The margin is taken off once per dimension while left and top stay as they are. If kMargin
    // were 10, a display of 200 by 100 would give a draw area of 190 by 90. A result that is not
    // positive keeps the former area.
    const double width = display->getWidth() - kMargin;
    const double height = display->getHeight() - kMargin;
    if (width > 0.0 && height > 0.0) {
        setDrawArea_gunit(RectDoublePresentationModel::create(display->getLeft(), display->getTop(),
                                                              width, height));
    }
}

void PatternPrintWindowPresentationModel::updateImageDatas() {
    const auto model = getModel();
    if (!model) {
        return;
    }
    const auto* layout = model->getLayoutAccessor();
    const auto* imageRoot = model->getImageRootAccessor();
    // Both accessors are required, as the image root is dereferenced below. The gallery wrap is
    // optional, and its frame set is passed as null when absent.
    if (!layout || !imageRoot) {
        return;
    }
    const auto* galleryWrap = model->getGalleryWrapAccessor();
    const auto* frameSet = galleryWrap ? galleryWrap->getFrameSetAccessor() : nullptr;
    const model::TypeID category = layout->layoutCategoryType();
    for (const auto& draw : getImageDraws_100mm()) {
        if (!draw) {
            continue;
        }
        const auto calculator =
            PreviewCalculatorFactory::create(draw, category, *imageRoot, frameSet, nullptr);
        // Without a calculator the size is a default one, and only a valid size leads to a
        // request.
        const auto size = calculator ? calculator->getDrawImageSize() : model::ImageSize{};
        if (size.isValid()) {
            draw->createImageAsync(getImageCacheSystemID(), size.width, size.height);
        }
    }
}

void PatternPrintWindowPresentationModel::updateAuxiliaryDraws() {
    const auto transform = getAffineTransform();
    // Both the transform and the paper are needed; if either is missing, the earlier auxiliary
    // draws stay.
    const auto paper = getModel() ? paperRect() : nullptr;
    if (!transform || !paper) {
        return;
    }
    setAuxiliaryDraws_gunit(AuxiliaryDrawFactory::getPatternPrintDrawAreaContents(
        common::RectValue<int32_t>{paper->getLeft(), paper->getTop(), paper->getWidth(),
                                   paper->getHeight()},
        *transform));
}

void PatternPrintWindowPresentationModel::followAreaSize(model::Observable* source) {
    const auto* display = getDisplayArea_gunit().get();
    const auto* draw = getDrawArea_gunit().get();
    // Compares object identity, so only the areas currently in use count and a change from a
    // replaced area is ignored. The casts bring both sides to the same base type for the
    // comparison.
    if ((display && source == static_cast<const model::Observable*>(display)) ||
        (draw && source == static_cast<const model::Observable*>(draw))) {
        onDisplayArea_gunitChanged();
    }
}

// ---- image work ----

void PatternPrintWindowPresentationModel::onCancelImageTask() {
    // Cancels the model's image tasks but leaves the window open.
    if (const auto model = getModel()) {
        model->cancelImageTaskAll();
    }
}

void PatternPrintWindowPresentationModel::onCheckTaskState() {
    const auto model = getModel();
    // Takes a snapshot of the model's state when called; no model counts as not busy.
    setTaskState(model ? model->isBusy() : false);
}

// ---- OK and Cancel ----

void PatternPrintWindowPresentationModel::onOk() {
    // Set before close, so that whatever close triggers already sees the result. onCancel closes
    // without touching it.
    IsSuccess = true;
    close();
}

void PatternPrintWindowPresentationModel::onCancel() {
    close();
}

} // namespace qmk::view_model
