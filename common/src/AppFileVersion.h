// Reading "major.minor.build" into numbers, as FileSystemUtils::getAppFileVersion
// does with the application's own version.
#pragma once

#include <string>

namespace qmk::common {

// False when major or minor is null, when the text lacks two dots, or when a
// requested part does not start with a number (leading white space and a sign
// allowed, digits up to the first non-digit) in the range of int; numbers read
// before stay written. The build part is read only when build is not null.
bool parseAppFileVersion(const std::string& text, int* major, int* minor, int* build);

} // namespace qmk::common
