// The value types and codes both Photoshop plug-ins agree on: they share one
// request record by pointer (PSCommunicationParam.h), so both are built from
// these definitions.
#pragma once

#include <cstdint>

namespace qmk::hostplugin {

struct PLUGINImageSize {
    int width = 0;
    int height = 0;
};

// All four 0: no trim. Bottom and right exclusive.
struct PLUGINTrimRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// A pixel request: the size at which the requester sees the document, the
// area wanted in that size's pixels, and the image mode (0, 1, 2 leave the
// scaling to the host; any other value asks for the area average when the
// request is smaller than the document).
struct PLUGINImageDataRequestParam {
    PLUGINImageSize size;
    PLUGINTrimRect trim;
    int imageMode = 0;
    unsigned int reserved = 0;
};

enum PLUGIN_COLOR_MODE : int {
    kPluginColorRGB = 0,
    kPluginColorCMYK = 1,
    kPluginColorGray = 2,
};

enum PS_REQUEST_ID : std::uint32_t {
    kRequestImageSize = 0,
    kRequestImageInfo = 1,
    kRequestImageData = 2,
};

using PLUGIN_RESULT = int;
inline constexpr PLUGIN_RESULT kPluginNotAnswered = -1;
inline constexpr PLUGIN_RESULT kPluginSuccess = 0;
inline constexpr PLUGIN_RESULT kPluginInvalidArgument = 1;
inline constexpr PLUGIN_RESULT kPluginOutOfMemory = 2;
inline constexpr PLUGIN_RESULT kPluginHostFailed = 3;
inline constexpr PLUGIN_RESULT kPluginUnsupported = 4;

// The host's application kinds.
struct PLUGINVersionInfo {
    int appType = 0; // 0 Photoshop Elements, 1 Photoshop, 2 with a layout host
    int majorVersion = 0;
    int minorVersion = 0;
};

} // namespace qmk::hostplugin
