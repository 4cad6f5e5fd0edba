// Tone curves: copies, defaults and equality.
#include "qmk/color/ToneCurve.h"

namespace qmk::model {

ToneCurve::ToneCurve(const ToneCurve& other)
    : ToneCurveBase() {
    *this = other;
}

ToneCurve& ToneCurve::operator=(const ToneCurve& other) {
    if (this != &other) {
        setId(other.getId());
        setName(other.getName());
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

std::shared_ptr<ToneCurve> ToneCurve::clone() const {
    auto curve = createInstance<ToneCurve, ToneCurveBase>();
    *curve = *this;
    return curve;
}

Anchors ToneCurve::getDefaultAnchors() {
    return {Point::create(0, 0), Point::create(255, 255)};
}

Anchors ToneCurve::cloneAnchors(const Anchors& anchors) {
    Anchors copies;
    copies.reserve(anchors.size());
    for (const auto& anchor : anchors) {
        copies.push_back(anchor ? Point::create(*anchor) : Point::create());
    }
    return copies;
}

void ToneCurve::initialize() {
    ToneCurveBase::initialize();
    reset();
}

void ToneCurve::reset() {
    const auto anchors = getAnchors();
    const bool isDefault = anchors.size() == 2 && anchors[0] && anchors[1] &&
                           *anchors[0] == Point(0, 0) && *anchors[1] == Point(255, 255);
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
        if (!mine[i] || !theirs[i] || !mine[i]->isEqual(*theirs[i])) {
            return false;
        }
    }
    return true;
}

ToneCurveSet::ToneCurveSet(const ToneCurveSet& other)
    : ToneCurveSetBase() {
    setForSelfRgb(other.getRgb() ? other.getRgb()->clone() : nullptr);
    setForSelfRed(other.getRed() ? other.getRed()->clone() : nullptr);
    setForSelfGreen(other.getGreen() ? other.getGreen()->clone() : nullptr);
    setForSelfBlue(other.getBlue() ? other.getBlue()->clone() : nullptr);
    setForSelfGray(other.getGray() ? other.getGray()->clone() : nullptr);
}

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

} // namespace qmk::model
