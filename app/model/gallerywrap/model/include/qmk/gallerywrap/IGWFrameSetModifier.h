// How the page preview's drawing keeps its last image draws with the frame
// set, so the next creator hands their pixels on to unchanged parts. Main
// thread only; a print keeps its own draws.
#pragma once

#include "qmk/printjob/IDrawContentsCreator.h"

namespace qmk::model {

class IGWFrameSetModifier {
public:
    virtual ~IGWFrameSetModifier() = default;

    virtual void setImageDraws(const ImageDrawList& draws) = 0;
    virtual ImageDrawList imageDraws() const = 0;
};

} // namespace qmk::model
