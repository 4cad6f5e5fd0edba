// A registered-layout list file or layout file (the first byte chooses), read
// through the installed Linux set into the model; what was read is written
// again and must read back the same. The input lies in a folder of the run's
// private cache folder. A failure result is no finding; a crash, a sanitizer
// report or a differing round trip is.
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace qmk::model;

const std::string& fuzzFolder() {
    static const std::string folder = [] {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const std::string path = std::string(cache != nullptr ? cache : ".") +
                                 "/fuzz/registered-layouts-" + std::to_string(getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

struct Entry {
    std::string id, name, paper, fileName;
    bool borderless, rollFit;
    TypeID category;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> entriesOf(const RegisteredLayoutSettingList& list) {
    std::vector<Entry> entries;
    for (const auto& s : list.getSettings()) {
        entries.push_back({s->getLayoutID(), s->getName(), s->getPaperSizeID(), s->getFileName(),
                           s->getIsBorderless(), s->getIsRollFit(), s->getLayoutCategory()});
    }
    return entries;
}

std::vector<std::vector<std::tuple<int, int, int, int, bool, int, bool>>>
pagesOf(const RegisteredLayoutSetting& layout) {
    std::vector<std::vector<std::tuple<int, int, int, int, bool, int, bool>>> pages;
    for (const auto& page : layout.getPages()) {
        pages.emplace_back();
        for (const auto& slot : page->getImageSlots()) {
            const auto rect = slot->getRect()->getValue();
            pages.back().emplace_back(rect.left, rect.top, rect.width, rect.height,
                                      slot->getIsAspectRatioFixed(), slot->getRotate(),
                                      slot->getIsInscribed());
        }
    }
    return pages;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const bool listFile = (data[0] & 1) != 0;
    const std::string& folder = fuzzFolder();
    // Each input starts in an empty folder: the copies an unreadable list
    // leaves aside would otherwise pile up, one an input.
    std::error_code cleared;
    std::filesystem::remove_all(folder, cleared);
    std::filesystem::create_directories(folder, cleared);
    if (listFile) {
        writeInput(folder + "/" + RegisteredLayoutSettingList::kListFileName, data + 1, size - 1);
        RegisteredLayoutSettingList list(folder);
        if (!list.loadFromFile()) {
            return 0;
        }
        if (list.saveToFile()) {
            RegisteredLayoutSettingList back(folder);
            if (!back.loadFromFile() || entriesOf(back) != entriesOf(list)) {
                std::abort();
            }
        }
        return 0;
    }
    writeInput(folder + "/in.xml", data + 1, size - 1);
    auto layout = RegisteredLayoutSetting::create("", "", "", false, false, "in.xml", 0);
    if (!layout->loadFromFile(folder)) {
        return 0;
    }
    layout->setFileName("out.xml");
    if (layout->saveToFile(folder)) {
        auto back = RegisteredLayoutSetting::create("", "", "", false, false, "out.xml", 0);
        if (!back->loadFromFile(folder) || pagesOf(*back) != pagesOf(*layout) ||
            back->getName() != layout->getName() || back->getLayoutID() != layout->getLayoutID()) {
            std::abort();
        }
    }
    return 0;
}
