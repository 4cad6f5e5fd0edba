// Feeds arbitrary bytes to a preference store as its file on disk, through
// the file reader the application uses (size cap, no decompression), then
// reads every value and saves the store again. A missing or damaged file is
// no error; a crash, a leak, a hang or a huge allocation is a finding.
#include "qmk/common/Preferences.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <zlib.h>

using qmk::common::Preferences;

namespace {

const Preferences::KeyValues kDefaults = {
    {"Language", "en"}, {"Count", "3"}, {"Flag", "false"}, {"Ratio", "0.500000"}, {"Big", "0"}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    Preferences::initialize(qmk::fuzz::scratchFolder(), "fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qmk::fuzz::writeScratch("fuzz.xml", data, size);
    Preferences store("fuzz", kDefaults);
    store.load();
    (void)store.getStringValue("Language");
    (void)store.getIntValue("Count");
    (void)store.getBoolValue("Flag");
    (void)store.getDoubleValue("Ratio");
    (void)store.getUint64Value("Big");
    store.setValue("Count", store.getIntValue("Count") + 1);
    (void)store.save();
    return 0;
}

// A preferences file that unpacks to 16 MB from a few kilobytes: it
// must load as no document, never as a huge one.
extern "C" void MqtFuzzExtraSeeds(void (*run)(const uint8_t*, size_t)) {
    std::string text = "<?xml version=\"1.0\"?><Preferences><Language>";
    text.append(16u << 20, 'x');
    text += "</Language></Preferences>";
    uLongf packedSize = compressBound(static_cast<uLong>(text.size())) + 32;
    std::string packed(packedSize, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    run(reinterpret_cast<const uint8_t*>(packed.data()), packed.size());
}
