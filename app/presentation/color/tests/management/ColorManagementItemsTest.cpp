// The entries of the colour mode and printer profile pop-ups: one entry per
// model object, the automatic profile's shown text and the colour mode's
// announcements.
#include "qmk/color/ColorMode.h"
#include "qmk/color/ProfileData.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qmk::view_model {
namespace {

// The automatic text is registered before each test body, so it is in place before the first entry
// is converted and its display name is read.
class ColorManagementItems : public presentationtest::PresentationTest {
protected:
    void SetUp() override { harness.setString("IDS_MAIN_COLORMANAGEMENT_AUTO", "Automatic"); }
};

TEST_F(ColorManagementItems, TheAutomaticProfileShowsTheAutomaticTextWhateverItsDescription) {
    struct Case {
        const char* name;
        bool isAuto;
        const char* description;
        const char* shown;
    };
    // The first two cases show that a description, filled or empty, has no say while the flag is
    // on. The third has the flag off, and its own description must come through.
    const Case cases[] = {
        {"automatic", true, "Glossy Photo Paper", "Automatic"},
        {"automatic without description", true, "", "Automatic"},
        {"chosen", false, "Glossy Photo Paper", "Glossy Photo Paper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments take the description before the automatic flag, the reverse of their order
        // in Case.
        const auto profile =
            model::ProfileData::create("p.icc", "/p/p.icc", c.description, c.isAuto);
        const auto entry = ProfileDataPresentationModel::convert(profile);
        EXPECT_EQ(entry->getDisplayName(), c.shown);
        // Shared pointers are compared here, so a second conversion must give back the same entry
        // object, not merely an equal one. Converting the entry the other way must lead to the
        // very profile it was made from.
        EXPECT_EQ(ProfileDataPresentationModel::convert(profile), entry);
        EXPECT_EQ(ProfileDataPresentationModel::convert(entry), profile);
    }
}

TEST_F(ColorManagementItems, TheAutomaticTextStaysUntilIsAutoGoesOff) {
    const auto profile = model::ProfileData::create("p.icc", "/p/p.icc", "Glossy", true);
    const auto entry = ProfileDataPresentationModel::convert(profile);
    // The new description must not show yet, but it must not be lost either: once the flag goes
    // off the name is "Matte", not the "Glossy" the entry started with.
    profile->setDescription("Matte");
    EXPECT_EQ(entry->getDisplayName(), "Automatic");
    harness.clearCalls();
    profile->setIsAuto(false);
    EXPECT_EQ(entry->getDisplayName(), "Matte");
    // The whole list is compared, so the switch must announce the name exactly once and nothing
    // else. Calls from before the switch were cleared for that reason.
    EXPECT_EQ(harness.callsOf(*entry), std::vector<std::string>{"DisplayNameChanged"});
    // An empty model object in a list converts to an empty entry.
    const auto entries = ProfileDataPresentationModel::convert(
        std::vector<std::shared_ptr<model::ProfileData>>{profile, nullptr});
    // The size is asserted because the lines below index into the list. The null keeps its place,
    // so positions in the entry list still match those in the model list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], entry);
    EXPECT_EQ(entries[1], nullptr);
}

// Records the identifiers an item announces.
struct ItemAnnouncements : model::Observer {
    std::vector<model::PropertyId> ids;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(id);
    }
};

TEST_F(ColorManagementItems, AColourModeEntryAnnouncesWhatItsModeChanges) {
    const auto mode = model::ColorMode::create();
    mode->setName("ICC profile");
    mode->setIsUsingProfile(true);
    const auto entry = ColorModePresentationModel::convert(mode);
    EXPECT_EQ(ColorModePresentationModel::convert(mode), entry);
    EXPECT_EQ(entry->getName(), "ICC profile");
    EXPECT_TRUE(entry->getIsUsingProfile());

    // The recorder listens to the entry, not to the mode, so an identifier arrives only if the
    // entry passes the mode's change on under its own property.
    ItemAnnouncements heard;
    entry->addObserver(&heard);
    harness.clearCalls();
    mode->setIsUsingProfile(false);
    mode->setName("Driver matching");
    EXPECT_FALSE(entry->getIsUsingProfile());
    EXPECT_EQ(entry->getName(), "Driver matching");
    // The order follows the two setters above: the profile flag first, then the name. The user
    // interface callbacks checked next hold the name alone, so the flag reaches observers without
    // a callback of its own.
    EXPECT_EQ(heard.ids,
              (std::vector<model::PropertyId>{model::pid::ColorModePresentationModel_IsUsingProfile,
                                              model::pid::ColorModePresentationModel_Name}));
    EXPECT_EQ(harness.callsOf(*entry), std::vector<std::string>{"NameChanged"});
    // A value set on the entry reaches the mode.
    entry->setIsColor(true);
    EXPECT_TRUE(mode->getIsColor());
    // The recorder is a local object registered by address, so it is taken off before it goes out
    // of scope.
    entry->removeObserver(&heard);
}

} // namespace
} // namespace qmk::view_model
