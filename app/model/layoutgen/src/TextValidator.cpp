/*
 * Trims a text into the caller's string and accepts it if anything remains, so blank-only input is
 * refused.
 */
#include "qmk/layoutgen/TextValidator.h"

#include "qmk/common/StringUtil.h"

namespace qmk::model {

const char* const TRIM_CHARACTER_LSIT = " \xE3\x80\x80\t\r\n";

bool TextValidator::checkIsValidText(const std::string& text, std::string& trimmed) {
    trimmed = StringUtil::trim(text, TRIM_CHARACTER_LSIT);
    return !trimmed.empty();
}

} // namespace qmk::model
