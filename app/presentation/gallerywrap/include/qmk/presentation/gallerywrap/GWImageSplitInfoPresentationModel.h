// One image split of the frame settings area's list, with the icon named
// after its columns and rows ("gw_split_icon_<columns>_<rows>_N").
#pragma once

#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class GWImageSplitInfoPresentationModel : public GWImageSplitInfoPresentationModelBase {
public:
    static std::shared_ptr<GWImageSplitInfoPresentationModel> create();

    // "unknown_icon_name" for a type outside 0 to 8.
    static std::string makeIconName(model::GWImageSplitType type);

protected:
    void onTypeChanged() override;
};

} // namespace qmk::view_model
