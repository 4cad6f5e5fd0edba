// The base of both plug-ins' services: it owns at most one request record.
#pragma once

#include "qmk/hostplugin/PSCommunicationParam.h"

#include <memory>

namespace qmk::hostplugin {

class PSPluginService {
public:
    PSPluginService() = default;
    virtual ~PSPluginService();
    PSPluginService(const PSPluginService&) = delete;
    PSPluginService& operator=(const PSPluginService&) = delete;

    // Replaces the owned record by a new one; null when it cannot be made.
    PSCommunicationParam* createParam();
    // The owned record, or null.
    virtual PSCommunicationParam* getParam();

protected:
    // Replaces the owned record by a copy of other (null: none); the copy.
    PSCommunicationParam* copyParam(const PSCommunicationParam* other);
    void destroyParam() { param_.reset(); }

private:
    std::unique_ptr<PSCommunicationParam> param_;
};

} // namespace qmk::hostplugin
