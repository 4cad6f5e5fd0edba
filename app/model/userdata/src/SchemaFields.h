// The field rules both favourite schemas share.
#pragma once

#include "qmk/common/XmlFormatter.h"

#include <string>

namespace qmk::model::favorite {

// Strings are user-visible texts and travel as CDATA.
inline void performText(common::XmlFormatter& f, std::string& value, const std::string& name) {
    f.perform(value, name, common::XmlOptionCData);
}

// Written always; read only when the element is there, else the record keeps
// its value.
template <typename T>
void performOptional(common::XmlFormatter& f, T& value, const std::string& name) {
    if (!f.isReader() || f.hasElement(name)) {
        f.perform(value, name);
    }
}

} // namespace qmk::model::favorite
