// Turns one page into the four lists of draw items the preview and the
// print draw it from. The caller owns the returned lists and their items.
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class ImageDraw;
class LineDraw;
class RectDraw;
class TextDraw;

using ImageDrawList = std::vector<std::shared_ptr<ImageDraw>>;
using TextDrawList = std::vector<std::shared_ptr<TextDraw>>;
using RectDrawList = std::vector<std::shared_ptr<RectDraw>>;
using LineDrawList = std::vector<std::shared_ptr<LineDraw>>;

class IDrawContentsCreator {
public:
    virtual ~IDrawContentsCreator() = default;
    // False, and the page stays, for an index beyond the last page.
    virtual bool setCurrentPage(unsigned long pageIndex) = 0;
    // The previous draws hand their pixels on to the new ones position by
    // position.
    virtual ImageDrawList createImageDrawContents(const ImageDrawList& previous) const = 0;
    virtual RectDrawList createRectDrawContents() const = 0;
    virtual LineDrawList createLineDrawContents() const = 0;
    virtual TextDrawList createTextDrawContents() const = 0;
};

} // namespace qmk::model
