// One tone curve: the channel, its shown name and the anchors that map input
// levels 0..255 to output levels, in increasing x. The editing operations
// keep the anchor list valid; observers registered recursively also hear
// about every anchor's coordinates.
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
    QMK_PROPERTY_VSTORE(Anchors, Anchors, ToneCurve_Anchors)
};

class ToneCurve : public ToneCurveBase {
public:
    // The most anchors a curve holds.
    static constexpr int kMaxAnchors = 16;

    ToneCurve() = default;
    // An empty curve assigned from other.
    ToneCurve(const ToneCurve& other);
    // The id and name through their setters and new points with the other's
    // coordinates; observers, recursive ones too, are not copied.
    ToneCurve& operator=(const ToneCurve& other);

    // The default anchors (0, 0) and (255, 255), then the channel and name.
    static std::shared_ptr<ToneCurve> create(ToneCurveChannelID channel, const std::string& name);
    static std::shared_ptr<ToneCurve> create();
    static std::shared_ptr<ToneCurve> create(const ToneCurve& other);
    std::shared_ptr<ToneCurve> clone() const;
    static Anchors getDefaultAnchors();
    static Anchors cloneAnchors(const Anchors& anchors);
    // 2 to 16 anchors, x strictly increasing, x and y within 0..255.
    static bool isValidAnchors(const Anchors& anchors);

    void initialize() override;
    // The default anchors, unless the curve has them already.
    void reset();
    // Same channel, name and anchor coordinates.
    bool isEqual(const ToneCurve& other) const;

    bool isValidAnchorIndex(int index) const;
    // A new anchor can go before the one at index: between two anchors that
    // are not adjacent, while the curve has fewer than 16.
    bool canInsertAnchor(int index) const;
    // canInsertAnchor, and *x moved between the neighbours when it is not.
    bool correctXToInsertAnchor(int* x, int index) const;
    // A new anchor before the one at index, x corrected and y clamped to
    // 0..255; false and nothing changed when it cannot go there.
    bool insertAnchor(int index, int x, int y);
    // The anchor at index moved, x kept strictly between its neighbours (0
    // and 255 for the ends), y clamped to 0..255; nothing for a bad index.
    void moveAnchor(int index, int x, int y);
    // Any anchor but the two ends.
    bool canRemoveAnchorIndex(int index) const;
    bool removeAnchorIndex(int index);

    // The observer watches the curve and each of its anchors, also the
    // anchors of later lists. Remove it before it is destroyed; each removal
    // undoes one registration.
    void addObserverRecursive(Observer* observer);
    void removeObserverRecursive(Observer* observer);

    // Moves the recursive observers from the old anchors to the new.
    void setForSelfAnchors(Anchors anchors) override;

private:
    std::vector<Observer*> recursiveObservers_;
};

} // namespace qmk::model
