// One line of an information list (image, colour, layout and gallery-wrap
// information, the print history's detail lines): a label and its value.
#pragma once

#include "qmk/presentation/framework/ItemContentPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class ItemContentPresentationModel : public ItemContentPresentationModelBase {
public:
    // Both texts empty.
    static std::shared_ptr<ItemContentPresentationModel> create();
    // create(), then setItem, then setContent: an empty text calls nothing.
    static std::shared_ptr<ItemContentPresentationModel> create(const std::string& item,
                                                                const std::string& content);
};

} // namespace qmk::view_model
