// The five tone curves of the corrections (RGB, red, green, blue, gray), their
// tone-curve file and their part of the favourite records.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/ToneCurve.h"
#include "qmk/common/Property.h"
#include "qmk/userdata/ColorFavoriteData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>

namespace qmk::model {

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

    // The observer watches the set, each curve and each curve's anchors.
    void addObserverRecursive(Observer* observer);
    void removeObserverRecursive(Observer* observer);

    // The tone-curve file: in a colour mode the RGB curve goes under the
    // master key beside the red, green and blue curves; otherwise the gray
    // curve goes under the master key and the colour keys take the default
    // anchors. Replaces the file in one step; false when it cannot be written.
    bool save(const std::string& path, bool isColor) const;
    // Reads a tone-curve file into the curves: in a colour mode each key's
    // curve, otherwise only the master line, into the gray curve; a curve
    // whose key is missing keeps its anchors. 0 loaded (also an empty file),
    // 14 unreadable, 15 malformed; on failure no curve changes.
    MQTResult load(const std::string& path, bool isColor);

    void serializeFavorite(favorite::ToneCurveSetData& data) const;
    // 0 when all five curves came back; 11 otherwise, each unusable curve reset.
    MQTResult deserializeFavorite(const favorite::ToneCurveSetData& data);
    static void serializeFavoriteToneCurveData(favorite::ToneCurveData& data,
                                               const ToneCurve& curve);
    // False, and the curve reset, when the record holds no valid anchor list.
    static bool deserializeFavoriteToneCurveData(ToneCurve& curve,
                                                 const favorite::ToneCurveData& data);

protected:
    void onReset() override;
};

} // namespace qmk::model
