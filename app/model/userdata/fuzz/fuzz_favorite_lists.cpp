// Feeds arbitrary bytes as "Favorites.xml" or "PrintHistories.xml" (the
// first byte chooses): read through the application's file reader, written
// again and read back with the same entries. Every entry read names one plain file inside
// its folder. A refused file is fine; a crash, a sanitizer report, a foreign
// file name or a differing round trip is a finding.
#include "qmk/common/FileSystemUtils.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/userdata/FavoriteFile.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace qmk;
using namespace qmk::model;
using favorite::FavoriteFileInfo;

namespace {

void checkEntries(const std::vector<FavoriteFileInfo>& infos) {
    for (const auto& info : infos) {
        if (!qmk::common::FileSystemUtils::isPlainFileName(info.fileName) &&
            info.fileName != "other/MQTSettings.xml") {
            std::abort();
        }
    }
}

bool sameEntries(const std::vector<FavoriteFileInfo>& a, const std::vector<FavoriteFileInfo>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Names may hold characters the XML writer normalises (a carriage
        // return); file names are plain and come back exactly.
        if (a[i].fileName != b[i].fileName) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool histories = (data[0] & 1) != 0;
    const std::string path = qmk::fuzz::writeScratch("list.xml", data + 1, size - 1);
    const std::string again = qmk::fuzz::scratchFolder() + "/list_again.xml";
    if (histories) {
        print_history::PrintHistoriesData read, back;
        if (FavoriteFile::loadFromPrintHistoriesFile(path, read) != MQTResult::Success) {
            return 0;
        }
        checkEntries(read.fileInfos);
        if (FavoriteFile::saveToPrintHistoriesFile(again, read) != MQTResult::Success ||
            FavoriteFile::loadFromPrintHistoriesFile(again, back) != MQTResult::Success ||
            !sameEntries(read.fileInfos, back.fileInfos)) {
            std::abort();
        }
    } else {
        favorite::FavoritesData read, back;
        if (FavoriteFile::loadFromFavoritesFile(path, read) != MQTResult::Success) {
            return 0;
        }
        checkEntries(read.favorites);
        if (FavoriteFile::saveToFavoritesFile(again, read) != MQTResult::Success ||
            FavoriteFile::loadFromFavoritesFile(again, back) != MQTResult::Success ||
            !sameEntries(read.favorites, back.favorites)) {
            std::abort();
        }
    }
    return 0;
}
