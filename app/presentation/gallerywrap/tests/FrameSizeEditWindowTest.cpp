// The frame size edit dialog over a frame setting of its own, hung from a
// custom frame sizes dialog that gives it its unit: the fields and ranges
// per unit, the unit switch, the checks on OK, the names it makes up and the
// lock of the aspect ratio to the image's.
#include "qmk/common/Length100mm.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

namespace qmk::presentationtest {
namespace {

using view_model::GWFrameSizeEditWindowPresentationModel;
using view_model::GWFrameSizeInfoPresentationModel;
using view_model::GWFrameSizeSettingWindowPresentationModel;
using Window = view_model::WindowPresentationModel;

class FrameSizeEditWindow : public PresentationTest {
protected:
    FrameSizeEditWindow() {
        harness.setString("IDS_CUSTOMPAPERSETTINGS_RANGE", "%1$@ - %2$@");
        harness.setString("IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", "Taken: %1$@");
        setting = model::GWFrameSetting::create();
    }

    // The dialog as the custom frame sizes dialog fills it: the shipped
    // ranges, the size, the image and the owner's unit.
    std::shared_ptr<GWFrameSizeEditWindowPresentationModel>
    open(model::UnitType unit, int32_t width, int32_t height, model::ImageSize image = {}) {
        owner = GWFrameSizeSettingWindowPresentationModel::create(nullptr, unit);
        auto edit =
            GWFrameSizeEditWindowPresentationModel::create(owner.get(), setting.get(), image);
        edit->setCustomFrameSizes(rows);
        edit->setMinWidth_100mm(model::Length100mm::createForMin(10000, unit, false));
        edit->setMinHeight_100mm(model::Length100mm::createForMin(10000, unit, false));
        edit->setMaxWidth_100mm(model::Length100mm::createForMax(127000, unit, false));
        edit->setMaxHeight_100mm(model::Length100mm::createForMax(254000, unit, false));
        edit->setWidth_100mm(model::Length100mm::create(width, unit, false));
        edit->setHeight_100mm(model::Length100mm::create(height, unit, false));
        edit->setCanBeAspectRatioFixed(image.width != 0 || image.height != 0);
        edit->setOwner(owner);
        return edit;
    }
    void addRow(const std::string& id, const std::string& name) {
        auto size = model::GWFrameSizeInfo::create(model::GWFrameSizeTypeCustom, id, name,
                                                   model::Size100mm(20000, 20000), true);
        sizes.push_back(size);
        auto row = GWFrameSizeInfoPresentationModel::createDataItem({});
        row->setModel(size);
        rows.push_back(row);
    }
    std::string lastMessage() const {
        return harness.messageBoxes().empty() ? std::string() : harness.messageBoxes().back().text;
    }

    std::shared_ptr<model::GWFrameSetting> setting;
    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> owner;
    std::vector<std::shared_ptr<model::GWFrameSizeInfo>> sizes;
    view_model::GWFrameSizeRows rows;
};

TEST_F(FrameSizeEditWindow, TheFieldsAndRangesFollowTheOwnersUnit) {
    struct Case {
        model::UnitType unit;
        uint8_t decimals;
        uint8_t length;
        const char* step;
        const char* widthRange;
        const char* heightRange;
        const char* width;
    };
    const Case cases[] = {
        {model::UnitType::Metric, 2, 8, "0.1", "100.00 - 1270.00", "100.00 - 2540.00", "300.00"},
        {model::UnitType::Inch, 3, 7, "0.01", "3.937 - 50.000", "3.937 - 100.000", "11.811"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthRange);
        const auto edit = open(c.unit, 30000, 40000);
        EXPECT_EQ(edit->getNumberOfDecimals(), c.decimals);
        EXPECT_EQ(edit->getMaxLengthOfLength(), c.length);
        EXPECT_EQ(edit->getIncrementConstant(), c.step);
        EXPECT_EQ(edit->getMaxLengthOfName(), 50);
        EXPECT_EQ(edit->getWidthRange(), c.widthRange);
        EXPECT_EQ(edit->getHeightRange(), c.heightRange);
        EXPECT_EQ(edit->getWidth(), c.width);
        EXPECT_EQ(edit->getUseMilimeter(), c.unit == model::UnitType::Metric);
        EXPECT_EQ(edit->getUseInch(), c.unit == model::UnitType::Inch);
    }
}

TEST_F(FrameSizeEditWindow, SwitchingTheUnitKeepsTheValuesAndTellsTheOwner) {
    const auto edit = open(model::UnitType::Metric, 30000, 40000);
    edit->setFromViewModelUseInch(true);
    EXPECT_EQ(owner->getUnitType(), model::UnitType::Inch);
    EXPECT_FALSE(edit->getUseMilimeter());
    EXPECT_EQ(edit->getWidth(), "11.811");
    EXPECT_EQ(edit->getWidthRange(), "3.937 - 50.000");
    EXPECT_EQ(edit->widthValue_100mm(), 30000);
    EXPECT_EQ(edit->heightValue_100mm(), 40000);
    // A unit the owner gets elsewhere reaches the dialog too.
    owner->setUnitType(model::UnitType::Metric);
    EXPECT_TRUE(edit->getUseMilimeter());
    EXPECT_EQ(edit->getWidth(), "300.00");
}

TEST_F(FrameSizeEditWindow, OkChecksTheBoundsIncludingTheirEnds) {
    struct Case {
        int32_t width;
        int32_t height;
        bool ok;
    };
    const Case cases[] = {
        {10000, 10000, true},   {127000, 254000, true}, {9999, 20000, false},
        {127001, 20000, false}, {20000, 254001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto edit = open(model::UnitType::Metric, c.width, c.height);
        edit->setName("Frame");
        const size_t before = harness.messageBoxes().size();
        if (!c.ok) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        edit->ok();
        EXPECT_EQ(edit->getIsOK(), c.ok);
        EXPECT_EQ(edit->getWindowState() == Window::State::Closing, c.ok);
        EXPECT_EQ(harness.messageBoxes().size() - before, c.ok ? 0u : 1u);
        if (!c.ok) {
            EXPECT_EQ(lastMessage(), "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR");
        }
    }
}

TEST_F(FrameSizeEditWindow, OkChecksTheNameOrMakesOneUp) {
    addRow("C1", "Mine");
    addRow("C2", "300.00x400.00");
    struct Case {
        const char* typed;
        std::string target;
        bool ok;
        const char* name;    // kept when ok
        const char* message; // shown when not
    };
    const Case cases[] = {
        {"", "", true, "300.00x400.00_001", ""},
        {"  New one\t", "", true, "New one", ""},
        {"mine", "", true, "mine", ""},
        {"Mine", "C1", true, "Mine", ""},
        {" Mine ", "", false, "", "Taken: Mine"},
        {"   ", "", false, "", "IDS_MESSAGE_WARNING_FAVORITES_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        const auto edit = open(model::UnitType::Metric, 30000, 40000);
        edit->setTargetCustomFrameSizeID(c.target);
        edit->setFromViewModelName(c.typed);
        if (!c.ok) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        edit->ok();
        EXPECT_EQ(edit->getIsOK(), c.ok);
        if (c.ok) {
            EXPECT_EQ(edit->getName(), c.name);
        } else {
            EXPECT_EQ(lastMessage(), c.message);
        }
    }
    // Without the taken name the plain one.
    rows.pop_back();
    const auto edit = open(model::UnitType::Metric, 30000, 40000);
    edit->ok();
    EXPECT_EQ(edit->getName(), "300.00x400.00");
}

TEST_F(FrameSizeEditWindow, TheLockKeepsTheImagesAspectRatioWithinTheHeightBounds) {
    // Landscape 300 x 200 mm: the lock takes the image's size, the width first.
    auto edit = open(model::UnitType::Metric, 25000, 25000, {30000, 20000});
    edit->setFromViewModelIsAspectRatioFixed(true);
    EXPECT_EQ(edit->widthValue_100mm(), 30000);
    EXPECT_EQ(edit->heightValue_100mm(), 20000);
    edit->setFromViewModelWidth("600");
    EXPECT_EQ(edit->getWidth(), "600.00");
    EXPECT_EQ(edit->heightValue_100mm(), 40000);
    EXPECT_EQ(edit->getHeight(), "400.00");
    edit->setFromViewModelHeight("100");
    EXPECT_EQ(edit->widthValue_100mm(), 15000);

    // Portrait 100 x 300 mm: the height first; a width that needs more than
    // 2540 mm of height gets 2540 mm and the width from it.
    edit = open(model::UnitType::Metric, 25000, 25000, {10000, 30000});
    edit->setFromViewModelIsAspectRatioFixed(true);
    EXPECT_EQ(edit->heightValue_100mm(), 30000);
    EXPECT_EQ(edit->widthValue_100mm(), 10000);
    edit->setFromViewModelWidth("1000");
    EXPECT_EQ(edit->heightValue_100mm(), 254000);
    EXPECT_EQ(edit->widthValue_100mm(), 84667);

    // Set from code, the lock changes no size.
    edit = open(model::UnitType::Metric, 25000, 25000, {30000, 20000});
    edit->setIsAspectRatioFixed(true);
    EXPECT_EQ(edit->widthValue_100mm(), 25000);
}

TEST_F(FrameSizeEditWindow, WithoutAnImageSizeTheLockChangesNothing) {
    const auto edit = open(model::UnitType::Metric, 25000, 26000, {0, 0});
    EXPECT_FALSE(edit->getCanBeAspectRatioFixed());
    edit->setFromViewModelIsAspectRatioFixed(true);
    EXPECT_FALSE(edit->isAspectFixedRatioEffective());
    edit->setFromViewModelWidth("600");
    EXPECT_EQ(edit->widthValue_100mm(), 60000);
    EXPECT_EQ(edit->heightValue_100mm(), 26000);
}

TEST_F(FrameSizeEditWindow, CancelAndTheCloseBoxLeaveIsOkFalse) {
    auto edit = open(model::UnitType::Metric, 30000, 40000);
    edit->cancel();
    EXPECT_FALSE(edit->getIsOK());
    EXPECT_EQ(edit->getWindowState(), Window::State::Closing);
    edit = open(model::UnitType::Metric, 30000, 40000);
    EXPECT_FALSE(edit->windowClosing());
    EXPECT_FALSE(edit->getIsOK());
}

} // namespace
} // namespace qmk::presentationtest
