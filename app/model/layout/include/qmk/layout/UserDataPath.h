// The names of the user's data files that the layout and the favourite
// records refer to.
#pragma once

#include <string>

namespace qmk::model {

class UserDataPath {
public:
    // The identifier (file name) of the custom entry in the layout type list.
    static std::string getLayoutCustomFileName();
    // The file of the custom favourite: the working state kept across runs.
    static std::string getFavoriteCustomFileName();
};

} // namespace qmk::model
