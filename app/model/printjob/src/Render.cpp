/*
 * Fills a Render with the images, texts, rectangles and lines of a creator, or empties it, and
 * reports a null image draw once no images are left.
 */
#include "qmk/printjob/Render.h"

namespace qmk::model {

void Render::createDrawContents(const IDrawContentsCreator& creator) {
    // Earlier image draws are handed to the creator only while image creation is suspended, so
    // that it can take over from them.
    const ImageDrawList previous =
        getIsSuspendCreateImage() ? getImageDrawContents() : ImageDrawList();
    // All four lists are made before the first is set, so an exception here leaves the old
    // contents.
    ImageDrawList images = creator.createImageDrawContents(previous);
    TextDrawList texts = creator.createTextDrawContents();
    RectDrawList rects = creator.createRectDrawContents();
    LineDrawList lines = creator.createLineDrawContents();
    // Must be read before the move below, after which the list's contents are unspecified.
    const bool noImages = images.empty();
    setImageDrawContents(std::move(images));
    setTextDrawContents(std::move(texts));
    setRectDrawContents(std::move(rects));
    setLineDrawContents(std::move(lines));
    if (noImages) {
        notifyImageDrawContentsChanged(nullptr);
    }
}

void Render::removeAllDrawContents() {
    setImageDrawContents({});
    setTextDrawContents({});
    setRectDrawContents({});
    setLineDrawContents({});
    notifyImageDrawContentsChanged(nullptr);
}

} // namespace qmk::model
