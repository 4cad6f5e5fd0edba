#include "qmk/userdata/PrintHistoryNameGenerator.h"

#include "qmk/common/DateTimeStringGenerator.h"
#include "qmk/common/FileSystemUtils.h"

#include <climits>
#include <cstdio>
#include <utility>

namespace qmk::model::print_history {

namespace {

std::string localDateNow() {
    DateTimeStringGenerator today("", false, DateTimeUtil::StringFormat::Date, "", "", "");
    return today.generateID();
}

std::string padded(int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(number));
    return text;
}

} // namespace

PrintHistoryNameGenerator::PrintHistoryNameGenerator(std::string directoryPath, std::string prefix,
                                                     std::string extension)
    : directoryPath_(std::move(directoryPath))
    , prefix_(std::move(prefix))
    , extension_(std::move(extension)) {
    date_ = localDateNow();
    nextUniqueID_ = findNextUniqueID();
}

int32_t PrintHistoryNameGenerator::findNextUniqueID() const {
    const std::string head = prefix_ + date_ + DATE_UNIQUE_ID_SEPARATOR;
    long long largest = 0;
    for (const auto& name : common::FileSystemUtils::getFilesInDir(directoryPath_)) {
        if (name.compare(0, head.size(), head) != 0) {
            continue;
        }
        // A decimal number must follow; what comes after it is not looked at.
        size_t end = head.size();
        long long number = 0;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9' && number <= INT_MAX) {
            number = number * 10 + (name[end] - '0');
            ++end;
        }
        if (end > head.size() && number > largest) {
            largest = number;
        }
    }
    return largest >= INT_MAX ? INT_MAX : static_cast<int32_t>(largest + 1);
}

bool PrintHistoryNameGenerator::generate(std::string& name, std::string& fileName,
                                         int32_t& uniqueID) {
    // A program left running past midnight names its next print by the day
    // it is printed on, numbered from that day's entries.
    if (std::string today = localDateNow(); today != date_) {
        date_ = std::move(today);
        nextUniqueID_ = findNextUniqueID();
    }
    for (int32_t number = nextUniqueID_; number < INT_MAX; ++number) {
        const std::string candidate =
            prefix_ + date_ + DATE_UNIQUE_ID_SEPARATOR + padded(number) + extension_;
        if (common::FileSystemUtils::isFileExist(
                common::FileSystemUtils::appendPathComponent(directoryPath_, candidate))) {
            continue;
        }
        fileName = candidate;
        uniqueID = number;
        name = date_ + DATE_UNIQUE_ID_SEPARATOR + padded(number);
        nextUniqueID_ = number + 1;
        return true;
    }
    nextUniqueID_ = INT_MAX;
    return false;
}

} // namespace qmk::model::print_history
