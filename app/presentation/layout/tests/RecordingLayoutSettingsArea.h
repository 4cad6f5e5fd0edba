// The layout settings area's real presentation model, not bound to a model,
// recording the commands that reach it: the continuous changes of the slot
// size and the margins, and two of the steppers' corrections, each by its
// short name ("start size", "end margin", "left", "margin top").
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::testing {

class RecordingLayoutSettingsArea : public LayoutSettingsAreaPresentationModel {
public:
    using LayoutSettingsAreaPresentationModel::LayoutSettingsAreaPresentationModel;
    static std::shared_ptr<RecordingLayoutSettingsArea> make() {
        auto area = std::make_shared<RecordingLayoutSettingsArea>(nullptr);
        area->setSelfPointer(area);
        LayoutSettingsAreaPresentationModelBase::setUpInstance(area);
        return area;
    }
    std::vector<std::string> commands;

protected:
    void onStartChangeCurrentImageSlotSizeContinuous() override {
        commands.emplace_back("start size");
    }
    void onEndChangeCurrentImageSlotSizeContinuous() override { commands.emplace_back("end size"); }
    void onStartChangeCurrentImageSlotMarginContinuous() override {
        commands.emplace_back("start margin");
    }
    void onEndChangeCurrentImageSlotMarginContinuous() override {
        commands.emplace_back("end margin");
    }
    void onCorrectCurrentImageRectLeft_100mm() override { commands.emplace_back("left"); }
    void onCorrectCurrentImageMarginTop_100mm() override { commands.emplace_back("margin top"); }
};

} // namespace qmk::view_model::testing
