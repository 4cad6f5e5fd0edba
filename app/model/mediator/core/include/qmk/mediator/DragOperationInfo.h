// What a drag in the preview carries; so far only the model the main model
// holds, its contents come with the drag operations.
#pragma once

#include "qmk/common/Observable.h"

#include <memory>

namespace qmk::model {

class DragOperationInfo : public Observable {
public:
    static std::shared_ptr<DragOperationInfo> create() {
        return std::make_shared<DragOperationInfo>();
    }
};

} // namespace qmk::model
