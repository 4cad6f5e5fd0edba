// The main mediator's start-up: the change tracker, the rotate-90
// calculator, the service container and the tone-curve watch, then the
// models in their fixed order, the last slot size and the printability. A
// failing step stops nothing; the delegate may take single steps over.
#pragma once

#include "qmk/core/document/MediatorContext.h"

namespace qmk::model {

class MainMediator;

class MediatorStartup {
public:
    MediatorStartup(MainMediator& mediator, MediatorContext& context)
        : mediator_(mediator)
        , context_(context) {}

    void run();

    // False when the delegate forbids it, when the launching host's slot
    // sizes are not in use, or for the nesting and gallery-wrap categories.
    bool needInitializeStandardLayoutAtStartup() const;
    // False when the delegate forbids it, for images opened as files, a
    // start from the collaborating application's favourite, or the
    // gallery-wrap category; otherwise the other settings' choice.
    bool useSlotSizeSettingsLaunchOtherApp() const;

private:
    void applyFavoriteAtStartup();
    // The standard category through the layout category service (entering
    // or leaving the gallery-wrap mode on the way), then its preset layout.
    void initializeStandardLayout();
    void createCrpMediator();

    MainMediator& mediator_;
    MediatorContext& context_;
};

} // namespace qmk::model
