// A colour (alpha, red, green, blue) as the user interface shows it: bound to
// a model colour by the drawing items, or free-standing for the previews'
// guide lines, paper outlines and selection frames.
#pragma once

// The base is generated from RgbaColorPresentationModel.pm.
#include "qmk/presentation/framework/RgbaColorPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RgbaColorPresentationModel : public RgbaColorPresentationModelBase {
public:
    // All four channels 0, nothing bound.
    static std::shared_ptr<RgbaColorPresentationModel> create();
    // Unbound, with the other's four values set through the setters (so the
    // callbacks of the non-zero channels run).
    static std::shared_ptr<RgbaColorPresentationModel>
    create(const RgbaColorPresentationModel& other);
    // Unbound, the four set in this order.
    static std::shared_ptr<RgbaColorPresentationModel> create(uint8_t alpha, uint8_t red,
                                                              uint8_t green, uint8_t blue);

    void initialize() override;
};

} // namespace qmk::view_model
