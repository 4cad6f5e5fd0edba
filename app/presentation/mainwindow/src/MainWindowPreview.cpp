#include "MainWindowPreview.h"

#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"

namespace qmk::view_model {

bool pointOnPreviewPage(const PreviewAreaPresentationModel& preview, const model::PointDouble& view,
                        model::Point& page) {
    const auto transform = preview.PreviewAreaPresentationModelBase::getAffineTransform();
    model::PointDouble mapped;
    if (!transform || !transform->invertPoint(view, mapped)) {
        return false;
    }
    page = model::Point(static_cast<int32_t>(mapped.getX()), static_cast<int32_t>(mapped.getY()));
    return true;
}

void showRollPaperPreview(PreviewAreaPresentationModel& preview) {
    preview.setCurrentPreviewType(1);
}

} // namespace qmk::view_model
