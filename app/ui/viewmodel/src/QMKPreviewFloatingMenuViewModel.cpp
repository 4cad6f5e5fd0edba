/*
 * Places the floating menu against the preview's destination rectangle and keeps dependent keys in
 * step. The key-change hooks drive it: when isVisible is about to change from false, the menu
 * rectangle is recomputed first, and a change of isInscribe is also announced as a change of
 * selectedScaleTypeIndex.
 */
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewFloatingMenuViewModelBase, QMKPreviewFloatingMenuViewModel)

void QMKPreviewFloatingMenuViewModel::setDrawRect(const common::RectValue<double>& rect) {
    QMKObjectViewModel::willChangeValueForKey("drawRect");
    drawRect_ = rect;
    QMKObjectViewModel::didChangeValueForKey("drawRect");
}

void QMKPreviewFloatingMenuViewModel::updateDrawRect() {
    common::RectValue<double> slot;
    if (const auto& rect = dstRect()) {
        slot = {rect->left(), rect->top(), rect->width(), rect->height()};
    }
    const common::RectValue<double> converted =
        affine_ ? affine_->convertRect(slot) : common::RectValue<double>{};
    // Aligns the menu's right edge with the converted rectangle's and puts its top at that
    // rectangle's top plus height. With left 10, top 20, width 100, height 50 and a 30 by 8 view
    // frame, the result is left 80, top 70, 30 by 8.
    setDrawRect({converted.left + converted.width - viewFrameSize_.width,
                 converted.top + converted.height, viewFrameSize_.width, viewFrameSize_.height});
}

uint64_t QMKPreviewFloatingMenuViewModel::addImageSlotVisibilityEnumValue() const {
    switch (addImageSlotVisibility()) {
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

void QMKPreviewFloatingMenuViewModel::willChangeValueForKey(std::string_view key) {
    // isVisible() still holds the old value at this point, so false means the menu may be about to
    // appear.
    if (key == "isVisible" && !isVisible()) {
        updateDrawRect();
    }
    if (key == "isInscribe") {
        QMKObjectViewModel::willChangeValueForKey("selectedScaleTypeIndex");
    }
    QMKObjectViewModel::willChangeValueForKey(key);
}

void QMKPreviewFloatingMenuViewModel::didChangeValueForKey(std::string_view key) {
    QMKObjectViewModel::didChangeValueForKey(key);
    // The dependent key ends after isInscribe, mirroring willChangeValueForKey, where it begins
    // first, so the pairs nest.
    if (key == "isInscribe") {
        QMKObjectViewModel::didChangeValueForKey("selectedScaleTypeIndex");
    }
}

} // namespace qmk::ui
