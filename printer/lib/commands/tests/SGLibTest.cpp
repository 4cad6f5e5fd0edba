// The SGRaster escape sequences: set-up checks, page start, raster rows and
// a whole page.
#include "dp/commands/SGLib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

// Gives the tests a set-up whose other members are zero or null, callbacks included. All the plane
// slots get the same depth, so data mode 3 finds no mixed depths and colour kind 2 finds its
// fourth plane set.
tagSglInitParam setup(std::uint32_t dataMode, std::int32_t colorKind, std::uint32_t depth) {
    tagSglInitParam p{};
    p.dataMode = dataMode;
    p.resolution = 600;
    p.colorKind = colorKind;
    for (std::uint32_t& bits : p.bitsPerPlane)
        bits = depth;
    return p;
}

// Ties a handle and its command buffer to the scope of a test. Commands replace the contents of
// the one buffer, so bytes() and entry() show the latest command and must be read before the next
// call.
class Sgl {
public:
    // Initialises from the member copy, so the caller's parameter is not changed. After a refused
    // set-up both pointers stay null, which is why tests assert on handle() before using the
    // buffer.
    explicit Sgl(tagSglInitParam p)
        : param_(p) {
        handle_ = SGLibInitialize(&param_);
        if (handle_ != nullptr)
            buffer_ = SGLibAllocBuffer(handle_);
    }
    ~Sgl() {
        if (handle_ != nullptr) {
            // The buffer goes first because its release needs a handle that has not been
            // terminated yet.
            SGLibReleaseBuffer(handle_, buffer_);
            SGLibTerminate(handle_);
        }
    }
    // A copy would release the same buffer and terminate the same handle a second time.
    Sgl(const Sgl&) = delete;
    Sgl& operator=(const Sgl&) = delete;

    tagSglHandle* handle() const { return handle_; }
    tagSglCmdBuffer* buffer() const { return buffer_; }
    std::string bytes() const {
        // Takes the length from the buffer instead of looking for a terminator, because the image
        // format contains binary bytes.
        return std::string(reinterpret_cast<const char*>(buffer_->data), buffer_->length);
    }
    // The command text of one raster entry.
    std::string entry(std::size_t i) const {
        // After SGLibRasterData the size is the length of the command text, no longer the data
        // length that row() stored: data size 6 gives ESC*b6W and a size of 5.
        const tagSglRasterEntry& e = buffer_->entries[i];
        return std::string(e.command, e.size);
    }
    // Prepares one row of raster entries with the given data sizes.
    void row(std::initializer_list<std::uint32_t> sizes) {
        // Call this before each SGLibRasterData, since that call overwrites the sizes. Entries
        // past the end of the list keep their old values.
        std::size_t i = 0;
        for (std::uint32_t size : sizes)
            buffer_->entries[i++].size = size;
    }

private:
    tagSglInitParam param_;
    tagSglHandle* handle_ = nullptr;
    tagSglCmdBuffer* buffer_ = nullptr;
};

TEST(SgLibInitialize, ChecksTheSetUpInOrder) {
    struct Case {
        const char* what;
        std::uint32_t dataMode;
        std::int32_t colorKind;
        // Slots left out of the initialiser are zero, so {8, 8, 8} also leaves the fourth depth
        // unset.
        std::uint32_t depths[4];
        // Runs after the common members are filled in and can therefore override them.
        void (*change)(tagSglInitParam&);
        std::uint32_t result;
    };
    auto none = [](tagSglInitParam&) {};
    // Neighbouring cases differ in one point to isolate a rule. Depths 8 10 8 fail in mode 3 but
    // pass in mode 0, and a zero fourth depth fails for colour kind 2 but passes for kind 0.
    const Case cases[] = {
        {"mode 3, 8 8 8", 3, 0, {8, 8, 8}, none, SGL_OK},
        {"mode 3, 16 16 16", 3, 0, {16, 16, 16}, none, SGL_OK},
        {"mode 3, 8 10 8", 3, 0, {8, 10, 8}, none, SGL_ERR_MIXED_DEPTHS},
        {"mode 0, 8 10 8", 0, 0, {8, 10, 8}, none, SGL_OK},
        {"mode 4", 4, 0, {8, 8, 8}, none, SGL_ERR_DATA_MODE},
        {"negative resolution",
         0,
         0,
         {8, 8, 8},
         [](tagSglInitParam& p) { p.resolution = -1; },
         SGL_ERR_RESOLUTION},
        {"colour kind 4", 0, 4, {8, 8, 8}, none, SGL_ERR_COLOR_KIND},
        {"depth 9", 0, 0, {8, 9, 8}, none, SGL_ERR_PLANE_DEPTH},
        {"fourth plane of kind 2 unset", 0, 2, {8, 8, 8, 0}, none, SGL_ERR_PLANE_DEPTH},
        {"fourth slot of kind 0 unread", 0, 0, {8, 8, 8, 0}, none, SGL_OK},
        {"extra plane 3",
         0,
         0,
         {8, 8, 8},
         [](tagSglInitParam& p) { p.extraPlane = 3; },
         SGL_ERR_EXTRA_PLANE},
        {"allocate without free",
         0,
         0,
         {8, 8, 8},
         [](tagSglInitParam& p) {
             // This allocator would fail too, yet the expected result is the callback error: the
             // missing release function is reported before memory is.
             p.allocate = [](void*, std::size_t) -> void* { return nullptr; };
         },
         SGL_ERR_CALLBACKS},
        {"handle not obtained",
         0,
         0,
         {8, 8, 8},
         [](tagSglInitParam& p) {
             // With both callbacks present the set-up itself is accepted, and the null return is
             // what leads to SGL_ERR_NO_MEMORY.
             p.allocate = [](void*, std::size_t) -> void* { return nullptr; };
             p.release = [](void*, void*) {};
         },
         SGL_ERR_NO_MEMORY},
    };
    for (const Case& c : cases) {
        tagSglInitParam p{};
        p.dataMode = c.dataMode;
        p.resolution = 300;
        p.colorKind = c.colorKind;
        std::memcpy(p.bitsPerPlane, c.depths, sizeof c.depths);
        // A start value that the library has to replace, on success as well as on failure.
        p.result = 12345;
        c.change(p);
        tagSglHandle* handle = SGLibInitialize(&p);
        EXPECT_EQ(p.result, c.result) << c.what;
        EXPECT_EQ(handle != nullptr, c.result == SGL_OK) << c.what;
        if (handle != nullptr) {
            EXPECT_EQ(SGLibTerminate(handle), SGL_OK);
        }
    }
    EXPECT_EQ(SGLibInitialize(nullptr), nullptr);
}

TEST(SgLibPage, StartPageCarriesImageFormatAndResolution) {
    Sgl sgl(setup(0, 0, 8));
    ASSERT_NE(sgl.handle(), nullptr);
    ASSERT_EQ(SGLibStartPage(sgl.handle(), sgl.buffer()), SGL_OK);
    // The number before W counts the bytes that follow: two leading bytes and a pair for each of
    // three planes make 8. The second byte of each pair is the depth given to setup().
    EXPECT_EQ(sgl.bytes(), "\x1B$v8W"s + "\x02\x03\x02\x08\x03\x08\x04\x08"s + "\x1B*t600R"s);

    // Four planes and an extra plane: ten bytes of format.
    tagSglInitParam p = setup(1, 2, 12);
    p.extraPlane = 2;
    Sgl four(p);
    ASSERT_EQ(SGLibStartPage(four.handle(), four.buffer()), SGL_OK);
    // Four planes and the extra one make five pairs, so 2 + 5 * 2 = 12 bytes are announced. Depth
    // 12 appears as 0x0C, and the last pair ends with the extraPlane value 2.
    EXPECT_EQ(four.bytes(),
              "\x1B$v12W"s + "\x03\x05\x06\x0C\x07\x0C\x08\x0C\x05\x0C\x01\x02"s + "\x1B*t600R"s);
}

// Three planes of 16 bits take two transfer commands each, hence six entries in a row. The first
// five end in V and the last in W.
TEST(SgLibRaster, DataModeThreeWithDeepPlanesSendsSixCommandsPerRow) {
    Sgl sgl(setup(3, 0, 16));
    ASSERT_EQ(SGLibStartPage(sgl.handle(), sgl.buffer()), SGL_OK);
    EXPECT_EQ(sgl.bytes(), "\x1B$v8W"s + "\x02\x03\x02\x10\x03\x10\x04\x10"s + "\x1B*t600R"s);

    ASSERT_EQ(SGLibStartBlock(sgl.handle(), sgl.buffer(), 10, 20), SGL_OK);
    EXPECT_EQ(sgl.bytes(), "\x1B*p10x20Y\x1B*r1A\x1B*b4M");
    // Different sizes show that each command carries the length of its own entry.
    sgl.row({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_OK);
    EXPECT_EQ(sgl.buffer()->count, 6u);
    EXPECT_EQ(sgl.entry(0), "\x1B*b1V");
    EXPECT_EQ(sgl.entry(4), "\x1B*b5V");
    EXPECT_EQ(sgl.entry(5), "\x1B*b6W");
    EXPECT_EQ(sgl.buffer()->entries[5].size, 5u);

    // The valid indexes are 0 to 5 here, so 6 is the first one refused.
    EXPECT_EQ(SGLibRasterPlaneData(sgl.handle(), sgl.buffer(), 6, 1), SGL_ERR_PLANE_INDEX);
}

// The library remembers between calls how far the block has got: the block opens with method 2,
// the second row puts the change to method 3 before its first command, and later rows carry no
// method command.
TEST(SgLibRaster, DataModeTwoSwitchesToMethodThreeOnTheSecondRowOnly) {
    Sgl sgl(setup(2, 0, 8));
    ASSERT_EQ(SGLibStartBlock(sgl.handle(), sgl.buffer(), 0, 0), SGL_OK);
    EXPECT_EQ(sgl.bytes(), "\x1B*p0x0Y\x1B*r1A\x1B*b2M");

    // The empty middle plane still gets a command with length 0, so the count of commands per row
    // stays the same.
    sgl.row({7, 0, 9});
    ASSERT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_OK);
    EXPECT_EQ(sgl.entry(0), "\x1B*b7V");
    EXPECT_EQ(sgl.entry(1), "\x1B*b0V");
    EXPECT_EQ(sgl.entry(2), "\x1B*b9W");

    sgl.row({7, 0, 0});
    ASSERT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_OK);
    EXPECT_EQ(sgl.entry(0), "\x1B*b3M\x1B*b7V");
    EXPECT_EQ(sgl.entry(1), "\x1B*b0V");
    EXPECT_EQ(sgl.entry(2), "\x1B*b0W");

    // The third row shows that the switch is sent once and not repeated.
    sgl.row({7, 0, 0});
    ASSERT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_OK);
    EXPECT_EQ(sgl.entry(0), "\x1B*b7V");

    // A new block starts over; plane by plane the switch comes with plane 0.
    ASSERT_EQ(SGLibStartBlock(sgl.handle(), sgl.buffer(), 0, 5), SGL_OK);
    // Row 0 must come without the switch although the previous block had already changed method,
    // which proves that SGLibStartBlock resets the state.
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(SGLibRasterPlaneData(sgl.handle(), sgl.buffer(), 0, 4), SGL_OK);
        EXPECT_EQ(sgl.bytes(), row == 0 ? "\x1B*b4V" : "\x1B*b3M\x1B*b4V");
        ASSERT_EQ(SGLibRasterPlaneData(sgl.handle(), sgl.buffer(), 1, 0), SGL_OK);
        EXPECT_EQ(sgl.bytes(), "\x1B*b0V");
        ASSERT_EQ(SGLibRasterPlaneData(sgl.handle(), sgl.buffer(), 2, 0), SGL_OK);
        EXPECT_EQ(sgl.bytes(), "\x1B*b0W");
    }
}

TEST(SgLibRaster, RefusesWhatDoesNotFitOrIsNegative) {
    Sgl sgl(setup(0, 0, 8));
    sgl.row({1, 2, 3});
    // Room for two entries where the row needs three. The refusal has to come before anything is
    // written, so the count of 99 and the first size must survive.
    sgl.buffer()->capacity = 2 * SGL_RASTER_ENTRY_SIZE;
    sgl.buffer()->count = 99;
    EXPECT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_ERR_NO_ROOM);
    EXPECT_EQ(sgl.buffer()->count, 99u);
    EXPECT_EQ(sgl.buffer()->entries[0].size, 1u);
    // Restores the room so that the next refusals can only come from their own arguments.
    sgl.buffer()->capacity = SGL_BUFFER_CAPACITY;

    // 0x80000000 is the smallest 32-bit value that is negative when read as signed.
    sgl.row({1, 0x80000000u, 3});
    EXPECT_EQ(SGLibRasterData(sgl.handle(), sgl.buffer()), SGL_ERR_NEGATIVE);
    EXPECT_EQ(SGLibRasterPlaneData(sgl.handle(), sgl.buffer(), 0, -1), SGL_ERR_NEGATIVE);
    EXPECT_EQ(SGLibStartBlock(sgl.handle(), sgl.buffer(), -1, 0), SGL_ERR_NEGATIVE);
    EXPECT_EQ(SGLibTableData(sgl.handle(), sgl.buffer(), -1), SGL_ERR_TABLE_LENGTH);
    EXPECT_EQ(SGLibStartDoc(nullptr, sgl.buffer()), SGL_ERR_NULL_ARGUMENT);
    EXPECT_EQ(SGLibStartDoc(sgl.handle(), nullptr), SGL_ERR_NULL_ARGUMENT);
}

TEST(SgLibHandle, TerminatedHandleIsRefused) {
    // The handle lives in memory the test owns, so its cleared tag can be
    // seen after termination.
    alignas(16) static unsigned char arena[4096];
    tagSglInitParam p = setup(0, 0, 8);
    // The lambda needs no capture because the arena is static, which also lets it convert to a
    // plain function pointer.
    p.allocate = [](void*, std::size_t size) -> void* {
        return size <= sizeof arena ? arena : nullptr;
    };
    // Releasing does nothing, so the handle's memory is still valid to read in the calls after
    // termination.
    p.release = [](void*, void*) {};
    tagSglHandle* handle = SGLibInitialize(&p);
    ASSERT_NE(handle, nullptr);
    // A local buffer is used because the allocator returns the start of the same arena on every
    // call; a second allocation from it would overlap the handle.
    tagSglCmdBuffer buffer{};
    buffer.capacity = SGL_BUFFER_CAPACITY;
    EXPECT_EQ(SGLibReset(handle, &buffer), SGL_OK);
    EXPECT_EQ(SGLibTerminate(handle), SGL_OK);
    EXPECT_EQ(SGLibReset(handle, &buffer), SGL_ERR_BAD_HANDLE);
    EXPECT_EQ(SGLibTerminate(handle), SGL_ERR_BAD_HANDLE);
}

TEST(SgLibPage, OnePageOfTwoRowsFromStartToEndOfDocument) {
    tagSglInitParam p = setup(2, 1, 8);
    p.resolution = 360;
    // With this set the raster starts with ESC*r0A; the earlier tests leave it 0 and get ESC*r1A.
    p.rasterStartLeft = 1;
    p.endPageFeed = 1;
    Sgl sgl(p);
    ASSERT_NE(sgl.handle(), nullptr);
    tagSglHandle* h = sgl.handle();
    tagSglCmdBuffer* b = sgl.buffer();

    // The stream as the printer gets it: each command group, then the data
    // bytes of each plane after its transfer command.
    std::string stream;
    // The argument, and with it the library call, is evaluated before the body runs, so bytes()
    // already holds the new command. A failed ASSERT leaves just this lambda, not the test.
    auto send = [&](std::uint32_t result) {
        ASSERT_EQ(result, SGL_OK);
        stream += sgl.bytes();
    };
    send(SGLibStartDoc(h, b));
    send(SGLibReset(h, b));
    send(SGLibStartPage(h, b));
    send(SGLibStartBlock(h, b, 0, 0));
    // The first row goes through SGLibRasterData and the second plane by plane, which checks that
    // both ways share the row state: the change to method 3 appears at plane 0 of the second row.
    sgl.row({2, 1, 3});
    ASSERT_EQ(SGLibRasterData(h, b), SGL_OK);
    stream += sgl.entry(0) + "aa" + sgl.entry(1) + "b" + sgl.entry(2) + "ccc";
    send(SGLibRasterPlaneData(h, b, 0, 2));
    stream += "dd";
    send(SGLibRasterPlaneData(h, b, 1, 0));
    // Plane 1 was sent with length 0, so no data bytes stand between its command and this one.
    send(SGLibRasterPlaneData(h, b, 2, 1));
    stream += "e";
    send(SGLibEndBlock(h, b));
    send(SGLibEndPage(h, b));
    send(SGLibEndDoc(h, b));
    // Called directly instead of through send() because it must leave an empty buffer and add
    // nothing to the stream.
    ASSERT_EQ(SGLibNullData(h, b), SGL_OK);
    EXPECT_EQ(b->length, 0u);

    // The reset is written with \x45 because a plain E after \x1B would be read as another digit
    // of the hex escape.
    const std::string expected = "\x1B%-12345X\x1B%0A"s // start of document
                                 "\x1B\x45"s            // reset (ESC "E")
                                 "\x1B$v8W"s            // image format, 8 bytes:
                                 "\x02\x03\x04\x08\x03\x08\x02\x08"s
                                 "\x1B*t360R"s // resolution
                                 "\x1B*p0x0Y"s // block position
                                 "\x1B*r0A"s   // raster from the left edge
                                 "\x1B*b2M"s   // method 2
                                 "\x1B*b2Vaa\x1B*b1Vb\x1B*b3Wccc"s
                                 "\x1B*b3M\x1B*b2Vdd\x1B*b0V\x1B*b1We"s
                                 "\x1B*rC"s       // end of raster
                                 "\x1B$E"s        // end of page with feed
                                 "\x1B%-12345X"s; // end of document
    EXPECT_EQ(stream, expected);
}

} // namespace
