// One frame thickness of the frame settings area's list: a preset shows its
// thickness in inches and millimetres ("IDS_MAIN_FRAME_THICKNESS_PRESET"),
// the user's own thickness "IDS_MAIN_FRAME_THICKNESS_CUSTOM". The name is
// written into the thickness, where the favourites read it.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class GWFrameThicknessInfoPresentationModel : public GWFrameThicknessInfoPresentationModelBase {
public:
    static std::shared_ptr<GWFrameThicknessInfoPresentationModel> create();

    // Nothing without a length bound to a model length.
    void updateDisplayName();

protected:
    void onThickness_100mmChanged() override;
    void onIsCustomChanged() override;
};

} // namespace qmk::view_model
