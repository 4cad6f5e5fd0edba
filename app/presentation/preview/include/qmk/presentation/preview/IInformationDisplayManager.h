// Builds the information list (label and value pairs) a preview drawing item
// publishes for the image it shows. The caller owns the list.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class IInformationDisplayManager {
public:
    using InformationList = std::vector<std::shared_ptr<ItemContentPresentationModel>>;

    virtual ~IInformationDisplayManager() = default;

    // The pairs of the image as shown by the drawing item of that image item.
    virtual InformationList createInformationDisplayItems(const model::ImageID& id,
                                                          int imageItemID) const = 0;
};

} // namespace qmk::view_model
