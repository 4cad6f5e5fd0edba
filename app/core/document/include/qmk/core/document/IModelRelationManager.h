// Runs one change of the model layer as a tracked model operation; the end
// of the outermost one brings the dependent models up to date.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include <functional>

namespace qmk::model {

using ModelOperation = std::function<MQTResult()>;

class IModelRelationManager {
public:
    virtual ~IModelRelationManager() = default;
    // An empty operation gives 5 and tracks nothing; otherwise the
    // operation's own result.
    virtual MQTResult operateModel(const ModelOperation& operation) = 0;
};

} // namespace qmk::model
