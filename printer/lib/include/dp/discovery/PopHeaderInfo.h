// The media types a printer's media database holds, in the order of its
// pop header, each with its visibility and checksum. Built from the media
// plug-in's pop header record (dp/media/MediaRecords.h), whose paper entries
// are copied.
#pragma once

#include "dp/Export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct paperData;
struct popHeader;

namespace dp::discovery {

class DP_EXPORT PaperInfo {
public:
    PaperInfo() = default;
    // A null id reads as "".
    explicit PaperInfo(const paperData& paper);
    PaperInfo(std::string paperType, bool visible, std::uint32_t checksum)
        : paperType_(std::move(paperType))
        , visible_(visible)
        , checksum_(checksum) {}

    std::string paperType() const { return paperType_; }
    bool isVisible() const { return visible_; }
    std::uint32_t checksum() const { return checksum_; }
    bool operator==(const PaperInfo&) const = default;

private:
    std::string paperType_;
    bool visible_ = false;
    std::uint32_t checksum_ = 0;
};

class DP_EXPORT PopHeaderInfo {
public:
    PopHeaderInfo() = default;
    // Only the paper entries of the record are read.
    explicit PopHeaderInfo(const popHeader& header);

    std::vector<PaperInfo> paperInfos;

    std::vector<std::string> paperTypes() const {
        std::vector<std::string> types;
        for (const PaperInfo& paper : paperInfos) {
            types.push_back(paper.paperType());
        }
        return types;
    }
    std::vector<std::string> visiblePaperTypes() const {
        std::vector<std::string> types;
        for (const PaperInfo& paper : paperInfos) {
            if (paper.isVisible()) {
                types.push_back(paper.paperType());
            }
        }
        return types;
    }

    // The ids of the new header's entries that are new or changed
    // (visibility or checksum), in the new header's order. *moved (when
    // given) tells whether an entry kept from the old header changed its
    // position; an id found twice in the old header is compared with its
    // first occurrence.
    static std::vector<std::string> updatedPaperTypes(const PopHeaderInfo& oldHeader,
                                                      const PopHeaderInfo& newHeader,
                                                      bool* moved = nullptr) {
        std::vector<std::string> updated;
        if (moved != nullptr) {
            *moved = false;
        }
        for (std::size_t j = 0; j < newHeader.paperInfos.size(); ++j) {
            const PaperInfo& entry = newHeader.paperInfos[j];
            const auto& old = oldHeader.paperInfos;
            const auto found = std::find_if(old.begin(), old.end(), [&](const PaperInfo& p) {
                return p.paperType() == entry.paperType();
            });
            if (found == old.end()) {
                updated.push_back(entry.paperType());
                continue;
            }
            if (static_cast<std::size_t>(found - old.begin()) != j && moved != nullptr) {
                *moved = true;
            }
            if (*found != entry) {
                updated.push_back(entry.paperType());
            }
        }
        return updated;
    }

    // The ids of the old header that the new header no longer has, in order.
    static std::vector<std::string> deletedPaperTypes(const PopHeaderInfo& oldHeader,
                                                      const PopHeaderInfo& newHeader) {
        std::vector<std::string> deleted;
        for (const PaperInfo& entry : oldHeader.paperInfos) {
            const auto& current = newHeader.paperInfos;
            if (std::none_of(current.begin(), current.end(), [&](const PaperInfo& p) {
                    return p.paperType() == entry.paperType();
                })) {
                deleted.push_back(entry.paperType());
            }
        }
        return deleted;
    }
};

} // namespace dp::discovery
