// A preview text item: one text draw of the page, its rectangle in paper
// points through the preview's fixed unit-converting transform.
#pragma once

#include "qmk/presentation/preview/PreviewTextDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;

class PreviewTextDrawPresentationModel : public PreviewTextDrawPresentationModelBase {
public:
    static std::shared_ptr<PreviewTextDrawPresentationModel> create();
    // create(), the transform stored, then setTextDraw when a draw is given.
    static std::shared_ptr<PreviewTextDrawPresentationModel>
    create(std::shared_ptr<TextDrawPresentationModel> draw,
           std::shared_ptr<AffineTransformPresentationModel> unitTransform);

protected:
    std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const override;

private:
    std::shared_ptr<AffineTransformPresentationModel> m_unitTransform;
};

} // namespace qmk::view_model
