// Memory and file stores: what each reports, and copies that own their bytes.
#include "qmk/image/DataStore.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Covers the two kinds of store: one that only carries a path, type 1, and one that owns bytes in
// memory, type 0. For a file store dataSize is the length of the path, 10 for "/x/abc.jpg", and
// not that of any file, which need not exist here.
TEST(DataStore, FileStoreReportsThePathLengthAndNoBuffer) {
    const DataStore file(std::string("/x/abc.jpg"));
    EXPECT_TRUE(file.isFile());
    EXPECT_EQ(file.type(), 1);
    EXPECT_EQ(file.dataSize(), 10u);
    EXPECT_EQ(file.data(), nullptr);
    EXPECT_EQ(file.filePath(), "/x/abc.jpg");
    const DataStore copy(file);
    EXPECT_EQ(copy.filePath(), "/x/abc.jpg");
    EXPECT_EQ(copy.data(), nullptr);
}

TEST(DataStore, MemoryStoresOwnTheirBytesAndCopiesAreIndependent) {
    auto bytes = std::make_unique<std::uint8_t[]>(3);
    bytes[0] = 7;
    DataStore owner(std::move(bytes), 3);
    // Ownership has passed to the store, so the caller's pointer is empty.
    EXPECT_EQ(bytes, nullptr);
    EXPECT_FALSE(owner.isFile());
    EXPECT_EQ(owner.type(), 0);
    EXPECT_EQ(owner.filePath(), "");
    EXPECT_EQ(owner.data()[0], 7);

    DataStore copy(owner);
    // Writing through the copy must not reach the owner, which still reads 7 below.
    copy.data()[0] = 9;
    EXPECT_EQ(owner.data()[0], 7);
    EXPECT_EQ(copy.dataSize(), 3u);

    const std::uint8_t source[2] = {1, 2};
    DataStore copied(source, 2);
    EXPECT_NE(copied.data(), source);
    EXPECT_EQ(copied.data()[1], 2);
    // The target held 2 bytes and the source 3, so assignment has to replace both buffer and size,
    // not copy into the old buffer.
    copied = owner;
    EXPECT_EQ(copied.dataSize(), 3u);
    EXPECT_NE(copied.data(), owner.data());
    EXPECT_EQ(copied.data()[0], 7);
}

} // namespace
} // namespace qmk::model
