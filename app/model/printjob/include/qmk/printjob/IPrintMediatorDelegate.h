// What a print mode other than the application's own decides about a print
// of the print mediator.
#pragma once

namespace qmk::model {

class IPrintDelegate;
class PrintMediator;

class IPrintMediatorDelegate {
public:
    // May clear the flag (preset true) to keep the print out of the history.
    virtual void printMediatorShouldRegistorPrintHistory(const PrintMediator& mediator,
                                                         bool& registor) = 0;
    // May be null.
    virtual IPrintDelegate* printMediatorGetPrintDelegate(const PrintMediator& mediator) = 0;

protected:
    ~IPrintMediatorDelegate() = default;
};

} // namespace qmk::model
