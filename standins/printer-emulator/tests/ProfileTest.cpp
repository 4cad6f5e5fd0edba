// The shipped profiles: identities, documents in the printer's envelope
// and namespaces, a media container that passes the container check, ICC
// profiles made at build time.
#include "Support.h"

#include "MediaBlocks.h"
#include "Xml.h"

#include <cstring>

namespace printeremu::test {
namespace {

// The checks the media plug-in applies to a media quality container.
bool containerValid(const std::vector<uint8_t>& data, size_t* blocks) {
    // Walks the blocks from end to end. `at` never passes the end of the data, so the subtractions
    // can't wrap. Empty data is valid with zero blocks, which is why the caller also compares the
    // count.
    size_t at = 0;
    *blocks = 0;
    while (at < data.size()) {
        if (data.size() - at < 512)
            return false;
        const uint8_t* block = data.data() + at;
        std::string sizeText(reinterpret_cast<const char*>(block + 358), 8);
        sizeText = sizeText.substr(0, sizeText.find('\0'));
        // The size is stored as decimal digits in reverse order, ended by a NUL if shorter than
        // eight: 1536 is stored as 6351.
        const std::string reversed(sizeText.rbegin(), sizeText.rend());
        const size_t size = reversed.empty() ? 0 : std::stoul(reversed);
        // A size of zero has to be refused, as `at` would then stop moving and the loop would
        // never end. A size beyond the remaining data would lead the entry loop out of the buffer.
        if (size == 0 || size > data.size() - at ||
            std::string(reinterpret_cast<const char*>(block + 366), 2) == "00")
            return false;
        // The block's size includes its own 512-byte header, so the entries start after it.
        size_t entry = 512;
        bool hmn = false;
        while (entry < size) {
            const uint8_t* header = block + entry;
            if (std::string(reinterpret_cast<const char*>(header), 100).find("HMN") !=
                std::string::npos)
                hmn = true;
            // Entry sizes are eleven octal digits, as in a tar header. A file of 700 bytes reads
            // 00000001274 and takes 512 + 1024 = 1536 bytes, since its data is padded to full
            // 512-byte units.
            const size_t fileSize = std::stoul(
                std::string(reinterpret_cast<const char*>(header + 124), 11), nullptr, 8);
            entry += 512 + (fileSize + 511) / 512 * 512;
        }
        // The entries must end exactly at the block's size; overshooting it means that a file size
        // or the block size is wrong.
        if (entry != size || !hmn)
            return false;
        at += size;
        ++*blocks;
    }
    return true;
}

TEST(Profiles, AreCompleteAndInTheirFormats) {
    for (const char* name : {"lx-q4", "lx-k1"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto profile = Profile::load(name, &error);
        ASSERT_TRUE(profile) << error;
        const Identity& id = profile->identity;
        EXPECT_NE(id.deviceId.find("MDL:" + id.model + ";"), std::string::npos);
        EXPECT_NE(id.deviceId.find("PSE:" + id.serial + ";"), std::string::npos);
        EXPECT_NE(id.deviceId.find("CMD:RAVO"), std::string::npos);
        EXPECT_FALSE(id.macs.empty());
        EXPECT_EQ(id.services, (std::vector<std::string>{"print", "media"}));

        for (const char* document :
             {"capability", "status", "popheader", "media_capability", "calibration"}) {
            SCOPED_TRACE(document);
            ASSERT_EQ(profile->documents.count(document), 1u);
            std::string common, vendor;
            ASSERT_TRUE(declaredNamespaces(profile->documents.at(document), &common, &vendor));
            EXPECT_EQ(common, dp::kRavoCommonNamespace);
            // A document need not declare the vendor namespace, but if it does, it has to be the
            // expected one.
            if (!vendor.empty()) {
                EXPECT_EQ(vendor, dp::kRavoVendorNamespace);
            }
            std::vector<std::pair<std::string, std::string>> items;
            ASSERT_TRUE(answerItems(profile->documents.at(document), &items));
            EXPECT_FALSE(items.empty());
        }
        std::vector<std::pair<std::string, std::string>> capability;
        // The result isn't checked again, because the loop above already required this document to
        // parse.
        answerItems(profile->documents.at("capability"), &capability);
        for (const char* required :
             {"ravo:inputbin", "ravo:papersize", "ravo:support_data_format", "ravo:calibration"})
            EXPECT_TRUE(std::any_of(capability.begin(), capability.end(), [&](const auto& item) {
                return item.first == required;
            })) << required;

        ASSERT_FALSE(profile->media.empty());
        size_t blocks = 0;
        EXPECT_TRUE(containerValid(mediaQualityContainer(*profile), &blocks));
        // One block for each medium; this also rules out an empty container, since the media list
        // was shown not to be empty.
        EXPECT_EQ(blocks, profile->media.size());
        for (const Media& media : profile->media) {
            EXPECT_EQ(media.prefix.size(), 12u);
            EXPECT_EQ(media.id.rfind("custom-media-type-tenzo-", 0), 0u);
            EXPECT_EQ(media.files.count("HMI1.xml") + media.files.count("HMN.xml"), 2u);
        }
        ASSERT_FALSE(profile->iccProfiles.empty());
        for (const auto& [iccName, bytes] : profile->iccProfiles) {
            // An ICC header is 128 bytes long with the signature `acsp` at offset 36. Requiring
            // more than a header also keeps the comparison below inside the data.
            ASSERT_GT(bytes.size(), 128u) << iccName;
            EXPECT_EQ(std::memcmp(bytes.data() + 36, "acsp", 4), 0) << iccName;
        }
    }
    // The same name loads without the `../`, so a profile name may not lead out of its folder. The
    // null error pointer must be accepted too.
    EXPECT_EQ(Profile::load("../lx-q4", nullptr), std::nullopt);
}

// The first text fails on its second line, which has no equals sign, and the message gives that
// line number. The second is well formed but lacks a key, which the message names. The last shows
// that comment lines are skipped.
TEST(Profiles, IdentityRejectsLinesWithoutAKeyAndMissingKeys) {
    std::string error;
    EXPECT_FALSE(Identity::parse("model=A\nserial\n", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(Identity::parse("model=A\nserial=B\n", &error));
    EXPECT_NE(error.find("deviceid"), std::string::npos);
    const auto identity =
        Identity::parse("# a printer\nmodel=A\nserial=B\ndeviceid=MDL:A;\njobqueue=on\n", &error);
    ASSERT_TRUE(identity);
    EXPECT_TRUE(identity->jobQueue);
}

} // namespace
} // namespace printeremu::test
