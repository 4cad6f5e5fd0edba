/*
 * Builds the texts that show a printer, its connection and its paper. Printer and connection names
 * are handed on to PrinterInfo, so they read the same wherever they are made. Paper sizes arrive
 * as a size object or as two numbers, and both forms end in one helper that picks the text
 * pattern; a rectangle uses the nesting pattern with the unit added.
 */
#include "qmk/printsettings/PrinterInfoUtility.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/NestingDefines.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/PrinterInfo.h"

namespace qmk::common {

std::string PrinterInfoUtility::makePrinterDisplayName(const std::string& name,
                                                       model::PortType portType,
                                                       const std::string& portName,
                                                       const std::string& serialNo) {
    return model::PrinterInfo::makePrinterUniqueName(name, portType, portName, serialNo);
}

std::string PrinterInfoUtility::makeConnectionName(model::PortType portType,
                                                   const std::string& portName) {
    return model::PrinterInfo::makeConnectionName(portType, portName);
}

namespace {

std::string paperSizeText(const std::string& paperName, std::string width, std::string height) {
    // Nesting paper shows only its two lengths, while other paper also shows its name. The order
    // of the list must match the placeholders of the string resource.
    if (paperName == NESTING_PAPERNAME) {
        return model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE",
                                                 {std::move(width), std::move(height)});
    }
    return model::ResourceManager::getString("IDS_ANY_MEDIA_SIZE_FORMAT",
                                             {paperName, std::move(width), std::move(height)});
}

} // namespace

std::string PrinterInfoUtility::makePaperSizeText(const std::string& paperName,
                                                  const model::Size100mm& size) {
    const auto width = size.getWidth();
    const auto height = size.getHeight();
    // A size object may lack a length, so this is tested before the texts are read. An empty
    // result means there is nothing to show.
    if (paperName.empty() || !width || !height) {
        return {};
    }
    return paperSizeText(paperName, width->getText(), height->getText());
}

// Plain numbers cannot be missing, so only an empty name gives an empty text; a length of 0 is
// still formatted.
std::string PrinterInfoUtility::makePaperSizeText(const std::string& paperName, int32_t width_100mm,
                                                  int32_t height_100mm) {
    if (paperName.empty()) {
        return {};
    }
    // The lengths as Size100mm(width, height) makes them.
    return paperSizeText(paperName, model::Length100mm::displayText(width_100mm, true),
                         model::Length100mm::displayText(height_100mm, true));
}

// Takes only the rectangle's width and height; its position plays no part in the text.
std::string PrinterInfoUtility::makePaperRectText(const model::Rect& rect) {
    const auto width = model::Length100mm::create(rect.getWidth(), true);
    const auto height = model::Length100mm::create(rect.getHeight(), true);
    // The unit follows the lengths directly, as in every length text the
    // program writes with its unit ("0.195in"): "24.000 x 41.903in".
    return model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE",
                                             {width->getText(), height->getText()}) +
           model::ResourceManager::getUnitString();
}

} // namespace qmk::common
