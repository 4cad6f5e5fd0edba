// The media quality parameter container and the miniPOP archive exports.
#include "MediaQuality.h"

#include "FileIO.h"
#include "MediaExchange.h"
#include "MediaFilters.h"
#include "TarLib.h"

#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/RavoRequest.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace media {

namespace {

// Lets a unique_ptr own the directory stream, so contentsOfDirectory closes it on whatever path it
// leaves by. unique_ptr skips its deleter for a null pointer, so closedir is not called after a
// failed opendir.
struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The name differs from the one in MediaReceive.cpp because a unity compile merges the unnamed
// namespaces of both sources, where one shared name would be defined twice.
constexpr char kMediaQualityUnit[] = "pipsMedia";
#define LOG(level, code, ...) logging(kMediaQualityUnit, __LINE__, level, code, __VA_ARGS__)

constexpr size_t kBlock = 512;
// The limit counts the terminating NUL, so the longest path accepted has 1023 characters.
constexpr size_t kPathMax = 1024;

// A decimal field of a fixed width; false when it is not all digits.
bool decimalField(const char* text, size_t width, uint32_t* out) {
    // Exactly width bytes are taken, whatever they hold, so the caller must know they are
    // readable. A NUL, blank or sign among them fails the digit test: "07" gives 7, while "7"
    // followed by a NUL is refused.
    std::string field(text, width);
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return admbase::string10_to_uint32(field.c_str(), out);
}

bool hexField(const char* text, size_t width, uint32_t* out) {
    std::string field(text, width);
    // The digit test refuses "0x1a" at the x, while "1a2b" gives 6699. The cast is needed because
    // isxdigit is undefined for negative values, which a plain char can hold.
    if (!std::all_of(field.begin(), field.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    return admbase::string16_to_uint32(field.c_str(), out);
}

// Walks from tar header to tar header after the block's own leading 512 bytes. The block passes
// when the last entry ends exactly at size and at least one entry name contains HMN, so a block of
// 512 bytes alone fails.
bool blockValid(const uint8_t* block, uint64_t size) {
    if (size < kBlock)
        return false;
    uint64_t offset = kBlock;
    bool hmn = false;
    while (offset < size) {
        if (size - offset < kBlock)
            return false;
        tarlib::HEADERINFO header{};
        std::memcpy(header.data(), block + offset, kBlock);
        const char* name = reinterpret_cast<const char*>(header.data());
        // A tar name that fills its 100 bytes has no terminating NUL, so the length has to be
        // bounded here.
        if (std::string(name, ::strnlen(name, 100)).find("HMN") != std::string::npos)
            hmn = true;
        uint64_t entrySize = 0;
        if (!tarlib::readSizeField(header, &entrySize)) {
            LOG(kLogError, 8, "fail strtoul file size data");
            return false;
        }
        // An entry takes its header plus its data rounded up to whole 512-byte units. For 700 data
        // bytes that is 512 + 1211 / 512 * 512 = 512 + 1024 = 1536.
        const uint64_t length = kBlock + (entrySize + kBlock - 1) / kBlock * kBlock;
        // Compares with what is left instead of adding to offset first. offset therefore stays at
        // or below size, and the subtraction at the top of the loop cannot wrap.
        if (length > size - offset)
            return false;
        offset += length;
    }
    return offset == size && hmn;
}

} // namespace

// Steps through the data by the size each block states about itself. Null is refused whatever the
// size, while a non-null pointer with size 0 is accepted, because the loop does not run and 0
// equals 0.
bool checkMediaQualityContainer(const uint8_t* data, uint64_t size) {
    if (data == nullptr)
        return false;
    uint64_t offset = 0;
    while (offset < size) {
        const uint64_t remaining = size - offset;
        if (remaining < kBlock) {
            LOG(kLogError, 8, "parameter error");
            return false;
        }
        const uint8_t* block = data + offset;
        // The block size: its digits stand least significant first.
        const char* sizeField = reinterpret_cast<const char*>(block + 358);
        // The field is at most 8 bytes and may end early with a NUL. A block of 1536 bytes carries
        // "6351", or "63510000" when filled up, and both reverse to a number that reads 1536.
        std::string digits(sizeField, ::strnlen(sizeField, 8));
        std::reverse(digits.begin(), digits.end());
        uint32_t blockSize = 0;
        // The empty test must stay, since an empty field has no character that could fail the
        // digit test in decimalField. Eight digits reach 99999999 at most, which fits 32 bits.
        if (digits.empty() || !decimalField(digits.data(), digits.size(), &blockSize) ||
            blockSize == 0) {
            LOG(kLogError, 8, "fail strtoul tarFile Data Size ");
            return false;
        }
        // Must come before blockValid, which trusts the size it is given and would otherwise read
        // past the end of the data.
        if (blockSize > remaining)
            return false;
        uint32_t version = 0;
        // Unlike the size, the version stands in normal digit order and needs both digits: "01" is
        // 1, and "00" is refused below.
        if (!decimalField(reinterpret_cast<const char*>(block + 366), 2, &version)) {
            LOG(kLogError, 8, "fail strtoul MiniPOPtarVersion");
            return false;
        }
        if (version == 0) {
            LOG(kLogError, 8, "fail MiniPOPTarFile MiniPOPtarVersion");
            return false;
        }
        // Also catches a stated size below 512 or not a multiple of 512, because the walk inside
        // moves in whole units and then cannot end exactly at that size.
        if (!blockValid(block, blockSize))
            return false;
        offset += blockSize;
    }
    return offset == size;
}

// Splits the prefix by position: 2 digits type, 2 digits version, 4 hex digits usbId, 2 digits
// formatVersion, 2 digits calibLinkGroup. "01021a2b0305" gives 1, 2, 0x1a2b, 3 and 5. Characters
// after the twelfth are not decoded but stay in the copied prefix.
uint32_t ConvertPrefixToMiniPopInfo(const char* prefix, miniPOPInfo* info) {
    if (info == nullptr || prefix == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    const size_t length = std::strlen(prefix);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr) {
        LOG(kLogError, 7, "fail memory allocation prefix");
        return 7;
    }
    std::memcpy(copy, prefix, length + 1);
    // The record owns the copy from here on. An earlier prefix pointer is overwritten without
    // being freed, so pass a record that owns none.
    info->prefix = copy;
    // Drops the copy again, so a caller has nothing to release after a parse failure. Fields
    // decoded before the failing one keep their new values.
    auto fail = [&](const char* message) {
        LOG(kLogError, 1, "%s", message);
        delete[] info->prefix;
        info->prefix = nullptr;
        return 1u;
    };
    uint32_t value = 0;
    // The length is tested first because decimalField reads two bytes regardless of where the
    // string ends.
    if (length < 2 || !decimalField(prefix, 2, &value))
        return fail("fail parse type");
    info->type = static_cast<uint8_t>(value);
    if (length < 4 || !decimalField(prefix + 2, 2, &value))
        return fail("fail parse minipopVersion");
    info->version = static_cast<uint8_t>(value);
    if (length < 8 || !hexField(prefix + 4, 4, &value))
        return fail("fail parse usbId");
    info->usbId = static_cast<uint16_t>(value);
    // Eight or nine characters are enough for success. The last two fields are then left as they
    // were, which is why the callers in this source pass a zeroed record and see 0 for them.
    if (length < 10) {
        LOG(kLogDebug, 0, "minipopFormatVersion is empty");
        LOG(kLogDebug, 0, "calibLinkGroup is empty");
        return 0;
    }
    if (!decimalField(prefix + 8, 2, &value))
        return fail("fail parse minipopFormatVersion");
    info->formatVersion = static_cast<uint16_t>(value);
    if (length < 12) {
        LOG(kLogDebug, 0, "calibLinkGroup is empty");
        return 0;
    }
    if (!decimalField(prefix + 10, 2, &value))
        return fail("fail parse calibLinkGroup");
    info->calibLinkGroup = static_cast<uint8_t>(value);
    return 0;
}

namespace {

uint32_t mediaQualityParameterError() {
    LOG(kLogError, 6, "parameter error");
    return 6;
}

// The folder's entries, joined to it, in the order the file system lists them.
std::vector<std::string> contentsOfDirectory(const char* folder, uint32_t* error) {
    std::vector<std::string> paths;
    if (folder == nullptr) {
        *error = 6;
        return paths;
    }
    struct stat status {};
    std::unique_ptr<DIR, DirCloser> dir;
    // The order matters: opendir runs only once stat has shown a directory, and the comma
    // expression stores the stream before testing it. A missing path, a plain file and a folder
    // that cannot be opened all end in 3005.
    if (::stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) ||
        !(dir.reset(::opendir(folder)), dir)) {
        LOG(kLogError, 3005, "fail not directory");
        *error = 3005;
        return paths;
    }
    std::string base = folder;
    // "/a/b//" becomes "/a/b", and the length test keeps the root "/" from shrinking to nothing.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    // The dot entries have to be skipped, or ArchiveMiniPOP would pass the folder itself and its
    // parent on to the archive.
    while (const dirent* entry = ::readdir(dir.get()))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            paths.push_back(base + "/" + entry->d_name);
    *error = 0;
    return paths;
}

// Each release matches its allocation: the prefix comes from array new, the path from strdup, the
// list from calloc. A partly filled list is fine, because untouched records hold null pointers,
// which both releases accept.
void releaseMiniPopList(MINIPOP_INFO_EX* list, uint32_t count) {
    for (uint32_t i = 0; list != nullptr && i < count; ++i) {
        delete[] list[i].info.prefix;
        std::free(list[i].path);
    }
    std::free(list);
}

} // namespace

} // namespace media

// The exports keep their plain C names and run on the plug-in's own code.
using namespace media;

#pragma GCC visibility push(default)
extern "C" {

// Fetches the container, checks it, expands it into the folder by way of a temporary tar file and
// then builds a record per kept entry. With a null list the files are still expanded, but no
// records are made and count is not touched. On failure neither output is written.
uint32_t ReceiveMediaQualityParamFiles(const _tagPipsConfig* config, const char* folder,
                                       MINIPOP_INFO_EX** list, uint32_t* count) {
    if (config == nullptr || folder == nullptr || (list != nullptr && count == nullptr))
        return mediaQualityParameterError();
    CMediaApplicationDataFilter filter;
    if (const uint32_t result = exchange(config, RAVOOP_RESOURCE_RECEIVE_DATA,
                                         {{"ravo:format", "media_block_header_all"}}, &filter);
        result != 0)
        return result;
    std::string archive = folder;
    if (archive.empty() || archive.back() != '/')
        archive += '/';
    archive += "mediaQualityParamData.tar";
    if (archive.size() + 1 > kPathMax) {
        LOG(kLogError, 1, "fail CFStringCreateWithCString (%s)", folder);
        return 1;
    }
    uint8_t* raw = nullptr;
    uint64_t size = 0;
    if (const uint32_t result = filter.get(&raw, &size); result != 0) {
        LOG(kLogError, result, "fail filter MediaQualityParamFile");
        return result;
    }
    std::unique_ptr<uint8_t, decltype(&std::free)> data(raw, &std::free);
    // Checked before anything is written, so a malformed answer leaves no file in the folder.
    if (!checkMediaQualityContainer(data.get(), size)) {
        LOG(kLogError, 8, "fail Invaild MediaQualityParamFileData");
        return 8;
    }
    // A tar archive ends with two zero blocks of 512 bytes. calloc supplies them behind the copied
    // data, so 2048 bytes of container become a file of 3072.
    std::unique_ptr<uint8_t, decltype(&std::free)> withEnd(
        static_cast<uint8_t*>(std::calloc(size + 1024, 1)), &std::free);
    if (!withEnd) {
        LOG(kLogError, 7, "fail memory allocation MediaQualityParamFormatData");
        return 7;
    }
    std::memcpy(withEnd.get(), data.get(), size);
    data.reset();
    if (!CFileIO::WriteBinaryData(archive.c_str(), withEnd.get(), size + 1024)) {
        LOG(kLogError, 3001, "fail write MediaQualityParamFile");
        return 3001;
    }
    withEnd.reset();
    std::vector<std::pair<std::string, std::string>> entries;
    // The tar file is a mere step on the way. It is unlinked before the result is looked at, so a
    // failed expansion does not leave it behind.
    const uint32_t expanded = tarlib::expandTarFile(archive.c_str(), folder, 0, &entries);
    ::unlink(archive.c_str());
    if (expanded != 0) {
        LOG(kLogError, 3006, "fail expand tar file");
        return 3006;
    }
    if (list == nullptr)
        return 0;
    std::vector<std::pair<std::string, std::string>> kept;
    // The second string is what gets parsed as the miniPOP prefix below, so entries without one
    // are left out of the list. A trailing slash is cut from the path of those kept.
    for (auto& entry : entries)
        if (!entry.second.empty()) {
            if (!entry.first.empty() && entry.first.back() == '/')
                entry.first.pop_back();
            kept.push_back(std::move(entry));
        }
    // At least one record is requested, since calloc may return null for zero records and that
    // would look like a lack of memory.
    auto* out = static_cast<MINIPOP_INFO_EX*>(
        std::calloc(std::max<size_t>(kept.size(), 1), sizeof(MINIPOP_INFO_EX)));
    if (out == nullptr) {
        LOG(kLogError, 7, "fail memory allocation MINIPOP_INFO_EX");
        return 7;
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        if ((out[i].path = ::strdup(kept[i].first.c_str())) == nullptr) {
            LOG(kLogError, 7, "_ustrdup() failed. [%s]", kept[i].first.c_str());
            releaseMiniPopList(out, static_cast<uint32_t>(kept.size()));
            return 7;
        }
        miniPOPInfo info{};
        if (const uint32_t result = ConvertPrefixToMiniPopInfo(kept[i].second.c_str(), &info);
            result != 0) {
            LOG(kLogError, result, "ConvertPrefixToMiniPopInfo() failed. prefix[%s]",
                kept[i].second.c_str());
            releaseMiniPopList(out, static_cast<uint32_t>(kept.size()));
            return result;
        }
        // The copy hands the prefix over to the list, so info must not release it here.
        std::memcpy(&out[i].info, &info, sizeof info);
    }
    *list = out;
    *count = static_cast<uint32_t>(kept.size());
    return 0;
}

void ReleaseMiniPopInfoEx(MINIPOP_INFO_EX* list, uint32_t count) {
    if (list == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return;
    }
    releaseMiniPopList(list, count);
}

// size is the buffer's capacity on entry and the space needed, NUL included, on return once a file
// was found. If no candidate exists, the result is 31 and size keeps its value.
uint32_t SearchFileInMediaQualityParamFiles(const char* folder, const char* mediaId,
                                            uint32_t fileType, char* buffer, uint32_t* size) {
    if (folder == nullptr || mediaId == nullptr || buffer == nullptr || size == nullptr)
        return mediaQualityParameterError();
    std::string path = folder;
    if (path.size() + 1 > kPathMax) {
        LOG(kLogError, 1, "fail file path copy");
        return 1;
    }
    std::string name = mediaId;
    constexpr char kFrom[] = "custom-media-type-tenzo-";
    constexpr char kTo[] = "miniPOP_";
    // The search resumes behind the inserted text. "custom-media-type-tenzo-A1" becomes
    // "miniPOP_A1".
    for (size_t at = name.find(kFrom); at != std::string::npos;
         at = name.find(kFrom, at + sizeof kTo - 1))
        name.replace(at, sizeof kFrom - 1, kTo);
    // The printer's media id names one folder inside the given one, nothing else.
    uint32_t result = 31;
    // Tested after the replacement, on the name that is really joined to the folder. A refused
    // name returns 31 before fileType is looked at.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        LOG(kLogError, 31, "media folder name is not a plain name [%s]", name.c_str());
    } else {
        static const std::vector<std::vector<const char*>> kNames = {
            {"HMI1.xml", "HMI2.xml", "HMI3.xml"}, {"HMI1.xml"}, {"HMI2.xml"}, {"HMI3.xml"}};
        std::vector<const char*> names;
        // Type 0 tries the three HMI files in order and takes the first that exists; 1 to 3 ask
        // for just that one.
        if (fileType <= 3)
            names = kNames[fileType];
        else if (fileType == 10)
            names = {"MIT.bin"};
        else if (fileType == 20)
            names = {"HMN.xml"};
        else {
            LOG(kLogError, 6, "fail mismatch fileType. (%u)", fileType);
            return 6;
        }
        if (path.empty() || path.back() != '/')
            path += '/';
        path += name;
        for (const char* file : names) {
            const std::string candidate = path + "/" + file;
            if (candidate.size() + 1 > kPathMax) {
                LOG(kLogError, 1, "fail PathAppend");
                return 1;
            }
            struct stat status {};
            if (::stat(candidate.c_str(), &status) != 0)
                continue;
            // Strictly less leaves room for the NUL: a path of 20 characters needs a size of 21. A
            // smaller buffer is left untouched and gets result 9.
            if (candidate.size() < *size) {
                std::memcpy(buffer, candidate.c_str(), candidate.size() + 1);
                result = 0;
            } else {
                LOG(kLogInfo, 9, "fail too small buffer size. buffersize=%u, filepath size=%u",
                    *size, static_cast<unsigned>(candidate.size()));
                result = 9;
            }
            *size = static_cast<uint32_t>(candidate.size() + 1);
            break;
        }
    }
    LOG(kLogDebug, result, "SearchFileInMediaQualityParamFiles end (result = %lu)",
        static_cast<unsigned long>(result));
    return result;
}

uint32_t ReadMiniPOPInfo(const char* path, miniPOPInfo** out) {
    if (path == nullptr || out == nullptr)
        return mediaQualityParameterError();
    std::string type;
    if (tarlib::getMinipopType(path, &type) != 0) {
        LOG(kLogError, 1, "fail get miniPopPrefix");
        return 1;
    }
    auto* info = static_cast<miniPOPInfo*>(std::calloc(1, sizeof(miniPOPInfo)));
    if (info == nullptr) {
        LOG(kLogError, 7, "fail memory allocation miniPopInfo");
        return 7;
    }
    if (const uint32_t result = ConvertPrefixToMiniPopInfo(type.c_str(), info); result != 0) {
        LOG(kLogError, result, "ConvertPrefixToMiniPopInfo() failed. miniPopPrefix[%s]",
            type.c_str());
        // Freeing the record alone is enough, because the failed conversion has already released
        // the prefix or never stored one.
        std::free(info);
        return result;
    }
    *out = info;
    return 0;
}

uint32_t ReleaseMiniPopInfo(miniPOPInfo* info) {
    if (info == nullptr)
        return mediaQualityParameterError();
    // The prefix goes first, while the record that points to it still exists, and with array
    // delete to match its allocation.
    delete[] info->prefix;
    std::free(info);
    return 0;
}

uint32_t SpreadMiniPOP(const char* path, const char* folder) {
    if (path == nullptr || folder == nullptr)
        return mediaQualityParameterError();
    if (tarlib::expandTarFile(path, folder, 0, nullptr) != 0) {
        LOG(kLogError, 3006, "fail expand tar file");
        return 3006;
    }
    return 0;
}

uint32_t ArchiveMiniPOP(const char* folder, const char* path, const char* mediaType) {
    if (folder == nullptr || path == nullptr || mediaType == nullptr)
        return mediaQualityParameterError();
    uint32_t error = 0;
    const std::vector<std::string> paths = contentsOfDirectory(folder, &error);
    if (error != 0)
        return error;
    if (tarlib::archiveTarFile(paths, path, mediaType) != 0) {
        LOG(kLogError, 3005, "fail archiveTarFile");
        return 3005;
    }
    return 0;
}

uint32_t SortFileOrderOnMiniPOP(const char* source, const char* target, uint32_t version) {
    if (source == nullptr || target == nullptr)
        return mediaQualityParameterError();
    if (version != 1) {
        LOG(kLogError, 6, "fail mismatch ravoCmdTarVersion");
        return 6;
    }
    if (tarlib::remakeTarFile(source, target, {"miniPOP_", "MIT", "HMI1", "HMI2", "HMI3", "HMN"},
                              1) != 0) {
        LOG(kLogError, 3010, "fail remakeTarFile");
        return 3010;
    }
    return 0;
}

uint32_t ReadArchivedPaths(const char* path, ARCHIVED_PATH** list, uint32_t* count) {
    if (path == nullptr || list == nullptr || count == nullptr)
        return mediaQualityParameterError();
    std::vector<std::string> names;
    if (const uint32_t result = tarlib::getArchivedPathList(path, &names); result != 0) {
        LOG(kLogError, result, "fail getArchivedPathList (tarFilePath = %s, ret = %u", path,
            result);
        return result == tarlib::kTarNotFound ? 31 : 1;
    }
    // An archive without entries is reported as error 10, yet both outputs are cleared, so the
    // caller does not keep stale values.
    if (names.empty()) {
        *list = nullptr;
        *count = 0;
        LOG(kLogError, 10, "number of archived paths is 0");
        return 10;
    }
    auto* out = static_cast<ARCHIVED_PATH*>(std::calloc(names.size(), sizeof(ARCHIVED_PATH)));
    if (out == nullptr) {
        LOG(kLogError, 7, "fail memory allocation");
        return 7;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        char* copy = ::strdup(names[i].c_str());
        if (copy == nullptr) {
            // Only the i copies made so far are released along with the array, and list is left as
            // the caller had it.
            ReleaseArchivedPaths(out, static_cast<uint32_t>(i));
            *count = 0;
            return 7;
        }
        out[i].path = copy;
        out[i].index = i;
    }
    *list = out;
    *count = static_cast<uint32_t>(names.size());
    return 0;
}

// count must be the one ReadArchivedPaths returned with the list, because the loop relies on it to
// reach each path.
void ReleaseArchivedPaths(ARCHIVED_PATH* list, uint32_t count) {
    if (list == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
        std::free(list[i].path);
    std::free(list);
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
