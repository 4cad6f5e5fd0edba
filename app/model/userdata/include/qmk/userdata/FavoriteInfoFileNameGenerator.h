// New favourite file names: "Favorite_" and the current UTC time
// (Favorite_20240131093015.xml); a second name within the same second ends
// "_1", then "_2". The time is the installed clock's.
#pragma once

#include "qmk/common/DateTimeStringGenerator.h"

#include <string>

namespace qmk::model::favorite {

class FavoriteInfoFileNameGenerator : public UniqueDateTimeStringGenerator {
public:
    FavoriteInfoFileNameGenerator();
    // The next identifier followed by ".xml".
    std::string generate();
};

} // namespace qmk::model::favorite
