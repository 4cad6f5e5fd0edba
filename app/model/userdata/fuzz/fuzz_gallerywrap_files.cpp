// Feeds arbitrary bytes as a custom "CustomFrameSize.xml" or an
// "ImageSplit.xml" (the first byte chooses), read through the application's
// readers. Frame sizes read are written again and read back with the same
// entries; every entry read lies within the range and has an id and a
// name; every split read is one of the nine kinds with at least one row and
// column. A refused file is fine; a crash, a sanitizer report or a broken
// rule is a finding.
#include "qmk/gallerywrap/GWFrameSizeFile.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/userdata/GWFrameSizeSerializer.h"
#include "qmk/userdata/GWImageSplitSerializer.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

using namespace qmk;
using namespace qmk::model;

namespace {

const SizeRange kRange(10000, 127000, 10000, 254000);

void checkFrameSizes(const GWFrameSizeInfoList& infos) {
    std::set<std::string> names;
    for (const auto& info : infos) {
        if (info->getId().empty() || info->getName().empty() || !info->getIsCustom() ||
            !names.insert(info->getName()).second || info->width() < kRange.minWidth() ||
            info->width() > kRange.maxWidth() || info->height() < kRange.minHeight() ||
            info->height() > kRange.maxHeight()) {
            std::abort();
        }
    }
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
    const bool splits = (data[0] & 1) != 0;
    const std::string path = qmk::fuzz::writeScratch("gallerywrap.xml", data + 1, size - 1);
    if (splits) {
        GWImageSplitInfoList read;
        if (GWImageSplitSerializer::loadFromPresetImageSplitListFile(path, read) !=
            MQTResult::Success) {
            return 0;
        }
        std::set<GWImageSplitType> types;
        for (const auto& split : read) {
            if (split->getType() < 0 || split->getType() > 8 || split->getNumOfRows() < 1 ||
                split->getNumOfColumns() < 1 || !types.insert(split->getType()).second) {
                std::abort();
            }
        }
        return 0;
    }
    GWFrameSizeInfoList read, back;
    if (GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(path, kRange, read) !=
        MQTResult::Success) {
        return 0;
    }
    checkFrameSizes(read);
    const std::string again = qmk::fuzz::scratchFolder() + "/gallerywrap_again.xml";
    if (GWFrameSizeSerializer::saveToCustomFrameSizeListFile(again, read) != MQTResult::Success ||
        GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(again, kRange, back) !=
            MQTResult::Success ||
        back.size() != read.size()) {
        std::abort();
    }
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i]->getId() != back[i]->getId() || read[i]->width() != back[i]->width() ||
            read[i]->height() != back[i]->height() || read[i]->getType() != back[i]->getType()) {
            std::abort();
        }
    }
    return 0;
}
