// Import requests keep the readable JPEG and TIFF files in standard form.
#include "qmk/image/ImportFileData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(ImportFileData, KeepsOnlyPathsEndingInAReadableExtension) {
    // Case does not matter, and a bare ".jpeg" counts although nothing precedes the dot. The dot
    // itself is required, so "/photos/jpg" is refused, and only the last extension decides, so
    // "g.tif.bak" is refused too.
    const struct {
        const char* path;
        bool kept;
    } cases[] = {
        {"/photos/A.JPG", true},      {"/photos/b.Tiff", true},
        {"/photos/c.jpe", true},      {".jpeg", true},
        {"/photos/d.tif", true},      {"/photos/e.png", false},
        {"/photos/f.raw", false},     {"/photos/noextension", false},
        {"/photos/g.tif.bak", false}, {"", false},
        {"/photos/jpg", false},
    };
    for (const auto& c : cases) {
        const ImportFileData data(c.path, nullptr);
        // The constructor's filter and canImportFile must agree on each path, so both are checked
        // against the same answer.
        EXPECT_EQ(!data.empty(), c.kept) << c.path;
        EXPECT_EQ(data.canImportFile(c.path), c.kept) << c.path;
    }
}

TEST(ImportFileData, ListsStandardPathsAndNamesInTheGivenOrderWithDuplicates) {
    // The doubled slash, the "./" step and the trailing slash must go while the case of "TIF"
    // stays. The PNG drops out, and the first and last paths become equal yet are both kept,
    // leaving three of four.
    const std::vector<std::string> paths = {"/photos//b.jpg", "/photos/a.png", "/photos/./a.TIF/",
                                            "/photos/b.jpg"};
    const ImportFileData data(paths, nullptr);
    const auto files = data.getFiles();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].fullPath, "/photos/b.jpg");
    EXPECT_EQ(files[0].fileName, "b.jpg");
    EXPECT_EQ(files[1].fullPath, "/photos/a.TIF");
    EXPECT_EQ(files[1].fileName, "a.TIF");
    EXPECT_EQ(files[2].fullPath, "/photos/b.jpg");
    EXPECT_FALSE(data.hasPosition());
    EXPECT_EQ(data.getPosition_gunit(), nullptr);
}

TEST(ImportFileData, ARequestWithoutReadableFilesIsEmptyYetKeepsItsPosition) {
    const auto position = PointDouble::create(12.5, 40.0);
    const ImportFileData data(std::vector<std::string>{"/photos/a.png", "/photos/b.raw"}, position);
    // Emptiness follows the file list alone; a position does not make a request without files
    // count as filled.
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(data.getFiles().empty());
    EXPECT_TRUE(data.hasPosition());
    EXPECT_EQ(data.getPosition_gunit(), position);
}

} // namespace
} // namespace qmk::model
