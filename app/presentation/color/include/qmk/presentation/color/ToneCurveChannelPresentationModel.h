// One tone-curve channel of the corrections (one curve of the tone-curve set)
// for the colour adjustment panel and the user interface: its channel, its
// shown name, its anchors as point presentation models and the anchor the
// panel has selected. Channel, name and anchors follow the curve both ways;
// the selected index lives here only, and the channel never changes it on
// its own. Observable, so the panel hears every change; one per curve
// through convert.
#pragma once

#include "qmk/color/ToneCurve.h"
#include "qmk/presentation/color/ColorSettingsPropertyIds.h"
#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

using PointPresentationModels = std::vector<std::shared_ptr<PointPresentationModel>>;

class ToneCurveChannelPresentationModel : public ObjectPresentationModel,
                                          public model::Observable,
                                          public model::Observer {
    QMK_PM_SINGLE_CLASS(ToneCurveChannelPresentationModel, "ToneCurveChannelPresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::ToneCurve, ToneCurveChannelPresentationModel,
                            ToneCurveChannelPresentationModel_Model)
    QMK_PM_OBSERVABLE_BOUND(model::ToneCurveChannelID, Id, ToneCurve_Id,
                            ToneCurveChannelPresentationModel_Id)
    QMK_PM_FROM_VIEW_MODEL(Id)
    QMK_PM_OBSERVABLE_BOUND(std::string, Name, ToneCurve_Name,
                            ToneCurveChannelPresentationModel_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    // The curve's points, one point presentation model per model point; the
    // curve gets the model points back.
    QMK_PM_BOUND_FULL_(PointPresentationModels, Anchors, ToneCurve_Anchors,
                       PointPresentationModel::convert, PointPresentationModel::convert,
                       QMK_PM_VIEW_(Anchors), QMK_PM_UI_STEP_(Anchors), QMK_PM_RECEIVE_UI_(Anchors),
                       QMK_PM_ANNOUNCE_(ToneCurveChannelPresentationModel_Anchors),
                       QMK_PM_RECEIVE_ANNOUNCE_(ToneCurveChannelPresentationModel_Anchors))
    QMK_PM_FROM_VIEW_MODEL(Anchors)
    QMK_PM_OBSERVABLE_PROPERTY(int, SelectedIndex, ToneCurveChannelPresentationModel_SelectedIndex,
                               0)
    QMK_PM_FROM_VIEW_MODEL(SelectedIndex)

public:
    // Every property empty or zero, no curve.
    static std::shared_ptr<ToneCurveChannelPresentationModel> create();
};

} // namespace qmk::view_model
