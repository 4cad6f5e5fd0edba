// The media types a printer's media database holds, in the order of its
// pop header, each with its visibility and checksum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dp::discovery {

class PaperInfo {
public:
    PaperInfo() = default;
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

class PopHeaderInfo {
public:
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
};

} // namespace dp::discovery
