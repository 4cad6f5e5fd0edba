// A waste-ink cartridge's item of the status document.
#include "dp/discovery/WasteInkInfo.h"

#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "discovery/StatusIcon.h"

namespace dp::discovery {

using internal::readIcon;

// Reads one waste-ink item, sharing the icon and text helpers with the ink reader. A level that
// cannot be read becomes -1, so it differs from a real 0.
WasteInkInfo WasteInkInfo::create(const Node& item) {
    const std::string model = internal::firstElementText(item, elementName_Model);
    const InkStatusIcon icon = readIcon(item);
    const std::int32_t level =
        internal::leadingSigned(internal::firstElementText(item, elementName_Level)).value_or(-1);
    return WasteInkInfo(model, icon, level);
}

} // namespace dp::discovery
