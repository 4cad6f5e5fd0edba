// A print layout mode (the pattern print) that steers a second main model
// through hooks; so far only what the main model holds of it: the image data
// creator's delegate.
#pragma once

#include "qmk/imagemodel/ImageDataCreator.h"

namespace qmk::model {

class PrintLayoutMode : public IImageDataCreatorDelegate {
public:
    ~PrintLayoutMode() override = default;
};

} // namespace qmk::model
