// A media name in one language, from the media plug-in's record.
#include "dp/discovery/HMNInfo.h"

#include "discovery/RecordText.h"
#include "dp/media/MediaRecords.h"

#include <cstring>
#include <string_view>

namespace dp::discovery {

HMNInfo::HMNInfo(const sMediaNames& names, const std::string& languageCode) {
    const sMediaNameItem* const items = names.items;
    const std::uint64_t count = names.count;
    if (items == nullptr) {
        return;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const sMediaNameItem& item = items[i];
        // The code is at most 7 characters and its NUL; a full slot ends at its size.
        const std::string_view code(item.language, ::strnlen(item.language, sizeof(item.language)));
        if (code == languageCode) {
            mediaName = textOf(item.name);
            return;
        }
    }
}

} // namespace dp::discovery
