/*
 * Builds one text from a rectangle's size: width and height become Length100mm values, their texts
 * fill the placeholders of a resource string, and the unit string follows. The rectangle's
 * position is not used.
 */
#include "qmk/common/PrinterInfoUtility.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"

namespace qmk::common {

std::string PrinterInfoUtility::makePaperRectText(const model::Rect& rect) {
    const auto width = model::Length100mm::create(rect.getWidth(), true);
    const auto height = model::Length100mm::create(rect.getHeight(), true);
    return model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE",
                                             {width->toString(), height->toString()}) +
           model::ResourceManager::getUnitString();
}

} // namespace qmk::common
