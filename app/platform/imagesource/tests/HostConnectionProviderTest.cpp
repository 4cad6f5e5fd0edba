/*
 * Runs the Photoshop and Rawlens sources against a scripted host on a real socket and checks what
 * each answer becomes: a result code, out values, pixels. A test stores a reply for a call, calls
 * a provider, and where the request matters reads back what the host recorded. The stored replies
 * are shared between the test's thread and the host's, so a mutex guards them. The later tests
 * leave the script aside: they cover providers without a connection, the factory, and which
 * sockets a HostConnection opens or refuses.
 */
#include "JpegFixture.h"
#include "ScriptedHost.h"
#include "qmk/common/PathUtil.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ImageData.h"
#include "qmk/imagesource/ConnectionProviderFactory.h"
#include "qmk/imagesource/HostConnection.h"
#include "qmk/imagesource/PSConnectionProvider.h"
#include "qmk/imagesource/RWLConnectionProvider.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <map>
#include <poll.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qmk::model {
namespace {

using hostwire::Call;
using testing::hostAnswer;
using testing::memoryBlock;
using testing::ScriptedHost;

// Builds an answer in one expression. A key that is not listed is absent from the dictionary,
// which is how the tests leave a field out.
HostValue hostDictionary(std::initializer_list<std::pair<const char*, HostValue>> entries) {
    HostValue d = HostValue::dictionary();
    for (const auto& [key, value] : entries) {
        d.set(key, value);
    }
    return d;
}

// A byte pattern of that length; the seed shifts it.
std::string hostBytes(std::size_t count, unsigned seed = 0) {
    std::string s(count, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        // Steps of 7 modulo 256 give 0, 7, 14 for seed 0 and 1, 8, 15 for seed 1. As 7 is odd, the
        // pattern repeats only after 256 bytes, so bytes taken from a slightly wrong offset do not
        // compare equal.
        s[i] = static_cast<char>((i * 7 + seed) & 0xff);
    }
    return s;
}

// The declared size is given apart from the data so that a test can make the two disagree; nothing
// here compares them.
HostValue pixelDictionary(std::uint32_t width, std::uint32_t height, std::uint32_t rowBytes,
                          HostValue data, std::uint64_t declaredSize, std::int64_t depth = 8) {
    return hostDictionary({{hostwire::kImageDataWidthKey, HostValue::unsignedInteger(width)},
                           {hostwire::kImageDataHeightKey, HostValue::unsignedInteger(height)},
                           {hostwire::kImageDataRowBytesKey, HostValue::unsignedInteger(rowBytes)},
                           {hostwire::kImageDataSizeKey, HostValue::unsignedInteger(declaredSize)},
                           {hostwire::kColorDepthKey, HostValue::integer(depth)},
                           {hostwire::kImageDataKey, std::move(data)}});
}

// The result and out values of one createImageData call; it owns the pixel store, so the bytes
// live as long as this object.
struct HostPixels {
    unsigned int result = 99;
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize size;
    std::vector<std::shared_ptr<AdditionalData>> additional;

    // Empty both when no store was made and when the store holds no data; a test that has to tell
    // these apart looks at pixels itself.
    std::string bytes() const {
        return pixels && pixels->data()
                   ? std::string(reinterpret_cast<const char*>(pixels->data()), pixels->dataSize())
                   : std::string();
    }
};

// The size passed in is the one asked of the host; the size that comes back is in the returned
// object and may differ from it.
HostPixels hostPixels(IImageLoader& loader, unsigned int index, ILImageSize size = {300, 20},
                      ILTrimRect trim = {}, ILImageMode mode = ILImageMode::Print,
                      unsigned int develop = 0) {
    HostPixels p;
    p.result = loader.createImageData(index, size, trim, mode, develop, &p.pixels, &p.rowBytes,
                                      &p.depth, &p.additional, &p.size);
    return p;
}

// A scripted host whose answers the test sets per call; a call without an
// answer is met with silence.
class HostSources : public ::testing::Test {
protected:
    // The host starts first, since openSocket needs a socket that is already listening. The
    // providers get a raw pointer to the connection and do not own it, so they are made last.
    void SetUp() override {
        host_ = std::make_unique<ScriptedHost>(
            folder_.folder(), [this](const HostRequest& r) { return answerFor(r); });
        connection_ = HostConnection::openSocket(host_->socketPath());
        // A fatal failure here skips the test's body, but TearDown still runs; resetting the
        // pointers that are still null does nothing.
        ASSERT_NE(connection_, nullptr);
        ps_ = std::make_unique<PSConnectionProvider>(connection_.get());
        rwl_ = std::make_unique<RWLConnectionProvider>(connection_.get());
    }
    // The host's thread ends before anything its script reads goes.
    void TearDown() override {
        // The reverse of SetUp: the providers go before the connection they point to, and the
        // connection before the host.
        ps_.reset();
        rwl_.reset();
        connection_.reset();
        host_.reset();
    }

    // The reply stays in force for later requests of the same call until another one replaces it.
    // The lock is needed because the host's thread may be looking up a reply at that moment.
    void answer(Call call, HostReply reply) {
        std::lock_guard lock(mutex_);
        answers_[call] = std::move(reply);
    }
    void answerInfo(HostValue info) { answer(Call::ImageInfoAtIndex, hostAnswer(std::move(info))); }
    void answerPixels(HostValue data) {
        answer(Call::ImageDataAtIndex, hostAnswer(std::move(data)));
    }

    // The request records of the pixel requests so far.
    std::vector<std::array<std::int32_t, 8>> pixelRecords() const {
        std::vector<std::array<std::int32_t, 8>> records;
        for (const HostRequest& r : host_->requests()) {
            const HostValue* record = r.arguments.find(hostwire::kRequestKey);
            std::array<std::int32_t, 8> fields{};
            // A pixel request without a readable record adds nothing, so the list can be shorter
            // than the number of such requests.
            if (r.call == Call::ImageDataAtIndex && record && record->asData() &&
                HostWireCodec::readRequestRecord(*record->asData(), &fields)) {
                records.push_back(fields);
            }
        }
        return records;
    }

    // Called through the host's script, not by the tests. It is virtual so that a fixture can hold
    // back or change single replies and leave the rest to the stored ones.
    virtual std::optional<HostReply> answerFor(const HostRequest& request) {
        std::lock_guard lock(mutex_);
        const auto it = answers_.find(request.call);
        if (it == answers_.end()) {
            return std::nullopt;
        }
        // The reply is copied while the lock is held, so answer() can replace the stored one while
        // the host still works with the copy.
        return it->second;
    }

    // The folder, the mutex and the answers stand before host_ and are therefore destroyed after
    // it; the host's script captures this fixture and reads them from another thread.
    testing::JpegFixture folder_;
    std::mutex mutex_;
    std::map<Call, HostReply> answers_;
    std::unique_ptr<ScriptedHost> host_;
    std::unique_ptr<HostConnection> connection_;
    std::unique_ptr<PSConnectionProvider> ps_;
    std::unique_ptr<RWLConnectionProvider> rwl_;
};

// The flag is the reply's value while the numbers travel in its version record, so a reply can say
// "not filled" and still carry numbers.
HostReply versionAnswer(bool filled, std::int32_t kind, std::int32_t major, std::int32_t minor) {
    HostReply reply = hostAnswer(HostValue::boolean(filled));
    reply.version = {kind, major, minor};
    return reply;
}

TEST_F(HostSources, PhotoshopHostKindsBecomeHostTypes) {
    const std::pair<std::int32_t, PluginAppType> kinds[] = {
        {0, PluginAppType::PhotoshopElements},
        {1, PluginAppType::Photoshop},
        {2, kPhotoshopWithLayoutDocument},
        {3, PluginAppType::Marquetta}, // another kind leaves the caller's value
        {-1, PluginAppType::Marquetta}};
    for (const auto& [kind, type] : kinds) {
        answer(Call::GetAppVersion, versionAnswer(true, kind, 24, 3));
        unsigned int major = 0, minor = 0;
        // Set anew in each round, so that a type written for an earlier kind cannot pass for the
        // untouched value.
        PluginAppType got = PluginAppType::Marquetta;
        EXPECT_EQ(ps_->getAppVersion(&major, &minor, &got), 0u) << kind;
        EXPECT_EQ(got, type) << kind;
        EXPECT_EQ(major, 24u);
        EXPECT_EQ(minor, 3u);
    }
    // Pins the number behind the constant, a change of which the comparisons above would not
    // notice.
    EXPECT_EQ(static_cast<int>(kPhotoshopWithLayoutDocument), 5);

    // Rawlens is the RAW-development host whatever its record says; a
    // record the host did not fill gives 3 with the versions zeroed.
    unsigned int major = 9, minor = 9;
    PluginAppType got = PluginAppType::Marquetta;
    // The stored answer is still the loop's last one, of kind -1, which left Photoshop's type
    // untouched; here the type is written all the same.
    EXPECT_EQ(rwl_->getAppVersion(&major, &minor, &got), 0u);
    EXPECT_EQ(got, PluginAppType::RawDevelopmentHost);
    // The record still carries 24 and 3, so the zeros below show that its numbers are ignored when
    // the flag is false.
    answer(Call::GetAppVersion, versionAnswer(false, 1, 24, 3));
    EXPECT_EQ(ps_->getAppVersion(&major, &minor, &got), 3u);
    EXPECT_EQ(major, 0u);
    EXPECT_EQ(minor, 0u);
    // The stored answer alone would give 3; the 1 shows that a null out pointer is found before
    // the host's answer counts.
    EXPECT_EQ(ps_->getAppVersion(nullptr, &minor, &got), 1u);
}

TEST_F(HostSources, CountsNamesAndHostResults) {
    answer(Call::ImageCount, hostAnswer(HostValue::integer((std::int64_t{1} << 32) + 5)));
    answer(Call::CurrentImageIndex, hostAnswer(HostValue::integer(2)));
    unsigned int count = 0, index = 0;
    EXPECT_EQ(ps_->getImageCount(&count), 0u);
    EXPECT_EQ(count, 5u); // the low 32 bits
    EXPECT_EQ(ps_->getCurrentIndex(&index), 0u);
    EXPECT_EQ(index, 2u);
    // Rawlens has no current image and is not asked.
    EXPECT_EQ(rwl_->getCurrentIndex(&index), 4u);
    // The index is written on this result too, so the 2 that Photoshop gave above does not linger.
    EXPECT_EQ(index, 0xFFFFFFFFu);

    // Results 0, 2 and 3 keep their number and 9 becomes 7. The host sends the name with the
    // failing results as well, and the string starts as "old", so the empty string shows that a
    // failure clears the out value and drops the name sent.
    const std::pair<std::int32_t, unsigned int> results[] = {{0, 0}, {2, 2}, {3, 3}, {9, 7}};
    for (const auto& [hostResult, ours] : results) {
        answer(Call::ImageNameAtIndex, hostAnswer(HostValue::string("IMG_0042"), hostResult));
        std::string name = "old";
        EXPECT_EQ(rwl_->createImageName(4, &name), ours) << hostResult;
        EXPECT_EQ(name, hostResult == 0 ? "IMG_0042" : "");
    }
    // A name the host does not give is 3.
    answer(Call::ImageNameAtIndex, hostAnswer(HostValue()));
    std::string name;
    EXPECT_EQ(ps_->createImageName(0, &name), 3u);
    // Index 0 travels as an explicit argument; it is not left out for being zero.
    EXPECT_EQ(host_->requests().back().arguments.find(hostwire::kIndexKey)->asInt(), 0);
}

TEST_F(HostSources, PhotoshopDepthsOfTheInformationAndOfThePixels) {
    // A host depth of 32 becomes 16 bits here but 8 bits for the pixels further down, so the two
    // mappings cannot share one table.
    const std::pair<std::int64_t, BitDepth> infoDepths[] = {
        {8, BitDepth::Bits8}, {16, BitDepth::Bits16}, {32, BitDepth::Bits16}};
    for (const auto& [host, ours] : infoDepths) {
        answerInfo(
            hostDictionary({{hostwire::kColorModeKey, HostValue::integer(0)},
                            {hostwire::kImageWidthKey, HostValue::unsignedInteger(4)},
                            {hostwire::kImageHeightKey, HostValue::unsignedInteger(2)},
                            {hostwire::kColorDepthKey, HostValue::integer(host)},
                            {hostwire::kResolutionXKey, HostValue::unsignedInteger(300000)},
                            {hostwire::kResolutionYKey, HostValue::unsignedInteger(240000)}}));
        std::shared_ptr<ImageDataSpec> spec;
        std::shared_ptr<ExifData> exif;
        std::shared_ptr<Resolution> resolution;
        ASSERT_EQ(ps_->createImageDataSpec(0, &spec, &exif, &resolution), 0u);
        EXPECT_EQ(spec->bitDepth, ours) << host;
        EXPECT_EQ(spec->colorFormat, ColorFormat::RGB);
        EXPECT_EQ(spec->width, 4u);
        EXPECT_EQ(spec->height, 2u);
        // The resolution numbers pass through unscaled.
        EXPECT_EQ(resolution->horizontal, 300000u);
        EXPECT_EQ(resolution->vertical, 240000u);
        // No EXIF keys were sent; the object is made all the same and holds no bytes, so callers
        // need not expect a null one on success.
        EXPECT_EQ(exif->dataSize(), 0u);
    }
    const std::pair<std::int64_t, BitDepth> pixelDepths[] = {
        {8, BitDepth::Bits8}, {16, BitDepth::Bits16}, {32, BitDepth::Bits8}};
    for (const auto& [host, ours] : pixelDepths) {
        // The row length follows the mapped depth: 4 RGB pixels take 4 × 3 = 12 bytes at 8 bits
        // and 24 at 16, and the host depth of 32 gets rows of 12. The RGB information stored by
        // the loop above stays in force for these calls.
        const std::uint32_t rowBytes = 4 * 3 * (ours == BitDepth::Bits16 ? 2 : 1);
        answerPixels(pixelDictionary(4, 2, rowBytes, HostValue::data(hostBytes(rowBytes * 2)),
                                     rowBytes * 2, host));
        const HostPixels p = hostPixels(*ps_, 0, {4, 2});
        ASSERT_EQ(p.result, 0u) << host;
        EXPECT_EQ(p.depth, ours) << host;
        EXPECT_EQ(p.bytes(), hostBytes(rowBytes * 2));
    }
}

TEST_F(HostSources, BlocksOfTheInformationTakeAtMostTheDataGiven) {
    // A block is as long as the smaller of its declared size and its data: 2^30 against 10 bytes
    // gives 10, and 3 against 10 gives the first 3.
    answerInfo(hostDictionary({{hostwire::kProfileDataSizeKey, HostValue::integer(1 << 30)},
                               {hostwire::kProfileDataKey, HostValue::data(hostBytes(10))},
                               {hostwire::kExifDataSizeKey, HostValue::integer(3)},
                               {hostwire::kExifDataKey, HostValue::data(hostBytes(10, 1))}}));
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    // The answer has no width, height, depth or colour mode, and Photoshop's information succeeds
    // without them.
    ASSERT_EQ(ps_->createImageDataSpec(0, &spec, &exif, &resolution), 0u);
    ASSERT_EQ(spec->colorProfile.dataSize(), 10u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec->colorProfile.data()), 10),
              hostBytes(10));
    ASSERT_EQ(exif->dataSize(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(exif->data()), 3), hostBytes(3, 1));

    // A size with no data gives an empty block; a size of another type is
    // no information.
    answerInfo(hostDictionary({{hostwire::kProfileDataSizeKey, HostValue::integer(500)}}));
    ASSERT_EQ(ps_->createImageDataSpec(0, &spec, &exif, &resolution), 0u);
    EXPECT_EQ(spec->colorProfile.dataSize(), 0u);
    answerInfo(hostDictionary({{hostwire::kProfileDataSizeKey, HostValue::string("500")}}));
    EXPECT_EQ(ps_->createImageDataSpec(0, &spec, &exif, &resolution), 3u);
    // The spec of the successful call before is cleared, so a caller that reuses its pointer does
    // not keep old information after a failure.
    EXPECT_EQ(spec, nullptr);
}

TEST_F(HostSources, RawlensInformationNeedsAProfilePath) {
    HostValue info = hostDictionary({{hostwire::kColorModeKey, HostValue::integer(2)},
                                     {hostwire::kImageWidthKey, HostValue::unsignedInteger(6000)},
                                     {hostwire::kImageHeightKey, HostValue::unsignedInteger(4000)},
                                     {hostwire::kColorDepthKey, HostValue::integer(8)}});
    answerInfo(info);
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    // Size, colour mode and depth are all there, yet the missing path fails the whole call and
    // leaves the three out pointers null.
    EXPECT_EQ(rwl_->createImageDataSpec(1, &spec, &exif, &resolution), 3u);
    EXPECT_EQ(spec, nullptr);
    EXPECT_EQ(exif, nullptr);
    EXPECT_EQ(resolution, nullptr);

    // The path is the one thing added before the second call, so it alone decides between 3 and 0.
    info.set(hostwire::kProfilePathKey, HostValue::string("/profiles/camera.icc"));
    answerInfo(info);
    ASSERT_EQ(rwl_->createImageDataSpec(1, &spec, &exif, &resolution), 0u);
    EXPECT_EQ(spec->colorFormat, ColorFormat::Gray);
    EXPECT_EQ(spec->bitDepth, BitDepth::None); // the host's depth is not read
    EXPECT_TRUE(spec->colorProfile.isFile());
    // The profile is held as a path. Nothing here creates that file, so the information has to
    // succeed without reading it.
    EXPECT_EQ(spec->colorProfile.filePath(), "/profiles/camera.icc");

    // By path neither source has images.
    EXPECT_EQ(rwl_->createImageDataSpec("/x.jpg", &spec, &exif, &resolution), 4u);
    EXPECT_EQ(ps_->createImageDataSpec("/x.jpg", &spec, &exif, &resolution), 4u);
}

TEST_F(HostSources, PixelRowsAreCheckedAgainstTheBytesGiven) {
    answerInfo(hostDictionary({{hostwire::kColorModeKey, HostValue::integer(0)}}));
    // 3 RGB pixels a row need 9 bytes; 4 rows.
    struct Case {
        const char* what;
        std::uint32_t rowBytes;
        // The bytes really sent, while declared is what the host says of them. The smaller of the
        // two is what can be used, and 4 rows of 9 = 36 bytes must fit into it: 50 sent with 35
        // declared fails, and so does 35 sent with 36 declared.
        std::size_t dataBytes;
        std::uint64_t declared;
        unsigned int result;
    } cases[] = {
        {"a size beyond the data copies only the data", 9, 36, 1u << 30, 0},
        {"a size below the data copies that many", 9, 50, 36, 0},
        {"rows shorter than the width", 8, 36, 36, 3},
        {"rows beyond the size", 9, 50, 35, 3},
        {"rows beyond the data", 9, 35, 36, 3},
        {"no data", 9, 0, 36, 3},
    };
    for (const Case& c : cases) {
        // A count of zero sends an empty HostValue in place of a data block, so this case is a
        // missing value and not a block of length 0.
        answerPixels(pixelDictionary(
            3, 4, c.rowBytes, c.dataBytes ? HostValue::data(hostBytes(c.dataBytes)) : HostValue(),
            c.declared));
        const HostPixels p = hostPixels(*ps_, 0, {3, 4});
        EXPECT_EQ(p.result, c.result) << c.what;
        if (c.result == 0) {
            // Both passing cases expect the same bytes, as the first 36 of a longer pattern with
            // the same seed are the pattern of length 36.
            EXPECT_EQ(p.bytes(), hostBytes(36)) << c.what;
            EXPECT_EQ(p.rowBytes, 9u);
            EXPECT_EQ(p.size.width, 3u);
            EXPECT_EQ(p.size.height, 4u);
        } else {
            EXPECT_EQ(p.pixels, nullptr) << c.what;
        }
    }

    // More pixels than a file may have, in a memfd that holds their rows
    // (sparse, so nothing is written).
    answerInfo(hostDictionary({{hostwire::kColorModeKey, HostValue::integer(2)}}));
    const int fd = ::memfd_create("huge", MFD_CLOEXEC);
    // The product is formed in 64 bits: 50000 × 50000 is 2,500,000,000, more than a 32-bit int can
    // hold.
    ASSERT_EQ(::ftruncate(fd, off_t{50000} * 50000), 0);
    // One gray sample of 8 bits a pixel makes rows of 50000 bytes, and the size declared matches
    // the block. Rows and size agree, so what is left to refuse is the number of pixels.
    answerPixels(pixelDictionary(50000, 50000, 50000,
                                 HostValue::shared(HostValue::SharedBlock::adopt(fd)),
                                 std::uint64_t{50000} * 50000));
    EXPECT_EQ(hostPixels(*ps_, 1, {50000, 50000}).result, 3u);
}

TEST_F(HostSources, RowsWithSlackArrivePackedAndLoadThroughThePipeline) {
    answerInfo(hostDictionary({{hostwire::kColorModeKey, HostValue::integer(0)}}));
    // 300 RGB pixels in rows of 1000 bytes: 100 bytes of slack each.
    constexpr std::uint32_t kWidth = 300, kHeight = 20, kRow = 1000;
    std::string rows, packed;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        // The row number is the seed, so neighbouring rows differ in each byte and a swapped or
        // repeated row is noticed. The slack is filled with one fixed byte, which would show up in
        // the result if it were copied along.
        const std::string row = hostBytes(kWidth * 3, y);
        rows += row + std::string(kRow - row.size(), '\xee');
        packed += row;
    }
    answerPixels(pixelDictionary(kWidth, kHeight, kRow, memoryBlock(rows), rows.size()));
    const ILTrimRect trim{10, 20, 30, 320};
    // The size asked for is 600 × 80 while the host answers with 300 × 20. The rows are packed by
    // the answer's own size, 20 × 900 = 18000 bytes out of the 20000 sent; the size asked for
    // appears in the request record checked below.
    const HostPixels p =
        hostPixels(*ps_, 7, {kWidth * 2, kHeight * 4}, trim, ILImageMode::HighResolutionPreview);
    ASSERT_EQ(p.result, 0u);
    EXPECT_EQ(p.rowBytes, kWidth * 3);
    EXPECT_EQ(p.bytes(), packed);

    // The pipeline's buffer strides by the width: a crop of it is the crop
    // of the packed rows.
    ImageDataSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    const ImageData image(spec, p.rowBytes, p.pixels->data(), p.pixels->dataSize(),
                          ImageSize{kWidth, kHeight}, ImageRect{});
    // The rectangle is 10 pixels wide and 3 high at column 5, row 2. Row 2 of the crop's source
    // therefore starts at 2 × 900 + 15 = 1815, and each of the rows 2 to 4 gives 30 bytes.
    const auto crop = image.cropImage(ImageRect{5, 2, 10, 3});
    ASSERT_NE(crop, nullptr);
    std::string expected;
    for (std::uint32_t y = 2; y < 5; ++y) {
        expected += packed.substr(y * kWidth * 3 + 5 * 3, 10 * 3);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(crop->data()), crop->dataSize()), expected);

    // The request record: size, trim, mode, and 0 from Photoshop.
    const auto records = pixelRecords();
    ASSERT_EQ(records.size(), 1u);
    // The 2 after the trim is HighResolutionPreview.
    const std::array<std::int32_t, 8> sent = {600, 80, 10, 20, 30, 320, 2, 0};
    EXPECT_EQ(records[0], sent);
}

TEST_F(HostSources, RawlensAdditionalDataOfAnUnknownTypeGives3WithThePixelsKept) {
    answerInfo(hostDictionary({{hostwire::kColorModeKey, HostValue::integer(2)}}));
    HostValue data = pixelDictionary(2, 2, 2, HostValue::data("abcd"), 4);
    HostValue list = HostValue::array();
    list.append(hostDictionary({{hostwire::kAdditionalDataTypeKey, HostValue::unsignedInteger(1)},
                                {hostwire::kAdditionalMetaDataKey, HostValue::data("meta")}}));
    list.append(
        hostDictionary({{hostwire::kAdditionalDataTypeKey, HostValue::unsignedInteger(2)},
                        {hostwire::kAdditionalImageDataKey, memoryBlock(hostBytes(4096))}}));
    // Type 4 is the one that is not known. It stands last, so the two entries before it have been
    // converted by the time it is met.
    list.append(
        hostDictionary({{hostwire::kAdditionalDataTypeKey, HostValue::unsignedInteger(4)}}));
    data.set(hostwire::kAdditionalDataListKey, list);
    answerPixels(data);

    const HostPixels p = hostPixels(*rwl_, 3, {2, 2}, {}, ILImageMode::Thumbnail, 3);
    // A result of 3 does not mean empty outputs here: the pixels, the row length and the two known
    // entries come with it. A caller that drops everything on a non-zero result would lose them.
    EXPECT_EQ(p.result, 3u);
    EXPECT_EQ(p.bytes(), "abcd");
    EXPECT_EQ(p.rowBytes, 2u);
    ASSERT_EQ(p.additional.size(), 2u);
    EXPECT_EQ(p.additional[0]->type(), AdditionalDataType::HDR);
    ASSERT_NE(p.additional[0]->metaData(), nullptr);
    EXPECT_EQ(p.additional[0]->metaData()->dataSize(), 4u);
    // An entry carries just the blocks the host gave it: the first has metadata and no image, so
    // its image pointer is null and has to be checked before use.
    EXPECT_EQ(p.additional[0]->additionalImageData(), nullptr);
    EXPECT_EQ(p.additional[1]->type(), AdditionalDataType::DepthCapableRaw);
    ASSERT_NE(p.additional[1]->additionalImageData(), nullptr);
    const auto& image = *p.additional[1]->additionalImageData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), image.dataSize()),
              hostBytes(4096));

    // No trim sends four zero trim fields; the development mode goes along.
    const std::array<std::int32_t, 8> sent = {2, 2, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(pixelRecords().back(), sent);
}

TEST_F(HostSources, RawlensMonitorProfileStringsAndProcessingModes) {
    unsigned int selector = 9;
    std::shared_ptr<ColorProfileData> profile;
    answer(Call::MonitorProfile,
           hostAnswer(hostDictionary(
               {{hostwire::kMonitorProfileTypeKey, HostValue::unsignedInteger(0)},
                {hostwire::kMonitorProfileNameKey, HostValue::string("/profiles/monitor.icc")}})));
    // Type 0 means a profile named by its path, and the type itself comes back as the selector.
    ASSERT_EQ(rwl_->createMonitorProfile(&selector, &profile), 0u);
    EXPECT_EQ(selector, 0u);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->filePath(), "/profiles/monitor.icc");

    // With neither key present the type counts as 0, which needs a file name. The selector then
    // becomes 1 and the profile of the call before is dropped.
    answer(Call::MonitorProfile, hostAnswer(hostDictionary({})));
    EXPECT_EQ(rwl_->createMonitorProfile(&selector, &profile), 3u); // type 0 names no file
    EXPECT_EQ(selector, 1u);
    EXPECT_EQ(profile, nullptr);
    // A type of 2 needs no name: the call succeeds with a null profile, so a result of 0 alone
    // does not promise a profile.
    answer(Call::MonitorProfile, hostAnswer(hostDictionary({{hostwire::kMonitorProfileTypeKey,
                                                             HostValue::unsignedInteger(2)}})));
    EXPECT_EQ(rwl_->createMonitorProfile(&selector, &profile), 0u);
    EXPECT_EQ(selector, 2u);
    EXPECT_EQ(profile, nullptr);
    EXPECT_EQ(ps_->createMonitorProfile(&selector, &profile), 4u);

    answer(Call::StringForKey, hostAnswer(HostValue::string("Rawlens 5")));
    std::string text;
    EXPECT_EQ(rwl_->createStringForKey(12, &text), 0u);
    EXPECT_EQ(text, "Rawlens 5");
    EXPECT_EQ(host_->requests().back().arguments.find(hostwire::kKeyKey)->asInt(), 12);
    // An answer without a string is 3, as it is for a missing image name.
    answer(Call::StringForKey, hostAnswer(HostValue()));
    EXPECT_EQ(rwl_->createStringForKey(12, &text), 3u);

    unsigned int mode = 7;
    answer(Call::ImageProcModeAtIndex, hostAnswer(HostValue::unsignedInteger(3)));
    EXPECT_EQ(rwl_->getImageProcMode(1, &mode), 0u);
    EXPECT_EQ(mode, 3u);
    // The host sends the mode 3 together with the failing result 12. The result becomes 7 and the
    // mode is zeroed, so the value sent with a failure does not reach the caller.
    answer(Call::ImageProcModeAtIndex, hostAnswer(HostValue::unsignedInteger(3), 12));
    EXPECT_EQ(rwl_->getImageProcMode(1, &mode), 7u);
    EXPECT_EQ(mode, 0u);
}

// The first count request is held until the test lets it go.
class HeldHost : public HostSources {
protected:
    std::optional<HostReply> answerFor(const HostRequest& request) override {
        // The sequence number singles out the connection's first request. Later count requests go
        // to the stored answers, which lets the same call be silent once and answered the next
        // time.
        if (request.call == Call::ImageCount && request.sequence == 1) {
            std::unique_lock lock(heldMutex_);
            // The wait checks the flag, so a release that comes before the request is not lost.
            // The held reply is fixed at 1 and does not depend on what answer() stores meanwhile.
            released_.wait(lock, [this] { return release_; });
            return hostAnswer(HostValue::integer(1));
        }
        return HostSources::answerFor(request);
    }
    void letGo() {
        std::lock_guard lock(heldMutex_);
        release_ = true;
        released_.notify_all();
    }
    void TearDown() override {
        // A test that stops early may leave the host's thread in its wait, and the host could then
        // not be ended. Letting go a second time changes nothing.
        letGo();
        HostSources::TearDown();
    }

    // These members are destroyed before those of the base class, host_ among them, so the host's
    // thread has to be ended in TearDown and not left to the destructors.
    std::mutex heldMutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(HeldHost, ASilentHostGives3AfterTheTimeOutAndItsLateReplyIsDropped) {
    // Short, because this call is meant to run out of time. It is raised to 60 seconds before the
    // second call, so that a slow machine does not make that one time out too.
    connection_->setReplyTimeout(std::chrono::milliseconds(200));
    unsigned int count = 0;
    EXPECT_EQ(ps_->getImageCount(&count), 3u);
    // The late reply (1) comes before the next call's own (2).
    letGo();
    connection_->setReplyTimeout(std::chrono::seconds(60));
    // Stored before the second request is sent; without an answer the host would stay silent on
    // it.
    answer(Call::ImageCount, hostAnswer(HostValue::integer(2)));
    EXPECT_EQ(ps_->getImageCount(&count), 0u);
    // A 1 here would mean that the late reply to the first request was taken for the answer to the
    // second.
    EXPECT_EQ(count, 2u);
    // Running out of time fails the one call and leaves the connection usable.
    EXPECT_TRUE(connection_->isOpen());
}

TEST(HostConnectionProviders, WithoutAConnectionEveryCallGives3) {
    PSConnectionProvider ps(nullptr);
    RWLConnectionProvider rwl(nullptr);
    for (ConnectionProvider* source :
         {static_cast<ConnectionProvider*>(&ps), static_cast<ConnectionProvider*>(&rwl)}) {
        unsigned int n = 0;
        std::string text;
        std::shared_ptr<ImageDataSpec> spec;
        std::shared_ptr<ExifData> exif;
        std::shared_ptr<Resolution> resolution;
        PluginAppType type = PluginAppType::Marquetta;
        // The same variable takes both version numbers, as just the result is looked at.
        EXPECT_EQ(source->getAppVersion(&n, &n, &type), 3u);
        EXPECT_EQ(source->getImageCount(&n), 3u);
        EXPECT_EQ(source->createImageName(0, &text), 3u);
        EXPECT_EQ(source->createImageDataSpec(0, &spec, &exif, &resolution), 3u);
        EXPECT_EQ(hostPixels(*source, 0).result, 3u);
    }
    unsigned int n = 0;
    EXPECT_EQ(ps.getCurrentIndex(&n), 3u);
    // Rawlens gives the same 4 as with a live connection, since it has no current image whether or
    // not a host is there; Photoshop needs the host for this and gives 3.
    EXPECT_EQ(rwl.getCurrentIndex(&n), 4u);
    std::string text;
    EXPECT_EQ(rwl.createStringForKey(1, &text), 3u);
    EXPECT_EQ(rwl.getImageProcMode(0, &n), 3u);
}

TEST(HostConnectionProviders, TheFactoryMakesTheHostSourcesOverTheConnection) {
    // The int merely lends a non-null address. It is no HostConnection, so no call may be made
    // through the Rawlens source; the test looks at its type and stops there. The Photoshop source
    // gets a null connection, which its calls accept, and so it can be asked for a count.
    int connection = 0;
    const auto rwl = ConnectionProviderFactory::createConnectionProvider(
        LaunchAppType::RawDevelopmentHost, &connection, "");
    EXPECT_NE(dynamic_cast<RWLConnectionProvider*>(rwl.get()), nullptr);
    const auto ps =
        ConnectionProviderFactory::createConnectionProvider(LaunchAppType::Photoshop, nullptr, "");
    EXPECT_NE(dynamic_cast<PSConnectionProvider*>(ps.get()), nullptr);
    unsigned int count = 0;
    EXPECT_EQ(ps->getImageCount(&count), 3u);
}

TEST(HostConnection, OpensOnlyOnePlainNameInTheRuntimeFolder) {
    // The empty name, the parent folder, names with a slash and an absolute path are refused.
    for (const char* name : {"", "..", "../host", "a/b", "/srv/host"}) {
        EXPECT_EQ(HostConnection::open(name), nullptr) << name;
    }
    // A well-formed name gives null as well when nothing listens there, so null does not tell a
    // bad name from an absent host.
    EXPECT_EQ(HostConnection::open("no-host-listens-here"), nullptr);

    // A host listening in the runtime folder, its socket private.
    const std::string name = "host-" + std::to_string(::getpid()) + ".socket";
    // The process id in the name keeps test processes that run at the same time from meeting on
    // one socket in the runtime folder.
    const std::string path = PathUtil::appendPathComponent(PathUtil::getRuntimeDirectory(), name);
    const int listener = HostSocket::listen(path);
    ASSERT_GE(listener, 0);
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    // Read and write for the owner and nothing for group or others. The lstat above looks at the
    // entry itself and would not follow a link.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nobody accepts here: connecting to a listening Unix socket succeeds once the connection is
    // queued. Opening must therefore not wait for a word from the host, or this would hang or
    // fail.
    EXPECT_NE(HostConnection::open(name), nullptr);
    ::close(listener);
    ::unlink(path.c_str());
}

TEST(HostConnection, RefusesAHostOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run a host as another user";
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        GTEST_SKIP() << "no user nobody";
    }
    testing::JpegFixture folder;
    const std::string path = folder.folder() + "/other.socket";
    // The child writes two bytes into this pipe: the first once it listens, the second to say
    // whether a connection was accepted.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on each path, so it neither returns into the test runner nor
    // runs the destructor of its copy of the folder.
    if (child == 0) {
        // Bound as root, listening as nobody: the listener's credentials are
        // those of its listen call. Bound by its name in the folder, which
        // may be too long for an address.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "other.socket");
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        char accepted = 0;
        // The order matters. Entering the folder and binding come first, while the child is still
        // root; the group is changed before the user, because after setuid it no longer has the
        // right to change it; listening comes last.
        if (fd >= 0 && ::chdir(folder.folder().c_str()) == 0 &&
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0 &&
            ::listen(fd, 1) == 0) {
            (void)!::write(ready[1], "l", 1);
            pollfd entry{fd, POLLIN, 0};
            // The wait is bounded at 60 seconds, so the child ends even if no connection arrives.
            if (::poll(&entry, 1, 60'000) == 1 && ::accept(fd, nullptr, nullptr) >= 0) {
                accepted = 1;
            }
        }
        (void)!::write(ready[1], &accepted, 1);
        ::_exit(0);
    }
    char listening = 0, accepted = 0;
    // Blocks until the child listens, so the connection attempt cannot come too early. If the
    // child's setup fails, the first byte to arrive is the 0 of accepted, and the next check stops
    // the test.
    ASSERT_EQ(::read(ready[0], &listening, 1), 1);
    ASSERT_EQ(listening, 'l');
    EXPECT_EQ(HostConnection::openSocket(path), nullptr);
    ASSERT_EQ(::read(ready[0], &accepted, 1), 1);
    EXPECT_EQ(accepted, 1); // the socket was reached, and refused for its user
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace qmk::model
