// The engines' filter tables, read whole from the framework's resource folder.
#pragma once

#include "ipl/PixelforgeApi.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ipl {

// The table file names are the exported DRPTableFileName and CRPTableFileName.
class FilterTableCreator {
public:
    // The resource folder: $MQT_RESOURCE_DIR when set (tests), else
    // <prefix>/share/marquetta beside the <prefix>/lib/marquetta folder that
    // holds this library.
    static std::string resourceFolder();
    // The whole file, or null when it cannot be read.
    static std::shared_ptr<const std::vector<unsigned char>> getTable(const std::string& fileName);
    // The process-wide table of that file, read on first use; a missing file
    // is tried again on the next call. Safe to call from several threads.
    static std::shared_ptr<const std::vector<unsigned char>> cachedTable(const char* fileName);
};

} // namespace ipl
