// The way from the export module to the running hand-off: the automation
// plug-in QZMQTPI01.plugin beside this module, loaded by file name (the
// host has normally loaded it already), and its getCommunicationParam.
#pragma once

#include "qmk/hostplugin/PSCommunicationParam.h"

namespace qmk::hostplugin {

class PSCommunicator {
public:
    // The requester's record of the running hand-off; null when there is
    // none, or the automation plug-in or its function cannot be found.
    static PSCommunicationParam* communicationParam();
};

} // namespace qmk::hostplugin
