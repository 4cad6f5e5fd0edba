// The colour profiles offered for the current printer and media.
#include "qmk/printsettings/PrinterProfileList.h"

#include "qmk/base/BackgroundLoad.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/StringUtil.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/ImageProcessorBase.h"

#include "ipl/IplTypes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

namespace qmk::model {

namespace {

// An ICC header signature as the framework reports it.
constexpr uint32_t iccSignature(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
           uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

constexpr uint32_t kOutputDeviceClass = iccSignature("prtr");
constexpr uint32_t kRgbColorSpace = iccSignature("RGB ");
constexpr uint32_t kMakerSignature = iccSignature("TNZO");
constexpr const char* kMakerDescription = "Tenzo Inc.";

using OfferedProfiles = std::vector<std::shared_ptr<ProfileData>>;

bool listsDescription(const OfferedProfiles& list, const std::string& description) {
    return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<ProfileData>& p) {
        return p->getDescription() == description;
    });
}

// One profile as the listing reads it.
struct ReadProfile {
    std::string path;
    bool read = false;
    uint32_t deviceClass = 0;
    uint32_t dataColorSpace = 0;
    uint32_t manufacturer = 0;
    std::string manufacturerText;
    std::string description;
};

// What a file or folder was when it was looked at.
struct Stamp {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long changedNanoseconds = 0;

    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const std::string& path) {
    Stamp stamp;
    stamp.path = path;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.changedSeconds = status.st_ctim.tv_sec;
    stamp.changedNanoseconds = status.st_ctim.tv_nsec;
    return stamp;
}

// The profile folders the processor lists (the system's and the user's,
// $XDG_DATA_HOME/icc or ~/.local/share/icc), every folder within them and
// every file, each as it is now, in path order.
std::vector<Stamp> stampProfileFolders(const ImageProcessorBase& processor) {
    namespace fs = std::filesystem;
    std::vector<std::string> roots;
    std::string system;
    if (processor.getSystemProfilePath(&system) == 0 && !system.empty()) {
        roots.push_back(system);
    }
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data != nullptr && fs::path(data).is_absolute()) {
        roots.push_back((fs::path(data) / "icc").string());
    } else if (home != nullptr && fs::path(home).is_absolute()) {
        roots.push_back((fs::path(home) / ".local" / "share" / "icc").string());
    }
    std::set<std::string> paths(roots.begin(), roots.end());
    for (const std::string& root : roots) {
        std::error_code error;
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied,
                                            error);
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            paths.insert(it->path().string());
        }
    }
    std::vector<Stamp> stamps;
    for (const std::string& path : paths) {
        stamps.push_back(stampOf(path));
    }
    return stamps;
}

// Every profile of the folders; listed is false when they cannot be listed.
struct ReadProfiles {
    bool listed = false;
    std::vector<ReadProfile> profiles;
    // The folders as they were before the profiles were read.
    std::vector<Stamp> stamps;
};

ReadProfiles readProfiles(const ImageProcessorBase& processor, bool stamped) {
    ReadProfiles read;
    if (stamped) {
        read.stamps = stampProfileFolders(processor);
    }
    std::vector<std::string> paths;
    if (processor.enumSystemProfilePaths(&paths) != 0) {
        return read;
    }
    read.listed = true;
    for (const std::string& path : paths) {
        ReadProfile profile;
        profile.path = path;
        ipl::IplProfileInfo info;
        info.manufacturerDescription = &profile.manufacturerText;
        info.profileDescription = &profile.description;
        profile.read = processor.getProfileInfo(path, &info) == 0;
        profile.deviceClass = info.deviceClass;
        profile.dataColorSpace = info.dataColorSpace;
        profile.manufacturer = info.manufacturer;
        read.profiles.push_back(std::move(profile));
    }
    return read;
}

// The read ahead, until the first listing takes it.
std::mutex readAheadMutex;
std::unique_ptr<base::BackgroundLoad<ReadProfiles>> readAheadLoad;

std::unique_ptr<base::BackgroundLoad<ReadProfiles>> takeReadAhead() {
    std::lock_guard<std::mutex> guard(readAheadMutex);
    return std::move(readAheadLoad);
}

} // namespace

void PrinterProfileList::readAhead() {
    std::lock_guard<std::mutex> guard(readAheadMutex);
    if (readAheadLoad) {
        return;
    }
    readAheadLoad = std::make_unique<base::BackgroundLoad<ReadProfiles>>([] {
        const ImageProcessor processor;
        return readProfiles(processor, true);
    });
}

void PrinterProfileList::awaitReadAhead() {
    std::lock_guard<std::mutex> guard(readAheadMutex);
    if (readAheadLoad) {
        try {
            readAheadLoad->get();
        } catch (const std::exception&) {
            // Handed to the listing that takes it.
        }
    }
}

void PrinterProfileList::dropReadAhead() {
    takeReadAhead().reset();
}

bool PrinterProfileList::list(const std::string& mediaProfileFileName,
                              const std::optional<std::string>& printerName,
                              std::vector<std::shared_ptr<ProfileData>>& profiles,
                              std::string& selectedFileName) const {
    ReadProfiles read;
    bool taken = false;
    if (const auto ahead = takeReadAhead()) {
        try {
            read = ahead->get();
            // Taken only while every folder and file is as it was read.
            taken = read.stamps == stampProfileFolders(processor_);
        } catch (const std::exception&) {
            taken = false;
        }
    }
    if (!taken) {
        read = readProfiles(processor_, false);
    }
    if (!read.listed) {
        return false;
    }
    profiles.clear();
    selectedFileName.clear();
    if (read.profiles.empty()) {
        return true;
    }
    const std::optional<std::string> word = printerName ? firstWord(*printerName) : std::nullopt;
    // This printer model's maker profiles, the maker's others, all others.
    OfferedProfiles model;
    OfferedProfiles maker;
    OfferedProfiles others;
    for (const ReadProfile& info : read.profiles) {
        const std::string& path = info.path;
        const std::string& manufacturerText = info.manufacturerText;
        const std::string& description = info.description;
        if (!info.read || info.deviceClass != kOutputDeviceClass ||
            info.dataColorSpace != kRgbColorSpace) {
            continue;
        }
        if (listsDescription(profiles, description) || listsDescription(model, description) ||
            listsDescription(maker, description) || listsDescription(others, description)) {
            continue;
        }
        const std::string fileName = PathUtil::getLastPathComponent(path);
        auto profile = ProfileData::create(fileName, path, description, false);
        if (fileName == mediaProfileFileName) {
            profiles.insert(profiles.begin(), ProfileData::create(*profile, true));
            selectedFileName = mediaProfileFileName;
        }
        if (info.manufacturer == kMakerSignature && word &&
            fileName.find(*word) != std::string::npos) {
            model.push_back(profile);
        } else if (manufacturerText == kMakerDescription) {
            maker.push_back(profile);
        } else {
            others.push_back(profile);
        }
    }
    for (OfferedProfiles* group : {&model, &maker, &others}) {
        std::sort(group->begin(), group->end(),
                  [](const std::shared_ptr<ProfileData>& a, const std::shared_ptr<ProfileData>& b) {
                      return descriptionLess(a->getDescription(), b->getDescription());
                  });
        profiles.insert(profiles.end(), group->begin(), group->end());
    }
    return true;
}

std::optional<std::string> PrinterProfileList::firstWord(const std::string& name) {
    for (const std::string& piece : StringUtil::split(name, " ", true)) {
        if (!piece.empty()) {
            return piece;
        }
    }
    return std::nullopt;
}

bool PrinterProfileList::descriptionLess(const std::string& a, const std::string& b) {
    const auto upper = [](unsigned char c) {
        return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return upper(static_cast<unsigned char>(x)) < upper(static_cast<unsigned char>(y));
        });
}

} // namespace qmk::model
