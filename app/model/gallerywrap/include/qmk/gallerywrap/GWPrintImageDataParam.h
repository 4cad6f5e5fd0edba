// The gallery-wrap parameters of a print image: which part of the frame it
// is and its side effect, as for a preview.
#pragma once

#include "qmk/gallerywrap/GWImageDataParam.h"

namespace qmk::model {

class GWPrintImageDataParam : public GWImageDataParam {
public:
    using GWImageDataParam::GWImageDataParam;
};

} // namespace qmk::model
