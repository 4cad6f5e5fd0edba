// The layout category as the print settings' editors read it.
#include "qmk/printsettings/PrintSettingContext.h"

#include "qmk/layout/ILayoutCategoryAccessor.h"

namespace qmk::model {

TypeID PrintSettingContext::categoryTypeId() const {
    return category ? category->getCurrentLayoutCategoryTypeID() : 0;
}

} // namespace qmk::model
