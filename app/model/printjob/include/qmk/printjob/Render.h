// The draw items of the page the preview shows: one list each of image,
// text, rectangle and line draws, refilled from a draw-contents creator and
// replaced as a whole. While image creation is suspended a refill hands the
// current image draws to the creator, so the new draws keep showing the
// pixels already received. Main thread only.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/printjob/PrintJobPropertyIds.h"

#include <memory>

namespace qmk::model {

class RenderBase : public Observable {
    QMK_MODEL_BASE(RenderBase)
    QMK_PROPERTY(ImageDrawList, ImageDrawContents, Render_ImageDrawContents)
    QMK_PROPERTY(TextDrawList, TextDrawContents, Render_TextDrawContents)
    QMK_PROPERTY(RectDrawList, RectDrawContents, Render_RectDrawContents)
    QMK_PROPERTY(bool, IsSuspendCreateImage, Render_IsSuspendCreateImage, false)
    QMK_PROPERTY(LineDrawList, LineDrawContents, Render_LineDrawContents)
};

class Render : public RenderBase {
public:
    ~Render() override = default;

    static std::shared_ptr<Render> create() { return qmk::createInstance<Render, RenderBase>(); }

    // Refills the four lists from a creator already set to the page; each
    // list announces only when it changed, an empty image list always.
    void createDrawContents(const IDrawContentsCreator& creator);
    // Empties the lists; the image list announces in any case.
    void removeAllDrawContents();
};

} // namespace qmk::model
