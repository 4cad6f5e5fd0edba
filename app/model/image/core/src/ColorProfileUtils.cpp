// ColorProfileUtils: the resource and temporary folders, and the display's
// profile, through the core's platform façades; the target profile of a
// colour matching step; whether a file holds an RGB profile. The profile's
// name, which the framework reads, is given by mqt_image beside its
// processor (src/ColorSpaceName.cpp).
#include "qmk/image/ColorProfileUtils.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/DisplayProfile.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PathUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace qmk::model {

namespace {

using common::FileSystemUtils;

std::mutex& displayProfileMutex() {
    static std::mutex mutex;
    return mutex;
}

// Guarded by displayProfileMutex.
long g_displayProfileNumber = 0;

std::string builtInProfilePath(const char* name) {
    const std::string resources = ApplicationDataPath::getXMLResourceDirPath();
    if (resources.empty()) {
        return std::string();
    }
    return FileSystemUtils::appendPathComponent(
        FileSystemUtils::appendPathComponent(resources, "ICC"), name);
}

std::string displayProfileName(long number) {
    char name[64];
    std::snprintf(name, sizeof name, "MQTDisplayProfile%ld.icc", number);
    return name;
}

// True when the file holds exactly these bytes.
bool fileHolds(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        FileSystemUtils::createFile(path, "rb"), &std::fclose);
    if (!file) {
        return false;
    }
    // One byte more than expected tells a longer file apart.
    std::vector<std::uint8_t> read(bytes.size() + 1);
    const size_t count = std::fread(read.data(), 1, read.size(), file.get());
    return count == bytes.size() && std::equal(bytes.begin(), bytes.end(), read.begin());
}

// A big-endian 32-bit number of a profile's header.
std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

} // namespace

bool ColorProfileUtils::isRGBProfile(const std::string& path) {
    // The header (128 bytes) and the tag count after it; each tag's entry
    // in the table takes 12 bytes.
    constexpr size_t kHeader = 128;
    constexpr std::uint32_t kSignature = 0x61637370; // 'acsp'
    constexpr std::uint32_t kRGBData = 0x52474220;   // 'RGB '
    if (path.empty() || FileSystemUtils::isDirectoryPath(path)) {
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        FileSystemUtils::createFile(path, "rb"), &std::fclose);
    if (!file) {
        return false;
    }
    std::uint8_t head[kHeader + 4];
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head ||
        std::fseek(file.get(), 0, SEEK_END) != 0) {
        return false;
    }
    const long held = std::ftell(file.get());
    const std::uint64_t declared = bigEndianAt(head);
    const std::uint64_t tags = bigEndianAt(head + kHeader);
    return held > 0 && declared <= static_cast<std::uint64_t>(held) &&
           declared >= sizeof head + tags * 12 && bigEndianAt(head + 36) == kSignature &&
           bigEndianAt(head + 16) == kRGBData;
}

std::string ColorProfileUtils::sRGBProfilePath() {
    return builtInProfilePath("QZMQTSRGB.ICC");
}

std::string ColorProfileUtils::adobeRGBProfilePath() {
    return builtInProfilePath("ADOBERGB1998.ICC");
}

std::string ColorProfileUtils::sGrayProfilePath() {
    return builtInProfilePath("QZMQTSGRAY.ICC");
}

std::string ColorProfileUtils::systemProfileDirectoryPath() {
    return "/usr/share/color/icc";
}

std::string ColorProfileUtils::systemProfilePath() {
    // The print worker asks while the main thread may answer a monitor change.
    const std::lock_guard<std::mutex> lock(displayProfileMutex());
    const std::vector<std::uint8_t> profile = common::DisplayProfile::mainDisplayProfileData();
    const std::string folder = PathUtil::getTemporaryDirectory();
    if (folder.empty()) {
        return std::string();
    }
    std::string path =
        FileSystemUtils::appendPathComponent(folder, displayProfileName(g_displayProfileNumber));
    if (profile.empty()) {
        return path;
    }
    if (FileSystemUtils::isFileExist(path)) {
        if (fileHolds(path, profile)) {
            return path;
        }
        ++g_displayProfileNumber;
        path = FileSystemUtils::appendPathComponent(folder,
                                                    displayProfileName(g_displayProfileNumber));
    }
    if (!FileSystemUtils::replaceFile(path, profile.data(), profile.size())) {
        return std::string();
    }
    return path;
}

} // namespace qmk::model

namespace qmk::model {

bool ColorProfileUtils::getPrintProfilePath(ColorModeID mode, bool softProof,
                                            const std::string& printerProfile, ColorFormat format,
                                            bool print, std::string* out) {
    auto give = [out](std::string path) {
        if (out) {
            *out = std::move(path);
        }
        return true;
    };
    switch (mode) {
    case ColorModeID::ICCProfile:
        return give(softProof || print ? printerProfile : adobeRGBProfilePath());
    case ColorModeID::DriverMatching:
        return give(print ? sRGBProfilePath() : adobeRGBProfilePath());
    case ColorModeID::NoColorMode:
        switch (format) {
        case ColorFormat::Gray:
        case ColorFormat::RGB:
            return give(sRGBProfilePath());
        case ColorFormat::CMYK:
            return give(adobeRGBProfilePath());
        }
        return true;
    case ColorModeID::Grayscale:
        return give(sRGBProfilePath());
    }
    return false;
}

} // namespace qmk::model
