// Reports a start-up in collaboration with the maker's other application.
// The service container makes one per use; the caller owns it.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::service {

class GARecordService {
public:
    // The event "Collab" labelled "<text> <major>.<minor>" (Photoshop CC 5.2),
    // with the value 1.
    void recordEventAtCollabCollaborationStartup(std::uint32_t majorVersion,
                                                 std::uint32_t minorVersion,
                                                 const std::string& text) const;
};

} // namespace qmk::service
