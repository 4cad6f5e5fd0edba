// The object the registration-marks option belongs to: the layout's setting
// outside gallery wrap, the frame setting in it.
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::view_model {
namespace {

// Records the effective flag at each announcement.
class ContextFlagRecorder : public model::Observer {
public:
    explicit ContextFlagRecorder(LayoutSettingsContextPresentationModel& context)
        : context_(context) {
        context_.addObserver(this);
    }
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        if (id == model::pid::LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks) {
            flags.push_back(context_.getIsUsingRegistrationMarks());
        }
    }
    std::vector<bool> flags;

private:
    LayoutSettingsContextPresentationModel& context_;
};

class LayoutSettingsContext : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        if (!layout_->getSetting()) {
            layout_->setFromObserverSetting(model::LayoutSetting::create(), nullptr);
        }
        layout_->getSetting()->setIsUsingRegistrationMarks(true);
        frameSetting_->setIsUsingRegistrationMarks(true);
    }

    const std::shared_ptr<model::Layout> layout_ = model::Layout::create();
    const std::shared_ptr<model::GWFrameSetting> frameSetting_ = model::GWFrameSetting::create();
    const std::shared_ptr<LayoutSettingsContextPresentationModel> context_ =
        LayoutSettingsContextPresentationModel::create();
};

TEST_F(LayoutSettingsContext, SwitchingToTheFrameSettingTellsFalseThenTrue) {
    EXPECT_EQ(context_->getRegistrationMarksModifier(), nullptr);
    EXPECT_EQ(context_->getCloneRegistrationMarks(), nullptr);
    ContextFlagRecorder recorder(*context_);
    context_->switchDefaultMode(layout_);
    EXPECT_EQ(recorder.flags, (std::vector<bool>{true}));
    context_->switchDefaultMode(layout_); // already bound: nothing
    EXPECT_EQ(recorder.flags, (std::vector<bool>{true}));
    EXPECT_EQ(context_->getRegistrationMarksModifier().get(),
              static_cast<model::IRegistrationMarksModifier*>(layout_.get()));

    context_->switchGWMode(frameSetting_);
    EXPECT_EQ(recorder.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(context_->getRegistrationMarksModifier().get(),
              static_cast<model::IRegistrationMarksModifier*>(frameSetting_.get()));
    // The unbound layout's setting is no longer followed.
    layout_->getSetting()->setIsUsingRegistrationMarks(false);
    EXPECT_TRUE(context_->getIsUsingRegistrationMarks());
    frameSetting_->setIsUsingRegistrationMarks(false);
    EXPECT_FALSE(context_->getIsUsingRegistrationMarks());
    context_->removeObserver(&recorder);
}

TEST_F(LayoutSettingsContext, FollowsAReplacedLayoutSettingOnly) {
    context_->switchDefaultMode(layout_);
    const auto old = layout_->getSetting();
    const auto replacement = model::LayoutSetting::create();
    layout_->setFromObserverSetting(replacement, nullptr);
    EXPECT_EQ(context_->getLayoutSetting(), replacement);
    EXPECT_FALSE(context_->getIsUsingRegistrationMarks());
    old->setIsUsingRegistrationMarks(true);
    EXPECT_FALSE(context_->getIsUsingRegistrationMarks());
    replacement->setIsUsingRegistrationMarks(true);
    EXPECT_TRUE(context_->getIsUsingRegistrationMarks());
}

} // namespace
} // namespace qmk::view_model
