// The two fields of an ICC profile file's header that say what the profile
// is for, its device class and data colour space, read from the file's first
// 128 bytes alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qmk::model {

class ProfileFileHeader {
public:
    // The signatures at header offsets 12 (device class) and 16 (data colour
    // space), big-endian as the framework reports them. None when the path
    // names no regular file, the file cannot be opened or read, or it holds
    // fewer bytes than a header. Nothing else of the file is checked: a header
    // that reads is no promise that the framework can open the profile.
    // Never blocks on a named pipe or a device.
    static std::optional<ProfileFileHeader> read(const std::string& path);

    std::uint32_t deviceClass() const { return deviceClass_; }
    std::uint32_t colorSpace() const { return colorSpace_; }

private:
    ProfileFileHeader(std::uint32_t deviceClass, std::uint32_t colorSpace)
        : deviceClass_(deviceClass)
        , colorSpace_(colorSpace) {}

    std::uint32_t deviceClass_;
    std::uint32_t colorSpace_;
};

} // namespace qmk::model
