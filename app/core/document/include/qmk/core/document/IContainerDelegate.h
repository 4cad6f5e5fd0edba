// The print delegates of a special print mode, handed to the services that
// validate and record a print; the application's own model has none.
#pragma once

namespace qmk::model {
class IPrintDelegate;
class IPrintValidatorDelegate;
} // namespace qmk::model

namespace qmk::service {

class Container;

class IContainerDelegate {
public:
    virtual ~IContainerDelegate() = default;
    virtual model::IPrintValidatorDelegate*
    containerGetPrintValidatorDelegate(const Container& container) = 0;
    virtual model::IPrintDelegate* containerGetPrintDelegate(const Container& container) = 0;
};

} // namespace qmk::service
