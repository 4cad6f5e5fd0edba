#include "qmk/userdata/PrintHistorySerializer.h"

namespace qmk::model::print_history {

MQTResult PrintHistorySerializer::loadFromPrintHistoriesFile(const std::string& path,
                                                             PrintHistoriesData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::loadFromPrintHistoriesFile(path, data);
}

MQTResult PrintHistorySerializer::saveToPrintHistoriesFile(const std::string& path,
                                                           const PrintHistoriesData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::saveToPrintHistoriesFile(path, data);
}

MQTResult PrintHistorySerializer::loadFromPrintHistoryInfoFile(const std::string& path,
                                                               PrintHistoryInfoData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::loadFromPrintHistoryInfoFile(path, data);
}

MQTResult PrintHistorySerializer::saveToPrintHistoryInfoFile(const std::string& path,
                                                             const PrintHistoryInfoData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::saveToPrintHistoryInfoFile(path, data);
}

} // namespace qmk::model::print_history
