// The layout document following a new paper or image list on the page list of
// its LayoutContext: slots scaled by similarity, whole pages turned by a
// quarter turn, images no longer shown dropped from their slots, and the
// settings gallery wrap leaves at their defaults.
#pragma once

#include "qmk/layout/ILayoutModifier.h"

#include <functional>

namespace qmk::model {

class ILayoutCommandHost;
class LayoutQueries;
class Rect;
struct LayoutContext;

class LayoutPaperChangeCommands : public virtual ILayoutModifier {
public:
    // All outlive the commands; the queries are the document's own.
    LayoutPaperChangeCommands(ILayoutCommandHost& host, const LayoutContext& context,
                              const LayoutQueries& queries)
        : host_(host)
        , context_(context)
        , queries_(queries) {}

    void updateLayoutByDisplayedImageChanged() override;
    // Leaves the settings gallery wrap does not use at their defaults.
    void clearAtGalleryWrap();
    // Neither scales a fixed layout; the slots stay within the paper.
    void scaleAllSlotsBySimilarity(double widthScale, double heightScale);
    void scaleAllSlotsBySimilarityAtPage(int page, double widthScale, double heightScale);
    // In the standard and arrange categories only.
    void rotate90AngleAllPages(const Rect& paperRect);
    // These two in the standard category only.
    bool needRotate90AnglePagesWithScaleAllSlots() const;
    void rotate90AngleAllPagesAndScaleAllSlots(
        bool rollFit, const Rect& paperRect,
        const std::function<void(bool turned, int pageIndex)>& onPage);
    bool isTypeNesting() const;

private:
    // Keeps a scaled slot on the paper and within the largest slot size; empty
    // when the layout is fixed or has no paper.
    std::function<Rect(const Rect&)> scaleLimit() const;

    ILayoutCommandHost& host_;
    const LayoutContext& context_;
    const LayoutQueries& queries_;
};

} // namespace qmk::model
