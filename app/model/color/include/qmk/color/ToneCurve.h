// One tone curve (channel, shown name, anchors 0..255 in increasing x) and
// the five curves of the corrections: RGB, red, green, blue and gray.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Point.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

using Anchors = std::vector<std::shared_ptr<Point>>;

class ToneCurveBase : public Observable {
    QMK_MODEL_BASE(ToneCurveBase)
    QMK_PROPERTY(ToneCurveChannelID, Id, ToneCurve_Id, ToneCurveChannelID::RGB)
    QMK_PROPERTY(std::string, Name, ToneCurve_Name)
    QMK_PROPERTY(Anchors, Anchors, ToneCurve_Anchors)
};

class ToneCurve : public ToneCurveBase {
public:
    ToneCurve() = default;
    // An empty curve assigned from other.
    ToneCurve(const ToneCurve& other);
    // The id and name through their setters and new points with the other's
    // coordinates; observers are not copied.
    ToneCurve& operator=(const ToneCurve& other);

    // The default anchors (0, 0) and (255, 255), then the channel and name.
    static std::shared_ptr<ToneCurve> create(ToneCurveChannelID channel, const std::string& name);
    static std::shared_ptr<ToneCurve> create();
    std::shared_ptr<ToneCurve> clone() const;
    static Anchors getDefaultAnchors();
    static Anchors cloneAnchors(const Anchors& anchors);

    void initialize() override;
    // The default anchors, unless the curve has them already.
    void reset();
    // Same channel, name and anchor coordinates.
    bool isEqual(const ToneCurve& other) const;
};

class ToneCurveSetBase : public Observable {
    QMK_MODEL_BASE(ToneCurveSetBase)
    QMK_PROPERTY(std::shared_ptr<ToneCurve>, Rgb, ToneCurveSet_Rgb)
    QMK_PROPERTY(std::shared_ptr<ToneCurve>, Red, ToneCurveSet_Red)
    QMK_PROPERTY(std::shared_ptr<ToneCurve>, Green, ToneCurveSet_Green)
    QMK_PROPERTY(std::shared_ptr<ToneCurve>, Blue, ToneCurveSet_Blue)
    QMK_PROPERTY(std::shared_ptr<ToneCurve>, Gray, ToneCurveSet_Gray)

public:
    void reset() { onReset(); }

protected:
    virtual void onReset() {}
};

// Every operation but create needs all five curves.
class ToneCurveSet : public ToneCurveSetBase {
public:
    ToneCurveSet() = default;
    // Five curves of its own, each assigned from the other's.
    ToneCurveSet(const ToneCurveSet& other);
    // Assigns each curve from the other's; keeps its own curve objects.
    ToneCurveSet& operator=(const ToneCurveSet& other);

    // A set without curves.
    static std::shared_ptr<ToneCurveSet> create();
    // A clone of each curve, stored without notification.
    std::shared_ptr<ToneCurveSet> clone() const;
    bool isEqual(const ToneCurveSet& other) const;

protected:
    void onReset() override;
};

} // namespace qmk::model
