/*
 * Creates printer ids, either blank or from an id and an index stored as given.
 */
#include "qmk/printsettings/PrinterID.h"

namespace qmk::model {

std::shared_ptr<PrinterID> PrinterID::create() {
    return createInstance<PrinterID, PrinterIDBase>();
}

std::shared_ptr<PrinterID> PrinterID::create(uint32_t id, uint32_t index) {
    auto printerId = create();
    printerId->setId(id);
    printerId->setIndex(index);
    return printerId;
}

} // namespace qmk::model
