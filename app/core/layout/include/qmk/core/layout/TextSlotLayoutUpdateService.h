// Which text slots the layout prints (print settings, photo information,
// header, footer), the header and footer texts and their position; each
// change is one model operation.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <string>

namespace qmk::model {
class ILayoutModifier;
}

namespace qmk::service {

class TextSlotLayoutUpdateService {
public:
    // Neither is owned.
    TextSlotLayoutUpdateService(model::IModelRelationManager& relationManager,
                                model::ILayoutModifier& layout);

    void setIsPrintPrintSettings(bool print);
    void setIsPrintPhotoInfo(bool print);
    void setIsPrintHeaderSettings(bool print);
    void setIsPrintFooterSettings(bool print);
    void setHeaderText(const std::string& text);
    void setFooterText(const std::string& text);
    // With the page direction the layout derives from the paper orientation
    // and the new position, in the same operation.
    void setHeaderFooterPosition(model::HeaderFooterPositionID position);
    void setIsAlignPhotoInfoWithHFPosition(bool align);

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutModifier& layout_;
};

} // namespace qmk::service
