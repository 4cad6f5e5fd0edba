// The drag payload's conversions into the model's drop records.
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qmk::presentationtest {
namespace {

using view_model::DragEventDataPresentationModel;

class DragEventData : public PresentationTest {};

TEST_F(DragEventData, ANewPayloadIsAnEmptyFileDrag) {
    const auto drag = DragEventDataPresentationModel::create();
    EXPECT_EQ(drag->getSourceType(), view_model::kDragSourceFiles);
    EXPECT_EQ(drag->getDropIndex(), -1);
    EXPECT_EQ(drag->getAllowedEffects(), view_model::kDragDropEffectsNone);
    EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsNone);
    EXPECT_EQ(drag->getPosition(), nullptr);
    EXPECT_TRUE(drag->toImportFileData()->empty());
    EXPECT_EQ(drag->toThumbnailDataDouble(), nullptr);
}

TEST_F(DragEventData, ConvertsToTheImportableFilesAndTheFirstRegisteredImage) {
    const std::filesystem::path folder = harness.folder();
    const std::string jpeg = (folder / "photo.jpg").string();
    const std::string text = (folder / "notes.txt").string();
    std::ofstream(jpeg) << "x";
    std::ofstream(text) << "x";
    const auto drag = DragEventDataPresentationModel::create();
    drag->setFiles({text, jpeg});
    const auto import = drag->toImportFileData();
    ASSERT_EQ(import->getFiles().size(), 1u);
    EXPECT_EQ(import->getFiles().front().fileName, "photo.jpg");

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
    EXPECT_EQ(drag->toThumbnailDataDouble(), nullptr);
}

} // namespace
} // namespace qmk::presentationtest
