// The languages' list item: empty after create, each change announced.
#include "qmk/mediator/LanguageInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

// Records the ids that LanguageInfo announces, so the test can compare the whole sequence, repeats
// included.
struct LanguageInfoAnnouncements : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

TEST(LanguageInfo, StartsEmptyAndAnnouncesEachChangeOnce) {
    const auto info = LanguageInfo::create();
    EXPECT_EQ(info->getName(), "");
    EXPECT_EQ(static_cast<int32_t>(info->getId()), 0);
    LanguageInfoAnnouncements announcements;
    info->addObserver(&announcements);
    info->setName("Deutsch");
    // Setting an equal value again must stay silent.
    info->setName("Deutsch");
    info->setId(LanguageType::German);
    info->setId(LanguageType::German);
    // Changes the id without an announcement: the list below ends with the one for German,
    // although French is current.
    info->setForSelfId(LanguageType::French);
    EXPECT_EQ(announcements.ids,
              (std::vector<PropertyId>{pid::LanguageInfo_Name, pid::LanguageInfo_Id}));
    EXPECT_EQ(info->getName(), "Deutsch");
    EXPECT_EQ(info->getId(), LanguageType::French);
    // The recorder is destroyed before the info, so it has to be taken off first.
    info->removeObserver(&announcements);
}

} // namespace
} // namespace qmk::model
