// The image information lines of the gallery wrap: as for an ordinary page,
// but the output size is the frame's actual size, height first when the
// preview is upright while the page prints turned a quarter.
#pragma once

#include "qmk/presentation/preview/ImageInformationFactory.h"

namespace qmk::model {
class IGWFrameSettingAccessor;
}

namespace qmk::view_model {

class GWImageInformationFactory : public ImageInformationFactory {
public:
    GWImageInformationFactory(const model::IImageRootAccessor& imageRoot,
                              const model::ILayoutAccessor& layout,
                              const model::IGWFrameSettingAccessor& frameSetting,
                              Rotate previewAngle, bool rotate90);

    static std::shared_ptr<GWImageInformationFactory>
    create(const model::IImageRootAccessor& imageRoot, const model::ILayoutAccessor& layout,
           const model::IGWFrameSettingAccessor& frameSetting, Rotate previewAngle, bool rotate90);

    // The image and item are not consulted.
    Line createOutputImageSize(const std::string& label, const model::ImageID& id,
                               int itemID) const override;

private:
    const model::IGWFrameSettingAccessor& m_frameSetting;
    bool m_exchange;
};

} // namespace qmk::view_model
