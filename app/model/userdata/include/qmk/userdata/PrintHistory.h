// The print history model of the main model: hands out the history through
// its two interfaces and keeps no entries in memory; the files in the
// history folder are its only state. Its name generator lives as long as the
// model, so entry names carry the date the model was made on and their
// numbers continue across the prints of one run. Its managers share the
// record of the entry files named in the run, which bounds the tidy, and
// the record of what their loads kept aside.
#pragma once

#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/IPrintHistoryModifier.h"
#include "qmk/userdata/PrintHistoryBase.h"
#include "qmk/userdata/PrintHistoryNameGenerator.h"

#include <memory>
#include <set>
#include <string>

namespace qmk::model {

class PrintHistory : public PrintHistoryBase,
                     public IPrintHistoryAccessor,
                     public IPrintHistoryModifier {
public:
    static std::shared_ptr<PrintHistory> create();

    // A manager that can add prints; nothing loaded.
    std::shared_ptr<PrintHistoryInfoManager> createPrintHistoryInfoManager();
    // A manager without a name generator, the history loaded.
    std::shared_ptr<PrintHistoryInfoManager> createBasicPrintHistoryInfoManager() const;

    PrintHistoryInfoList clonePrintHistories() const override;
    UnreadablePrintHistory takeUnreadablePrintHistory() const override;
    bool updatePrintHistories(const PrintHistoryInfoList& list) override;

    PrintHistory();

private:
    print_history::PrintHistoryNameGenerator nameGenerator_;
    // The entry files the managers of this run saw named, shared by them.
    std::shared_ptr<std::set<std::string>> namedFiles_ = std::make_shared<std::set<std::string>>();
    // What the managers' loads kept aside and the user was not told yet.
    std::shared_ptr<UnreadablePrintHistory> unreadable_ =
        std::make_shared<UnreadablePrintHistory>();
};

} // namespace qmk::model
