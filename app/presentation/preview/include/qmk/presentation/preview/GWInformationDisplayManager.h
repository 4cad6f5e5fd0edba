// The information list of an image in the gallery-wrap previews: file name,
// image size, resolution, bit depth, colour space, the frame's output size,
// the frame setting's registration marks, then brightness, contrast and
// colour balance. No slot lines. A line that cannot be made is left out; the
// others keep their order.
#pragma once

#include "qmk/presentation/preview/IInformationDisplayManager.h"

#include <memory>

namespace qmk::model {
class IImageRootAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ColorInformationFactory;
class GWFrameSettingInformationFactory;
class GWImageInformationFactory;

class GWInformationDisplayManager : public IInformationDisplayManager {
public:
    // The accessor is not owned and must outlive the manager.
    GWInformationDisplayManager(const model::IImageRootAccessor& imageRoot,
                                std::shared_ptr<const GWImageInformationFactory> image,
                                std::shared_ptr<const ColorInformationFactory> color,
                                std::shared_ptr<const GWFrameSettingInformationFactory> frame);

    static std::shared_ptr<GWInformationDisplayManager>
    create(const model::IImageRootAccessor& imageRoot,
           std::shared_ptr<const GWImageInformationFactory> image,
           std::shared_ptr<const ColorInformationFactory> color,
           std::shared_ptr<const GWFrameSettingInformationFactory> frame);

    InformationList createInformationDisplayItems(const model::ImageID& id,
                                                  int imageItemID) const override;

private:
    const model::IImageRootAccessor& m_imageRoot;
    std::shared_ptr<const GWImageInformationFactory> m_image;
    std::shared_ptr<const ColorInformationFactory> m_color;
    std::shared_ptr<const GWFrameSettingInformationFactory> m_frame;
};

} // namespace qmk::view_model
