// The base of the services asked of one printer.
#include "dp/discovery/ServiceAccessorBase.h"

namespace dp::discovery {

ServiceAccessorBase::~ServiceAccessorBase() = default;

} // namespace dp::discovery
