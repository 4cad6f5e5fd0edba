/*
 * Builds tar archives in memory out of 512-byte ustar blocks. header makes an entry without its
 * checksum; mediaBlock and miniPopArchive then write their own values from byte 346 on and call
 * setChecksum, which must come last because it sums the finished header. Both append the output of
 * entries, so a media's files are laid out alike in either form.
 */
#include "MediaBlocks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace printeremu {

namespace {

constexpr size_t kBlock = 512;
// A fixed time keeps the archives the same from run to run.
constexpr unsigned long long kMtime = 1700000000ULL;

// Rounds up to whole blocks: 513 becomes 1024, while 0 and 512 stay.
size_t padded(size_t size) {
    return (size + kBlock - 1) / kBlock * kBlock;
}

// Writes zero-padded digits and a closing NUL: 1000 in a field of 12 becomes 00000001750. The
// value must fit width - 1 octal digits.
void putOctal(uint8_t* field, size_t width, unsigned long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1), value);
    std::memcpy(field, text, width - 1);
    field[width - 1] = 0;
}

void setChecksum(uint8_t* header) {
    // The tar format counts the checksum's own field as spaces.
    std::memset(header + 148, ' ', 8);
    long sum = 0;
    for (size_t i = 0; i < kBlock; ++i)
        sum += static_cast<signed char>(header[i]);
    char text[16];
    std::snprintf(text, sizeof text, "%07lo", static_cast<unsigned long>(sum));
    std::memcpy(header + 148, text, 7);
    header[155] = 0;
}

// One ustar header; the checksum is set by the caller once field 346 is
// filled.
std::vector<uint8_t> header(const std::string& name, size_t size, bool folder) {
    std::vector<uint8_t> h(kBlock, 0);
    std::memcpy(h.data(), name.data(), std::min<size_t>(name.size(), 99));
    std::memcpy(h.data() + 100, folder ? "0040777" : "0100666", 7);
    putOctal(h.data() + 124, 12, folder ? 0 : size);
    char mtime[16];
    std::snprintf(mtime, sizeof mtime, "%llo", kMtime);
    std::memcpy(h.data() + 136, mtime, std::strlen(mtime));
    // A folder gets the same type; the trailing slash of its name and its mode tell it apart.
    h[156] = '0';
    std::memcpy(h.data() + 257, "ustar", 6);
    h[263] = '0';
    h[264] = '0';
    return h;
}

// The media's files in miniPOP order, after its folder entry.
std::vector<uint8_t> entries(const Media& media) {
    std::vector<uint8_t> out;
    const std::string folder = miniPopFolderName(media.id) + "/";
    std::vector<std::string> order;
    for (const char* first : {"MIT.bin", "HMI1.xml", "HMI2.xml", "HMI3.xml", "HMN.xml"})
        if (media.files.count(first) != 0)
            order.push_back(first);
    // Files outside the fixed list follow; the search keeps those already placed from coming
    // twice.
    for (const auto& [name, bytes] : media.files)
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    for (const auto& name : order) {
        const auto& bytes = media.files.at(name);
        std::vector<uint8_t> h = header(folder + name, bytes.size(), false);
        setChecksum(h.data());
        out.insert(out.end(), h.begin(), h.end());
        out.insert(out.end(), bytes.begin(), bytes.end());
        // An empty file, or one that fills its blocks exactly, gets no padding.
        out.resize(out.size() + (padded(bytes.size()) - bytes.size()), 0);
    }
    return out;
}

} // namespace

std::string miniPopFolderName(const std::string& mediaId) {
    static const std::string from = "custom-media-type-tenzo-";
    std::string name = mediaId;
    // Searching on from the replaced spot comes to an end, since the new text does not contain the
    // old.
    for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at))
        name.replace(at, from.size(), "miniPOP_");
    return name;
}

std::vector<uint8_t> mediaBlock(const Media& media) {
    const std::vector<uint8_t> files = entries(media);
    std::vector<uint8_t> folder = header(miniPopFolderName(media.id) + "/", 0, true);
    const size_t blockSize = kBlock + files.size();
    // At most 12 bytes, so the prefix stops before the size at 358.
    std::memcpy(folder.data() + 346, media.prefix.data(),
                std::min<size_t>(media.prefix.size(), 12));
    // 2048 is written as 8402. A size of more than eight digits leaves the field zero, as it would
    // run into the version at 366.
    std::string size = std::to_string(blockSize);
    if (size.size() <= 8) {
        std::string reversed(size.rbegin(), size.rend());
        std::memcpy(folder.data() + 358, reversed.data(), reversed.size());
    }
    std::memcpy(folder.data() + 366, "01", 2);
    setChecksum(folder.data());
    folder.insert(folder.end(), files.begin(), files.end());
    return folder;
}

std::vector<uint8_t> mediaQualityContainer(const Profile& profile) {
    std::vector<uint8_t> out;
    for (const auto& media : profile.media) {
        const std::vector<uint8_t> block = mediaBlock(media);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

std::vector<uint8_t> miniPopArchive(const Media& media) {
    std::vector<uint8_t> out = header(miniPopFolderName(media.id) + "/", 0, true);
    std::memcpy(out.data() + 346, media.prefix.data(), std::min<size_t>(media.prefix.size(), 153));
    setChecksum(out.data());
    const std::vector<uint8_t> files = entries(media);
    out.insert(out.end(), files.begin(), files.end());
    out.resize(out.size() + 2 * kBlock, 0);
    return out;
}

} // namespace printeremu
