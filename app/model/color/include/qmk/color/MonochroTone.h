// A monochrome tone as a plain value: its id and shown name.
#pragma once

#include "qmk/image/ColorTypes.h"

#include <string>
#include <utility>

namespace qmk::model {

class MonochroTone {
public:
    MonochroTone(MonochromeID id, std::string name)
        : id_(id)
        , name_(std::move(name)) {}

    MonochromeID getID() const { return id_; }
    const std::string& getName() const { return name_; }
    void setID(MonochromeID id) { id_ = id; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    MonochromeID id_;
    std::string name_;
};

} // namespace qmk::model
