// UserDataReaderWriterUtils: strtoull over the trimmed text.
#include "qmk/common/UserDataReaderWriterUtils.h"

#include <cerrno>
#include <cstdlib>

namespace qmk::model {

bool UserDataReaderWriterUtils::convertNSStringToUInt32(const std::string& text, uint32_t* value) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
        --end;
    }
    const std::string trimmed = text.substr(begin, end - begin);
    char* stop = nullptr;
    const int savedErrno = errno;
    const unsigned long long parsed = std::strtoull(trimmed.c_str(), &stop, 0);
    errno = savedErrno;
    if (value != nullptr) {
        *value = static_cast<uint32_t>(parsed);
    }
    // An embedded NUL ends strtoull's view early: such a text is not used whole.
    return stop == trimmed.c_str() + trimmed.size();
}

} // namespace qmk::model
