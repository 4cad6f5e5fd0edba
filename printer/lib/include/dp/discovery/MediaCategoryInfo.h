// A media type with the category it belongs to ("01" to "14").
#pragma once

#include <string>

namespace dp::discovery {

class MediaCategoryInfo {
public:
    MediaCategoryInfo(std::string paperType, std::string mediaCategory)
        : paperType_(std::move(paperType))
        , mediaCategory_(std::move(mediaCategory)) {}

    std::string paperType() const { return paperType_; }
    std::string mediaCategory() const { return mediaCategory_; }
    void setMediaCategory(const std::string& mediaCategory) { mediaCategory_ = mediaCategory; }

private:
    std::string paperType_;
    std::string mediaCategory_;
};

} // namespace dp::discovery
