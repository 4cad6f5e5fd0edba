// The import editor on its own: one change of the master list per import,
// the observer told after it, refusals that set nothing, and the new images
// it makes without an image manager or for each launch kind.
#include "ImageRootEditorFixture.h"

#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/ImageRootImportEditor.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qmk::model {
namespace {

using testing::BareImageLists;
using testing::Bytes;

// Records how long the master list was when the observer was told.
struct ImportWitness : IImageRootObserver {
    const BareImageLists* lists = nullptr;
    std::vector<size_t> masterSizes;
    void onImageImportedIntoImageRoot() override { masterSizes.push_back(lists->master.size()); }
};

TEST(ImageRootImportEditor, AnImportSetsTheMasterListOnceAndThenTellsTheObserver) {
    BareImageLists lists;
    testing::ImageFiles files;
    const auto held = lists.hold();
    ImageRootImportEditor editor(lists.context);
    ImportWitness witness;
    witness.lists = &lists;
    editor.setObserver(&witness);

    const std::vector<std::string> paths = {files.writeFile("a.jpg", files.plainJpeg()),
                                            files.path("missing.jpg"),
                                            files.writeFile("b.jpg", files.plainJpeg())};
    std::vector<ImageID> ids;
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    ASSERT_EQ(editor.importFiles(ImportFileData(paths, nullptr), 2, &ids, &sets),
              MQTResult::Success);

    EXPECT_EQ(lists.masterSets, 1);
    EXPECT_EQ(witness.masterSizes, std::vector<size_t>{3});
    ASSERT_EQ(lists.master.size(), 3u);
    EXPECT_EQ(lists.master[0], held);
    EXPECT_EQ(lists.master[2]->getName(), "b.jpg");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1].getSourceIndex(), 2u);
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[3]->getImageID(), ids[1]);
    EXPECT_EQ(sets[3]->getImageItemID(), 1);
    // The main list is the root's to derive.
    EXPECT_EQ(lists.mainSets, 0);
}

TEST(ImageRootImportEditor, RefusedOrUndescribedImportsSetNothingAndTellNobody) {
    BareImageLists lists;
    testing::ImageFiles files;
    for (int i = 0; i < 99; ++i) {
        lists.hold();
    }
    ImageRootImportEditor editor(lists.context);
    ImportWitness witness;
    witness.lists = &lists;
    editor.setObserver(&witness);
    const auto a = files.writeFile("a.jpg", files.plainJpeg());
    const auto b = files.writeFile("b.jpg", files.plainJpeg());

    EXPECT_TRUE(editor.canAddImageFiles(1));
    EXPECT_FALSE(editor.canAddImageFiles(2));
    EXPECT_EQ(editor.importFiles(ImportFileData({a, b}, nullptr), 0, nullptr, nullptr),
              MQTResult::TooManyImages);
    EXPECT_EQ(editor.importFiles(ImportFileData(a, nullptr), 101, nullptr, nullptr),
              MQTResult::InvalidParameter);
    // Without an image manager no file can be described: success, nothing
    // added.
    lists.context.imageManager = nullptr;
    std::vector<ImageID> ids;
    EXPECT_EQ(editor.importFiles(ImportFileData(a, nullptr), 1, &ids, nullptr), MQTResult::Success);

    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(lists.master.size(), 99u);
    EXPECT_EQ(lists.masterSets, 0);
    EXPECT_TRUE(witness.masterSizes.empty());
}

TEST(ImageRootImportEditor, WithoutAnImageManagerAHostImageIsInvalidAndAFileNone) {
    BareImageLists lists;
    lists.context.imageManager = nullptr;
    const ImageRootImportEditor editor(lists.context);
    testing::UsageRecorder usage;

    const auto host = editor.createImage(4, "host.jpg", std::string());
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->getIsInvalid());
    EXPECT_EQ(host->sourceIndex(), 4u);
    EXPECT_EQ(host->getCount(), 0);
    EXPECT_EQ(host->imageDataSpec().bitDepth, BitDepth::None);
    // The report is sent without the values of a described image.
    EXPECT_FALSE(usage.hasParam("PixSize"));
    EXPECT_EQ(usage.sent, 1);

    EXPECT_FALSE(editor.createImage(0, "file.jpg", "/nowhere/file.jpg"));
    EXPECT_EQ(usage.sent, 1);
}

TEST(ImageRootImportEditor, EachLaunchKindGivesItsSourceType) {
    struct Case {
        LaunchAppType launch;
        ImageSourceType source;
    };
    const Case cases[] = {
        {LaunchAppType::RawDevelopmentHost, ImageSourceType::RawDevelopmentHost},
        {LaunchAppType::LightroomFolder, ImageSourceType::LightroomFolder},
        {LaunchAppType::Photoshop, ImageSourceType::Photoshop},
        {LaunchAppType::Files, ImageSourceType::File},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.launch));
        testing::LaunchKind kind(c.launch);
        EXPECT_EQ(ImageRootImportEditor::imageSourceTypeForAppType(), c.source);
        BareImageLists lists;
        lists.manager->host.assign(1, testing::HostImage{});
        const auto image = ImageRootImportEditor(lists.context).createImage(0, "h.jpg", "");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->imageSourceInfo().type, c.source);
    }
}

// Every file the import leaves out is noted on the request with why, in the
// request's order, while the others are still imported and the import
// succeeds; a file that opens is not noted.
TEST(ImageRootImportEditor, TheFilesLeftOutAreNotedWithWhy) {
    using Reason = ImportFileData::LeftOutReason;
    BareImageLists lists;
    testing::ImageFiles files;
    ImageRootImportEditor editor(lists.context);
    const Bytes& jpeg = files.plainJpeg();
    std::filesystem::create_directory(files.path("folder.jpg"));
    const Bytes text = {'h', 'e', 'l', 'l', 'o', '\n'};
    const Bytes tiffHeader = {'I', 'I', 42, 0, 0xF8, 0x13, 0x0B, 0x00};
    // Its header reads; its scan ends halfway.
    const Bytes sos = {0xFF, 0xDA};
    const auto scan = std::search(jpeg.begin(), jpeg.end(), sos.begin(), sos.end());
    const Bytes cutInScan(jpeg.begin(), scan + (jpeg.end() - scan) / 2);
    // Its frame header claims 65,000 x 65,000 pixels.
    Bytes huge = jpeg;
    const Bytes sof = {0xFF, 0xC0};
    const auto frame = std::search(huge.begin(), huge.end(), sof.begin(), sof.end());
    ASSERT_NE(frame, huge.end());
    for (int at : {5, 7}) {
        frame[at] = 65000 >> 8;
        frame[at + 1] = 65000 & 0xFF;
    }
    // A whole JPEG but for its end marker, and one cut right after its scan
    // header.
    const Bytes noEndMarker(jpeg.begin(), jpeg.end() - 2);
    const Bytes cutAtScan(jpeg.begin(), scan + 2);
    // A whole JPEG followed by bytes of something else.
    Bytes trailing = jpeg;
    trailing.insert(trailing.end(), {0xFF, 0x00, 0x12, 0x34});
    const std::vector<std::string> paths = {
        files.writeFile("notes.jpg", text),
        files.writeFile("cut_in_scan.jpg", cutInScan),
        files.writeFile("trailing.jpg", trailing),
        files.writeFile("cut.jpg", Bytes(jpeg.begin(), jpeg.begin() + 10)),
        files.writeFile("good.jpg", jpeg),
        files.path("missing.jpg"),
        files.path("folder.jpg"),
        files.writeFile("cut.tif", tiffHeader),
        files.writeFile("empty.jpg", Bytes()),
        files.writeFile("huge.jpg", huge),
        files.writeFile("no_end_marker.jpg", noEndMarker),
        files.writeFile("cut_at_scan.jpg", cutAtScan),
    };
    const ImportFileData request(paths, nullptr);
    ASSERT_EQ(editor.importFiles(request, 0, nullptr, nullptr), MQTResult::Success);

    const std::vector<ImportFileData::LeftOutFile> expected = {
        {"notes.jpg", Reason::NotJpegOrTiff},      {"cut_in_scan.jpg", Reason::CannotBeRead},
        {"cut.jpg", Reason::CannotBeRead},         {"missing.jpg", Reason::CannotBeRead},
        {"folder.jpg", Reason::CannotBeRead},      {"cut.tif", Reason::CannotBeRead},
        {"empty.jpg", Reason::CannotBeRead},       {"huge.jpg", Reason::TooLarge},
        {"cut_at_scan.jpg", Reason::CannotBeRead},
    };
    EXPECT_EQ(request.leftOutFiles(), expected);
    ASSERT_EQ(lists.master.size(), 3u);
    EXPECT_EQ(lists.master[0]->getName(), "trailing.jpg");
    EXPECT_EQ(lists.master[1]->getName(), "good.jpg");
    EXPECT_EQ(lists.master[2]->getName(), "no_end_marker.jpg");
}

} // namespace
} // namespace qmk::model
