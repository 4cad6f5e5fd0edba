#include "qmk/userdata/PrintHistory.h"

#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPath.h"

#include <utility>

namespace qmk::model {

PrintHistory::PrintHistory()
    : nameGenerator_(UserDataPath::getPrintHistoryDirPath(),
                     UserDataPath::getPrintHistoryFileNamePrefix(),
                     UserDataPath::getPrintHistoryFileExt()) {}

std::shared_ptr<PrintHistory> PrintHistory::create() {
    return qmk::createInstance<PrintHistory, PrintHistoryBase>();
}

std::shared_ptr<PrintHistoryInfoManager> PrintHistory::createPrintHistoryInfoManager() {
    auto manager = PrintHistoryInfoManager::create(nameGenerator_);
    manager->shareNamedFiles(namedFiles_);
    manager->shareUnreadableRecord(unreadable_);
    return manager;
}

std::shared_ptr<PrintHistoryInfoManager> PrintHistory::createBasicPrintHistoryInfoManager() const {
    auto manager = PrintHistoryInfoManager::create();
    manager->shareNamedFiles(namedFiles_);
    manager->shareUnreadableRecord(unreadable_);
    manager->loadPrintHistoriesFile();
    return manager;
}

PrintHistoryInfoList PrintHistory::clonePrintHistories() const {
    PrintHistoryInfoList copies;
    for (const auto& entry : createBasicPrintHistoryInfoManager()->getPrintHistories()) {
        copies.push_back(PrintHistoryInfo::create(entry->printHistoryInfoData()));
    }
    return copies;
}

UnreadablePrintHistory PrintHistory::takeUnreadablePrintHistory() const {
    UnreadablePrintHistory taken;
    std::swap(taken, *unreadable_);
    return taken;
}

bool PrintHistory::updatePrintHistories(const PrintHistoryInfoList& list) {
    return createPrintHistoryInfoManager()->updatePrintHistories(list);
}

} // namespace qmk::model
