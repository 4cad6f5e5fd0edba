#include "qmk/userdata/Favorite.h"

#include "qmk/layout/Memento.h"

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

// Without a current favourite there is no state to take.
std::unique_ptr<Memento> Favorite::createMemento() const {
    return nullptr;
}

// Nothing to choose or restore without a favourite list.
void Favorite::applyMemento(const Memento& /*memento*/) {}

} // namespace qmk::model
