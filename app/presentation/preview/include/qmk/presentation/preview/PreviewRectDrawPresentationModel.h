// A preview rectangle item: one rectangle draw of the page in paper points,
// through the preview's fixed unit-converting transform, and the information
// lines of the image the rectangle belongs to (the gallery-wrap print
// preview's frames), asked of the manager it was given.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IInformationDisplayManager;

class PreviewRectDrawPresentationModel : public PreviewRectDrawPresentationModelBase {
public:
    static std::shared_ptr<PreviewRectDrawPresentationModel> create();
    // create(), the transform stored, then setRectDraw when a draw is given.
    static std::shared_ptr<PreviewRectDrawPresentationModel>
    create(std::shared_ptr<RectDrawPresentationModel> draw,
           std::shared_ptr<AffineTransformPresentationModel> unitTransform);

    // Updates nothing by itself.
    void setInformationDisplayManagerAndImageID(std::shared_ptr<IInformationDisplayManager> manager,
                                                const model::ImageID& id);

protected:
    std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const override;
    // The manager's lines of the image, for no particular image item (-1);
    // nothing without a manager.
    void onUpdateInformationDisplayItems() override;

private:
    std::shared_ptr<IInformationDisplayManager> m_manager;
    model::ImageID m_imageID;
    std::shared_ptr<AffineTransformPresentationModel> m_unitTransform;
};

} // namespace qmk::view_model
