// One of the two selection histories of the print settings kept across runs
// in a small XML file of the user data's History folder: the paper sizes
// (type 0) or the slot sizes (any other type) chosen most recently. The
// list, most recent first, belongs to the print settings; this store writes
// and reads whatever list it is given, in order, without a limit.
//
//     <history><id index="0">A</id><id index="1">B</id></history>
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {

// 0 the paper size history, 1 the slot size history.
using PaperSizeHistoryType = int32_t;

class PaperSizeHistoryUserData {
public:
    explicit PaperSizeHistoryUserData(PaperSizeHistoryType type)
        : type_(type) {}

    // Saves the list, making the History folder first; true when saved.
    bool write(const std::vector<std::string>& ids) const;
    // Appends the file's identifiers in the order of their indices (the list
    // is not cleared); false, leaving the list, for a null list or a file
    // that is missing, unparsable or without a root element.
    bool read(std::vector<std::string>* ids) const;
    std::string filePath() const;

private:
    PaperSizeHistoryType type_;
};

} // namespace qmk::model
