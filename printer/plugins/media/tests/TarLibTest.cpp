// The tar library and the miniPOP exports over it: the archive layout, the
// readers' checks, expansion that stays inside its folder, the remake
// field, the media quality container check and the miniPOP prefix.
#include "TarLib.h"
#include "MediaExports.h"
#include "MediaQuality.h"
#include "MediaTestSupport.h"

#include <cstring>
#include <unistd.h>

namespace media::test {
namespace {

namespace fs = std::filesystem;

std::string slice(const std::string& bytes, size_t offset, size_t size) {
    return bytes.substr(offset, size);
}
// Built with a count, because a literal of zero characters would end at its first one when turned
// into a string.
std::string zeros(size_t n) {
    return std::string(n, '\0');
}

// Needs no XML component, unlike the other fixtures, as the archive calls take only paths.
class MediaTar : public ::testing::Test {
protected:
    void SetUp() override { folder = freshFolder(); }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(MediaTar, FolderArchiveLayout) {
    fs::create_directories(folder / "A");
    writeFile(folder / "A/x.xml", "<x/>");
    ASSERT_EQ(tarlib::archiveTarFile({path("A")}, path("a.tar").c_str(), "0101A0010101"), 0u);
    const std::string tar = readFile(path("a.tar"));
    // A folder header, a file header, one data block and two closing zero blocks, 2560 bytes in
    // all.
    ASSERT_EQ(tar.size(), 512u + 512u + 512u + 1024u);
    // The explicit length keeps the closing zero in the compared text. The folder's name is
    // relative and ends in a slash.
    EXPECT_EQ(slice(tar, 0, 3), std::string("A/\0", 3));
    // Numbers are octal text closed by a zero. The leading 0040 marks a folder, where the file
    // below has 0100.
    EXPECT_EQ(slice(tar, 100, 8), std::string("0040777\0", 8));
    EXPECT_EQ(slice(tar, 124, 12), std::string("00000000000\0", 12));
    // The folder carries the same type flag as a file, so only its trailing slash and its mode
    // tell it apart.
    EXPECT_EQ(slice(tar, 156, 1), "0");
    // The literal is split since \000 in one piece would be read as a single octal character.
    EXPECT_EQ(slice(tar, 257, 8), std::string("ustar\0"
                                              "00",
                                              8));
    // The type starts one byte into the header's prefix field, which begins at 345.
    EXPECT_EQ(slice(tar, 346, 13), std::string("0101A0010101\0", 13));
    // The second header starts at 512, so its mode is at 512 + 100 = 612 and its size at 512 + 124
    // = 636.
    EXPECT_EQ(slice(tar, 512, 8), std::string("A/x.xml\0", 8));
    EXPECT_EQ(slice(tar, 612, 8), std::string("0100666\0", 8));
    EXPECT_EQ(slice(tar, 636, 12), std::string("00000000004\0", 12));
    EXPECT_EQ(slice(tar, 512 + 346, 12), zeros(12)); // only the first entry has the type
    // Four bytes of data and 508 zeros fill the block.
    EXPECT_EQ(slice(tar, 1024, 512), "<x/>" + zeros(508));
    EXPECT_EQ(slice(tar, 1536, 1024), zeros(1024));

    std::vector<std::string> names;
    ASSERT_EQ(tarlib::getArchivedPathList(path("a.tar").c_str(), &names), 0u);
    EXPECT_EQ(names, (std::vector<std::string>{"A/", "A/x.xml"}));
    std::string type;
    ASSERT_EQ(tarlib::getMinipopType(path("a.tar").c_str(), &type), 0u);
    EXPECT_EQ(type, "0101A0010101");
}

TEST_F(MediaTar, DataTakesWholeBlocks) {
    // Pairs of a file size and the data blocks it takes. One byte over a block costs a whole
    // second block, and an empty file has a header only.
    for (const auto& [size, blocks] : {std::pair<size_t, size_t>{512, 1}, {513, 2}, {0, 0}}) {
        const std::string file = path("f" + std::to_string(size));
        writeFile(file, std::string(size, 'd'));
        ASSERT_EQ(tarlib::archiveTarFile({file}, path("f.tar").c_str(), ""), 0u);
        const std::string tar = readFile(path("f.tar"));
        EXPECT_EQ(tar.size(), 512 + blocks * 512 + 1024) << size;
        if (size == 513) {
            // The second data block starts at 512 + 512 = 1024 and holds the one byte left over.
            EXPECT_EQ(slice(tar, 1024, 512), "d" + zeros(511));
        }
    }
}

TEST_F(MediaTar, NameChecks) {
    // The name field has 100 bytes and needs a closing zero, so 99 characters are the most that
    // fit.
    EXPECT_EQ(tarlib::checkPath(std::string(99, 'a')), 0u);
    EXPECT_EQ(tarlib::checkPath(std::string(100, 'a')), tarlib::kTarPathLength);
    EXPECT_EQ(tarlib::checkPath("a+b"), tarlib::kTarPathCharacter);
    EXPECT_EQ(tarlib::checkPath(""), tarlib::kTarEmptyParameter);
    // A type may have 154 characters, the room from byte 346 to byte 499, as the long case below
    // shows.
    EXPECT_EQ(tarlib::checkMinipopType(std::string(155, 'a')), tarlib::kTarTypeLength);
    EXPECT_EQ(tarlib::checkMinipopType("a*"), tarlib::kTarTypeCharacter);
    fs::create_directories(folder / "empty");
    EXPECT_EQ(tarlib::archiveTarFile({path("empty")}, path("e.tar").c_str(), ""),
              tarlib::kTarEmptyFolder);
    EXPECT_EQ(tarlib::archiveTarFile({path("missing")}, path("e.tar").c_str(), ""),
              tarlib::kTarNotFound);

    writeFile(folder / "long", "x");
    const std::string type(154, 'T');
    ASSERT_EQ(tarlib::archiveTarFile({path("long")}, path("l.tar").c_str(), type.c_str()), 0u);
    EXPECT_EQ(slice(readFile(path("l.tar")), 346, 154), type);
    std::string read;
    ASSERT_EQ(tarlib::getMinipopType(path("l.tar").c_str(), &read), 0u);
    // The full 154 characters are in the file, but the reader hands back 153 of them.
    EXPECT_EQ(read, std::string(153, 'T'));
}

TEST_F(MediaTar, AChangedHeaderByteFailsEveryReader) {
    writeFile(folder / "x.xml", "x");
    ASSERT_EQ(tarlib::archiveTarFile({path("x.xml")}, path("x.tar").c_str(), "0101"), 0u);
    std::string tar = readFile(path("x.tar"));
    // Turns the name x.xml into xyxml. That is still a valid name, so only the stored checksum can
    // reveal the change.
    tar[1] = 'y';
    writeFile(path("x.tar"), tar);
    std::vector<std::string> names;
    std::string type;
    fs::create_directories(folder / "out");
    EXPECT_EQ(tarlib::getArchivedPathList(path("x.tar").c_str(), &names), tarlib::kTarChecksum);
    EXPECT_EQ(tarlib::getMinipopType(path("x.tar").c_str(), &type), tarlib::kTarChecksum);
    EXPECT_EQ(tarlib::expandTarFile(path("x.tar").c_str(), path("out").c_str(), 0, nullptr),
              tarlib::kTarChecksum);
    EXPECT_EQ(tarlib::remakeTarFile(path("x.tar").c_str(), path("y.tar").c_str(), {"x"}, 1),
              tarlib::kTarChecksum);
    // The header is checked before anything is written, so a refused archive leaves the folder
    // empty.
    EXPECT_TRUE(fs::is_empty(folder / "out"));
}

TEST_F(MediaTar, ExpansionRoundTripsIncludingAnEmptyFile) {
    fs::create_directories(folder / "src/M/sub");
    writeFile(folder / "src/M/HMN.xml", "names");
    writeFile(folder / "src/M/empty.bin", "");
    // 70000 bytes are 136 full blocks and 368 bytes over, and more than a 16-bit length could
    // count.
    writeFile(folder / "src/M/sub/big.bin", std::string(70000, 'b'));
    // Archives what is inside src, so the names start at M/ and not at src/.
    ASSERT_EQ(ArchiveMiniPOP(path("src").c_str(), path("m.tar").c_str(), "0102ABCD0307"), 0u);
    fs::create_directories(folder / "out");
    ASSERT_EQ(SpreadMiniPOP(path("m.tar").c_str(), path("out").c_str()), 0u);
    EXPECT_EQ(readFile(folder / "out/M/HMN.xml"), "names");
    ASSERT_TRUE(fs::is_regular_file(folder / "out/M/empty.bin"));
    EXPECT_EQ(fs::file_size(folder / "out/M/empty.bin"), 0u);
    EXPECT_EQ(readFile(folder / "out/M/sub/big.bin"), std::string(70000, 'b'));
    using std::chrono::floor, std::chrono::seconds;
    // The archive stores times in whole seconds, so both sides are rounded down before they are
    // compared.
    EXPECT_EQ(floor<seconds>(fs::last_write_time(folder / "out/M/HMN.xml")),
              floor<seconds>(fs::last_write_time(folder / "src/M/HMN.xml")));

    miniPOPInfo* info = nullptr;
    ASSERT_EQ(ReadMiniPOPInfo(path("m.tar").c_str(), &info), 0u);
    // The prefix 0102ABCD0307 ends in the pairs 03 and 07, the format version and the link group.
    EXPECT_EQ(PACKED(info->formatVersion), 3u);
    EXPECT_EQ(PACKED(info->calibLinkGroup), 7u);
    EXPECT_EQ(ReleaseMiniPopInfo(info), 0u);

    ARCHIVED_PATH* paths = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(ReadArchivedPaths(path("m.tar").c_str(), &paths, &n), 0u);
    // Two folders and three files: M/, its two files, sub/ and the file in it. Indexes count from
    // 0, so the last is 4.
    ASSERT_EQ(n, 5u);
    EXPECT_STREQ(paths[0].path, "M/");
    EXPECT_EQ(PACKED(paths[4].index), 4u);
    // The count has to go back with the array, as the release takes both.
    ReleaseArchivedPaths(paths, n);
    EXPECT_EQ(ReadArchivedPaths(path("none.tar").c_str(), &paths, &n), 31u);

    writeFile(folder / "plain", "x");
    // The source must be a folder. A plain file is refused, and no half-made archive is left
    // behind.
    EXPECT_EQ(ArchiveMiniPOP(path("plain").c_str(), path("p.tar").c_str(), "01"), 3005u);
    EXPECT_FALSE(fs::exists(folder / "p.tar"));
}

// An archive of hand-made entries, names taken as given.
std::string rawArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Skips the name checks of archiveTarFile, so tests can build entries it would refuse. A name
    // must not be empty, since its last character picks the mode, and must fit the 100-byte field.
    std::string tar;
    for (const auto& [name, data] : entries) {
        tarlib::HEADERINFO h{};
        std::memcpy(h.data(), name.data(), name.size());
        // Copies seven digits. The zero that closes the field comes from the cleared header.
        std::memcpy(h.data() + 100, name.back() == '/' ? "0040777" : "0100666", 7);
        // Eleven octal digits and the closing zero fill the 12-byte field exactly: 4 becomes
        // 00000000004.
        std::snprintf(reinterpret_cast<char*>(h.data() + 124), 12, "%011o",
                      static_cast<unsigned>(data.size()));
        std::memcpy(h.data() + 136, "1", 1);
        h[156] = '0';
        std::memcpy(h.data() + 257, "ustar", 6);
        // Has to come after all other fields are set, because the sum covers the header. Otherwise
        // readers would refuse the entry for its checksum and never reach the check under test.
        std::snprintf(reinterpret_cast<char*>(h.data() + 148), 8, "%07o", tarlib::chksumOf(h));
        tar.append(reinterpret_cast<const char*>(h.data()), 512);
        // Pads to a whole block. The outer remainder turns 512 into 0, so 4 bytes get 508 zeros
        // while 512 bytes or none get no padding.
        tar += data + zeros((512 - data.size() % 512) % 512);
    }
    return tar + zeros(1024);
}

TEST_F(MediaTar, ExpansionNeverWritesOutsideItsFolder) {
    fs::create_directories(folder / "out");
    fs::create_directories(folder / "elsewhere");
    // The link lies inside the target folder but leads out of it, so a check of the name's text
    // alone would not catch it.
    fs::create_symlink(folder / "elsewhere", folder / "out/link");
    // A step up, an absolute path, a climb that starts inside, a file through the link, and the
    // link itself as a folder.
    for (const char* name : {"../x", "/srv/x", "a/../../x", "link/x", "link/"}) {
        writeFile(path("bad.tar"), rawArchive({{name, "evil"}}));
        EXPECT_NE(tarlib::expandTarFile(path("bad.tar").c_str(), path("out").c_str(), 0, nullptr),
                  0u)
            << name;
    }
    // An error code is not enough, as a file could have been written before the failure. Both
    // places an entry could have reached are looked at.
    EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
    EXPECT_FALSE(fs::exists(folder / "x"));
    // A file entry onto a planted link does not follow it either.
    writeFile(folder / "elsewhere/target", "keep");
    fs::create_symlink(folder / "elsewhere/target", folder / "out/file");
    writeFile(path("bad.tar"), rawArchive({{"file", "evil"}}));
    EXPECT_NE(tarlib::expandTarFile(path("bad.tar").c_str(), path("out").c_str(), 0, nullptr), 0u);
    // The old text shows that the file behind the link was neither replaced nor emptied.
    EXPECT_EQ(readFile(folder / "elsewhere/target"), "keep");
}

TEST_F(MediaTar, RemakeWritesTheRemakeField) {
    fs::create_directories(folder / "src/miniPOP_m");
    // Takes two data blocks against one for MIT.bin, so the two entries differ in length and a
    // wrong move would break the headers.
    writeFile(folder / "src/miniPOP_m/HMN.xml", std::string(600, 'n'));
    writeFile(folder / "src/miniPOP_m/MIT.bin", "mit");
    ASSERT_EQ(ArchiveMiniPOP(path("src").c_str(), path("m.tar").c_str(), "0101A0010101"), 0u);
    // Only the last argument differs from the next call: order 2 is refused with 6, order 1 is
    // done.
    EXPECT_EQ(SortFileOrderOnMiniPOP(path("m.tar").c_str(), path("s.tar").c_str(), 2), 6u);
    ASSERT_EQ(SortFileOrderOnMiniPOP(path("m.tar").c_str(), path("s.tar").c_str(), 1), 0u);
    std::vector<std::string> names;
    ASSERT_EQ(tarlib::getArchivedPathList(path("s.tar").c_str(), &names), 0u);
    // The folder stays first and MIT.bin moves ahead of HMN.xml.
    EXPECT_EQ(names,
              (std::vector<std::string>{"miniPOP_m/", "miniPOP_m/MIT.bin", "miniPOP_m/HMN.xml"}));
    // The 12 characters of the type end at byte 357. The size follows at 358 as decimal digits
    // with the lowest first, so 3072 is written 2703, and the version 01 stands at 366. The 1024
    // closing bytes are not counted.
    const std::string tar = readFile(path("s.tar"));
    // 512 + (512 + 512) + (512 + 1024) = 3072 bytes sorted.
    EXPECT_EQ(slice(tar, 346, 22), std::string("0101A0010101"
                                               "2703\0\0\0\0"
                                               "01",
                                               22));
    // The remade archive is a media block of the container.
    EXPECT_TRUE(checkMediaQualityContainer(reinterpret_cast<const uint8_t*>(tar.data()), 3072));
    // Source and target are the same file here. Sorting a sorted archive must give the same bytes
    // and leave no helper file behind.
    ASSERT_EQ(SortFileOrderOnMiniPOP(path("s.tar").c_str(), path("s.tar").c_str(), 1), 0u);
    EXPECT_EQ(readFile(path("s.tar")), tar);
    EXPECT_FALSE(fs::exists(path("s.tar_")));
}

// A media block: the folder header with the size field, then the entries.
std::string block(const std::string& sizeField, const std::string& version,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string bytes = rawArchive(entries);
    // Cuts off the two closing zero blocks, because blocks in a container follow each other
    // directly.
    bytes.resize(bytes.size() - 1024);
    std::string header = zeros(512);
    header.replace(0, 2, "m/");
    // The field must come in with all 8 bytes, zeros included. The header gets no mode or
    // checksum, and the container check accepts it without them.
    header.replace(358, sizeField.size(), sizeField);
    header.replace(366, version.size(), version);
    return header + bytes;
}

TEST_F(MediaTar, ContainerCheck) {
    auto valid = [](const std::string& data) {
        return checkMediaQualityContainer(reinterpret_cast<const uint8_t*>(data.data()),
                                          data.size());
    };
    // The folder header, the file header and 300 bytes padded to 512 make 1536, written lowest
    // digit first as 6351. In the same way 8402 below stands for 2048.
    const std::string one =
        block(std::string("6351\0\0\0\0", 8), "01", {{"m/HMN.xml", std::string(300, 'h')}});
    EXPECT_EQ(one.size(), 1536u);
    EXPECT_TRUE(valid(one));
    EXPECT_TRUE(valid(one + one));
    // One byte short of two blocks is refused, and so is one byte too many, so the sizes must add
    // up to the data exactly.
    EXPECT_FALSE(valid((one + one).substr(0, 3071)));
    EXPECT_FALSE(valid(one + "x"));
    // Each of these blocks breaks one rule: the version must be 01, HMN.xml must be there, and the
    // size must not be zero.
    EXPECT_FALSE(
        valid(block(std::string("6351\0\0\0\0", 8), "00", {{"m/HMN.xml", std::string(300, 'h')}})));
    EXPECT_FALSE(valid(
        block(std::string("6351\0\0\0\0", 8), "01", {{"m/HMI1.xml", std::string(300, 'h')}})));
    EXPECT_FALSE(valid(block(std::string("0\0\0\0\0\0\0\0", 8), "01", {{"m/HMN.xml", "h"}})));
    // An empty file entry is a whole entry of its own.
    EXPECT_TRUE(
        valid(block(std::string("8402\0\0\0\0", 8), "01", {{"m/HMN.xml", "h"}, {"m/e", ""}})));
}

TEST_F(MediaTar, PrefixDecoding) {
    struct Case {
        const char* prefix;
        uint32_t result;
        uint8_t type, version;
        uint16_t usb, format;
        uint8_t group;
    };
    // The digits are hexadecimal: two for the type, two for the version, four for the USB id. Two
    // more pairs may follow for format and group, which are 0 when left out. A short prefix or a
    // bad digit anywhere gives 1.
    for (const Case& c :
         {Case{"0102ABCD", 0, 1, 2, 0xABCD, 0, 0}, Case{"0102ABCD0307", 0, 1, 2, 0xABCD, 3, 7},
          Case{"0102AB", 1, 0, 0, 0, 0, 0}, Case{"x102ABCD", 1, 0, 0, 0, 0, 0},
          Case{"0102ABCD0x", 1, 0, 0, 0, 0, 0}}) {
        miniPOPInfo info{};
        EXPECT_EQ(ConvertPrefixToMiniPopInfo(c.prefix, &info), c.result) << c.prefix;
        if (c.result != 0) {
            // A refused prefix leaves nothing to free, so the loop moves on before the delete
            // below.
            EXPECT_EQ(PACKED(info.prefix), nullptr);
            continue;
        }
        EXPECT_EQ(PACKED(info.type), c.type);
        EXPECT_EQ(PACKED(info.version), c.version);
        EXPECT_EQ(PACKED(info.usbId), c.usb);
        EXPECT_EQ(PACKED(info.formatVersion), c.format);
        EXPECT_EQ(PACKED(info.calibLinkGroup), c.group);
        EXPECT_STREQ(info.prefix, c.prefix);
        // The record is local, but its prefix is an array of its own that the caller has to free.
        delete[] info.prefix;
    }
}

} // namespace
} // namespace media::test
