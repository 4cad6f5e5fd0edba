// Feeds arbitrary bytes as the media files a printer sends, through the
// plug-in's file exports and the XML component: the first byte chooses an
// HMI file (read extended and basic, every level walked, and the default
// quality looked up), an HMN file (read in its three shapes, every language
// slot looked at) or a pop header. Every string and list handed out is read
// to its end and released through its release export. A refused file is
// fine; a read beyond what was handed out, a leak, a hang or a huge
// allocation is a finding.
#include "HmnParser.h"
#include "MediaExports.h"
#include "XmlpxdWrapper.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace media;

namespace {

// Keeps the XML component loaded for the whole run, so the exports' own
// wrappers never unload it.
CXmlpxdWrapper* g_component = nullptr;

volatile size_t g_sink = 0;

void touch(const char* text) {
    if (text != nullptr)
        g_sink = g_sink + std::strlen(text);
}

void walkList(const _tagPM_STRING_LIST& list) {
    for (uint32_t i = 0; i < list.count; ++i)
        touch(list.items[i]);
    touch(list.defaultItem);
}

void walkQualities(const _tagPM_PRINTQUALITY_LIST& list) {
    for (uint32_t i = 0; i < list.count; ++i) {
        const _tagPRINT_QUALITY_EX& quality = list.qualities[i];
        touch(quality.outputIccName);
        if (quality.appFilterId != nullptr) {
            // The filter id, a NUL, then the three-position text.
            touch(quality.appFilterId);
            touch(quality.appFilterId + std::strlen(quality.appFilterId) + 1);
        }
    }
}

void walkHmiEx(const _tagHMI_DATA_EX& data) {
    touch(data.formatVersion);
    touch(data.mediumCategory);
    walkList(data.inputBins);
    walkList(data.unsupportedPaperSizes);
    walkList(data.recommended25mmMarginPaperSizes);
    walkList(data.bkInkTypes);
    for (uint32_t c = 0; c < data.colorModeCount; ++c) {
        const _tagPRINT_COLOR_MODE_EX& mode = data.colorModes[c];
        for (uint32_t b = 0; b < mode.borderlessCount; ++b) {
            const _tagBORDERLESS_PRINT_EX& borderless = mode.borderless[b];
            for (uint32_t p = 0; p < borderless.purposeCount; ++p) {
                const _tagPRINT_PURPOSE_EX& purpose = borderless.purposes[p];
                walkList(purpose.cartridges);
                walkList(purpose.duplexPrint);
                walkList(purpose.appPostcardMedia);
                walkList(purpose.hagakiAutoDuplexMode);
                walkQualities(purpose.rgb);
                walkQualities(purpose.cmyk4DLut);
                walkQualities(purpose.cmyk1DLut);
                walkQualities(purpose.index);
            }
        }
    }
}

// The levels of the basic record, and the default quality of each path.
void walkHmi(const char* path, const hmiData& data) {
    touch(data.formatVersion);
    touch(data.defaultInputBinId);
    for (uint32_t i = 0; i < data.inputBinCount; ++i)
        touch(data.inputBinIds[i]);
    for (uint32_t c = 0; c < data.colorModeCount; ++c) {
        const printColorMode& mode = data.colorModes[c];
        for (uint32_t b = 0; b < mode.borderlessCount; ++b) {
            const borderlessPrint& borderless = mode.borderless[b];
            for (uint32_t p = 0; p < borderless.purposeCount; ++p) {
                const printPurpose& purpose = borderless.purposes[p];
                for (uint32_t q = 0; q < purpose.qualityCount; ++q)
                    touch(purpose.qualities[q].outputIcc);
                uint32_t quality = 0;
                (void)ReadDefaultPrintQuality(path, mode.colorMode, borderless.borderless,
                                              purpose.printPurpose, &quality);
            }
        }
    }
}

void readHmi(const char* path) {
    _tagHMI_DATA_EX* extended = nullptr;
    if (ReadHmiFileEx(path, &extended) == 0 && extended != nullptr) {
        walkHmiEx(*extended);
        (void)ReleaseHmiDataEx(extended);
    }
    hmiData* basic = nullptr;
    if (ReadHmiFile(path, &basic) == 0 && basic != nullptr) {
        walkHmi(path, *basic);
        if (ReleaseHmiData(basic) != 0)
            std::abort(); // a record the reader made must agree with itself
    }
    uint32_t quality = 0;
    (void)ReadDefaultPrintQuality(path, 0, 0, 0, &quality);
}

void readHmn(const char* path) {
    hmnData* names = nullptr;
    if (ReadHmnFile(path, &names) == 0 && names != nullptr) {
        touch(names->formatVersion);
        for (uint32_t bit = 1; bit != 0; bit <<= 1) {
            char* name = nullptr;
            if (GetMediaName(names, bit, &name))
                touch(name);
        }
        (void)ReleaseHmnData(names);
    }
    hmnData2* first = nullptr;
    if (ReadHmnFile2(path, &first) == 0 && first != nullptr) {
        touch(first->formatVersion);
        if (first->count > kHmnData2Capacity)
            std::abort();
        for (uint64_t i = 0; i < first->count; ++i) {
            g_sink = g_sink + ::strnlen(first->items[i].language, kMediaNameLanguageSize);
            touch(first->items[i].name);
        }
        (void)ReleaseHmnData2(first);
    }
    sMediaNames* all = nullptr;
    if (pmdReadMediaNames(path, &all) == 0 && all != nullptr) {
        touch(all->formatVersion);
        for (uint64_t i = 0; i < all->count; ++i) {
            g_sink = g_sink + ::strnlen(all->items[i].language, kMediaNameLanguageSize);
            touch(all->items[i].name);
        }
        pmdReleaseMediaNames(all);
    }
}

void readPopHeader(const char* path) {
    popHeader* header = nullptr;
    const uint32_t result = ReadPopHeaderFile(path, &header);
    if ((result == 0 || result == 10 || result == 11) && header != nullptr) {
        touch(header->formatVersion);
        for (uint32_t i = 0; i < header->paperCount; ++i)
            touch(header->papers[i].id);
        if (ReleasePopHeaderData(header) != 0)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef MQT_FUZZ_PLUGIN_DIR
    setenv("MQT_PLUGIN_DIR", MQT_FUZZ_PLUGIN_DIR, 0);
#endif
    g_component = new CXmlpxdWrapper();
    if (!g_component->Initialize())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string path = qmk::fuzz::writeScratch("media.xml", data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        readHmi(path.c_str());
        break;
    case 1:
        readHmn(path.c_str());
        break;
    default:
        readPopHeader(path.c_str());
        break;
    }
    return 0;
}
