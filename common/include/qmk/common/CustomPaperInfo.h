// One paper size the user defined: an identifier, the name shown, and the
// width and height in 1/100 mm.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qmk::model {

class CustomPaperInfo {
public:
    CustomPaperInfo(std::string id, std::string name, uint32_t width_100mm, uint32_t height_100mm)
        : id_(std::move(id))
        , name_(std::move(name))
        , width_100mm_(width_100mm)
        , height_100mm_(height_100mm) {}

    std::string id() const { return id_; }
    std::string name() const { return name_; }
    uint32_t width_100mm() const { return width_100mm_; }
    uint32_t height_100mm() const { return height_100mm_; }

    bool operator==(const CustomPaperInfo&) const = default;

private:
    std::string id_;
    std::string name_;
    uint32_t width_100mm_;
    uint32_t height_100mm_;
};

} // namespace qmk::model
