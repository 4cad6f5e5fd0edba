// An ICC profile opened by the module, from a file or from a block of memory,
// with its bytes checked before lcms2 reads them.
#pragma once

#include "Status.h"
#include "hcs/HCSRecords.h"

#include <lcms2.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cmm {

class Profile {
public:
    // The largest profile the module reads.
    static constexpr size_t kMaxSize = 64u << 20;
    static constexpr size_t kHeaderSize = 128;

    // Opens the profile a descriptor points at. On failure the status says
    // why and the result is empty: kBadParameter for a malformed descriptor,
    // kNotSupported for an unknown location kind, kProfileNotFound for a file
    // that cannot be read, kProfileDamaged for bytes that are not a profile.
    static std::shared_ptr<Profile> open(const hcsProfileDescriptor* descriptor, Status& status);
    // Opens a profile from bytes (copied).
    static std::shared_ptr<Profile> fromBytes(const uint8_t* data, size_t size, Status& status);

    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    cmsHPROFILE handle() const { return handle_; }
    // The profile's bytes, as read (up to its declared size).
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    cmsColorSpaceSignature colorSpace() const { return cmsGetColorSpace(handle_); }
    // The header decoded into host byte order.
    void header(hcsProfileInfo& info) const;
    // The text of a text tag as UTF-8 (desc, cprt, dmnd, dmdd, scrd, vued,
    // targ): kOk, kTagNotFound when the profile has none, kNotSupported for a
    // tag that is not one of these.
    Status tagText(uint32_t tag, std::string& text) const;

    // Whether the bytes look like a profile: the header's size (which must
    // not exceed available) and signature, and a tag table whose entries lie
    // inside the profile.
    static bool isWellFormed(const uint8_t* data, size_t available);
    // The size field of a header (big-endian).
    static uint32_t declaredSize(const uint8_t* header);

private:
    explicit Profile(std::vector<uint8_t> bytes);
    // Checks the bytes and opens lcms2 on them; lcms2 reads the profile's
    // own bytes, which live as long as its handle.
    static std::shared_ptr<Profile> adopt(std::vector<uint8_t> bytes, Status& status);

    std::vector<uint8_t> bytes_;
    cmsHPROFILE handle_ = nullptr;
    // lcms2 reads tags lazily; one profile is read by one thread at a time.
    mutable std::mutex mutex_;
};

} // namespace cmm
