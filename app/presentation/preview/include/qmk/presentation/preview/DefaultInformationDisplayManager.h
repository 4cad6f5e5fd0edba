// The information list of an image on an ordinary page (standard, arrange
// and nesting layouts): file name, image size, resolution, bit depth, colour
// space, output size, then, while the layout allows slot operations, the
// slot's position and size (labelled after the category) and the
// registration marks, then brightness, contrast and colour balance. A line
// that cannot be made is left out; the others keep their order.
#pragma once

#include "qmk/presentation/preview/IInformationDisplayManager.h"

#include <memory>

namespace qmk::model {
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ColorInformationFactory;
class ImageInformationFactory;
class LayoutInformationFactory;

class DefaultInformationDisplayManager : public IInformationDisplayManager {
public:
    // The accessors are not owned and must outlive the manager.
    DefaultInformationDisplayManager(const model::ILayoutAccessor& layout,
                                     const model::IImageRootAccessor& imageRoot,
                                     const model::ILayoutCategoryAccessor& category,
                                     std::shared_ptr<const ImageInformationFactory> image,
                                     std::shared_ptr<const LayoutInformationFactory> layoutFacts,
                                     std::shared_ptr<const ColorInformationFactory> color);

    static std::shared_ptr<DefaultInformationDisplayManager>
    create(const model::ILayoutAccessor& layout, const model::IImageRootAccessor& imageRoot,
           const model::ILayoutCategoryAccessor& category,
           std::shared_ptr<const ImageInformationFactory> image,
           std::shared_ptr<const LayoutInformationFactory> layoutFacts,
           std::shared_ptr<const ColorInformationFactory> color);

    InformationList createInformationDisplayItems(const model::ImageID& id,
                                                  int imageItemID) const override;

private:
    const model::ILayoutAccessor& m_layout;
    const model::IImageRootAccessor& m_imageRoot;
    const model::ILayoutCategoryAccessor& m_category;
    std::shared_ptr<const ImageInformationFactory> m_image;
    std::shared_ptr<const LayoutInformationFactory> m_layoutFacts;
    std::shared_ptr<const ColorInformationFactory> m_color;
};

} // namespace qmk::view_model
