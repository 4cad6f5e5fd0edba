// The library object: colour-module set-up and profile services.
#include "Pixelforge.h"

#include "ExternalLibraryHandleManager.h"
#include "HcsUtility.h"
#include "IplImageUtility.h"
#include "vrl/cms/HCS.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <new>

namespace ipl {

namespace fs = std::filesystem;

namespace {

// Tag signatures of the texts IplProfileInfo can ask for.
constexpr uint32_t sig(const char (&s)[5]) {
    // The first character lands in the highest byte, as in the profile format's big-endian
    // signatures: "desc" becomes 0x64657363. Going through uint8_t first keeps a negative char
    // from spreading its sign bits over the other bytes.
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
           uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

// Asks twice: without a buffer to learn the size, then with one of that size. A missing tag, a
// failed call or a lack of memory gives an empty string, so one unreadable text does not fail the
// whole query.
std::string tagText(hcsProfileRef profile, uint32_t tag) {
    uint32_t size = 0, length = 0;
    if (HCSGetTagText(profile, tag, kHcsTextUTF8, &size, &length, nullptr) != kHcsNoError ||
        size == 0)
        return {};
    try {
        std::string buffer(size, '\0');
        if (HCSGetTagText(profile, tag, kHcsTextUTF8, &size, &length, buffer.data()) != kHcsNoError)
            return {};
        // Cuts the string at its first null, since the reported size may count the terminator.
        buffer.resize(std::strlen(buffer.c_str()));
        return buffer;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

Pixelforge::~Pixelforge() {
    // started_ is set only once HCSInitialize has succeeded, so a failed set-up is not terminated.
    if (started_)
        HCSTerminate();
}

std::string Pixelforge::modulePath() {
    const char* dir = std::getenv(kModuleDirVariable);
    // A set variable decides alone: a relative folder gives an empty path, which initialize
    // reports as kIplSetup, and not the fallback below.
    if (dir != nullptr && dir[0] != '\0')
        return fs::path(dir).is_absolute() ? (fs::path(dir) / kModuleName).string() : std::string();
    // Installed beside this library.
    Dl_info info{};
    // Finds the file this very function was loaded from, which is the library itself when it is
    // linked as a shared one.
    if (dladdr(reinterpret_cast<void*>(&Pixelforge::modulePath), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    const fs::path self(info.dli_fname);
    if (!self.is_absolute())
        return {};
    return (self.parent_path() / kModuleName).string();
}

void* Pixelforge::getHandleDrp(int32_t id) const {
    return ExternalLibraryHandleManager::instance().getDRPHandle(id);
}

int32_t Pixelforge::initialize() {
    const std::string path = modulePath();
    std::error_code ec;
    // With an error code exists does not throw; a path that cannot be examined counts as missing.
    if (path.empty() || !fs::exists(path, ec))
        return kIplSetup;
    if (HCSGSetHCCMSModule(path.c_str()) != kHcsNoError)
        return kIplSetup;
    hcsInitInfo init{};
    init.version = kHcsInterfaceVersion;
    if (HCSInitialize(&init) != kHcsNoError)
        return kIplSetup;
    started_ = true;
    return kIplSuccess;
}

int32_t Pixelforge::getSystemProfilePath(std::string* path) {
    if (path == nullptr)
        return kIplInvalid;
    systemProfilePath_ = kSystemProfileFolder;
    *path = systemProfilePath_;
    return kIplSuccess;
}

int32_t Pixelforge::getUserProfilePath(std::string* path) {
    // Having no user folder is no error here: the result is kIplSuccess with an empty path, which
    // enumProfilePaths takes as nothing more to search.
    if (path == nullptr)
        return kIplSuccess;
    path->clear();
    fs::path base;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Relative values are passed over. With XDG_DATA_HOME unset and HOME at /home/user, the folder
    // is /home/user/.local/share/icc/, given only if it exists.
    if (data != nullptr && fs::path(data).is_absolute())
        base = data;
    else if (home != nullptr && fs::path(home).is_absolute())
        base = fs::path(home) / ".local" / "share";
    else
        return kIplSuccess;
    std::error_code ec;
    const fs::path folder = base / "icc";
    if (fs::is_directory(folder, ec))
        *path = folder.string() + "/";
    return kIplSuccess;
}

int32_t Pixelforge::enumSystemProfilePaths(std::vector<std::string>* paths) {
    if (paths == nullptr)
        return kIplInvalid;
    return enumProfilePaths(kSystemProfileFolder, paths);
}

int32_t Pixelforge::enumProfilePaths(const std::string& folder, std::vector<std::string>* paths) {
    if (paths == nullptr || folder.empty())
        return kIplInvalid;
    // The given folder comes first, then the user's. Results are appended to paths without
    // clearing it, and those of the first folder stay there if the second one fails.
    std::vector<std::string> folders{folder};
    std::string user;
    getUserProfilePath(&user);
    if (!user.empty())
        folders.push_back(user);
    for (const std::string& dir : folders) {
        if (dir.size() >= kHcsPathCapacity)
            return kIplPathTooLong;
        hcsProfileEnumerator enumerator = nullptr;
        const int32_t opened = HCSGetProfileEnumerator(&enumerator, dir.c_str());
        // A folder without profiles is skipped, not treated as a failure.
        if (opened == kHcsNoProfilesInFolder)
            continue;
        int32_t result = kIplSuccess;
        if (opened != kHcsNoError) {
            result = kIplSetup;
        } else {
            uint32_t count = 0;
            hcsProfileDescriptor d{};
            // Called with a count of 0, this asks for the number of profiles; the loop below then
            // fetches them by index, starting at 1.
            if (HCSGetProfileDescriptor(enumerator, &count, &d) != kHcsNoError) {
                result = kIplSetup;
            } else {
                std::vector<std::string> found;
                for (uint32_t i = 1; i <= count; ++i) {
                    // The call takes the index by pointer, so it gets a copy and cannot disturb
                    // the loop.
                    uint32_t index = i;
                    std::memset(&d, 0, sizeof d);
                    if (HCSGetProfileDescriptor(enumerator, &index, &d) != kHcsNoError)
                        continue;
                    // The length is bounded by the array's capacity, in case the path fills it
                    // without a terminator.
                    found.emplace_back(d.location.path, strnlen(d.location.path, kHcsPathCapacity));
                }
                paths->insert(paths->end(), found.begin(), found.end());
            }
        }
        // Failures are kept in result instead of returned at once, so that the enumerator is
        // disposed of on those ways out too.
        HCSDisposeProfileEnumerator(enumerator);
        if (result != kIplSuccess)
            return result;
    }
    return kIplSuccess;
}

int32_t Pixelforge::getProfileInfo(const IplColorProfile& profile, IplProfileInfo* info) {
    if (IplImageUtility::validateColorProfile(profile) != kIplSuccess || info == nullptr)
        return kIplInvalid;
    hcsProfileDescriptor d;
    if (!HcsUtility::createProfileDescriptor(profile, &d))
        return kIplInvalid;
    return profileInfo(&d, info);
}

int32_t Pixelforge::getProfileInfo(const std::string& path, IplProfileInfo* info) {
    if (path.empty())
        return kIplEmptyPath;
    if (info == nullptr)
        return kIplInvalid;
    hcsProfileDescriptor d;
    // The empty path is already ruled out, so a refusal here is reported as a path that is too
    // long.
    if (!HcsUtility::createProfileDescriptor(path, &d))
        return kIplPathTooLong;
    return profileInfo(&d, info);
}

// descriptor must point to an hcsProfileDescriptor; the cast cannot check it. Once the profile is
// open, each return has to close it first.
int32_t Pixelforge::profileInfo(const void* descriptor, IplProfileInfo* info) {
    hcsProfileRef profile = nullptr;
    if (HCSOpenProfile(static_cast<const hcsProfileDescriptor*>(descriptor), &profile,
                       kHcsOpenReadOnly) != kHcsNoError)
        return kIplProfileOpen;
    hcsProfileInfo header{};
    if (HCSGetProfileInfo(profile, &header) != kHcsNoError) {
        HCSCloseProfile(profile);
        return kIplProfileHeader;
    }
    HcsUtility::hcsToIplProfileHeader(header, info);
    const struct {
        std::string* text;
        uint32_t tag;
    } texts[] = {
        {info->copyright, sig("cprt")},
        {info->manufacturerDescription, sig("dmnd")},
        {info->modelDescription, sig("dmdd")},
        {info->profileDescription, sig("desc")},
        {info->screeningDescription, sig("scrd")},
        {info->viewingConditionsDescription, sig("vued")},
    };
    // Only texts the caller gave a string for are read. A requested text that the profile lacks is
    // set to empty, so no old content remains.
    for (const auto& t : texts)
        if (t.text != nullptr)
            *t.text = tagText(profile, t.tag);
    HCSCloseProfile(profile);
    return kIplSuccess;
}

} // namespace ipl
