// Makes the print checks for the main model's current printable.
#pragma once

#include "qmk/presentation/mainwindow/PrintPreparation.h"

#include <memory>

namespace qmk::model {
class MainModel;
}

namespace qmk::view_model {

class PrintPreparationFactory {
public:
    // Null without a mediator, print settings or a current printable.
    static std::unique_ptr<PrintPreparation>
    createPrintPreparation(const model::MainModel& model, VisualPresentationModel* parent);
};

} // namespace qmk::view_model
