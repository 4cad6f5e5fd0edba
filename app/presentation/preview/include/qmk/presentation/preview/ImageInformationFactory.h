// The information lines about an image itself: file name, pixel size in
// length units, resolution, bit depth and the size at which the image is
// drawn in its slot (height first when the preview is turned a quarter).
// Each returns a new line, or none when the fact cannot be read.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>
#include <string>

namespace qmk::model {
class IImageRootAccessor;
class ILayoutAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ImageInformationFactory {
public:
    using Line = std::shared_ptr<ItemContentPresentationModel>;

    // The accessors are not owned and must outlive the factory.
    ImageInformationFactory(const model::IImageRootAccessor& imageRoot,
                            const model::ILayoutAccessor& layout, Rotate previewAngle);
    virtual ~ImageInformationFactory() = default;

    static std::shared_ptr<ImageInformationFactory>
    create(const model::IImageRootAccessor& imageRoot, const model::ILayoutAccessor& layout,
           Rotate previewAngle);

    // None when the image root does not hold the image.
    Line createFileName(const std::string& label, const model::ImageID& id) const;
    Line createImageSize(const std::string& label, const model::ImageID& id) const;
    // The horizontal resolution with one decimal in the user's separator.
    Line createResolution(const std::string& label, const model::ImageID& id) const;
    Line createBitDepth(const std::string& label, const model::ImageID& id) const;
    // From the trim rectangle when the item is trimmed, else its pixel size.
    virtual Line createOutputImageSize(const std::string& label, const model::ImageID& id,
                                       int itemID) const;

protected:
    const model::IImageRootAccessor& m_imageRoot;
    const model::ILayoutAccessor& m_layout;
    Rotate m_previewAngle;
};

} // namespace qmk::view_model
