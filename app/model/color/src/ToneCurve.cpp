// Tone curves: copies, defaults, equality, the editing rules and recursive
// observation of the anchors.
#include "qmk/color/ToneCurve.h"

#include <algorithm>

namespace qmk::model {

namespace {

constexpr int kLevelMax = 255;

int clampLevel(int value) {
    return std::clamp(value, 0, kLevelMax);
}

// Looks for the same object, not for equal coordinates, because observers are registered on point
// objects.
bool contains(const Anchors& anchors, const Point* point) {
    return std::any_of(anchors.begin(), anchors.end(),
                       [point](const auto& anchor) { return anchor.get() == point; });
}

} // namespace

// Begins with a fresh base and then assigns, so id, name and anchors are copied while the other
// curve's list of recursive observers is not.
ToneCurve::ToneCurve(const ToneCurve& other)
    : ToneCurveBase() {
    *this = other;
}

ToneCurve& ToneCurve::operator=(const ToneCurve& other) {
    if (this != &other) {
        setId(other.getId());
        setName(other.getName());
        // The points are cloned so that the two curves share none, and changing a point of one
        // leaves the other as it was.
        setAnchors(cloneAnchors(other.getAnchors()));
    }
    return *this;
}

std::shared_ptr<ToneCurve> ToneCurve::create(ToneCurveChannelID channel, const std::string& name) {
    auto curve = createInstance<ToneCurve, ToneCurveBase>();
    curve->setId(channel);
    curve->setName(name);
    return curve;
}

std::shared_ptr<ToneCurve> ToneCurve::create() {
    return createInstance<ToneCurve, ToneCurveBase>();
}

std::shared_ptr<ToneCurve> ToneCurve::create(const ToneCurve& other) {
    return other.clone();
}

std::shared_ptr<ToneCurve> ToneCurve::clone() const {
    auto curve = createInstance<ToneCurve, ToneCurveBase>();
    *curve = *this;
    return curve;
}

Anchors ToneCurve::getDefaultAnchors() {
    return {Point::create(0, 0), Point::create(kLevelMax, kLevelMax)};
}

Anchors ToneCurve::cloneAnchors(const Anchors& anchors) {
    Anchors copies;
    copies.reserve(anchors.size());
    for (const auto& anchor : anchors) {
        // A missing anchor becomes a default point instead of being dropped, so the count and the
        // indexes stay the same.
        copies.push_back(anchor ? Point::create(*anchor) : Point::create());
    }
    return copies;
}

bool ToneCurve::isValidAnchors(const Anchors& anchors) {
    if (anchors.size() < 2 || anchors.size() > static_cast<size_t>(kMaxAnchors)) {
        return false;
    }
    // Starting at -1 makes 0 the lowest x allowed. From there x must rise strictly: 0, 128, 255
    // passes and 0, 128, 128 does not.
    int previousX = -1;
    for (const auto& anchor : anchors) {
        if (!anchor) {
            return false;
        }
        const int x = anchor->getX();
        const int y = anchor->getY();
        if (x <= previousX || x > kLevelMax || y < 0 || y > kLevelMax) {
            return false;
        }
        previousX = x;
    }
    return true;
}

void ToneCurve::initialize() {
    ToneCurveBase::initialize();
    reset();
}

void ToneCurve::reset() {
    const auto anchors = getAnchors();
    const bool isDefault = anchors.size() == 2 && anchors[0] && anchors[1] &&
                           *anchors[0] == Point(0, 0) && *anchors[1] == Point(kLevelMax, kLevelMax);
    // A curve that already has the default line is left alone, so its point objects stay in place
    // and no setter runs.
    if (!isDefault) {
        setAnchors(getDefaultAnchors());
    }
}

bool ToneCurve::isEqual(const ToneCurve& other) const {
    if (getId() != other.getId() || getName() != other.getName()) {
        return false;
    }
    const auto mine = getAnchors();
    const auto theirs = other.getAnchors();
    if (mine.size() != theirs.size()) {
        return false;
    }
    for (size_t i = 0; i < mine.size(); ++i) {
        // A missing anchor makes the curves unequal, even when it is missing on both sides.
        if (!mine[i] || !theirs[i] || !mine[i]->isEqual(*theirs[i])) {
            return false;
        }
    }
    return true;
}

bool ToneCurve::isValidAnchorIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < getAnchors().size();
}

bool ToneCurve::canInsertAnchor(int index) const {
    // The value is a throwaway: x is just moved into the gap, so whether an anchor fits depends on
    // the index and the count alone.
    int x = 0;
    return correctXToInsertAnchor(&x, index);
}

bool ToneCurve::correctXToInsertAnchor(int* x, int index) const {
    const auto& anchors = m_Anchors;
    const int count = static_cast<int>(anchors.size());
    // The new anchor goes between index - 1 and index, so nothing can be put before the first
    // anchor or after the last, and a full curve takes no more.
    if (index < 1 || index >= count || count >= kMaxAnchors) {
        return false;
    }
    const int lo = anchors[index - 1]->getX() + 1;
    const int hi = anchors[index]->getX();
    // Neighbours at x 10 and 12 give lo 11 and hi 12, so x becomes 11. Neighbours at 10 and 11
    // give 11 for both and leave no free level between them.
    if (lo >= hi) {
        return false;
    }
    *x = std::max(lo, std::min(*x, hi - 1));
    return true;
}

bool ToneCurve::insertAnchor(int index, int x, int y) {
    if (!correctXToInsertAnchor(&x, index)) {
        return false;
    }
    auto anchors = getAnchors();
    anchors.insert(anchors.begin() + index, Point::create(x, clampLevel(y)));
    setAnchors(std::move(anchors));
    return true;
}

void ToneCurve::moveAnchor(int index, int x, int y) {
    if (!isValidAnchorIndex(index)) {
        return;
    }
    auto anchors = getAnchors();
    const size_t i = static_cast<size_t>(index);
    // An inner anchor stays strictly between its neighbours: with those at 50 and 100, x is held
    // to 51 to 99. The first may go down to 0 and the last up to 255, which keeps the order valid.
    const int lower = i == 0 ? 0 : anchors[i - 1]->getX() + 1;
    const int upper = i + 1 == anchors.size() ? kLevelMax : anchors[i + 1]->getX() - 1;
    // A new point replaces the old one, which keeps its coordinates for anyone still holding it.
    // Only y is clamped to the full range.
    anchors[i] = Point::create(std::max(lower, std::min(x, upper)), clampLevel(y));
    setAnchors(std::move(anchors));
}

bool ToneCurve::canRemoveAnchorIndex(int index) const {
    // Leaves out the first and the last anchor. With two anchors index 1 fails because 3 is more
    // than 2, so removal cannot go below the two that isValidAnchors asks for.
    return index >= 1 && static_cast<size_t>(index) + 2 <= getAnchors().size();
}

bool ToneCurve::removeAnchorIndex(int index) {
    if (!canRemoveAnchorIndex(index)) {
        return false;
    }
    auto anchors = getAnchors();
    anchors.erase(anchors.begin() + index);
    setAnchors(std::move(anchors));
    return true;
}

void ToneCurve::addObserverRecursive(Observer* observer) {
    addObserver(observer);
    for (const auto& anchor : m_Anchors) {
        if (anchor) {
            anchor->addObserver(observer);
        }
    }
    // Remembered so that setForSelfAnchors can move the registration when the anchors are
    // replaced.
    recursiveObservers_.push_back(observer);
}

void ToneCurve::removeObserverRecursive(Observer* observer) {
    removeObserver(observer);
    for (const auto& anchor : m_Anchors) {
        if (anchor) {
            anchor->removeObserver(observer);
        }
    }
    // One entry is erased for each call, so an observer added twice stays in the list until it is
    // removed twice.
    const auto it = std::find(recursiveObservers_.begin(), recursiveObservers_.end(), observer);
    if (it != recursiveObservers_.end()) {
        recursiveObservers_.erase(it);
    }
}

// Carries the recursive observers over from the old anchors to the new ones. Points in both lists
// keep the registration they have, so they are neither dropped nor registered a second time.
void ToneCurve::setForSelfAnchors(Anchors anchors) {
    for (Observer* observer : recursiveObservers_) {
        for (const auto& old : m_Anchors) {
            if (old && !contains(anchors, old.get())) {
                old->removeObserver(observer);
            }
        }
        for (const auto& added : anchors) {
            if (added && !contains(m_Anchors, added.get())) {
                added->addObserver(observer);
            }
        }
    }
    // Has to come last: the loops above compare the incoming list with the old one still in
    // m_Anchors, and the move gives the incoming list away.
    ToneCurveBase::setForSelfAnchors(std::move(anchors));
}

} // namespace qmk::model
