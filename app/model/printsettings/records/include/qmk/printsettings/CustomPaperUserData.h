// The store of the user's custom paper sizes: "custom_paper.xml" in the user
// data folder, read and written whole.
#pragma once

#include "qmk/common/CustomPaperInfo.h"

#include <string>
#include <vector>

namespace qmk::model {

class CustomPaperUserData {
public:
    static std::string getCustomPaperFilePath();
    // False, the list untouched, for a null list or a maximum of 0. Without
    // a file the list is emptied and the answer is true. A file that is there
    // but cannot be read is kept aside (next to it, under a name of its own)
    // so that the next write does not replace the sizes it may still hold;
    // the answer is then false, the list untouched.
    static bool read(std::vector<CustomPaperInfo>* papers, unsigned int maxCount);
    // Creates the folder when missing; false when that or the write fails.
    static bool write(const std::vector<CustomPaperInfo>& papers);
};

} // namespace qmk::model
