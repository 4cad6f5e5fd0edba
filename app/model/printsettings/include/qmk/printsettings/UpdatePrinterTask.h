// The queued refresh of one registered printer's stored information through
// the registry; the task's cancel stops the exchange with the printer. The
// refresh's result is not kept: the task only reports that it finished.
#pragma once

#include "qmk/common/TaskBase.h"
#include "qmk/printsettings/IAddPrinter.h"

#include <cstdint>

namespace qmk::model {

class UpdatePrinterTask : public common::QueuingTaskBase {
public:
    // The registry must outlive the task; a null registry or a negative
    // index makes the run do nothing.
    void setParam(IAddPrinter* registry, int32_t printerIndex);
    // Sets the flag to whether the task is being cancelled.
    void cancelCallback(bool* cancel) const;

protected:
    void onExecute() override;

private:
    IAddPrinter* registry_ = nullptr;
    int32_t printerIndex_ = -1;
};

} // namespace qmk::model
