// Reads XML property lists (dict, array, string, integer, real, true, false)
// into one PropertyValue, by the foundation's parser (qmk/base/PropertyList.h,
// which gives the rules) over our XML tree. Read-only. Every failure is an
// exception: std::invalid_argument("Parameter error.") for content the reader
// does not expect, std::runtime_error for a file that cannot be loaded.
#pragma once

#include "qmk/common/PropertyValue.h"
#include "qmk/common/XmlDocument.h"

#include <memory>
#include <string>

namespace qmk::common {

class PropertyListParser {
public:
    PropertyValue parse(const std::string& path);
    // The root element itself must be a value element ("dict", "array", ...).
    PropertyValue parse(const std::shared_ptr<XmlDocument>& document);
    PropertyValue parseElement(const XmlNode& node);
};

} // namespace qmk::common
