#include "qmk/layout/UserDataPath.h"

namespace qmk::model {

std::string UserDataPath::getLayoutCustomFileName() {
    return "RegisteredLayout_Custom.xml";
}

std::string UserDataPath::getFavoriteCustomFileName() {
    return "Favorite_Custom.xml";
}

} // namespace qmk::model
