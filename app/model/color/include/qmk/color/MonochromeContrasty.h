// A monochrome contrast as a plain value: its id and shown name.
#pragma once

#include "qmk/image/ColorTypes.h"

#include <string>
#include <utility>

namespace qmk::model {

// Keeps an id and a name as a plain copyable value, equal only when both match.
class MonochromeContrasty {
public:
    MonochromeContrasty(MonochromeContrastyID id, std::string name)
        : id_(id)
        , name_(std::move(name)) {}

    MonochromeContrastyID getID() const { return id_; }
    // The reference points into this object: it must not outlive it, and a later setName changes
    // the text seen through it.
    const std::string& getName() const { return name_; }
    void setID(MonochromeContrastyID id) { id_ = id; }
    void setName(std::string name) { name_ = std::move(name); }

    // The same id under different names compares unequal.
    bool operator==(const MonochromeContrasty& other) const {
        return this == &other || (id_ == other.id_ && name_ == other.name_);
    }
    bool operator!=(const MonochromeContrasty& other) const { return !(*this == other); }

private:
    MonochromeContrastyID id_;
    std::string name_;
};

} // namespace qmk::model
