/*
 * Creates media type records through the shared createInstance helper.
 */
#include "qmk/printsettings/MediaTypeData.h"

namespace qmk::model {

std::shared_ptr<MediaTypeData> MediaTypeData::create() {
    return createInstance<MediaTypeData, MediaTypeDataBase>();
}

} // namespace qmk::model
