// Feeds arbitrary bytes to the media block domains: the first byte chooses
// a calibration target result (the rest is the block) or an MIT map and
// block (two bytes of map length, the map's XML read through the XML
// component, then the block). Every item is read, a string and a payload
// written. A refused block or map is fine; a read or write beyond the block,
// a leak, a hang or a huge allocation is a finding.
#include "DataDomain.h"
#include "MitMapParser.h"
#include "XmlpxdWrapper.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace media;

namespace {

CXmlpxdWrapper* wrapper = nullptr;

void exercise(CDataDomain& domain, const std::vector<tagItemTemplate>& templates) {
    std::vector<unsigned char> out(domain.GetSize() + 1);
    for (const tagItemTemplate& item : templates) {
        INTEGER value{};
        value.u64 = 0;
        (void)domain.GetIntegerValue(item.id.c_str(), value);
        std::string text;
        (void)domain.GetStringValue(item.id.c_str(), text);
        (void)domain.SetStringValue(item.id.c_str(), "fuzz");
        (void)domain.GetBinaryValue(item.id.c_str(), out.data(), out.size());
        (void)domain.SetBinaryValue(item.id.c_str(), "xy", 2);
        if (auto* mit = dynamic_cast<CMitData*>(&domain)) {
            (void)mit->GetBinaryItemData(item.id.c_str(), out.data(), out.size());
            (void)mit->SetBinaryItemData(item.id.c_str(), "payload", 7);
        }
    }
    (void)domain.write(out.data(), out.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef MQT_FUZZ_PLUGIN_DIR
    setenv("MQT_PLUGIN_DIR", MQT_FUZZ_PLUGIN_DIR, 0);
#endif
    wrapper = new CXmlpxdWrapper();
    if (!wrapper->Initialize())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0) {
        CCalibrationTarget target;
        if (target.Read(data + 1, size - 1)) {
            uint64_t length = 0;
            const unsigned char* bytes = target.GetTargetData(&length);
            if (bytes != nullptr && length > 0)
                (void)bytes[length - 1];
            bytes = target.GetInkSpectrumData(&length);
            if (bytes != nullptr && length > 0)
                (void)bytes[length - 1];
            exercise(target,
                     {CCalibrationTarget::ms_tmplTargetSize, CCalibrationTarget::ms_tmplTargetData,
                      CCalibrationTarget::ms_tmplInkspcSize,
                      CCalibrationTarget::ms_tmplInkspcData});
        }
        return 0;
    }
    if (size < 3)
        return 0;
    const size_t mapLength = std::min<size_t>(size - 3, data[1] | (size_t{data[2]} << 8));
    const std::string path = qmk::fuzz::writeScratch("mit_map.xml", data + 3, mapLength);
    std::vector<tagItemTemplate> templates;
    if (CMitMapParser(wrapper).GetDataFromFile(path.c_str(), templates) != 0)
        return 0;
    CMitData mit;
    if (!mit.Read(data + 3 + mapLength, size - 3 - mapLength, templates))
        return 0;
    exercise(mit, templates);
    std::vector<std::pair<std::string, std::string>> names;
    (void)mit.GetMediaNames("MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_", &names);
    CMitData copy(mit);
    (void)(copy == mit);
    return 0;
}
