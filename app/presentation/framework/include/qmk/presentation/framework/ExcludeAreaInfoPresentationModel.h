// The rectangles a rectangle or line drawing item leaves out (the paper
// inside the shading around it, the gaps of the trim guide lines). Setting
// a list of the same rectangle objects in the same order is no change.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModelBase.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class ExcludeAreaInfoPresentationModel : public ExcludeAreaInfoPresentationModelBase {
public:
    static std::shared_ptr<ExcludeAreaInfoPresentationModel> create();
    // One new rectangle presentation model per rectangle, in order; an
    // empty list calls nothing.
    static std::shared_ptr<ExcludeAreaInfoPresentationModel>
    create(const common::RectValue<double>& rect);
    static std::shared_ptr<ExcludeAreaInfoPresentationModel>
    create(const std::vector<common::RectValue<double>>& rects);

    void initialize() override;
};

} // namespace qmk::view_model
