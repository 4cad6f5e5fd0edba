// A colour-matching transform between opened profiles: the source, the
// destination and, optionally, a third profile through which the colours pass
// on their way (source -> third -> destination, as the third device would
// reproduce them). lcms2 transforms are made per pair of sample formats on
// first use and kept; the ones made last are shared with every transform of
// the same profiles, rendering and formats made after them.
#pragma once

#include "PixmapLayout.h"
#include "Profile.h"
#include "Status.h"

#include <lcms2.h>

#include <memory>
#include <mutex>
#include <vector>

namespace cmm {

class Transform {
public:
    // Options word: kHcsBlackPointCompensation switches black-point
    // compensation on; the other bits are accepted as they are. Intents are
    // the kHcsIntent codes 1..4. third may be empty. Fails with
    // kBadParameter for an unknown intent and kTransformFailed when lcms2
    // cannot join the profiles.
    static std::shared_ptr<Transform> create(std::shared_ptr<Profile> source,
                                             std::shared_ptr<Profile> destination,
                                             std::shared_ptr<Profile> third, uint32_t options,
                                             uint16_t intent, const void* owner, Status& status);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Colours with 16-bit channels, as many as the profiles' colour spaces
    // have (at most four).
    Status matchColors(const hcsColor16* source, hcsColor16* destination, uint32_t count);
    // Every pixel of the source map into the destination map; both must
    // have the same pixel count and width, and the channel counts of the
    // source and destination colour spaces. The maps may share their pixels
    // when their formats are equal.
    Status matchPixmap(const hcsPixmap* source, hcsPixmap* destination);

    // The context that created the transform (null for the plain functions).
    const void* owner() const { return owner_; }

    // The lcms2 intent for a module intent code; false for an unknown code.
    static bool lcmsIntent(uint16_t code, cmsUInt32Number& intent);

private:
    Transform() = default;
    // The lcms2 transform for a pair of formats, made on first use.
    cmsHTRANSFORM transformFor(cmsUInt32Number inFormat, cmsUInt32Number outFormat);

    struct Entry {
        cmsUInt32Number inFormat;
        cmsUInt32Number outFormat;
        std::shared_ptr<void> transform;
    };

    std::shared_ptr<Profile> source_;
    std::shared_ptr<Profile> destination_;
    std::shared_ptr<Profile> third_;
    cmsUInt32Number intent_ = INTENT_PERCEPTUAL;
    bool blackPointCompensation_ = false;
    const void* owner_ = nullptr;
    std::mutex mutex_;
    std::vector<Entry> cache_;
};

} // namespace cmm
