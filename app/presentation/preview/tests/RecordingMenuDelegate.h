// A menu display delegate that records what the mouse handlers asked of it.
#pragma once

#include "qmk/common/PointDouble.h"
#include "qmk/presentation/preview/IMenuDisplayDelegate.h"

#include <string>
#include <vector>

namespace qmk::view_model::mousetest {

class RecordingMenuDelegate : public IMenuDisplayDelegate {
public:
    void showLeftClickMenu() override { calls.push_back("left"); }
    void closeLeftClickMenu() override { calls.push_back("close"); }
    void showRightClickMenu(const model::PointDouble& point, bool isSlotArea, SlotType) override {
        calls.push_back(isSlotArea ? "right slot" : "right paper");
        rightPoint = point;
    }

    std::vector<std::string> calls;
    model::PointDouble rightPoint;
};

} // namespace qmk::view_model::mousetest
