// Opening profiles: reading the file or the memory block, checking the
// header and tag table, and reading the header and text tags.
#include "Profile.h"

#include <lcms2_plugin.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

namespace cmm {

namespace {

// ICC profiles store numbers big-endian: the bytes 00 00 02 0C give 524. Widening before the shift
// keeps a first byte of 0x80 or more out of the sign bit of an int.
uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint16_t be16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

constexpr uint32_t kSignature = 0x61637370; // 'acsp'

// Reads a whole profile file into bytes.
Status readFile(const char* path, std::vector<uint8_t>& bytes) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return kProfileNotFound;
    struct stat st {};
    Status status = kOk;
    // Asks about the open descriptor rather than the path, so the answer describes the very file
    // that is read below. Directories and devices are refused.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = kProfileNotFound;
    } else if (st.st_size < off_t(Profile::kHeaderSize) || size_t(st.st_size) > Profile::kMaxSize) {
        // The size limits are applied before the buffer is allocated, so an oversized file costs
        // no memory.
        status = kProfileDamaged;
    } else {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        // A single read may deliver less than was asked for, so it is repeated until the buffer is
        // full.
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before the size fstat gave. That is a failure, as the rest
            // of the buffer would be zeros and not file content.
            if (n <= 0) {
                status = kProfileNotFound;
                break;
            }
            done += size_t(n);
        }
    }
    ::close(fd);
    return status;
}

// UTF-32 (wchar_t on this platform) to UTF-8.
std::string toUtf8(const wchar_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        uint32_t c = uint32_t(text[i]);
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form and become the replacement
        // character U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: its upper bits, 3, go into the first byte and its lower six,
            // 0x29, into the second.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// lcms2's reading of a block it does not own: its own memory reader would
// first copy the block, which the profile already holds.
struct BytesReader : cmsIOHANDLER {
    // Borrowed from the profile's bytes_, which must neither move nor be freed while the lcms2
    // handle is open.
    const uint8_t* data = nullptr;
    // Never beyond ReportedSize; readBytes and seekBytes both keep it so.
    cmsUInt32Number position = 0;
};

// Reads all or nothing. The product is taken in 64 bits because two 32-bit factors can overflow.
// With 200 bytes and the position at 196, a request for 8 returns 0 and the position stays.
cmsUInt32Number readBytes(cmsIOHANDLER* io, void* buffer, cmsUInt32Number size,
                          cmsUInt32Number count) {
    auto* r = static_cast<BytesReader*>(io);
    const uint64_t length = uint64_t(size) * count;
    if (length > r->ReportedSize - r->position)
        return 0;
    std::memcpy(buffer, r->data + r->position, size_t(length));
    r->position += cmsUInt32Number(length);
    return count;
}

cmsBool seekBytes(cmsIOHANDLER* io, cmsUInt32Number offset) {
    auto* r = static_cast<BytesReader*>(io);
    // The end itself is a valid position; a read of one byte or more from there then fails.
    if (offset > r->ReportedSize)
        return FALSE;
    r->position = offset;
    return TRUE;
}

cmsUInt32Number tellBytes(cmsIOHANDLER* io) {
    return static_cast<BytesReader*>(io)->position;
}

cmsBool closeBytes(cmsIOHANDLER* io) {
    // Frees what openOnBytes allocated. The cast is needed so that the delete sees the type that
    // was created.
    delete static_cast<BytesReader*>(io);
    return TRUE;
}

cmsBool writeBytes(cmsIOHANDLER*, cmsUInt32Number, const void*) {
    return FALSE;
}

// The braces zero the handler fields that are not set here. ReportedSize must be set, since the
// read and seek functions check against it.
cmsHPROFILE openOnBytes(const uint8_t* data, cmsUInt32Number size) {
    auto* r = new BytesReader{};
    r->ReportedSize = size;
    r->data = data;
    r->Read = readBytes;
    r->Seek = seekBytes;
    r->Close = closeBytes;
    r->Tell = tellBytes;
    r->Write = writeBytes;
    // lcms2 closes the reader with the profile, and at once when it fails.
    return cmsOpenProfileFromIOhandlerTHR(nullptr, r);
}

} // namespace

uint32_t Profile::declaredSize(const uint8_t* header) {
    return be32(header);
}

// Available is the number of bytes that may be read. Each check makes the next read possible: the
// minimum size covers the header and tag count, and the count check covers the tag table.
bool Profile::isWellFormed(const uint8_t* data, size_t available) {
    if (available < kHcsProfileMinimumSize)
        return false;
    const uint32_t size = be32(data);
    if (size < kHcsProfileMinimumSize || size > available || be32(data + 36) != kSignature)
        return false;
    const uint32_t count = be32(data + kHeaderSize);
    // Dividing avoids the overflow that 12 times a huge count could cause. With the 128-byte ICC
    // header, a 200-byte profile has room for (200 - 128 - 4) / 12 = 5 entries.
    if (count > (size - kHeaderSize - 4) / 12)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + kHeaderSize + 4 + 12 * size_t(i);
        // Held in 64 bits so that the sum cannot wrap: in 32 bits, 0xFFFFFFF0 + 0x20 would be 0x10
        // and pass the check.
        const uint64_t offset = be32(entry + 4);
        const uint64_t length = be32(entry + 8);
        if (offset < kHeaderSize || offset + length > size)
            return false;
    }
    return true;
}

// Status is set on every path that returns, and a null result always comes with an error in it.
std::shared_ptr<Profile> Profile::open(const hcsProfileDescriptor* descriptor, Status& status) {
    if (descriptor == nullptr || descriptor->descriptorVersion != kHcsDescriptorVersion) {
        status = kBadParameter;
        return nullptr;
    }
    switch (descriptor->locationKind) {
    case kHcsLocationFile: {
        const char* path = descriptor->location.path;
        // The path must end within its capacity before it is used as a C string.
        if (std::memchr(path, '\0', kHcsPathCapacity) == nullptr || path[0] == '\0') {
            status = kBadParameter;
            return nullptr;
        }
        std::vector<uint8_t> bytes;
        status = readFile(path, bytes);
        if (status != kOk)
            return nullptr;
        return adopt(std::move(bytes), status);
    }
    case kHcsLocationMemory: {
        const auto* data = static_cast<const uint8_t*>(descriptor->location.memory);
        if (data == nullptr) {
            status = kBadParameter;
            return nullptr;
        }
        // The block's length is not passed: the holder guarantees that it
        // holds the size the header's first four bytes declare. Nothing past
        // those four bytes is read before they declare at least a header and
        // a tag count, and nothing past the declared size at all.
        const uint32_t size = declaredSize(data);
        if (size < kHcsProfileMinimumSize || size > kMaxSize) {
            status = kProfileDamaged;
            return nullptr;
        }
        return fromBytes(data, size, status);
    }
    default:
        status = kNotSupported;
        return nullptr;
    }
}

// Checks the caller's bytes before copying them, and copies only the declared size: of 600 bytes
// declaring 579, the last 21 are left out.
std::shared_ptr<Profile> Profile::fromBytes(const uint8_t* data, size_t size, Status& status) {
    if (data == nullptr || !isWellFormed(data, size)) {
        status = kProfileDamaged;
        return nullptr;
    }
    return adopt(std::vector<uint8_t>(data, data + be32(data)), status);
}

std::shared_ptr<Profile> Profile::adopt(std::vector<uint8_t> bytes, Status& status) {
    // File contents arrive here unchecked, so the check is made here for both ways in.
    if (!isWellFormed(bytes.data(), bytes.size())) {
        status = kProfileDamaged;
        return nullptr;
    }
    // Cuts off whatever follows the declared size in a file, so that lcms2 sees only the profile
    // itself.
    bytes.resize(be32(bytes.data()));
    std::shared_ptr<Profile> profile(new Profile(std::move(bytes)));
    // Opened on the profile's own bytes_, not the moved-from parameter, because the reader keeps
    // the pointer. On failure the handle stays null and the destructor skips closing it.
    profile->handle_ = openOnBytes(profile->bytes_.data(), cmsUInt32Number(profile->bytes_.size()));
    if (profile->handle_ == nullptr) {
        status = kProfileDamaged;
        return nullptr;
    }
    status = kOk;
    return profile;
}

Profile::Profile(std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)) {}

// The handle is closed here, before the members are destroyed, so the bytes outlive the reader
// that points into them.
Profile::~Profile() {
    if (handle_ != nullptr)
        cmsCloseProfile(handle_);
}

// Takes no lock: it reads only bytes_, which stays unchanged once the profile is open, and never
// touches the lcms2 handle.
void Profile::header(hcsProfileInfo& info) const {
    const uint8_t* h = bytes_.data();
    std::memset(&info, 0, sizeof info);
    info.size = be32(h);
    info.cmmType = be32(h + 4);
    info.version = be32(h + 8);
    info.deviceClass = be32(h + 12);
    info.colorSpace = be32(h + 16);
    info.pcs = be32(h + 20);
    for (int i = 0; i < 6; ++i)
        info.dateTime[i] = be16(h + 24 + 2 * i);
    info.signature = be32(h + 36);
    info.platform = be32(h + 40);
    info.flags = be32(h + 44);
    info.manufacturer = be32(h + 48);
    info.model = be32(h + 52);
    info.attributes = (uint64_t(be32(h + 56)) << 32) | be32(h + 60);
    info.renderingIntent = be32(h + 64);
    // Signed fixed-point numbers with 16 fraction bits: 0x0000F6D6 is 63190 / 65536, about 0.9642.
    for (int i = 0; i < 3; ++i)
        info.illuminant[i] = int32_t(be32(h + 68 + 4 * i));
    info.creator = be32(h + 80);
    std::memcpy(info.profileID, h + 84, sizeof info.profileID);
}

Status Profile::tagText(uint32_t tag, std::string& text) const {
    // Only tags that lcms2 returns as cmsMLU may pass, because the cast below would misread any
    // other structure.
    switch (tag) {
    case cmsSigProfileDescriptionTag:
    case cmsSigCopyrightTag:
    case cmsSigDeviceMfgDescTag:
    case cmsSigDeviceModelDescTag:
    case cmsSigScreeningDescTag:
    case cmsSigViewingCondDescTag:
    case cmsSigCharTargetTag:
        break;
    default:
        return kNotSupported;
    }
    // Reading a tag moves the shared reader's position and changes the handle's tag cache, so
    // calls on one profile take turns.
    std::lock_guard<std::mutex> lock(mutex_);
    const auto sig = cmsTagSignature(tag);
    if (!cmsIsTag(handle_, sig))
        return kTagNotFound;
    // lcms2 reads every one of these tags as a multi-localised text.
    const auto* mlu = static_cast<const cmsMLU*>(cmsReadTag(handle_, sig));
    if (mlu == nullptr)
        return kProfileDamaged;
    // With no buffer, lcms2 returns the bytes needed, including the terminator. It falls back to
    // another translation when there is none for US English.
    const cmsUInt32Number bytes = cmsMLUgetWide(mlu, "en", "US", nullptr, 0);
    if (bytes == 0) {
        text.clear();
        return kOk;
    }
    // One element more than needed keeps the text terminated: "sRGB" needs 20 bytes with 4-byte
    // wchar_t, which gives 20 / 4 + 1 = 6 elements. The wcslen below leaves the spare ones out.
    std::vector<wchar_t> wide(bytes / sizeof(wchar_t) + 1, L'\0');
    cmsMLUgetWide(mlu, "en", "US", wide.data(), cmsUInt32Number(wide.size() * sizeof(wchar_t)));
    text = toUtf8(wide.data(), std::wcslen(wide.data()));
    return kOk;
}

} // namespace cmm
