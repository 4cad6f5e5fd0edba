// PrinterProfileChoice.
#include "PrinterProfileChoice.h"

namespace qmk::model {

bool PrinterProfileChoice::sameOffer(const Profiles& held, const std::string& heldMedia,
                                     const Profiles& offered, const std::string& offeredMedia) {
    if (held.size() != offered.size() || heldMedia != offeredMedia) {
        return false;
    }
    // Order counts, and a missing entry compares like one with an empty path. The automatic flag
    // is not compared, so a change in that flag alone still gives the same offer.
    for (size_t i = 0; i < held.size(); ++i) {
        const std::string a = held[i] ? held[i]->getFilePath() : std::string();
        const std::string b = offered[i] ? offered[i]->getFilePath() : std::string();
        if (a != b) {
            return false;
        }
    }
    return true;
}

PrinterProfileChoice::Previous PrinterProfileChoice::previousChoice(const Profiles& held,
                                                                    int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= held.size() || !held[size_t(index)]) {
        return {};
    }
    const auto& entry = held[static_cast<size_t>(index)];
    // An automatic entry is remembered by its kind without the path, so indexFor can pick the
    // automatic entry of the new list even if its file differs.
    if (entry->getIsAuto()) {
        return {Kind::Automatic, {}};
    }
    return {Kind::Path, entry->getFilePath()};
}

int32_t PrinterProfileChoice::indexFor(const Previous& previous, const Profiles& offered) {
    for (size_t i = 0; i < offered.size(); ++i) {
        const auto& entry = offered[i];
        if (!entry) {
            continue;
        }
        if (previous.kind == Kind::Path ? entry->getFilePath() == previous.path
                                        : entry->getIsAuto()) {
            return static_cast<int32_t>(i);
        }
    }
    // A path that is gone falls back to index 0, also when the offered list is empty.
    return previous.kind == Kind::Path ? 0 : -1;
}

int32_t PrinterProfileChoice::savedIndex(const Profiles& offered, bool isAuto,
                                         const std::string& path) {
    for (size_t i = 0; i < offered.size(); ++i) {
        const auto& entry = offered[i];
        // Unlike indexFor, a path skips automatic entries here. With an automatic entry at 0 and
        // an ordinary one at 1 sharing the path, this gives 1 where indexFor gives 0.
        if (entry &&
            (isAuto ? entry->getIsAuto() : !entry->getIsAuto() && entry->getFilePath() == path)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace qmk::model
