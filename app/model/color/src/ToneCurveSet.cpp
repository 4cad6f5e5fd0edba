// The five curves: copies, equality, recursive observation, the tone-curve
// file and the favourite records.
#include "qmk/color/ToneCurveSet.h"

#include "ToneCurveFile.h"

#include <algorithm>
#include <array>

namespace qmk::model {

namespace {

// Treats the RGB, red, green, blue and gray curves as one unit for copying, comparing, observing,
// saving and restoring. For files, anchors become plain points and go through ToneCurveFile; for
// favourites they go into records, one per curve. Both ways back build new anchors and pass them
// through ToneCurve::isValidAnchors before a curve takes them. They differ on bad input: a bad
// file changes no curve, while a bad favourite record resets the curve it belongs to.
ToneCurveFile::Points pointsOf(const Anchors& anchors) {
    ToneCurveFile::Points points;
    points.reserve(anchors.size());
    for (const auto& anchor : anchors) {
        if (anchor) {
            points.push_back({anchor->getX(), anchor->getY()});
        }
    }
    return points;
}

// The way back from pointsOf, with no check of its own: load validates the result before a curve
// gets it.
Anchors anchorsOf(const ToneCurveFile::Points& points) {
    Anchors anchors;
    anchors.reserve(points.size());
    for (const auto& point : points) {
        anchors.push_back(Point::create(point.x, point.y));
    }
    return anchors;
}

} // namespace

// A deep copy: each curve is cloned, so later edits to one set do not reach the other. A curve
// missing in other stays missing here.
ToneCurveSet::ToneCurveSet(const ToneCurveSet& other)
    : ToneCurveSetBase() {
    setForSelfRgb(other.getRgb() ? other.getRgb()->clone() : nullptr);
    setForSelfRed(other.getRed() ? other.getRed()->clone() : nullptr);
    setForSelfGreen(other.getGreen() ? other.getGreen()->clone() : nullptr);
    setForSelfBlue(other.getBlue() ? other.getBlue()->clone() : nullptr);
    setForSelfGray(other.getGray() ? other.getGray()->clone() : nullptr);
}

// Unlike the copy constructor, this assigns into the curve objects already held, so pointers to
// this set's curves stay good and see the new values. All five curves must exist on both sides.
ToneCurveSet& ToneCurveSet::operator=(const ToneCurveSet& other) {
    if (this != &other) {
        *getRgb() = *other.getRgb();
        *getRed() = *other.getRed();
        *getGreen() = *other.getGreen();
        *getBlue() = *other.getBlue();
        *getGray() = *other.getGray();
    }
    return *this;
}

std::shared_ptr<ToneCurveSet> ToneCurveSet::create() {
    return createInstance<ToneCurveSet, ToneCurveSetBase>();
}

std::shared_ptr<ToneCurveSet> ToneCurveSet::clone() const {
    return createInstance<ToneCurveSet, ToneCurveSetBase>(*this);
}

// Stops at the first pair that differs. Both sets need all five curves, since each is dereferenced
// without a check.
bool ToneCurveSet::isEqual(const ToneCurveSet& other) const {
    return getRgb()->isEqual(*other.getRgb()) && getRed()->isEqual(*other.getRed()) &&
           getGreen()->isEqual(*other.getGreen()) && getBlue()->isEqual(*other.getBlue()) &&
           getGray()->isEqual(*other.getGray());
}

void ToneCurveSet::onReset() {
    getRgb()->reset();
    getRed()->reset();
    getGreen()->reset();
    getBlue()->reset();
    getGray()->reset();
}

// Registers the observer on the set itself and on each curve, so an edit inside a curve is seen
// without the set passing it on.
void ToneCurveSet::addObserverRecursive(Observer* observer) {
    addObserver(observer);
    getRgb()->addObserverRecursive(observer);
    getRed()->addObserverRecursive(observer);
    getGreen()->addObserverRecursive(observer);
    getBlue()->addObserverRecursive(observer);
    getGray()->addObserverRecursive(observer);
}

// Mirrors addObserverRecursive curve by curve; a curve added to one must be added to the other, or
// an observer stays registered on it.
void ToneCurveSet::removeObserverRecursive(Observer* observer) {
    removeObserver(observer);
    getRgb()->removeObserverRecursive(observer);
    getRed()->removeObserverRecursive(observer);
    getGreen()->removeObserverRecursive(observer);
    getBlue()->removeObserverRecursive(observer);
    getGray()->removeObserverRecursive(observer);
}

bool ToneCurveSet::save(const std::string& path, bool isColor) const {
    ToneCurveFile::Entries entries;
    if (isColor) {
        entries[ToneCurveFile::KEY_MASTER] = pointsOf(getRgb()->getAnchors());
        entries[ToneCurveFile::KEY_RED] = pointsOf(getRed()->getAnchors());
        entries[ToneCurveFile::KEY_GREEN] = pointsOf(getGreen()->getAnchors());
        entries[ToneCurveFile::KEY_BLUE] = pointsOf(getBlue()->getAnchors());
    } else {
        // The grayscale file has the same four keys as a colour one: the gray curve goes under the
        // master key and the three colour keys get the default curve.
        const auto neutral = pointsOf(ToneCurve::getDefaultAnchors());
        entries[ToneCurveFile::KEY_MASTER] = pointsOf(getGray()->getAnchors());
        entries[ToneCurveFile::KEY_RED] = neutral;
        entries[ToneCurveFile::KEY_GREEN] = neutral;
        entries[ToneCurveFile::KEY_BLUE] = neutral;
    }
    return ToneCurveFile::write(path, entries);
}

MQTResult ToneCurveSet::load(const std::string& path, bool isColor) {
    // Starts empty, so an empty file succeeds and changes nothing. A key absent from the file
    // likewise leaves its curve as it is.
    ToneCurveFile::Entries entries;
    if (const MQTResult result = ToneCurveFile::read(path, entries); result != MQTResult::Success) {
        return result;
    }
    // Everything is checked before any curve changes.
    const std::array<std::pair<const char*, std::shared_ptr<ToneCurve>>, 4> targets = {{
        {ToneCurveFile::KEY_BLUE, isColor ? getBlue() : nullptr},
        {ToneCurveFile::KEY_GREEN, isColor ? getGreen() : nullptr},
        {ToneCurveFile::KEY_MASTER, isColor ? getRgb() : getGray()},
        {ToneCurveFile::KEY_RED, isColor ? getRed() : nullptr},
    }};
    // Holds each curve with its new anchors until the whole file has passed. If the third entry is
    // bad, the first two have not been applied.
    std::vector<std::pair<std::shared_ptr<ToneCurve>, Anchors>> changes;
    for (const auto& entry : entries) {
        const std::string& key = entry.first;
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [&key](const auto& to) { return key == to.first; });
        Anchors anchors = anchorsOf(entry.second);
        // An unknown key or invalid anchors reject the file. In grayscale this also holds for the
        // red, green and blue entries, although their points are then dropped.
        if (target == targets.end() || !ToneCurve::isValidAnchors(anchors)) {
            return MQTResult::ToneCurveFileMalformed;
        }
        // A null target marks a key that is known but has no curve to change in this mode.
        if (target->second) {
            changes.emplace_back(target->second, std::move(anchors));
        }
    }
    for (auto& [curve, anchors] : changes) {
        curve->setAnchors(std::move(anchors));
    }
    return MQTResult::Success;
}

void ToneCurveSet::serializeFavoriteToneCurveData(favorite::ToneCurveData& data,
                                                  const ToneCurve& curve) {
    data.channel = static_cast<int32_t>(curve.getId());
    // Cleared first, so writing into a record that was used before does not append to its old
    // anchors.
    data.anchors.clear();
    for (const auto& anchor : curve.getAnchors()) {
        if (anchor) {
            data.anchors.push_back(favorite::PointData{anchor->getX(), anchor->getY()});
        }
    }
}

void ToneCurveSet::serializeFavorite(favorite::ToneCurveSetData& data) const {
    serializeFavoriteToneCurveData(data.rgb, *getRgb());
    serializeFavoriteToneCurveData(data.red, *getRed());
    serializeFavoriteToneCurveData(data.green, *getGreen());
    serializeFavoriteToneCurveData(data.blue, *getBlue());
    serializeFavoriteToneCurveData(data.gray, *getGray());
}

// True only when the record and the anchors built from it are both valid. Otherwise the curve is
// reset, so it never keeps its earlier shape after a failed restore.
bool ToneCurveSet::deserializeFavoriteToneCurveData(ToneCurve& curve,
                                                    const favorite::ToneCurveData& data) {
    if (data.isValid()) {
        Anchors anchors;
        for (const auto& point : data.anchors) {
            anchors.push_back(Point::create(point.x, point.y));
        }
        if (ToneCurve::isValidAnchors(anchors)) {
            curve.setAnchors(std::move(anchors));
            return true;
        }
    }
    curve.reset();
    return false;
}

MQTResult ToneCurveSet::deserializeFavorite(const favorite::ToneCurveSetData& data) {
    if (!data.isValid()) {
        reset();
        return MQTResult::FavoriteSubstituted;
    }
    // Every curve is restored, also after one failed.
    bool all = deserializeFavoriteToneCurveData(*getRgb(), data.rgb);
    // The call stands left of && so that it runs even when all is already false. With the operands
    // swapped, a bad RGB record would leave the four other curves unrestored.
    all = deserializeFavoriteToneCurveData(*getRed(), data.red) && all;
    all = deserializeFavoriteToneCurveData(*getGreen(), data.green) && all;
    all = deserializeFavoriteToneCurveData(*getBlue(), data.blue) && all;
    all = deserializeFavoriteToneCurveData(*getGray(), data.gray) && all;
    return all ? MQTResult::Success : MQTResult::FavoriteSubstituted;
}

} // namespace qmk::model
