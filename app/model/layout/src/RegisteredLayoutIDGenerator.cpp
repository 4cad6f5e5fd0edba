/*
 * Generates date-and-time IDs that double as file names; rebuildFromLayoutFiles recognises files
 * by this same prefix and ending.
 */
#include "qmk/layout/RegisteredLayoutIDGenerator.h"

namespace qmk::model {

RegisteredLayoutIDGenerator::RegisteredLayoutIDGenerator()
    : UniqueDateTimeStringGenerator("RegisteredLayout_", true,
                                    DateTimeUtil::StringFormat::DateTimeWithSeconds, "", "", "") {}

std::string RegisteredLayoutIDGenerator::generateID() {
    return UniqueDateTimeStringGenerator::generateID() + ".xml";
}

} // namespace qmk::model
