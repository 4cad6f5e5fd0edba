// The root of every presentation model: the layer between the models and the
// user interface. It carries the callback data through which the presentation
// model reaches its user-interface counterpart (Usable); this layer never
// looks inside it. Presentation models are made by static create functions
// and shared through shared pointers.
#pragma once

#include "qmk/common/Observable.h"

namespace qmk::view_model {

class ObjectPresentationModel : public model::Usable {
public:
    ObjectPresentationModel() = default;
    ObjectPresentationModel(const ObjectPresentationModel&) = delete;
    ObjectPresentationModel& operator=(const ObjectPresentationModel&) = delete;
    virtual ~ObjectPresentationModel() = default;

    // Runs once, right after the create function made the object. A model
    // that is also an observable overrides both roots' initialize at once.
    virtual void initialize() {}
};

} // namespace qmk::view_model
