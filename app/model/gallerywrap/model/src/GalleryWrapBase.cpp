#include "qmk/gallerywrap/GalleryWrapBase.h"

namespace qmk::model {

QMK_DEFINE_CHILD(GalleryWrapBase, FrameSetting)

void GalleryWrapBase::initialize() {
    setFrameSetting(GWFrameSetting::create());
}

} // namespace qmk::model
