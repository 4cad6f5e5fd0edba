// The print history's way to its files: the index "PrintHistories.xml" and
// the entries' settings files (FavoriteFile), 5 for an empty path.
#pragma once

#include "qmk/userdata/FavoriteFile.h"

#include <string>

namespace qmk::model::print_history {

class PrintHistorySerializer {
public:
    static MQTResult loadFromPrintHistoriesFile(const std::string& path, PrintHistoriesData& data);
    static MQTResult saveToPrintHistoriesFile(const std::string& path,
                                              const PrintHistoriesData& data);
    static MQTResult loadFromPrintHistoryInfoFile(const std::string& path,
                                                  PrintHistoryInfoData& data);
    static MQTResult saveToPrintHistoryInfoFile(const std::string& path,
                                                const PrintHistoryInfoData& data);
};

} // namespace qmk::model::print_history
