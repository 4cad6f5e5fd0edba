// The layout in favourites, the print history and undo: what the document
// writes into a record, when it accepts one, how it rebuilds itself from a
// record of any stored version or from an undo snapshot, and the return to
// the defaults. Works on the page list and settings of the context; the
// layout types and the rebuilding of pages are the document's, reached
// through the host.
//
// The favourites service brackets every apply with preDeserializeFavorite and
// postDeserializeFavorite; between the two the editor is applying, and the
// document's relayouts wait (isApplying).
#pragma once

#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
struct LayoutData;
} // namespace favorite

class LayoutTypeInfo;
class Memento;
class RegisterLayoutInfo;
class RegisteredLayoutSetting;
class RegisteredPageSetting;

// Where a rebuild of the pages takes the header/footer edge and the page
// direction from.
enum class HeaderFooterEdge {
    // From the paper and its orientation.
    FromPaper,
    // The text settings keep theirs.
    Kept,
};

// What the favourites editor asks of the document it belongs to.
class ILayoutFavoriteEditorHost {
public:
    virtual ~ILayoutFavoriteEditorHost() = default;

    // ---- the document's state
    // The start-up has finished.
    virtual bool favoriteIsStarted() const = 0;
    virtual std::shared_ptr<LayoutTypeInfo> favoriteCurrentLayoutType() const = 0;
    virtual bool favoriteIsCurrentLayoutFixed() const = 0;
    virtual std::shared_ptr<RegisterLayoutInfo> favoriteRegisteredLayouts() const = 0;
    virtual bool favoriteSwitchAlignment() const = 0;
    // The images laid out now (or those to lay out without a page list).
    virtual ImageIDSets favoriteCurrentImageIDSets() const = 0;
    virtual std::shared_ptr<RegisteredLayoutSetting> favoriteCustomLayoutSetting() const = 0;

    // ---- layout types
    // Makes the type current and, when it changed, builds its pages; answers
    // the type current before.
    virtual std::shared_ptr<LayoutTypeInfo>
    favoriteSetLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) = 0;
    // Makes the type current and keeps the pages.
    virtual void favoriteRecordLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) = 0;
    // A new customizing layout type keeping the preset.
    virtual std::shared_ptr<LayoutTypeInfo>
    favoriteCreateCustomLayout(PresetLayoutType preset) const = 0;
    virtual void favoriteSetCustomLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) = 0;
    // Clears the custom layout type unless it is the one given.
    virtual void
    favoriteForgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& type) = 0;
    // Refills the document's custom layout setting (made on first use).
    virtual std::shared_ptr<RegisteredLayoutSetting> favoriteFillCustomLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages) = 0;
    // Replaces the document's custom layout setting.
    virtual void
    favoriteReplaceCustomLayoutSetting(std::shared_ptr<RegisteredLayoutSetting> setting) = 0;

    // ---- rebuilding
    // The default preset layout of the settings, as at start-up.
    virtual void favoriteToDefaultPresetLayout() = 0;
    // Builds the pages of the current layout type again.
    virtual void favoriteRebuildPages() = 0;
    // Re-applies the prototype of the current layout, keeping the slots'
    // images.
    virtual void favoriteApplyPrototypeLayout() = 0;
    virtual void favoriteClearAtGalleryWrap() = 0;
    // The layout turns custom.
    virtual void favoriteTurnCustom() = 0;
    // The header, footer and photo-information slots follow the texts.
    virtual void favoriteRefreshTextSlots() = 0;
    // The header/footer edge and the page direction follow the paper.
    virtual void favoriteDeriveHeaderFooterFromPaper() = 0;
    // The restored centre alignment places the slots.
    virtual void favoriteCenterAlignmentRestored() = 0;
    // Switches the centring mode on and re-centres the slots on it.
    virtual void favoriteRecentre() = 0;
    // Fixed slots take their images' size; the last slot size follows.
    virtual void favoriteFitSlotsToImages() = 0;
    // True when slots outside the paper were brought back.
    virtual bool favoriteMaintainOutsideSlots() = 0;
    virtual void favoriteFitCurrentSlotToPrintableRect() = 0;
    // From now on an absent page list means no images.
    virtual void favoriteStopResettingImages() = 0;
    virtual void favoriteSetNeedArrange(bool need) = 0;
};

class LayoutFavoriteEditor {
public:
    // Both outlive the editor.
    LayoutFavoriteEditor(const LayoutContext& context, ILayoutFavoriteEditorHost& host)
        : context_(context)
        , host_(host) {}

    // Writes the layout type, the settings with their texts and the pages (in
    // nesting and for the custom favourite only the current page; with a
    // snapshot also the exact slots and selection); always 0.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const;
    // False before the start-up has finished, for a registered layout that no
    // longer exists and for an unset orientation.
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const;
    // Opens the applying span.
    void preDeserializeFavorite();
    // Settles the applied layout on the print settings and closes the span.
    void postDeserializeFavorite();
    // Between preDeserializeFavorite and postDeserializeFavorite.
    bool isApplying() const { return applying_.active; }
    // Where a rebuild takes the header/footer edge from: a favourite being
    // applied keeps its own, unless the record predates the edge.
    HeaderFooterEdge headerFooterEdge() const {
        return applying_.active && !applying_.edgeFromPaper ? HeaderFooterEdge::Kept
                                                            : HeaderFooterEdge::FromPaper;
    }
    // The default preset layout with the images laid out again.
    void deserializeToDefault();
    // Rebuilds the layout from the record (of any stored version): 0, 10 when
    // it cannot be applied, 11 when applied with substitutions.
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data, const Memento* memento);
    // Undo and redo: the layout type of the record, then the pages and
    // selection of the snapshot; 0, or 10 when they cannot be restored.
    MQTResult deserializeFavorite(const favorite::LayoutData& data, const Memento& memento);
    // The custom layout setting described by the record's pages.
    std::shared_ptr<RegisteredLayoutSetting>
    createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data, bool isRollFit);
    // Re-applies the centring once the page direction is known (the first
    // call of the process only notes it, unless a turned gallery wrap asks).
    void updateImagePositionIfNeeds();

private:
    // The span the favourites service opens before it applies a record to
    // every model and closes after; within it, the apply of a record older
    // than the header/footer edge takes the edge from the paper.
    struct ApplyingSpan {
        bool active = false;
        bool edgeFromPaper = false;
    };

    MQTResult applyFavorite(const favorite::FavoriteInfoData& data, const Memento* memento);
    MQTResult applyAtGalleryWrap(const favorite::LayoutData& record, bool centreExpected,
                                 const Memento* memento);
    std::shared_ptr<LayoutTypeInfo>
    createCustomLayoutFromFavorite(const favorite::FavoriteInfoData& data);
    bool isBasedOnImageSize() const;

    const LayoutContext& context_;
    ILayoutFavoriteEditorHost& host_;
    ApplyingSpan applying_;
};

} // namespace qmk::model
