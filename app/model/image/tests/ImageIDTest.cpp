// Image identifiers: numbers from one counter, never reused; the registry
// that turns a number back into an identifier; equality by number; id sets.
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDFactory.h"
#include "qmk/image/ImageIDSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qmk::model {
namespace {

// Keeps the property ids in the order the notifications arrive, so tests can check both which
// changes were announced and their sequence.
class ChangeRecorder : public Observer {
public:
    std::vector<int32_t> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(static_cast<int32_t>(id));
    }
};

TEST(ImageIDDeathTest, TheFirstImagesOfAProcessGetZeroThenOne) {
    // The child runs this test alone in a fresh process, so the counter starts there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations inside the child would not reach the parent, so the outcome travels in the exit
    // code. _Exit ends the child at once, without running static destructors.
    EXPECT_EXIT(
        {
            const auto first = ImageID::create(0);
            const auto second = ImageID::create(0);
            std::_Exit(first->getId() == 0 && second->getId() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ImageID, NumbersOnlyGrowAndADiscardedNumberIsGoneForGood) {
    const auto first = ImageID::create(5);
    const auto second = ImageID::create(6);
    EXPECT_EQ(second->getId(), first->getId() + 1);
    EXPECT_EQ(first->getSourceIndex(), 5u);
    EXPECT_TRUE(first->isValid());

    // Looking up a number gives a separate object with the stored source index, not the pointer
    // handed out before.
    const auto again = ImageID::clone(first->getId());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->getSourceIndex(), 5u);

    second->discard();
    EXPECT_EQ(ImageID::clone(second->getId()), nullptr);
    // The number can still be used on request after a discard, but the registry does not take it
    // back and the counter does not move.
    const auto remade = ImageIDFactory::createImageID(second->getId(), 9);
    EXPECT_EQ(remade->getId(), second->getId());
    EXPECT_EQ(ImageID::clone(second->getId()), nullptr) << "registered again";
    EXPECT_EQ(ImageID::create(0)->getId(), second->getId() + 1);

    // A generated number is handed out but not registered.
    const int32_t generated = ImageIDFactory::generateID();
    EXPECT_EQ(ImageID::clone(generated), nullptr);
    EXPECT_EQ(ImageID::create(0)->getId(), generated + 1);
}

TEST(ImageID, CloningAnUnknownNumberRegistersItAndTheFirstCopyStays) {
    // Far above anything the counter reaches in this run, so the number starts out unregistered.
    const int32_t far = 1 << 30;
    EXPECT_EQ(ImageID::clone(far), nullptr);
    const ImageID value(far, 2);
    const auto cloned = ImageID::clone(value);
    EXPECT_EQ(cloned->getSourceIndex(), 2u);
    // The number is already registered with source index 2, so this second entry with index 3 has
    // no effect on later lookups.
    ImageIDFactory::createImageID(far, 3);
    const auto found = ImageID::clone(far);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getSourceIndex(), 2u);
    EXPECT_EQ(value.clone()->getId(), far);
}

TEST(ImageID, EqualityIsByNumberAndValidityNeedsBothFields) {
    EXPECT_EQ(ImageID(3, 1), ImageID(3, 2));
    EXPECT_TRUE(ImageID(3, 1).isEqual(ImageID(3, 2)));
    EXPECT_NE(ImageID(3, 1), ImageID(4, 1));
    const struct {
        int32_t id;
        uint32_t sourceIndex;
        bool valid;
    } cases[] = {
        {-1, 0, false},
        {0, 0xFFFFFFFFu, false},
        {-1, 0xFFFFFFFFu, false},
        {0, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageID(c.id, c.sourceIndex).isValid(), c.valid) << c.id << " " << c.sourceIndex;
    }
    // A default identifier holds both unset markers, -1 and the largest 32-bit value. Either one
    // alone already makes an identifier invalid.
    const ImageID unset;
    EXPECT_EQ(unset.getId(), -1);
    EXPECT_EQ(unset.getSourceIndex(), 0xFFFFFFFFu);
}

TEST(ImageID, AssignmentAnnouncesTheValuesThatChangeAndCopiesTakeNoObservers) {
    ChangeRecorder recorder;
    ImageID target(1, 7);
    target.addObserver(&recorder);
    target = ImageID(2, 7);
    // Only the number changed, since the source index was 7 before and after.
    EXPECT_EQ(recorder.ids, std::vector<int32_t>{245});
    target = ImageID(3, 8);
    // Now both fields change, and the number is announced before the source index.
    EXPECT_EQ(recorder.ids, (std::vector<int32_t>{245, 245, 246}));
    EXPECT_EQ(target.getId(), 3);
    EXPECT_EQ(target.getSourceIndex(), 8u);

    const ImageID copy(target);
    EXPECT_EQ(copy.getId(), 3);
    EXPECT_EQ(copy.observerCount(), 0u);
    // Observers are registered by plain pointer, so the recorder is taken off while both objects
    // still exist.
    target.removeObserver(&recorder);
}

TEST(ImageIDSet, ItemMinusOneIsTheWholeImage) {
    const ImageID id(4, 0);
    const struct {
        // Only -1 means no item. The test is not for negative numbers, so -2 counts as an item.
        int32_t item;
        bool hasItem;
    } cases[] = {{-1, false}, {0, true}, {-2, true}, {3, true}};
    for (const auto& c : cases) {
        const ImageIDSet set(id, c.item);
        EXPECT_EQ(set.hasImageItem(), c.hasItem) << c.item;
        EXPECT_EQ(set.getImageItemID(), c.item);
        EXPECT_EQ(set.getImageID().getId(), 4);
        EXPECT_TRUE(set.hasValidImage());
    }
    // Validity comes from the image identifier alone; a usable item number does not make up for an
    // unset image.
    EXPECT_FALSE(ImageIDSet(ImageID(), 0).hasValidImage());
    EXPECT_FALSE(ImageIDSet().hasImageItem());
}

} // namespace
} // namespace qmk::model
