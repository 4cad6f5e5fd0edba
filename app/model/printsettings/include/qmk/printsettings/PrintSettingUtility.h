// The fixed values of the print settings: the paper size id under which a
// custom size goes to the printer library, the index that stands for none
// and the limits of the user's custom sizes.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

class PrintSettingUtility {
public:
    static constexpr const char* PAPER_SIZE_ID_CUSTOM = "UserDefinitionSize";
    static constexpr int32_t INVALID_INDEX = -1;
    static constexpr int32_t MAX_NUMBER_OF_CUSTOM_PAPER_SIZES = 50;
    // The longest name the paper size edit window accepts.
    static constexpr int32_t MAX_LENGTH_OF_CUSTOM_PAPER_NAME = 50;

    // Only the custom id itself, not an id that starts with it.
    static bool isCustomPaper(const std::string& id);
    static std::string getCustomPaperID();
};

} // namespace qmk::model
