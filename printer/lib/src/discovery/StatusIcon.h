// The icon of a status document's ink and waste-ink items.
#pragma once

#include "discovery/ElementNames.h"
#include "dp/PrintSettingEnums.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/RAVOStrDPParamConverter.h"

#include <memory>

namespace dp::discovery::internal {

// The icon of the item's first "ravo:icon": None when there is none, -1 for
// a keyword in no table.
inline InkStatusIcon readIcon(const Node& item) {
    const std::unique_ptr<Node> element = item.getFirstElementByElementName(elementName_Icon);
    if (!element) {
        return InkStatusIcon::None;
    }
    InkStatusIcon icon = static_cast<InkStatusIcon>(-1);
    RAVOStrToDPParam(element->getElementValue(), &icon);
    return icon;
}

} // namespace dp::discovery::internal
