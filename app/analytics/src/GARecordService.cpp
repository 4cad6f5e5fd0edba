/*
 * Reports the start-up of a collaborating program as one "Collab" event, passing the installed
 * GAManager a label joined from the caller's text and a two-part version.
 */
#include "qmk/analytics/GARecordService.h"

#include "qmk/analytics/GAManager.h"

namespace qmk::service {

void GARecordService::recordEventAtCollabCollaborationStartup(std::uint32_t majorVersion,
                                                              std::uint32_t minorVersion,
                                                              const std::string& text) const {
    // The numbers are not padded: 5 and 0 give "5.0".
    const std::string version = std::to_string(majorVersion) + "." + std::to_string(minorVersion);
    common::GAManager::instance().recordEventInfo(common::EVENT_ACTION_Collab, text + " " + version,
                                                  common::EVENT_VALUE_DEFAULT);
}

} // namespace qmk::service
