// What an observable needs of a change-tracking manager.
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/common/PropertyId.h"

namespace qmk::model {

class Observable;

class IModelStatusManager {
public:
    virtual ~IModelStatusManager() = default;
    virtual bool registerModel(ModelTypeId type, Observable* model) = 0;
    virtual void unregisterModel(ModelTypeId type, Observable* model) = 0;
    virtual void addExcludedProperty(ModelTypeId type, PropertyId id) = 0;
};

} // namespace qmk::model
