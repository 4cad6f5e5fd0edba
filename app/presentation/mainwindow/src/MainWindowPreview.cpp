/*
 * Creates the preview area, ties it to the window and its model, and passes the window's requests
 * on to it. createPreviewArea has to come first, because bindPreviewArea reads the area back from
 * the window and does nothing when there is none. The functions that take the preview by reference
 * leave the null test to their callers.
 */
#include "MainWindowPreview.h"

#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"

namespace qmk::view_model {

void createPreviewArea(MainWindowPresentationModel& window) {
    const auto area = PreviewAreaPresentationModel::create(&window);
    // The cast is unchecked, so the self pointer must refer to this very window; with no shared
    // owner alive, lock() gives null and the area would get no owner.
    const auto self =
        std::static_pointer_cast<MainWindowPresentationModel>(window.getSelfPointer().lock());
    area->setOwner(self);
    area->setDragDropOwner(self);
    window.setPreviewArea(area);
}

void bindPreviewArea(const MainWindowPresentationModelBase& window) {
    if (const auto area = window.getPreviewArea()) {
        area->setModel(window.getModel());
    }
}

void updatePreviewType(PreviewAreaPresentationModel& preview) {
    preview.updatePreviewType();
}

void updatePreviewImages(PreviewAreaPresentationModel& preview) {
    preview.updateImages();
}

std::shared_ptr<ILayoutSettingsAreaPreviewArea>
asLayoutSettingsAreaPreview(const std::shared_ptr<PreviewAreaPresentationModel>& preview) {
    // The conversion to the interface needs the full class; the result shares ownership, and null
    // stays null.
    return preview;
}

uint32_t currentPreviewType(const PreviewAreaPresentationModel& preview) {
    return static_cast<uint32_t>(preview.getCurrentPreviewType());
}

bool pointOnPreviewPage(const PreviewAreaPresentationModel& preview, const model::PointDouble& view,
                        model::Point& page) {
    const auto transform = preview.PreviewAreaPresentationModelBase::getAffineTransform();
    model::PointDouble mapped;
    if (!transform || !transform->invertPoint(view, mapped)) {
        return false;
    }
    // Written only on success, so page keeps its old value when false is returned. A mapped (12.9,
    // -3.7) becomes (12, -3).
    page = model::Point(static_cast<int32_t>(mapped.getX()), static_cast<int32_t>(mapped.getY()));
    return true;
}

void showRollPaperPreview(PreviewAreaPresentationModel& preview) {
    preview.setCurrentPreviewType(1);
}

} // namespace qmk::view_model
