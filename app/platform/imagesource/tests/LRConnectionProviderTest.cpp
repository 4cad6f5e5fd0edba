// The Lightroom hand-off folder: TIFFs made through libtiff, listed, read
// through the file source, and removed with the source only where they are
// the hand-off's own.
#include "qmk/imagesource/LRConnectionProvider.h"
#include "ImageFileFixture.h"
#include "SourceTestSupport.h"
#include "qmk/imagesource/ConnectionProviderFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qmk::model {
namespace {

using testing::ImageFiles;
using testing::patternPicture;
namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the end of the statement. The next
// step, often a source reading LR_INFO, finds the whole text on disk.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A hand-off folder of libtiff TIFFs at the given relative paths, and an
// "LR_INFO" unless info is null,
// in the test's folder (one ImageFiles a test: each starts the folder afresh).
struct HandOff {
    fs::path folder;

    // Anything left under the same name is removed first, so a test can build several hand-offs
    // one after another. Two that must exist together need different names, or the second would
    // delete the first.
    HandOff(const ImageFiles& files, const std::vector<std::string>& tiffs, const char* info = "6",
            const std::string& name = "handoff")
        : folder(fs::path(files.folder()) / name) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto picture = patternPicture(6, 4, 3, 8);
        const std::string made = files.writeTiff(name + "-made.tif", picture, {});
        for (const auto& name : tiffs) {
            // For "s/d.tif" this makes "s". For "a.tif" the parent is the folder itself, and
            // create_directories accepts one that exists.
            fs::create_directories((folder / name).parent_path());
            fs::copy_file(made, folder / name);
        }
        // Null leaves LR_INFO out, while "" writes an empty one. The tests need both, since the
        // file's presence decides what may be removed.
        if (info != nullptr) {
            writeText(folder / "LR_INFO", info);
        }
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    // The sort is by byte value, which puts "IMG_0001.tif" before "a.tif".
    std::vector<std::string> relative(const std::vector<std::string>& paths) const {
        std::vector<std::string> names;
        for (const auto& p : paths) {
            names.push_back(fs::path(p).lexically_relative(folder).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(LRConnectionProvider, ListsTifFilesOfTheFolderAndItsDirectSubFolders) {
    ImageFiles files;
    // Three of the six must be left out: "b.TIF" for its upper-case ending, "c.tiff" for its
    // longer one and "s/t/e.tif" because it lies two folders deep.
    HandOff handOff(files, {"a.tif", "b.TIF", "c.tiff", "s/d.tif", "s/t/e.tif", "IMG_0001.tif"});
    const auto provider = ConnectionProviderFactory::createConnectionProvider(
        LaunchAppType::LightroomFolder, nullptr, handOff.folder.string());
    // The cast shows that the factory chose this class for LightroomFolder. It also gives access
    // to imageFiles(), called here on the concrete type.
    auto* source = dynamic_cast<LRConnectionProvider*>(provider.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(handOff.relative(source->imageFiles()),
              (std::vector<std::string>{"IMG_0001.tif", "a.tif", "s/d.tif"}));

    unsigned int count = 0;
    ASSERT_EQ(source->getImageCount(&count), 0u);
    EXPECT_EQ(count, 3u);
    std::vector<std::string> names;
    // A name is the file's own, without folder or extension: "s/d.tif" gives "d". The order of the
    // indices is not part of the check, hence the sort below.
    for (unsigned int i = 0; i < count; ++i) {
        std::string name;
        ASSERT_EQ(source->createImageName(i, &name), 0u);
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"IMG_0001", "a", "d"}));
    std::string name;
    // With three images the valid indices are 0 to 2, so 3 is the first invalid one. A bad index
    // and a null output give the same code, 1.
    EXPECT_EQ(source->createImageName(3, &name), 1u);
    EXPECT_EQ(source->createImageName(0, nullptr), 1u);
    unsigned int index = 0;
    // A folder has no current image, so the answer is 4, the code for an operation that the source
    // does not offer.
    EXPECT_EQ(source->getCurrentIndex(&index), 4u);

    // The pixels through the file source, by index only.
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    EXPECT_EQ(source->createImageDataSpec(0, &spec, &exif, &resolution), 0u);
    EXPECT_EQ(source->createImageDataSpec(3, &spec, &exif, &resolution), 1u);
    // Even a path from the source's own list is refused with 4, since this source describes its
    // images by index.
    EXPECT_EQ(source->createImageDataSpec(source->imageFiles()[0], &spec, &exif, &resolution), 4u);
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize result{};
    // The all-zero trim asks for the whole image. A row is 6 pixels of 3 one-byte samples, 18
    // bytes without padding.
    EXPECT_EQ(source->createImageData(1, ILImageSize{6, 4}, ILTrimRect{}, ILImageMode{}, 0, &pixels,
                                      &rowBytes, &depth, nullptr, &result),
              0u);
    EXPECT_EQ(result.width, 6u);
    EXPECT_EQ(rowBytes, 18u);
}

TEST(LRConnectionProvider, HostVersionFromLrInfo) {
    // The version is the number at the start of the text: white space before it is skipped and
    // reading ends at the first other character, so "7abc" gives 7. No number, an empty file and
    // no file at all give 0.
    const std::pair<const char*, unsigned int> cases[] = {{"6", 6}, {" 12\n", 12}, {"x", 0},
                                                          {"", 0},  {"7abc", 7},   {nullptr, 0}};
    ImageFiles files;
    for (const auto& [text, version] : cases) {
        HandOff handOff(files, {}, text);
        // None of these starting values is an expected result, so the checks below show that all
        // three outputs were written, also where the version is 0.
        unsigned int major = 99, minor = 99;
        PluginAppType type = PluginAppType::Marquetta;
        {
            // The source lives in a block of its own and its destructor clears the hand-off. The
            // checks after the block read local copies and need neither source nor folder.
            LRConnectionProvider source(handOff.folder.string());
            ASSERT_EQ(source.getAppVersion(&major, &minor, &type), 0u);
            EXPECT_EQ(source.getAppVersion(&major, &minor, nullptr), 1u);
            unsigned int count = 5;
            EXPECT_EQ(source.getImageCount(&count), 0u);
            EXPECT_EQ(count, 0u);
        }
        EXPECT_EQ(major, version) << (text ? text : "(none)");
        EXPECT_EQ(minor, 0u);
        EXPECT_EQ(type, PluginAppType::PhotoshopLightroom);
    }
}

TEST(LRConnectionProvider, DestroyingRemovesOnlyTheHandOffsOwnFiles) {
    ImageFiles files;
    {
        // Only TIFFs and LR_INFO, directly and in a sub-folder: all gone.
        HandOff handOff(files, {"a.tif", "s/d.tif"});
        { LRConnectionProvider source(handOff.folder.string()); }
        // Once its TIFFs, the emptied sub-folder and LR_INFO are gone, the folder itself goes too.
        EXPECT_FALSE(fs::exists(handOff.folder));
    }
    {
        // Other files keep themselves, their sub-folders and the folder.
        HandOff handOff(files, {"a.tif", "s/d.tif", "u/e.tif"});
        // "notes.txt" keeps the top folder and "s/keep.jpg" keeps "s", while "u", which held
        // nothing but a TIFF, is removed. The hand-off's own TIFFs go in either case.
        writeText(handOff.folder / "notes.txt", "n");
        writeText(handOff.folder / "s/keep.jpg", "k");
        { LRConnectionProvider source(handOff.folder.string()); }
        EXPECT_FALSE(fs::exists(handOff.folder / "a.tif"));
        EXPECT_FALSE(fs::exists(handOff.folder / "s/d.tif"));
        EXPECT_FALSE(fs::exists(handOff.folder / "u"));
        EXPECT_FALSE(fs::exists(handOff.folder / "LR_INFO"));
        EXPECT_TRUE(fs::exists(handOff.folder / "notes.txt"));
        EXPECT_TRUE(fs::exists(handOff.folder / "s/keep.jpg"));
    }
    {
        // A folder without LR_INFO is no hand-off: nothing goes.
        HandOff handOff(files, {"a.tif", "s/d.tif"}, nullptr);
        { LRConnectionProvider source(handOff.folder.string()); }
        // These are the same TIFFs as in the first block, so the absent LR_INFO alone makes the
        // difference.
        EXPECT_TRUE(fs::exists(handOff.folder / "a.tif"));
        EXPECT_TRUE(fs::exists(handOff.folder / "s/d.tif"));
    }
    {
        // A linked sub-folder and a linked TIFF lose nothing; LR_INFO as a
        // link makes no hand-off either.
        HandOff elsewhere(files, {"x.tif", "y.tif"}, nullptr, "elsewhere");
        HandOff handOff(files, {"a.tif"});
        // Listing follows links but removal must not, because what lies behind them belongs to
        // another folder.
        fs::create_directory_symlink(elsewhere.folder, handOff.folder / "linked");
        fs::create_symlink(elsewhere.folder / "y.tif", handOff.folder / "l.tif");
        {
            LRConnectionProvider source(handOff.folder.string());
            EXPECT_EQ(handOff.relative(source.imageFiles()),
                      (std::vector<std::string>{"a.tif", "l.tif", "linked/x.tif", "linked/y.tif"}));
        }
        EXPECT_TRUE(fs::exists(elsewhere.folder / "x.tif"));
        EXPECT_TRUE(fs::exists(elsewhere.folder / "y.tif"));
        // is_symlink looks at the link itself, where exists would follow it to "y.tif". The link
        // must stay as well as its target.
        EXPECT_TRUE(fs::is_symlink(handOff.folder / "l.tif"));
        EXPECT_FALSE(fs::exists(handOff.folder / "a.tif"));

        HandOff linkedInfo(files, {"a.tif"}, nullptr, "linked-info");
        // The link's target is a real LR_INFO with a valid version, so a check that followed links
        // would take this folder for a hand-off and delete "a.tif".
        writeText(elsewhere.folder / "LR_INFO", "6");
        fs::create_symlink(elsewhere.folder / "LR_INFO", linkedInfo.folder / "LR_INFO");
        { LRConnectionProvider source(linkedInfo.folder.string()); }
        EXPECT_TRUE(fs::exists(linkedInfo.folder / "a.tif"));
    }
}

TEST(LRConnectionProvider, AMissingFolderGivesNoImagesAndRemovesNothing) {
    ImageFiles files;
    // Construction accepts a folder that does not exist. The count is then written as 0 with
    // result 0, so an absent folder looks like an empty one.
    LRConnectionProvider source(files.folder() + "/none");
    unsigned int count = 7;
    EXPECT_EQ(source.getImageCount(&count), 0u);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(source.getImageCount(nullptr), 1u);
}

} // namespace
} // namespace qmk::model
