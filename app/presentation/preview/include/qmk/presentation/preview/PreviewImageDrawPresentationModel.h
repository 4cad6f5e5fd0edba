// A preview image item: one image draw of the page in paper points, through
// the preview's fixed unit-converting transform. It shows the progress of
// the draw's image request (when made with the progress flag and the draw
// needs it) and asks its information display manager for the image's
// information lines.
#pragma once

#include "qmk/presentation/preview/PreviewImageDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IInformationDisplayManager;

class PreviewImageDrawPresentationModel : public PreviewImageDrawPresentationModelBase {
public:
    // Empty: no values, zeros and false; the one line "取得情報" / "なし".
    static std::shared_ptr<PreviewImageDrawPresentationModel> create();
    // create(), the transform and flag stored, then setImageDraw when a draw
    // is given.
    static std::shared_ptr<PreviewImageDrawPresentationModel>
    create(std::shared_ptr<ImageDrawPresentationModel> draw,
           std::shared_ptr<AffineTransformPresentationModel> unitTransform, bool progress);

    void initialize() override;
    void setInformationDisplayManager(std::shared_ptr<IInformationDisplayManager> manager) {
        m_manager = std::move(manager);
    }

protected:
    std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const override;
    void onRequestStatusChanged() override;
    void onUpdateInformationDisplayItems() override;

private:
    std::shared_ptr<AffineTransformPresentationModel> m_unitTransform;
    std::shared_ptr<IInformationDisplayManager> m_manager;
    bool m_progress = false;
};

} // namespace qmk::view_model
