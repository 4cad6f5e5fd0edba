#include "FilterTableCreator.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace ipl {

std::string FilterTableCreator::resourceFolder() {
    if (const char* dir = std::getenv("MQT_RESOURCE_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&FilterTableCreator::resourceFolder), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::error_code ec;
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
    if (ec) {
        return {};
    }
    // <prefix>/lib/marquetta/libPixelforge.so -> <prefix>/share/marquetta
    return (library.parent_path().parent_path().parent_path() / "share" / "marquetta").string();
}

std::shared_ptr<const std::vector<unsigned char>>
FilterTableCreator::getTable(const std::string& fileName) {
    const std::string folder = resourceFolder();
    if (folder.empty()) {
        return nullptr;
    }
    std::ifstream in(std::filesystem::path(folder) / fileName, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length <= 0) {
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(length), 0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), length)) {
        return nullptr;
    }
    return bytes;
}

std::shared_ptr<const std::vector<unsigned char>>
FilterTableCreator::cachedTable(const char* fileName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = tables[fileName];
    if (!slot) {
        slot = getTable(fileName);
    }
    return slot;
}

} // namespace ipl
