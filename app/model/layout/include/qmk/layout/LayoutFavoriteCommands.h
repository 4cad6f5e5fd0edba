// The layout document in favourites, the print history and undo: writing the
// records, accepting and applying them, the defaults; done by its
// LayoutFavoriteEditor.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
struct LayoutData;
} // namespace favorite

class LayoutFavoriteEditor;
class Memento;
class RegisteredLayoutSetting;

class LayoutFavoriteCommands : public virtual IFavoriteDataSerializable {
public:
    // The editor outlives the commands and may be built after them.
    explicit LayoutFavoriteCommands(LayoutFavoriteEditor& favorites)
        : favorites_(favorites) {}

    // Writes the layout type, the settings with their texts and the pages (in
    // nesting and for the custom favourite only the current page; with a
    // snapshot also the exact slots and selection); always 0.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    // False before the start-up has finished, for a registered layout that no
    // longer exists and for an unset orientation.
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    // The default preset layout with the images laid out again.
    void deserializeToDefault() override;
    // Rebuilds the layout from the record (of any stored version): 0, 10 when
    // it cannot be applied, 11 when applied with substitutions.
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;
    // Undo and redo: the layout type of the record, then the pages and
    // selection of the snapshot; 0, or 10 when they cannot be restored.
    MQTResult deserializeFavorite(const favorite::LayoutData& data, const Memento& memento);
    // The custom layout setting described by the record's pages.
    std::shared_ptr<RegisteredLayoutSetting>
    createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data, bool isRollFit);
    // Re-applies the centring once the page direction is known.
    void updateImagePositionIfNeeds();

private:
    LayoutFavoriteEditor& favorites_;
};

} // namespace qmk::model
