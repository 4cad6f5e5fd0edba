// The favourite list as it is handed around: the entries in display order.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class FavoriteInfo;

using FavoriteInfoList = std::vector<std::shared_ptr<FavoriteInfo>>;

} // namespace qmk::model
