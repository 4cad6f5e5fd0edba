// Read access to the favourite model: the limits of the favourites dialog,
// the state of the current favourite and the model's flags.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class FavoriteInfo;

class IFavoriteAccessor {
public:
    virtual ~IFavoriteAccessor() = default;
    // Characters of a favourite's name.
    virtual size_t getMaxLengthOfName() const = 0;
    // Whether one more favourite may be registered.
    virtual bool checkMaxNumOfFavorites() const = 0;
    // True while the list holds fewer than 200 registered favourites.
    virtual bool
    checkMaxNumOfFavorites(const std::vector<std::shared_ptr<FavoriteInfo>>& favorites) const = 0;
    // True when no registered favourite bears exactly this name.
    virtual bool checkFavoriteNameDuplication(const std::string& name) const = 0;
    // Whether applying the favourite needs the images acquired again.
    virtual bool isNecessaryToAcquireImages(const FavoriteInfo& favorite) const = 0;
    // The name without surrounding blanks into trimmed; true when something is left.
    virtual bool checkIsValidFavoriteName(const std::string& name, std::string& trimmed) const = 0;
    // The favourite whose settings the models were given last; may be null.
    virtual std::shared_ptr<FavoriteInfo> getApplyingFavorite() const = 0;
    // Characters of a favourite's comment.
    virtual size_t getMaxLengthOfComment() const = 0;
    virtual bool isIgnoringUpdateNotifications() const = 0;
    virtual bool isCurrentFavoritePrinterDefault() const = 0;
    // True while the model changes or applies the current favourite.
    virtual bool isChangingCurrentFavorite() const = 0;
};

} // namespace qmk::model
