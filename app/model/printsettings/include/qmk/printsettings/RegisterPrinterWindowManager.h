// The status window's model: runs one registration or printer refresh at a
// time through the registry (a new one ends the one before first), and shows
// the printer being registered and its progress.
#pragma once

#include "qmk/printsettings/IAddPrinter.h"
#include "qmk/printsettings/RegisterPrinterAsync.h"
#include "qmk/printsettings/RegisterPrinterWindowManagerBase.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class RegisterPrinterWindowManager : public RegisterPrinterWindowManagerBase {
public:
    ~RegisterPrinterWindowManager() override;

    static std::shared_ptr<RegisterPrinterWindowManager> create();

    using RegisterPrinterWindowManagerBase::initialize;
    // False, keeping the registry it had, for a null one.
    bool initialize(std::shared_ptr<IAddPrinter> registry);
    void setIAddPrinter(std::shared_ptr<IAddPrinter> registry);

    void registerPrintersAsync(const std::vector<dp::discovery::PrinterInfo>& printers,
                               std::function<void()> finished);
    void updatePrinterAsync(int printerIndex, std::function<void()> finished);
    // The registration adds nothing and the window is not called back.
    void cancel();
    // After the registration: the printers it could not store, with the
    // first file refused and the system's error number (empty and 0 when
    // not known); nothing refused before one ran.
    bool isRegistrationRefused() const { return operation_ && operation_->isRegistrationRefused(); }
    std::pair<std::string, int> registrationRefusal() const {
        return operation_ ? std::pair{operation_->refusedFile(), operation_->refusedError()}
                          : std::pair<std::string, int>{};
    }

    // Main thread, from the running registration.
    void notifyRegisterPrinterStarted(std::shared_ptr<dp::discovery::PrinterInfo> printer);
    void progressCallbackFunc(unsigned char step, unsigned char steps);

private:
    std::unique_ptr<RegisterPrinterAsync> operation_;
    std::shared_ptr<IAddPrinter> registry_;
};

} // namespace qmk::model
