// The print model's way to the favourite model: the working state captured
// as the current favourite would store it, for the print history. A capture
// that fails gives the record as far as it got.
#pragma once

#include "qmk/printjob/IFavoriteSerializer.h"

#include <memory>
#include <utility>

namespace qmk::model {

class Favorite;

class CurrentFavoriteSerializer : public IFavoriteSerializer {
public:
    explicit CurrentFavoriteSerializer(std::shared_ptr<Favorite> favorite)
        : favorite_(std::move(favorite)) {}

    favorite::FavoriteInfoData serializeCurrentFavorite() override;

private:
    std::shared_ptr<Favorite> favorite_;
};

} // namespace qmk::model
