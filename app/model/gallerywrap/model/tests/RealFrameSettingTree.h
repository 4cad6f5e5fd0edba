// A real frame setting over the shipped image splits and frame sizes, in the
// user data tests' per-test folders, with the printer marks it mirrors and a
// layout category the test chooses (the gallery wrap's unless it sets one).
#pragma once

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/vocabulary/MQTResult.h"

#include "UserDataTree.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::testing {

class ChosenCategory : public model::ILayoutCategoryAccessor {
public:
    model::TypeID id = model::kCategoryGalleryWrap;
    model::TypeID getCurrentLayoutCategoryTypeID() const override { return id; }
};

class RealFrameSettingTree : public qmk::testing::UserDataTree {
protected:
    void SetUp() override {
        qmk::testing::UserDataTree::SetUp();
        ASSERT_EQ(model::GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
        ASSERT_EQ(model::GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        printerMarks_->setRegistrationMarks(model::RegistrationMarks::create());
        setting_->initializeAtStartup(category_, printerMarks_);
        setting_->setDefault();
    }
    void TearDown() override {
        model::GWImageSplit::resetPresetImageSplitsForTesting();
        model::GWFrameSize::resetPresetFrameSizesForTesting();
        qmk::testing::UserDataTree::TearDown();
    }
    // The setting's split of rows × columns; a failure when it has none.
    std::shared_ptr<model::GWImageSplitInfo> splitOf(int32_t rows, int32_t columns) {
        for (const auto& split : setting_->getImageSplit()->getImageSplits()) {
            if (split->getNumOfRows() == rows && split->getNumOfColumns() == columns) {
                return split;
            }
        }
        ADD_FAILURE() << rows << "x" << columns;
        return nullptr;
    }

    ChosenCategory category_;
    std::shared_ptr<model::PrinterMarks> printerMarks_ = model::PrinterMarks::create();
    std::shared_ptr<model::GWFrameSetting> setting_ = model::GWFrameSetting::create();
};

} // namespace qmk::testing
