// The plug-ins' service base.
#include "qmk/hostplugin/PSPluginService.h"

#include <new>

namespace qmk::hostplugin {

PSPluginService::~PSPluginService() = default;

// Pointers handed out earlier dangle after this call, even when it returns null.
PSCommunicationParam* PSPluginService::createParam() {
    param_.reset(new (std::nothrow) PSCommunicationParam());
    return param_.get();
}

PSCommunicationParam* PSPluginService::getParam() {
    return param_.get();
}

// The copy is built before reset deletes the old record, so other may be the owned record itself.
PSCommunicationParam* PSPluginService::copyParam(const PSCommunicationParam* other) {
    param_.reset(other ? new (std::nothrow) PSCommunicationParam(other) : nullptr);
    return param_.get();
}

} // namespace qmk::hostplugin
