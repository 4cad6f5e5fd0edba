#include "qmk/gallerywrap/GalleryWrapBase.h"

namespace qmk::model {

void GalleryWrapBase::initialize() {
    setFrameSetting(GWFrameSetting::create());
}

} // namespace qmk::model
