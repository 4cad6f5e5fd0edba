/*
 * Builds file names for favourites: a prefixed date and time ID from the base class, followed by
 * the extension for favourite files.
 */
#include "qmk/userdata/FavoriteInfoFileNameGenerator.h"

#include "qmk/userdata/UserDataPath.h"

namespace qmk::model::favorite {

FavoriteInfoFileNameGenerator::FavoriteInfoFileNameGenerator()
    : UniqueDateTimeStringGenerator(UserDataPath::getFavoriteFileNamePrefix(), true,
                                    DateTimeUtil::StringFormat::DateTimeWithSeconds, "", "", "") {}

std::string FavoriteInfoFileNameGenerator::generate() {
    return generateID() + UserDataPath::getFavoriteFileExt();
}

} // namespace qmk::model::favorite
