// The entries of the frame settings area's lists over model entries made
// here: the thickness names in both units and separators, the split icons,
// and the frame size rows with their formatter and kinds.
#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GWImageSplitInfo.h"
#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qmk::presentationtest {
namespace {

using view_model::GWFrameSizeInfoPresentationModel;
using view_model::GWFrameSizeItemType;
using view_model::GWFrameThicknessInfoPresentationModel;
using view_model::GWImageSplitInfoPresentationModel;

// Makes a model thickness from hundredths of a millimetre: 1905 is 19.05 mm. The custom flag
// decides where the entry's name comes from, the length for a preset and a fixed text for the
// custom one.
std::shared_ptr<model::GWFrameThicknessInfo> thicknessOf(int32_t value, bool custom) {
    auto thickness = model::GWFrameThicknessInfo::create();
    thickness->setThickness_100mm(model::Length100mm::create(value, false));
    thickness->setIsCustom(custom);
    return thickness;
}

// Counts exact matches, so a test can tell a single notification from a repeated one and not just
// whether it came.
size_t countOf(const std::vector<std::string>& calls, const std::string& name) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), name));
}

class GalleryWrapItems : public PresentationTest {
protected:
    // The harness belongs to the base class and is ready when this constructor runs. The preset
    // pattern takes the inches first and the millimetres second.
    GalleryWrapItems() {
        harness.setString("IDS_MAIN_FRAME_THICKNESS_PRESET", "%1$@ in (%2$@ mm)");
        harness.setString("IDS_MAIN_FRAME_THICKNESS_CUSTOM", "Own thickness");
    }
};

TEST_F(GalleryWrapItems, APresetThicknessIsNamedInInchesThenMillimetresWithTheSeparator) {
    struct Case {
        model::FloatingPointType separator;
        int32_t value;
        const char* name;
    };
    // 1905 / 2540 is 0.75 inch and 3810 / 2540 is 1.5 inches. Both numbers of a name take the
    // stored separator. The last case stores the period, the separator that the names in the
    // following test are written with.
    const Case cases[] = {
        {model::FloatingPointType::Period, 1905, "0.75 in (19.05 mm)"},
        {model::FloatingPointType::Comma, 1905, "0,75 in (19,05 mm)"},
        {model::FloatingPointType::Period, 3810, "1.50 in (38.10 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The separator is stored once per process.
        model::Environment::resetProcessValuesForTesting();
        model::Environment::storeProcessFloatingPointType(c.separator);
        const auto thickness = thicknessOf(c.value, false);
        const auto entry = GWFrameThicknessInfoPresentationModel::convert(thickness);
        EXPECT_EQ(entry->getDisplayName(), c.name);
        // The favourites read the name from the thickness.
        EXPECT_EQ(thickness->getDisplayName(), c.name);
        // Converting the same thickness again gives the same entry, not a second one. Code that
        // holds an entry can therefore compare pointers.
        EXPECT_EQ(GWFrameThicknessInfoPresentationModel::convert(thickness), entry);
    }
}

TEST_F(GalleryWrapItems, ANewThicknessRenamesThePresetOnceAndTheCustomOneKeepsItsName) {
    const auto preset = thicknessOf(1905, false);
    const auto entry = GWFrameThicknessInfoPresentationModel::convert(preset);
    // Binding may have made calls already. They are dropped, so the count below belongs to the new
    // length alone.
    harness.clearCalls();
    preset->setThickness_100mm(model::Length100mm::create(3810, false));
    EXPECT_EQ(entry->getDisplayName(), "1.50 in (38.10 mm)");
    EXPECT_EQ(countOf(harness.callsOf(*entry), "DisplayNameChanged"), 1u);
    // A new length object of the same value gives the same text: no call.
    harness.clearCalls();
    // The object is new but its value is equal. The entry compares the resulting text, so the view
    // is not told of a change it could not see.
    preset->setThickness_100mm(model::Length100mm::create(3810, false));
    EXPECT_EQ(countOf(harness.callsOf(*entry), "DisplayNameChanged"), 0u);

    // The custom entry takes its name from the fixed text, so going from 25 to 50 mm does not
    // touch it.
    const auto custom = thicknessOf(2500, true);
    const auto customEntry = GWFrameThicknessInfoPresentationModel::convert(custom);
    EXPECT_EQ(customEntry->getDisplayName(), "Own thickness");
    custom->setThickness_100mm(model::Length100mm::create(5000, false));
    EXPECT_EQ(customEntry->getDisplayName(), "Own thickness");
}

TEST_F(GalleryWrapItems, AThicknessWithoutALengthKeepsItsName) {
    auto thickness = model::GWFrameThicknessInfo::create();
    // The name is set before the entry exists. With no length to format, binding must leave it
    // alone and not replace it with an empty or zero text.
    thickness->setDisplayName("kept");
    const auto entry = GWFrameThicknessInfoPresentationModel::convert(thickness);
    EXPECT_EQ(entry->getDisplayName(), "kept");
}

TEST_F(GalleryWrapItems, ASplitsIconIsNamedAfterItsType) {
    // The tested types fit a grid of three by three: the first number of the name less 1, plus
    // three times the second less 1. For "3_3" that is 2 + 3 * 2 = 8. The values just outside, 9
    // and -1, give the fallback name.
    const std::pair<model::GWImageSplitType, const char*> cases[] = {
        {0, "gw_split_icon_1_1_N"}, {1, "gw_split_icon_2_1_N"}, {3, "gw_split_icon_1_2_N"},
        {4, "gw_split_icon_2_2_N"}, {8, "gw_split_icon_3_3_N"}, {9, "unknown_icon_name"},
        {-1, "unknown_icon_name"},
    };
    for (const auto& [type, icon] : cases) {
        EXPECT_EQ(GWImageSplitInfoPresentationModel::makeIconName(type), icon) << type;
    }
    auto split = model::GWImageSplitInfo::create();
    split->setType(4);
    split->setName("Four");
    const auto entry = GWImageSplitInfoPresentationModel::convert(split);
    EXPECT_EQ(entry->getIconName(), "gw_split_icon_2_2_N");
    EXPECT_EQ(entry->getName(), "Four");
    harness.clearCalls();
    // The entry stays bound, so a later change of type reaches it: the icon becomes the fallback
    // and the view is told once.
    split->setType(9);
    EXPECT_EQ(entry->getIconName(), "unknown_icon_name");
    EXPECT_EQ(countOf(harness.callsOf(*entry), "IconNameChanged"), 1u);
    // Unbound, the type is 0 again.
    entry->setModel(nullptr);
    EXPECT_EQ(entry->getIconName(), "gw_split_icon_1_1_N");
    // An entry is not itself a split of the model, so converting one gives null.
    EXPECT_EQ(GWImageSplitInfoPresentationModel::convert(entry), nullptr);
}

TEST_F(GalleryWrapItems, ASideEffectEntryFollowsItsNameButNotItsColour) {
    auto effect = model::GWFrameSideEffectInfo::create();
    effect->setName("Mirror");
    const auto entry = view_model::GWFrameSideEffectInfoPresentationModel::convert(effect);
    EXPECT_EQ(entry->getName(), "Mirror");
    harness.clearCalls();
    effect->setName("Blur");
    effect->setColor(model::RgbaColor::create());
    EXPECT_EQ(entry->getName(), "Blur");
    // Two properties were changed but one call is expected. Comparing the whole list also catches
    // a call made for the colour.
    EXPECT_EQ(harness.callsOf(*entry), std::vector<std::string>{"NameChanged"});
}

TEST_F(GalleryWrapItems, OperationRowsAndDataRowsWithTheirFormatter) {
    harness.setString("IDS_MAIN_LCLICKMENU_CUSTOM_FRAMESIZE", "Custom sizes...");
    // A data row stands for a size of the model, so it cannot be made as an operation row and the
    // result is null.
    EXPECT_EQ(GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::Data),
              nullptr);
    const auto command =
        GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::CustomFrameSize);
    EXPECT_EQ(command->getName(), "Custom sizes...");
    EXPECT_EQ(command->getDisplayName(), "Custom sizes...");
    EXPECT_EQ(command->getItemType(), GWFrameSizeItemType::CustomFrameSize);
    const auto separator =
        GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::Separator);
    EXPECT_TRUE(separator->getIsSeparator());
    EXPECT_TRUE(separator->getDisplayName().empty());
    // The angle brackets make it plain in the result whether the formatter was used.
    const auto formatter = [](const GWFrameSizeInfoPresentationModel& row) {
        return "<" + row.getName() + ">";
    };
    // Operation rows keep their fixed text: the formatter is refused with false, and the command's
    // name stays as it was.
    EXPECT_FALSE(separator->setDisplayNameFormatter(formatter));
    EXPECT_FALSE(command->setDisplayNameFormatter(formatter));
    EXPECT_EQ(command->getDisplayName(), "Custom sizes...");

    // A bound row shows its name by default, follows renames both ways.
    const auto size = model::GWFrameSizeInfo::create(model::GWFrameSizeTypeCustom, "C1", "Mine",
                                                     model::Size100mm(30000, 40000), true);
    const auto row = GWFrameSizeInfoPresentationModel::convert(size);
    // As with the thicknesses, one size has one row, however often it is converted.
    EXPECT_EQ(row, GWFrameSizeInfoPresentationModel::convert(size));
    EXPECT_EQ(row->getDisplayName(), "Mine");
    EXPECT_EQ(row->getId(), "C1");
    EXPECT_TRUE(row->getIsCustom());
    harness.clearCalls();
    size->setName("Yours");
    EXPECT_EQ(row->getDisplayName(), "Yours");
    // The display name is taken from the name by default, so a rename tells both. The list is
    // compared in order: the name comes first.
    EXPECT_EQ(harness.callsOf(*row),
              (std::vector<std::string>{"NameChanged", "DisplayNameChanged"}));
    // The other direction: renaming the row writes through to the bound size.
    row->setName("Ours");
    EXPECT_EQ(size->getName(), "Ours");
    // A bound data row accepts the formatter, and its display name is built with it at once.
    EXPECT_TRUE(row->setDisplayNameFormatter(formatter));
    EXPECT_EQ(row->getDisplayName(), "<Ours>");

    // The unit of the bound size's lengths.
    row->setUnitType(model::UnitType::Inch);
    // 30000 hundredths of a millimetre are 300 mm, and 300 / 25.4 is 11.811 inches. Setting the
    // row's unit thus changes the length objects of the bound size, not just the row's own text.
    EXPECT_EQ(size->getSize_100mm()->getWidth()->getText(), "11.811");
    const auto unbound = GWFrameSizeInfoPresentationModel::create();
    harness.clearCalls();
    // Without a size there are no lengths to switch, so the call passes quietly and tells the view
    // nothing.
    unbound->setUnitType(model::UnitType::Inch);
    EXPECT_TRUE(harness.callsOf(*unbound).empty());
}

} // namespace
} // namespace qmk::presentationtest
