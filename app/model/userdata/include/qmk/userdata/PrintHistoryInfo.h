// One print history entry: the favourite record of the printed state with
// its print record; its name and file name identify it in the history
// folder.
#pragma once

#include "qmk/userdata/PrintHistoryInfoBase.h"
#include "qmk/userdata/PrintHistoryInfoData.h"

#include <memory>
#include <string>

namespace qmk::model {

class PrintHistoryInfo : public PrintHistoryInfoBase {
public:
    static std::shared_ptr<PrintHistoryInfo> create();
    static std::shared_ptr<PrintHistoryInfo> create(const std::string& name,
                                                    const std::string& fileName);
    static std::shared_ptr<PrintHistoryInfo>
    create(const print_history::PrintHistoryInfoData& data);

    const std::string& getName() const { return data_.name; }
    const std::string& getFileName() const { return data_.fileName; }
    // The history folder joined with the file name; empty when the file name
    // is not one plain name.
    std::string getDataFilePath() const;
    // Reads the entry's file; a readable, valid record replaces the data and
    // gives true, anything else leaves the data and gives false.
    bool loadFromFile();
    bool saveToFile() const;
    // False for an empty name or file name (nothing written); else whether
    // the data was written to its file in the history folder.
    static bool saveToFile(const print_history::PrintHistoryInfoData& data);

    void setPrintHistoryResult(int32_t result) { data_.printHistory.result = result; }
    bool hasValidPrintHistoryInfoData() const { return data_.isValid(); }
    print_history::PrintHistoryInfoData printHistoryInfoData() const { return data_; }
    void clearPrintHistoryInfoData() { data_ = print_history::PrintHistoryInfoData(); }

private:
    print_history::PrintHistoryInfoData data_;
};

} // namespace qmk::model
