// Favourite records and undo snapshots of a page list: writing them, reading
// a favourite into new pages with the handed-over images, and restoring a
// snapshot onto the same pages. Orientations beyond 1 (landscape) are refused
// before anything changes; at most 100 pages are read.
#pragma once

#include "LayoutInfoPageList.h"
#include "LayoutInfoRotations.h"
#include "LayoutInfoSelection.h"
#include "LayoutInfoTextSlots.h"

#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutInfoMemento.h"
#include "qmk/userdata/LayoutFavoriteData.h"

namespace qmk::model {

class IImageRootModifier;

class LayoutInfoFavorites {
public:
    using ImageIDSets = LayoutInfo::ImageIDSets;

    // The page list and the other objects outlive this one.
    LayoutInfoFavorites(LayoutInfoBase& info, const LayoutInfoPageList& pages,
                        LayoutInfoSelection& selection, const LayoutInfoTextSlots& texts,
                        const LayoutInfoRotations& rotations);

    // With a memento also the selection and one page snapshot per page; the
    // image root, when given, tells the trim rectangles of the slots' images.
    void serializeFavorite(favorite::LayoutInfoData& data, LayoutInfoMemento* memento,
                           const IImageRootAccessor* imageRoot = nullptr) const;
    void serializeFavoriteOnCurrentPage(favorite::LayoutInfoData& data) const;
    bool canDeserializeFavorite(const favorite::LayoutInfoData& data) const;
    // New pages from the record, the first current, then the images; false
    // for a record without pages (the first page stays, emptied) or beyond
    // the page limit.
    bool deserializeFavorite(IImageRootModifier& root, const favorite::LayoutInfoData& data,
                             const ImageIDSets& imageIDSets, bool fitSquareImages,
                             bool ignorePageCountChange, bool* pageCountChanged);
    // False when the page counts differ; every page is restored even when
    // one fails, and a valid selection is left. The image root, when given,
    // takes back the trim rectangles of the slots' images.
    bool deserializeFavorite(const favorite::LayoutInfoData& data, const LayoutInfoMemento& memento,
                             IImageRootModifier* imageRoot = nullptr);
    void deserializeToDefault(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                              bool fitSquareImages);
    // Fills the empty slots in page order, adding copies of the first page
    // while the limit allows; stops at the first image the root will not count.
    bool deserializeFavoriteImages(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                   bool fitSquareImages);
    std::shared_ptr<LayoutPageInfo>
    createPageByFavorite(const std::vector<favorite::ImageSlotInfoData>& slots) const;
    void removeAllSlotImageRelations();

private:
    LayoutInfoBase& info_;
    const LayoutInfoPageList& pages_;
    LayoutInfoSelection& selection_;
    const LayoutInfoTextSlots& texts_;
    const LayoutInfoRotations& rotations_;
};

} // namespace qmk::model
