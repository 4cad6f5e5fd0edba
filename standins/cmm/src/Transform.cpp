// Building lcms2 transforms from the module's profiles and running colours
// and pixel maps through them.
#include "Transform.h"

#include <deque>

namespace cmm {

namespace {

bool sameBytes(const std::shared_ptr<Profile>& a, const std::shared_ptr<Profile>& b) {
    if (!a || !b)
        return !a && !b;
    return a == b || a->bytes() == b->bytes();
}

// lcms2 transforms already built, for the transforms made after them. A
// print asks for a transform for every band it draws, and joining the
// profiles into an lcms2 transform (their curves sampled, the tables
// precalculated) takes longer than matching a band's pixels; every band
// of a print, and every print with the same profiles, gets the same one.
// lcms2 runs one transform on several threads at once.
class BuiltTransforms {
public:
    struct Key {
        std::shared_ptr<Profile> source;
        std::shared_ptr<Profile> destination;
        std::shared_ptr<Profile> third;
        cmsUInt32Number intent;
        bool blackPointCompensation;
        cmsUInt32Number inFormat;
        cmsUInt32Number outFormat;

        bool operator==(const Key& other) const {
            return intent == other.intent &&
                   blackPointCompensation == other.blackPointCompensation &&
                   inFormat == other.inFormat && outFormat == other.outFormat &&
                   sameBytes(source, other.source) && sameBytes(destination, other.destination) &&
                   sameBytes(third, other.third);
        }
    };

    std::shared_ptr<void> find(const Key& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        return builtFor(key);
    }

    // Keeps a transform built for key, the oldest one going beyond the
    // number kept; one that another thread built meanwhile is kept instead.
    std::shared_ptr<void> keep(Key key, std::shared_ptr<void> transform) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto built = builtFor(key))
            return built;
        built_.emplace_back(std::move(key), transform);
        if (built_.size() > kKept)
            built_.pop_front();
        return transform;
    }

private:
    // The transform kept for key, if any; the caller holds the lock.
    std::shared_ptr<void> builtFor(const Key& key) const {
        for (const auto& [k, transform] : built_) {
            if (k == key)
                return transform;
        }
        return nullptr;
    }

    // The preview's and the print's pairs of profiles for a few images.
    static constexpr size_t kKept = 8;
    std::mutex mutex_;
    std::deque<std::pair<Key, std::shared_ptr<void>>> built_;
};

BuiltTransforms& builtTransforms() {
    static BuiltTransforms transforms;
    return transforms;
}

// The format of samples of a profile's colour space, with extra channels
// that are carried along untouched.
cmsUInt32Number formatOf(const Profile& profile, cmsUInt32Number bytes, cmsUInt32Number extra) {
    return cmsFormatterForColorspaceOfProfile(profile.handle(), bytes, FALSE) | EXTRA_SH(extra);
}

// The format of an hcsColor16 for a profile: four 16-bit slots of which the
// colour space uses the first ones.
bool colorFormatOf(const Profile& profile, cmsUInt32Number& format) {
    const cmsUInt32Number channels = T_CHANNELS(formatOf(profile, 2, 0));
    if (channels < 1 || channels > 4)
        return false;
    format = formatOf(profile, 2, 4 - channels);
    return true;
}

} // namespace

bool Transform::lcmsIntent(uint16_t code, cmsUInt32Number& intent) {
    switch (code) {
    case kHcsIntentPerceptual:
    case kHcsIntentPerceptualPhoto: // lcms2 has one perceptual rendering
        intent = INTENT_PERCEPTUAL;
        return true;
    case kHcsIntentRelativeColorimetric:
        intent = INTENT_RELATIVE_COLORIMETRIC;
        return true;
    case kHcsIntentSaturation:
        intent = INTENT_SATURATION;
        return true;
    default:
        return false;
    }
}

std::shared_ptr<Transform> Transform::create(std::shared_ptr<Profile> source,
                                             std::shared_ptr<Profile> destination,
                                             std::shared_ptr<Profile> third, uint32_t options,
                                             uint16_t intent, const void* owner, Status& status) {
    std::shared_ptr<Transform> t(new Transform());
    if (!source || !destination || !lcmsIntent(intent, t->intent_)) {
        status = kBadParameter;
        return nullptr;
    }
    t->source_ = std::move(source);
    t->destination_ = std::move(destination);
    t->third_ = std::move(third);
    t->blackPointCompensation_ = (options & kHcsBlackPointCompensation) != 0;
    t->owner_ = owner;
    // Build the 16-bit form now, so profiles that cannot be joined fail here
    // rather than at the first match.
    cmsUInt32Number in = 0;
    cmsUInt32Number out = 0;
    if (!colorFormatOf(*t->source_, in) || !colorFormatOf(*t->destination_, out)) {
        in = formatOf(*t->source_, 2, 0);
        out = formatOf(*t->destination_, 2, 0);
    }
    if (t->transformFor(in, out) == nullptr) {
        status = kTransformFailed;
        return nullptr;
    }
    status = kOk;
    return t;
}

cmsHTRANSFORM Transform::transformFor(cmsUInt32Number inFormat, cmsUInt32Number outFormat) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : cache_) {
        if (e.inFormat == inFormat && e.outFormat == outFormat)
            return e.transform.get();
    }
    BuiltTransforms::Key key{source_,  destination_, third_, intent_, blackPointCompensation_,
                             inFormat, outFormat};
    if (auto built = builtTransforms().find(key)) {
        cache_.push_back({inFormat, outFormat, built});
        return built.get();
    }
    const cmsUInt32Number flags = blackPointCompensation_ ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;
    cmsHTRANSFORM transform = nullptr;
    if (!third_) {
        transform = cmsCreateTransform(source_->handle(), inFormat, destination_->handle(),
                                       outFormat, intent_, flags);
    } else {
        // Into the third device with the chosen rendering, then out of it as
        // it reproduces the colours (relative colorimetric) into the
        // destination.
        cmsHPROFILE chain[4] = {source_->handle(), third_->handle(), third_->handle(),
                                destination_->handle()};
        cmsBool bpc[4] = {blackPointCompensation_, blackPointCompensation_, FALSE, FALSE};
        cmsUInt32Number intents[4] = {intent_, intent_, INTENT_RELATIVE_COLORIMETRIC,
                                      INTENT_RELATIVE_COLORIMETRIC};
        cmsFloat64Number adaptation[4] = {1.0, 1.0, 1.0, 1.0};
        transform = cmsCreateExtendedTransform(nullptr, 4, chain, bpc, intents, adaptation, nullptr,
                                               0, inFormat, outFormat, flags);
    }
    if (transform == nullptr)
        return nullptr;
    std::shared_ptr<void> kept = builtTransforms().keep(
        std::move(key), std::shared_ptr<void>(transform, [](void* t) { cmsDeleteTransform(t); }));
    cache_.push_back({inFormat, outFormat, kept});
    return kept.get();
}

Status Transform::matchColors(const hcsColor16* source, hcsColor16* destination, uint32_t count) {
    if (source == nullptr || destination == nullptr)
        return kBadParameter;
    cmsUInt32Number in = 0;
    cmsUInt32Number out = 0;
    if (!colorFormatOf(*source_, in) || !colorFormatOf(*destination_, out))
        return kNotSupported;
    cmsHTRANSFORM t = transformFor(in, out);
    if (t == nullptr)
        return kTransformFailed;
    if (count != 0)
        cmsDoTransform(t, source, destination, count);
    return kOk;
}

Status Transform::matchPixmap(const hcsPixmap* source, hcsPixmap* destination) {
    PixmapLayout in;
    PixmapLayout out;
    Status status = PixmapLayout::read(source, in);
    if (status == kOk)
        status = PixmapLayout::read(destination, out);
    if (status != kOk)
        return status;
    if (in.pixelCount != out.pixelCount || (in.pixelCount != 0 && in.width != out.width))
        return kPixmapMismatch;
    const cmsUInt32Number inFormat = formatOf(*source_, in.bytesPerSample, 0);
    const cmsUInt32Number outFormat = formatOf(*destination_, out.bytesPerSample, 0);
    if (T_CHANNELS(inFormat) != in.channels || T_CHANNELS(outFormat) != out.channels)
        return kPixmapMismatch;
    if (in.pixelCount == 0)
        return kOk;
    cmsHTRANSFORM t = transformFor(inFormat, outFormat);
    if (t == nullptr)
        return kTransformFailed;

    // Whole rows first, then the part of a last row that the pixel count
    // leaves over.
    const size_t rows = in.pixelCount / in.width;
    const size_t rest = in.pixelCount % in.width;
    if (rows != 0) {
        cmsDoTransformLineStride(t, in.data, out.data, cmsUInt32Number(in.width),
                                 cmsUInt32Number(rows), cmsUInt32Number(in.stride),
                                 cmsUInt32Number(out.stride), 0, 0);
    }
    if (rest != 0)
        cmsDoTransform(t, in.data + rows * in.stride, out.data + rows * out.stride,
                       cmsUInt32Number(rest));
    return kOk;
}

} // namespace cmm
