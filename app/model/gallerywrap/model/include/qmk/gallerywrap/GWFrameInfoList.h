// The frames of a frame set, apart from the frame model so that what only
// hands such a list on reads no more than this.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameInfo;

using GWFrameInfoList = std::vector<std::shared_ptr<GWFrameInfo>>;

} // namespace qmk::model
