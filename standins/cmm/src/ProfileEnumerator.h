// The profile files found in a folder and its subfolders, in path order.
#pragma once

#include "Status.h"
#include "hcs/HCSRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace cmm {

class ProfileEnumerator {
public:
    // Subfolder levels searched below the folder itself.
    static constexpr int kMaxDepth = 8;

    // kNoProfilesInFolder when the folder holds no profile (or does not
    // exist); kBadParameter for a null or empty folder.
    static std::shared_ptr<ProfileEnumerator> scan(const char* folder, Status& status);

    size_t count() const { return paths_.size(); }
    // Fills a file descriptor for profile number index (1-based).
    Status descriptor(uint32_t index, hcsProfileDescriptor& descriptor) const;

private:
    std::vector<std::string> paths_;
};

} // namespace cmm
