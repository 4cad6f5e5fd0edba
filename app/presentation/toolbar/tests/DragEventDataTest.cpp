// The drag payload's conversions into the model's drop records.
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::DragEventDataPresentationModel;

class DragEventData : public PresentationTest {};

TEST_F(DragEventData, ANewPayloadIsAnEmptyFileDrag) {
    const auto drag = DragEventDataPresentationModel::create();
    EXPECT_EQ(drag->getSourceType(), view_model::kDragSourceFiles);
    // A drop index that was not set reads -1, which the strip treats as the place behind its last
    // item when items are moved.
    EXPECT_EQ(drag->getDropIndex(), -1);
    EXPECT_EQ(drag->getAllowedEffects(), view_model::kDragDropEffectsNone);
    EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsNone);
    EXPECT_EQ(drag->getPosition(), nullptr);
    // The two conversions report nothing differently: the file data is an object that says it is
    // empty, while the thumbnail data is a null pointer that has to be checked first.
    EXPECT_TRUE(drag->toImportFileData()->empty());
    EXPECT_EQ(drag->toThumbnailDataDouble(), nullptr);
}

TEST_F(DragEventData, ConvertsToTheImportableFilesAndTheFirstRegisteredImage) {
    const std::filesystem::path folder = harness.folder();
    const std::string jpeg = (folder / "photo.jpg").string();
    const std::string text = (folder / "notes.txt").string();
    // Both files hold the same single character, so the different outcome below cannot come from
    // their content.
    std::ofstream(jpeg) << "x";
    std::ofstream(text) << "x";
    const auto drag = DragEventDataPresentationModel::create();
    drag->setFiles({text, jpeg});
    const auto import = drag->toImportFileData();
    ASSERT_EQ(import->getFiles().size(), 1u);
    EXPECT_EQ(import->getFiles().front().fileName, "photo.jpg");

    // Both images are registered, so the result shows that the first id in the list wins, not
    // merely the one that is known.
    const auto first = model::ImageID::create(0);
    const auto second = model::ImageID::create(1);
    drag->setItemImageIds({first->getId(), second->getId()});
    drag->setPosition(view_model::PointDoublePresentationModel::create(3.0, 4.0));
    const auto placed = drag->toThumbnailDataDouble();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->getImageID(), nullptr);
    EXPECT_EQ(placed->getImageID()->getId(), first->getId());
    // An image that was never registered places nothing.
    drag->setItemImageIds({first->getId() + 1000000});
    // The position set earlier is still there, so the null result comes from the unknown id alone.
    EXPECT_EQ(drag->toThumbnailDataDouble(), nullptr);
}

// Records who each change heard of names as its originator.
class OriginatorTap : public model::Observer {
public:
    // Property and sender are dropped, so an entry can be matched to its setter only by its place
    // in the list.
    void recievePropertyChanged(model::PropertyId, model::Observable*,
                                model::Observer* originator) override {
        originators.push_back(originator);
    }
    std::vector<model::Observer*> originators;
};

TEST_F(DragEventData, ChangesOfThePayloadNameNoOriginator) {
    const auto drag = DragEventDataPresentationModel::create();
    OriginatorTap tap;
    drag->addObserver(&tap);
    // Each property set by the payload itself and by its view.
    drag->setPosition(view_model::PointDoublePresentationModel::create(1.0, 2.0));
    drag->setFromViewModelPosition(view_model::PointDoublePresentationModel::create(3.0, 4.0));
    // The payload starts as a file drag, so going to thumbnail items and back to files makes both
    // calls real changes.
    drag->setSourceType(view_model::kDragSourceThumbnailItems);
    drag->setFromViewModelSourceType(view_model::kDragSourceFiles);
    drag->setFiles({"a.jpg"});
    drag->setFromViewModelFiles({"b.jpg"});
    drag->setItemIndexes({1});
    drag->setFromViewModelItemIndexes({2});
    drag->setItemImageIds({3});
    drag->setFromViewModelItemImageIds({4});
    drag->setDropIndex(2);
    drag->setFromViewModelDropIndex(3);
    drag->setAllowedEffects(view_model::kDragDropEffectsCopy);
    drag->setFromViewModelAllowedEffects(view_model::kDragDropEffectsMove);
    drag->setEffects(view_model::kDragDropEffectsCopy);
    drag->setFromViewModelEffects(view_model::kDragDropEffectsMove);
    drag->setValidItemIndexes({5});
    drag->setFromViewModelValidItemIndexes({6});
    EXPECT_EQ(drag->getValidItemIndexes(), (view_model::DragIndexList{6}));
    // Nine properties are set twice, which makes eighteen calls, but sixteen notifications are
    // expected, so two calls are expected to pass unannounced. Fixing the count also keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(tap.originators.size(), 16u);
    for (size_t i = 0; i < tap.originators.size(); ++i) {
        EXPECT_EQ(tap.originators[i], nullptr) << i;
    }
    // The tap is registered by address and destroyed before the payload, so it has to be taken off
    // here.
    drag->removeObserver(&tap);
}

} // namespace
} // namespace qmk::presentationtest
