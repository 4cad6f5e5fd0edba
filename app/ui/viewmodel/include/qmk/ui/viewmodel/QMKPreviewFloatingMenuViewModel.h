// The floating menu with what only the screen needs: the preview's transform
// and the menu's size, set by its controller, the menu's rectangle in the
// canvas (its right edge on the slot's right edge, its top on the slot's
// bottom), the index form of fit or fill and the add button's visibility as a
// number. The rectangle is recomputed just before the menu is shown, so an
// observer of isVisible finds it placed; it is not in the key table (observe
// "drawRect" by name), nor are the two derived values.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/SizeValue.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModelBase.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKAffineTransformViewModel;

class QMKPreviewFloatingMenuViewModel : public QMKPreviewFloatingMenuViewModelBase {
public:
    const std::shared_ptr<QMKAffineTransformViewModel>& affine() const { return affine_; }
    void setAffine(std::shared_ptr<QMKAffineTransformViewModel> affine) {
        affine_ = std::move(affine);
    }
    const common::SizeValue<double>& viewFrameSize() const { return viewFrameSize_; }
    void setViewFrameSize(const common::SizeValue<double>& size) { viewFrameSize_ = size; }

    const common::RectValue<double>& drawRect() const { return drawRect_; }
    // Announces "drawRect" around storing, changed or not.
    void setDrawRect(const common::RectValue<double>& rect);
    // dstRect (zeros without one) through affine (a zero rectangle without
    // one), then placed against the slot with viewFrameSize.
    void updateDrawRect();

    // 0 fit inside, 1 fill.
    int64_t selectedScaleTypeIndex() const { return isInscribe() ? 0 : 1; }
    // 0 fits inside, any other value fills; through the generated setter.
    void setSelectedScaleTypeIndex(int64_t index) { setIsInscribe(index == 0); }

    // 1 and 2 as they are, 0 for every other value; a written value is kept
    // where nothing reads it.
    uint64_t addImageSlotVisibilityEnumValue() const;
    void setAddImageSlotVisibilityEnumValue(uint64_t value) { writtenVisibility_ = value; }

    // Showing the menu places it first; a change of isInscribe is also one
    // of selectedScaleTypeIndex, announced around it.
    void willChangeValueForKey(std::string_view key) override;
    void didChangeValueForKey(std::string_view key) override;

private:
    std::shared_ptr<QMKAffineTransformViewModel> affine_;
    common::SizeValue<double> viewFrameSize_;
    common::RectValue<double> drawRect_;
    uint64_t writtenVisibility_ = 0;
};

} // namespace qmk::ui
