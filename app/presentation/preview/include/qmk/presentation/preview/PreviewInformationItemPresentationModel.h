// One text of the preview's information strip (the roll paper's name at the
// left, the paper size or the frame size and spacing at the right) and its
// visibility.
#pragma once

#include "qmk/presentation/preview/PreviewInformationItemPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PreviewInformationItemPresentationModel : public PreviewInformationItemPresentationModelBase {
public:
    // Empty and hidden.
    static std::shared_ptr<PreviewInformationItemPresentationModel> create();
    // create(), then setContent, then setIsVisibility: an empty text or a
    // false flag calls nothing.
    static std::shared_ptr<PreviewInformationItemPresentationModel>
    create(const std::string& content, bool isVisibility);
};

} // namespace qmk::view_model
