// The texts shown with printer information: a printer's display and
// connection names, the paper size texts and the nesting paper's name.
#pragma once

#include "qmk/printsettings/PortType.h"

#include <cstdint>
#include <string>

namespace qmk::model {
class Rect;
class Size100mm;
} // namespace qmk::model

namespace qmk::common {

class PrinterInfoUtility {
public:
    // "<name> USB <serial>" for a USB printer, else "<name> <port name>".
    static std::string makePrinterDisplayName(const std::string& name, model::PortType portType,
                                              const std::string& portName,
                                              const std::string& serialNo);
    // "USB" for a USB printer, else the port name.
    static std::string makeConnectionName(model::PortType portType, const std::string& portName);
    // The paper's name with its width and height in the display unit
    // ("IDS_ANY_MEDIA_SIZE_FORMAT"); the nesting paper shows only the size
    // ("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE"). Empty for an empty name or a
    // size without both lengths.
    static std::string makePaperSizeText(const std::string& paperName,
                                         const model::Size100mm& size);
    // The same text for a size of these lengths, without making the size.
    static std::string makePaperSizeText(const std::string& paperName, int32_t width_100mm,
                                         int32_t height_100mm);
    // The rectangle's width and height as lengths in the display unit, in
    // the patch-mode size format, followed by the unit's name: the nesting
    // paper's name.
    static std::string makePaperRectText(const model::Rect& rect);
};

} // namespace qmk::common
