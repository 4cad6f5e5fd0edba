// The custom roll paper file's XML: a root element holding one
// custom_rollpapers element with one custom_rollpaper element per width,
// each holding one width element with the width in unsigned decimal.
#pragma once

#include "dp/discovery/CustomRollPaperInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::common {
class XmlElement;
}

namespace dp::custom_rollpaper {

inline constexpr const char* RootNodeName = "root";
inline constexpr const char* rollpapersNodeName = "custom_rollpapers";
inline constexpr const char* rollpaperNodeName = "custom_rollpaper";
namespace node_name {
inline constexpr const char* Width = "width";
} // namespace node_name

// One entry.
class CustomRollPaperFileWidthData {
public:
    explicit CustomRollPaperFileWidthData(const dp::discovery::CustomRollPaperInfo& info);
    // The first width child's text as a signed 32-bit number (held at the
    // limits); 0 without one.
    explicit CustomRollPaperFileWidthData(const qmk::common::XmlElement& rollpaperElement);

    const dp::discovery::CustomRollPaperInfo& info() const { return info_; }
    // The children of a custom_rollpaper element: one width element.
    std::vector<std::shared_ptr<qmk::common::XmlElement>> elements() const;

private:
    dp::discovery::CustomRollPaperInfo info_;
};

// The list of entries.
class CustomRollPaperFileData {
public:
    // The first custom_rollpapers child of the root, whatever the root's name.
    explicit CustomRollPaperFileData(const qmk::common::XmlElement* rootElement);

    const std::vector<CustomRollPaperFileWidthData>& widths() const { return widths_; }

    // The children of the root element for a list of entries.
    static std::vector<std::shared_ptr<qmk::common::XmlElement>>
    elementsFromCustomRollPaperInfos(const std::vector<dp::discovery::CustomRollPaperInfo>& infos);

private:
    std::vector<CustomRollPaperFileWidthData> widths_;
};

} // namespace dp::custom_rollpaper
