// A list of frame sizes, apart from the frame-size model so that what only
// hands such a list on reads no more than this.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameSizeInfo;

using GWFrameSizeInfoList = std::vector<std::shared_ptr<GWFrameSizeInfo>>;

} // namespace qmk::model
