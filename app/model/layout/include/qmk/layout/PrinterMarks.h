// The printer marks: whether registration marks are printed and which ones.
// Tells its registered observers when it was reset or restored.
//
// The least the layout model needs of the print job's printer marks; the
// print job model extends it when it is built.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/IPrinterMarksObserver.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/RegistrationMarks.h"

#include <memory>
#include <vector>

namespace qmk::model {

class PrinterMarksBase : public Observable {
    QMK_MODEL_BASE(PrinterMarksBase)
    QMK_PROPERTY(bool, IsUsingRegistrationMarks, PrinterMarks_IsUsingRegistrationMarks, false)
    QMK_PROPERTY(std::shared_ptr<RegistrationMarks>, RegistrationMarks,
                 PrinterMarks_RegistrationMarks)
};

class PrinterMarks : public PrinterMarksBase {
public:
    static std::shared_ptr<PrinterMarks> create() {
        return qmk::createInstance<PrinterMarks, PrinterMarksBase>();
    }

    // Kept weakly; an empty observer is ignored.
    void registerObserver(const std::shared_ptr<IPrinterMarksObserver>& observer) {
        if (observer) {
            observers_.push_back(observer);
        }
    }
    // Every observer still alive, in registration order.
    void notifyObservers() {
        for (const auto& weak : observers_) {
            if (auto observer = weak.lock()) {
                observer->printerMarksUpdated();
            }
        }
    }

private:
    std::vector<std::weak_ptr<IPrinterMarksObserver>> observers_;
};

} // namespace qmk::model
