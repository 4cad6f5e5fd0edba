// The identity of a registered printer: its id and its index in the list.
#pragma once

#include "qmk/printsettings/PrinterIDBase.h"

#include <memory>

namespace qmk::model {

class PrinterID : public PrinterIDBase {
public:
    ~PrinterID() override = default;
    // Index 0, id 0.
    static std::shared_ptr<PrinterID> create();
    static std::shared_ptr<PrinterID> create(uint32_t id, uint32_t index);
};

} // namespace qmk::model
