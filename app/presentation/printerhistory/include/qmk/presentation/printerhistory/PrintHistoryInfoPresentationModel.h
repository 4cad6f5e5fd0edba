// One print history entry as a row of the history list: either bound to its
// entry by convert (one per entry, for the class's mapping), or a free
// snapshot of the entry's values made by create, which never follows it.
#pragma once

#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrintHistoryInfoPresentationModel : public PrintHistoryInfoPresentationModelBase {
public:
    using PrintHistoryInfoPresentationModelBase::PrintHistoryInfoPresentationModelBase;

    static std::shared_ptr<PrintHistoryInfoPresentationModel> create();
    // A free entry with the entry's name, result, image file name for
    // display and a copy of its print time; not bound, so it converts back
    // to no entry.
    static std::shared_ptr<PrintHistoryInfoPresentationModel>
    create(const model::PrintHistoryInfo& entry);
};

} // namespace qmk::view_model
