// The favourite model of a main model, so far with only what the main
// mediator and the undo history's service call: the favourite list, the
// start-up favourite and saving at the end come with the rest of the model.
// Until then it holds no favourite, takes no snapshot and a change leaves
// nothing to make custom.
#pragma once

#include "qmk/color/IFavoriteRelationUpdater.h"
#include "qmk/common/Observable.h"
#include "qmk/userdata/IFavoriteModifier.h"

#include <memory>

namespace qmk::model {

class Favorite : public Observable, public IFavoriteModifier, public IFavoriteRelationUpdater {
public:
    static std::shared_ptr<Favorite> create();

    // A change of a stored setting: the current favourite becomes the custom one.
    void updateOnModelRelation() override;
    void changeCurrentToCustom(bool withNotification);
    void postProcessingOfInitializeAtStartup();
    // Writes the custom favourite and the favourite list.
    void endProcessing();
    // Started by the collaborating application with its favourite file.
    bool isCollabCollaborationStartup() const { return false; }

    bool isIgnoringUpdateNotifications() const { return ignoringUpdateNotifications_; }
    void setIgnoreUpdateNotifications(bool ignore) override {
        ignoringUpdateNotifications_ = ignore;
    }
    bool isApplyingMemento() const override { return applyingMemento_; }
    std::unique_ptr<Memento> createMemento() const override;
    void applyMemento(const Memento& memento) override;

private:
    bool ignoringUpdateNotifications_ = false;
    bool applyingMemento_ = false;
};

} // namespace qmk::model
