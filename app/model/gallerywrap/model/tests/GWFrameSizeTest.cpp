// The frame-size model on real files: the default, the offered list, the
// image-size entry, replacing the custom sizes and a rejected custom file.
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/UserDataPath.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qmk::model {
namespace {

// Checks the frame-size model against real files in a user data tree. The preset list is loaded
// through a static call and outlives a single model, so the fixture loads it in started() and
// resets it after each test. A custom file has to be on disk before started() runs, because the
// model takes its custom sizes there. From then on the tests change the current size, the custom
// list or a favourite record and compare both values and object identity. Saving is proved by
// reading the directory or by letting a second model load the file.
std::string onePaperFile(const std::string& id, const std::string& name) {
    return "<FrameSize><Version>1.2.0</Version><PaperSize><Paper><ID>" + id +
           "</ID><Type>0</Type><Name>" + name +
           "</Name><Horizontal>30000</Horizontal><Vertical>40000</Vertical></Paper>"
           "</PaperSize></FrameSize>";
}

// Has the same 30000 x 40000 measurements as onePaperFile, so entries made by either helper differ
// only by id and name.
std::shared_ptr<GWFrameSizeInfo> customSize(const std::string& id, const std::string& name) {
    return GWFrameSizeInfo::create(GWFrameSizeTypeCustom, id, name, Size100mm(30000, 40000), true);
}

class GWFrameSizeModel : public testing::UserDataTree {
protected:
    // The presets are held statically, not by the model, so without this reset one test's list
    // would still be there for the next.
    void TearDown() override {
        GWFrameSize::resetPresetFrameSizesForTesting();
        testing::UserDataTree::TearDown();
    }
    // The order matters: the presets must be loaded before the model initializes, and setDefault
    // needs the lists filled to find its entry. EXPECT is used because gtest's ASSERT macros
    // cannot return from a function with a result.
    std::shared_ptr<GWFrameSize> started() {
        EXPECT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        auto model = GWFrameSize::create();
        model->initializeAtStartup();
        model->setDefault();
        return model;
    }
};

TEST_F(GWFrameSizeModel, StartsOnTheDefaultWithCustomSizesOfferedFirst) {
    writeText(UserDataPath::getGWCustomFrameSizeFilePath(), onePaperFile("c1", "Mine"));
    const auto model = started();
    ASSERT_NE(model->getCurrentFrameSize(), nullptr);
    EXPECT_EQ(model->getCurrentFrameSize()->getId(), "PRESET_8x10");
    // Lengths are in hundredths of a millimetre: 8 inches x 25.4 mm = 203.2 mm, which gives 20320.
    EXPECT_EQ(model->defaultCustomFrameSize().getWidth(), 20320);
    const auto offered = model->getFrameSizes();
    // Guards the indexing below: one custom size, the image-size entry and at least one ordinary
    // preset.
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0]->getId(), "c1");
    EXPECT_TRUE(offered[1]->isBasedOnImageSize());
    // Compares pointers: the offered list shares its entries with the preset list, so a change to
    // one is seen through both.
    EXPECT_EQ(model->getPresetFrameSizes().front(), offered[1]);
}

TEST_F(GWFrameSizeModel, WithoutTheEightByTenPresetTheImageSizeEntryIsTheDefault) {
    // No startup here, so the list set by hand is the whole preset list.
    auto model = GWFrameSize::create();
    model->setPresetFrameSizes(
        {GWFrameSizeInfo::createBasedOnImageSize(), customSize("PRESET_5x7", "5 x 7")});
    ASSERT_NE(model->getDefaultFrameSize(), nullptr);
    EXPECT_TRUE(model->getDefaultFrameSize()->isBasedOnImageSize());
    // With no presets there is not even an image-size entry to fall back on, so callers of
    // getDefaultFrameSize must be ready for null.
    model->setPresetFrameSizes({});
    EXPECT_EQ(model->getDefaultFrameSize(), nullptr);
}

TEST_F(GWFrameSizeModel, TheImageSizeEntryWhenItMayNoLongerBeChosen) {
    const auto model = started();
    const auto imageSize = model->getPresetFrameSizes().front();
    for (const bool force : {false, true}) {
        // Allows the entry again at the start of each round, since the round before ended with it
        // disallowed.
        model->updateIsEnabledBasedOnImageSize(true, false);
        model->setCurrentFrameSize(imageSize);
        // Writes the image's size into the current entry itself, which is why the pointer taken
        // earlier reports the new width.
        model->updateCurrentBasedOnImageSize(Size(25000, 30000));
        EXPECT_EQ(imageSize->width(), 25000);
        EXPECT_EQ(model->updateIsEnabledBasedOnImageSize(false, force),
                  MQTResult::ImageSizeFrameNotAllowed);
        // Both rounds get the same answer, but only force moves the selection: without it the
        // disallowed entry stays current, with it another size takes over.
        EXPECT_EQ(model->getCurrentFrameSize() == imageSize, !force) << force;
        // The entry leaves the offered list in both rounds, even while it is still the current
        // size.
        for (const auto& info : model->getFrameSizes()) {
            EXPECT_FALSE(info->isBasedOnImageSize());
        }
    }
    // The forced round already moved the selection away, so disallowing the entry again meets no
    // conflict and succeeds.
    EXPECT_EQ(model->updateIsEnabledBasedOnImageSize(false, true), MQTResult::Success);
}

TEST_F(GWFrameSizeModel, ReplacingCustomSizesKeepsTheCurrentObjectWhileItsIdRemains) {
    const auto model = started();
    const auto first = customSize("c1", "Mine");
    ASSERT_EQ(model->updateCustomFrameSizes({first}), MQTResult::Success);
    model->setCurrentFrameSize(first);
    const auto renamed = customSize("c1", "Mine, renamed");
    EXPECT_EQ(model->updateCustomFrameSizes({renamed, customSize("c2", "Other")}),
              MQTResult::Success);
    // The current size is matched by id but not swapped for the new object. After this update the
    // current entry still says "Mine" while the offered one with the same id says "Mine, renamed",
    // so the two must not be compared by pointer.
    EXPECT_EQ(model->getCurrentFrameSize(), first);
    EXPECT_EQ(model->getFrameSizes().front(), renamed);
    // Now c1 is missing from the new list, so the current size has nothing to match and falls back
    // to the default.
    EXPECT_EQ(model->updateCustomFrameSizes({customSize("c2", "Other")}), MQTResult::Success);
    EXPECT_EQ(model->getCurrentFrameSize()->getId(), "PRESET_8x10");

    // A fresh model that reads only the custom file shows that updateCustomFrameSizes also writes
    // to disk, and that the last call replaced the file's earlier content.
    auto again = GWFrameSize::create();
    again->initializeCustomFrameSizes();
    ASSERT_EQ(again->getCustomFrameSizes().size(), 1u);
    EXPECT_EQ(again->getCustomFrameSizes().front()->getName(), "Other");
}

TEST_F(GWFrameSizeModel, ARejectedCustomFileIsKeptAsideBeforeTheNextSave) {
    const std::string path = UserDataPath::getGWCustomFrameSizeFilePath();
    // Sixty characters end just after the id: the text stops at "<ID>c1<", with every element
    // still open, so it cannot be parsed as XML.
    const std::string broken = onePaperFile("c1", "Mine").substr(0, 60);
    writeText(path, broken);
    const auto model = started();
    // An unreadable file does not stop the startup; the model simply begins without custom sizes.
    EXPECT_TRUE(model->getCustomFrameSizes().empty());
    ASSERT_EQ(model->updateCustomFrameSizes({customSize("c2", "New")}), MQTResult::Success);
    int keptAside = 0;
    for (const auto& name : namesIn(UserDataPath::getGWCustomFrameSizeDirPath())) {
        // rfind with position 0 is a starts-with test. Only the prefix is fixed, so the test does
        // not depend on what follows it.
        if (name.rfind("CustomFrameSize.xml.unreadable-", 0) == 0) {
            ++keptAside;
            // The copy must hold the rejected text unchanged, so that the user's data can still be
            // recovered from it.
            EXPECT_EQ(readText(UserDataPath::getGWCustomFrameSizeDirPath() + "/" + name), broken);
        }
    }
    EXPECT_EQ(keptAside, 1);
    // A second save has nothing more to keep aside.
    ASSERT_EQ(model->updateCustomFrameSizes({customSize("c3", "Newer")}), MQTResult::Success);
    // The two names are the saved file and the one kept aside. A third would mean that a good file
    // had been set aside as well.
    EXPECT_EQ(namesIn(UserDataPath::getGWCustomFrameSizeDirPath()).size(), 2u);
}

TEST_F(GWFrameSizeModel, FavouritesRestoreTheirSizeOrFallBackToTheDefault) {
    const auto model = started();
    const auto mine = customSize("c1", "Mine");
    model->updateCustomFrameSizes({mine});
    favorite::FavoriteInfoData data;
    model->setCurrentFrameSize(mine);
    EXPECT_EQ(model->serializeFavorite(data), MQTResult::Success);
    // Moves the selection away first, so that the restore below has something to change.
    model->setDefault();
    EXPECT_TRUE(model->deserializeFavorite(data));
    // The record leads back to the very object in the custom list, not to a copy built from the
    // stored fields.
    EXPECT_EQ(model->getCurrentFrameSize(), mine);

    // The image-size entry comes back even while it is not offered.
    model->setCurrentFrameSize(model->getPresetFrameSizes().front());
    model->serializeFavorite(data);
    // Takes the entry out of the offer and, being forced, out of the selection, so deserializing
    // has to allow it again as well as select it.
    model->updateIsEnabledBasedOnImageSize(false, true);
    EXPECT_TRUE(model->deserializeFavorite(data));
    EXPECT_TRUE(model->getCurrentFrameSize()->isBasedOnImageSize());
    EXPECT_TRUE(model->getIsEnabledBasedOnImageSize());

    // A reference into data, so each assignment below changes what the next deserializeFavorite
    // reads.
    auto& record = data.galleryWrap.frameSetting.currentFrameSize;
    // The measurements are plausible, but no entry has the id "gone". The restore therefore
    // reports false and still leaves a usable size, the default.
    record = {0, "gone", "Gone", {30000, 40000}, true};
    EXPECT_FALSE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentFrameSize()->getId(), "PRESET_8x10");
    record = {};
    EXPECT_FALSE(model->deserializeFavorite(data));
}

TEST_F(GWFrameSizeModel, NamesAreTrimmedAndBlankNamesRefused) {
    const auto model = GWFrameSize::create();
    std::string trimmed;
    // Only the ends are trimmed; the space inside "Big one" stays.
    EXPECT_TRUE(model->checkIsValidCustomFrameSizeName("\t Big one \n", trimmed));
    EXPECT_EQ(trimmed, "Big one");
    // The three escaped bytes lie outside ASCII, so a trim that knew only ASCII whitespace would
    // leave them in place and accept the name.
    EXPECT_FALSE(model->checkIsValidCustomFrameSizeName(" \xE3\x80\x80 ", trimmed));
}

} // namespace
} // namespace qmk::model
