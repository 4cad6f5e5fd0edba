// The profile-list part of the colour management: whether the printer's
// new offer differs from the list held, the choice held before, and the
// index that choice takes in the new list.
#pragma once

#include "qmk/color/ProfileData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PrinterProfileChoice {
public:
    using Profiles = std::vector<std::shared_ptr<ProfileData>>;

    enum class Kind { None, Automatic, Path };
    struct Previous {
        Kind kind = Kind::None;
        std::string path;
    };

    // The same paths in the same order and the same media profile name.
    static bool sameOffer(const Profiles& held, const std::string& heldMedia,
                          const Profiles& offered, const std::string& offeredMedia);
    // None for an index outside the list or a missing entry.
    static Previous previousChoice(const Profiles& held, int32_t index);
    // None or automatic: the first automatic entry, else -1. A path: the
    // first entry with it (the automatic one counts), else 0.
    static int32_t indexFor(const Previous& previous, const Profiles& offered);
    // The first automatic entry, or the first ordinary one with the path;
    // -1 when none.
    static int32_t savedIndex(const Profiles& offered, bool isAuto, const std::string& path);
};

} // namespace qmk::model
