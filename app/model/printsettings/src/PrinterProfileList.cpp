// The colour profiles offered for the current printer and media.
#include "qmk/printsettings/PrinterProfileList.h"

#include "qmk/common/PathUtil.h"
#include "qmk/common/StringUtil.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ProfileFileHeader.h"

#include "ipl/IplTypes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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

// Whether the file's header names an RGB output profile. The framework opens
// a profile whole (every byte read, the tag table parsed) before it tells its
// header; most installed profiles are for displays or of other colour spaces,
// so their headers alone rule them out. A file whose header cannot be read is
// one the framework cannot open either.
bool headerOffersIt(const std::string& path) {
    const std::optional<ProfileFileHeader> header = ProfileFileHeader::read(path);
    return header && header->deviceClass() == kOutputDeviceClass &&
           header->colorSpace() == kRgbColorSpace;
}

bool listsDescription(const OfferedProfiles& list, const std::string& description) {
    return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<ProfileData>& p) {
        return p->getDescription() == description;
    });
}

} // namespace

bool PrinterProfileList::list(const std::string& mediaProfileFileName,
                              const std::optional<std::string>& printerName,
                              std::vector<std::shared_ptr<ProfileData>>& profiles,
                              std::string& selectedFileName) const {
    std::vector<std::string> paths;
    if (processor_.enumSystemProfilePaths(&paths) != 0) {
        return false;
    }
    profiles.clear();
    selectedFileName.clear();
    if (paths.empty()) {
        return true;
    }
    const std::optional<std::string> word = printerName ? firstWord(*printerName) : std::nullopt;
    // This printer model's maker profiles, the maker's others, all others.
    OfferedProfiles model;
    OfferedProfiles maker;
    OfferedProfiles others;
    for (const std::string& path : paths) {
        std::string manufacturerText;
        std::string description;
        ipl::IplProfileInfo info;
        info.manufacturerDescription = &manufacturerText;
        info.profileDescription = &description;
        // The header read first only spares opening profiles of other kinds;
        // the framework's reading decides, as the file may have changed since.
        if (!headerOffersIt(path) || processor_.getProfileInfo(path, &info) != 0 ||
            info.deviceClass != kOutputDeviceClass || info.dataColorSpace != kRgbColorSpace) {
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
