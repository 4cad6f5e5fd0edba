#include "qmk/userdata/Favorite.h"

namespace qmk::model {

std::shared_ptr<Favorite> Favorite::create() {
    auto favorite = std::make_shared<Favorite>();
    favorite->initialize();
    return favorite;
}

// Without a favourite list there is no current favourite to change or save.
void Favorite::updateOnModelRelation() {}

void Favorite::changeCurrentToCustom(bool /*withNotification*/) {}

void Favorite::postProcessingOfInitializeAtStartup() {}

void Favorite::endProcessing() {}

} // namespace qmk::model
