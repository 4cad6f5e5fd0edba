// The print history entries as they are handed around, newest first.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class PrintHistoryInfo;

using PrintHistoryInfoList = std::vector<std::shared_ptr<PrintHistoryInfo>>;

} // namespace qmk::model
