// The geometry of one paper: the paper rectangle and the printable rectangle
// inside it, in 1/100 mm. A copy by value is unobserved and shares the two
// rectangle objects of its source.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/printsettings/PaperSizeInfoBase.h"

#include <memory>

namespace qmk::model {

class PaperSizeInfo : public PaperSizeInfoBase {
public:
    ~PaperSizeInfo() override;

    // Two new empty rectangles.
    static std::shared_ptr<PaperSizeInfo> create();
    // New copies of the source's rectangles (none where the source has none).
    static std::shared_ptr<PaperSizeInfo> create(const PaperSizeInfo& source);
    // The paper (0, 0, width, height) of the size and a copy of the printable
    // rectangle; an empty rectangle for whichever is null.
    static std::shared_ptr<PaperSizeInfo> create(const Size* paperSize, const Rect* printableRect);

    // Both rectangles equal by value; a record lacking a rectangle equals only
    // one that lacks the same rectangle.
    bool operator==(const PaperSizeInfo& other) const;
    bool operator!=(const PaperSizeInfo& other) const { return !(*this == other); }
    // A rectangle is absent or empty.
    bool isEmpty() const;
};

} // namespace qmk::model
