// Names of new print history entries: "<date>-<number>" with the file
// "<prefix><date>-<number><ext>" (PrintHistory_20240131-007.xml), the date
// the local date of the installed clock when the entry is made, the number
// zero-padded to three digits at least and one more than the largest of
// that date in the folder.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model::print_history {

class PrintHistoryNameGenerator {
public:
    static constexpr const char* DATE_UNIQUE_ID_SEPARATOR = "-";

    PrintHistoryNameGenerator(std::string directoryPath, std::string prefix, std::string extension);

    // The next free entry; skips numbers whose file already exists. False
    // when no number is left.
    bool generate(std::string& name, std::string& fileName, int32_t& uniqueID);
    // One more than the largest number of this date among the folder's
    // files; 1 when there is none.
    int32_t findNextUniqueID() const;

    const std::string& dateString() const { return date_; }

private:
    std::string directoryPath_;
    std::string prefix_;
    std::string extension_;
    std::string date_;
    int32_t nextUniqueID_ = 1;
};

} // namespace qmk::model::print_history
