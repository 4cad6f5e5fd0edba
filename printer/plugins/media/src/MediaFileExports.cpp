// The file exports: stored pop header, HMI and HMN files read into records
// for the matching release export, and edited records written back.
#include "MediaFileExports.h"

#include "HmiParser.h"
#include "HmnParser.h"
#include "PopHeaderParser.h"
#include "XmlpxdWrapper.h"

#include "dp/plugin/shared/Logging.h"

#include <cstdlib>
#include <new>

namespace media {

namespace {

constexpr char kMediaFileExportsUnit[] = "pipsMedia";
// As a macro, LOG expands __LINE__ where it is used, so the log shows the line of the failing call
// rather than one inside a helper.
#define LOG(level, code, ...) logging(kMediaFileExportsUnit, __LINE__, level, code, __VA_ARGS__)

// Returns the code it logs, so an export can reject its arguments in a single return statement.
uint32_t mediaFileExportsParameterError() {
    LOG(kLogError, 6, "parameter error");
    return 6;
}

bool initialized(CXmlpxdWrapper& xmlpxd, const char* message = "fail xmlparser initiallize") {
    if (xmlpxd.Initialize())
        return true;
    LOG(kLogError, 1, "%s", message);
    return false;
}

// A count and its list agree: both set or both empty.
template <typename T> bool agree(uint32_t count, const T* list) {
    // Count 0 with a null list and count 3 with a list agree; count 3 with null, or 0 with a list,
    // do not.
    return (count == 0) == (list == nullptr);
}

// Walks from the outside in: each list is checked against its count before the loop below indexes
// it, so a null list with a nonzero count is never dereferenced.
bool hmiTreeAgrees(const hmiData* data) {
    if (!agree(data->inputBinCount, data->inputBinIds) ||
        !agree(data->colorModeCount, data->colorModes))
        return false;
    for (uint32_t c = 0; c < data->colorModeCount; ++c) {
        const printColorMode& mode = data->colorModes[c];
        if (!agree(mode.borderlessCount, mode.borderless))
            return false;
        for (uint32_t b = 0; b < mode.borderlessCount; ++b) {
            const borderlessPrint& borderless = mode.borderless[b];
            if (!agree(borderless.purposeCount, borderless.purposes))
                return false;
            for (uint32_t p = 0; p < borderless.purposeCount; ++p)
                if (!agree(borderless.purposes[p].qualityCount, borderless.purposes[p].qualities))
                    return false;
        }
    }
    return true;
}

// Reads the file into a new record handed out in *out: a parse result of 0,
// or 4 (an item left empty) where the record takes it, keeps the record; any
// other result releases it and gives 8.
template <typename Parser, typename Record>
uint32_t readNewRecord(const char* path, Record** out,
                       unsigned int (Parser::*parse)(const char*, Record*) const,
                       void (*release)(Record*), bool keepsEmptyItem, const char* allocationFailure,
                       const char* parseFailure) {
    // Until the parse has succeeded *out is not written, so after any nonzero result the caller's
    // pointer keeps its earlier value and there is nothing to release.
    if (path == nullptr || out == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    auto* record = new (std::nothrow) Record();
    if (record == nullptr) {
        LOG(kLogError, 7, "%s", allocationFailure);
        return 7;
    }
    const unsigned int result = (Parser(&xmlpxd).*parse)(path, record);
    // With keepsEmptyItem set, a parse result of 4 passes and is reported as 0, so the caller
    // cannot tell it from a full read. Without it, 4 ends in 8 like other failures.
    if (result != 0 && !(keepsEmptyItem && result == 4)) {
        LOG(kLogError, 8, "%s", parseFailure);
        // The release function empties the record and delete then frees the record itself; the
        // order matters because the contents are reached through it.
        release(record);
        delete record;
        return 8;
    }
    *out = record;
    return 0;
}

} // namespace

} // namespace media

// The exports keep their plain C names and run on the plug-in's own code.
using namespace media;

#pragma GCC visibility push(default)
extern "C" {

// Unlike the readers built on readNewRecord, this one passes the parser's own code through.
// Results 10 and 11 also hand out a record, so the caller must release it after these as well as
// after 0.
uint32_t ReadPopHeaderFile(const char* path, popHeader** out) {
    if (path == nullptr || out == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    auto* record = new (std::nothrow) popHeader();
    if (record == nullptr) {
        LOG(kLogError, 7, "fail memory allocation popHeader");
        return 7;
    }
    const uint32_t result = CPopHeaderParser(&xmlpxd).GetDataFromFile(path, record);
    if (result != 0 && result != 10 && result != 11) {
        LOG(kLogError, result, "fail get PopHeaderFile");
        ReleasePopHeader(record);
        delete record;
        return result;
    }
    *out = record;
    LOG(kLogDebug, 0, "ReadPopHeaderFile end (result = %lu)", static_cast<unsigned long>(result));
    return result;
}

uint32_t ReleasePopHeaderData(popHeader* data) {
    if (data == nullptr)
        return mediaFileExportsParameterError();
    // The check comes before anything is freed: on 8 the record is untouched and still belongs to
    // the caller.
    if (!agree(data->paperCount, data->papers)) {
        LOG(kLogError, 8, "paper count and paper list disagree");
        return 8;
    }
    ReleasePopHeader(data);
    delete data;
    return 0;
}

uint32_t WritePopHeaderFile(const char* path, const popHeader* data) {
    if (path == nullptr || data == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    return CPopHeaderParser(&xmlpxd).WriteDataToFile(path, data);
}

uint32_t ReadHmiFile(const char* path, hmiData** out) {
    return readNewRecord(path, out, &CHmiParser::GetDataFromFile, ReleaseHmiDataContents, true,
                         "fail memory allocation hmi", "fail get HmiFile");
}

uint32_t ReleaseHmiData(hmiData* data) {
    if (data == nullptr)
        return mediaFileExportsParameterError();
    // The whole tree is checked before anything is freed, so a record that
    // is refused stays whole.
    if (!hmiTreeAgrees(data)) {
        LOG(kLogError, 8, "a count and its list disagree");
        return 8;
    }
    // The record came from new in readNewRecord, so it goes back through delete once its contents
    // are gone.
    ReleaseHmiDataContents(data);
    delete data;
    return 0;
}

uint32_t WriteHmiFile(const char* path, const hmiData* data) {
    if (path == nullptr || data == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    return CHmiParser(&xmlpxd).WriteDataToFile(path, data);
}

uint32_t ReadHmiFileEx(const char* path, _tagHMI_DATA_EX** out) {
    if (path == nullptr || out == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    // This record comes from calloc, so it must be given back with free, as here on failure and in
    // ReleaseHmiDataEx, never with delete. The zero fill also means that fields the parser did not
    // reach hold zero bytes when a failed read is swept.
    auto* record = static_cast<_tagHMI_DATA_EX*>(std::calloc(1, sizeof(_tagHMI_DATA_EX)));
    if (record == nullptr) {
        LOG(kLogError, 7, "fail memory allocation HMI_DATA_EX");
        return 7;
    }
    const uint32_t result = CHmiParser(&xmlpxd).GetDataFromFileEx(path, record);
    if (result != 0) {
        CHmiSweeper().ReleaseHmiDataEx(record);
        std::free(record);
        return result;
    }
    *out = record;
    return 0;
}

// Null is accepted and gives 0, where the other release functions that return a code answer null
// with 6.
uint32_t ReleaseHmiDataEx(_tagHMI_DATA_EX* data) {
    if (data != nullptr) {
        CHmiSweeper().ReleaseHmiDataEx(data);
        std::free(data);
    }
    return 0;
}

uint32_t ConvertHmiMediumCategory(const char* text, uint8_t* out) {
    if (text == nullptr || out == nullptr)
        return mediaFileExportsParameterError();
    if (!CHmiParser::ConvertMediumCategory(text, out)) {
        LOG(kLogError, 1, "CHmiParser::ConvertMediumCategory() failed. [%s]", text);
        return 1;
    }
    return 0;
}

uint32_t ReadDefaultPrintQuality(const char* path, uint32_t colorMode, uint32_t borderless,
                                 uint32_t purpose, uint32_t* quality) {
    // Initialisation runs before the check of quality, so if both fail the result is 1, not 6.
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    if (quality == nullptr)
        return mediaFileExportsParameterError();
    uint16_t value = 0;
    // The parser takes 16-bit selectors, so the arguments must not exceed 65535; 65537 would be
    // looked up as 1.
    const uint32_t result = CHmiParser(&xmlpxd).GetDefaultPrintQuality(
        path, static_cast<uint16_t>(colorMode), static_cast<uint16_t>(borderless),
        static_cast<uint16_t>(purpose), &value);
    // The caller's quality changes only on success, so a default set beforehand survives a failed
    // lookup.
    if (result == 0)
        *quality = value;
    return result;
}

uint32_t ReadHmnFile(const char* path, hmnData** out) {
    return readNewRecord(path, out, &CHmnParser::GetDataFromFile, ReleaseHmnDataContents, true,
                         "fail memory allocation hmn", "fail get HmnFile");
}

// Takes records from ReadHmnFile, which were made with new; those of pmdReadMediaNames come from
// calloc and need pmdReleaseMediaNames.
uint32_t ReleaseHmnData(hmnData* data) {
    if (data == nullptr)
        return mediaFileExportsParameterError();
    ReleaseHmnDataContents(data);
    delete data;
    return 0;
}

uint32_t WriteHmnFile(const char* path, const hmnData* data, uint32_t* languages) {
    if (path == nullptr || data == nullptr || languages == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd))
        return 1;
    // Whatever code the parser fails with, the caller sees 3003. The languages argument is both
    // input and output, so it has to be set again before another call.
    if (CHmnParser(&xmlpxd).WriteDataToFile(path, data, languages) != 0) {
        LOG(kLogError, 3003, "fail write hmn");
        return 3003;
    }
    return 0;
}

// Passes false for the empty item case, so here a parse result of 4 releases the record and gives
// 8, while ReadHmnFile would keep it.
uint32_t ReadHmnFile2(const char* path, hmnData2** out) {
    return readNewRecord(path, out, &CHmnParser::GetDataFromFile2, ReleaseHmnData2Contents, false,
                         "fail memory allocation hmn", "fail get HmnFile2");
}

uint32_t ReleaseHmnData2(hmnData2* data) {
    if (data == nullptr)
        return mediaFileExportsParameterError();
    ReleaseHmnData2Contents(data);
    delete data;
    return 0;
}

uint32_t pmdReadMediaNames(const char* path, sMediaNames** out) {
    if (path == nullptr || out == nullptr) {
        LOG(kLogError, 6, "invalid parameter.");
        return 6;
    }
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd, "failed to initialize xmlpxd-wrapper."))
        return 1;
    auto* record = static_cast<sMediaNames*>(std::calloc(1, sizeof(sMediaNames)));
    *out = record;
    // By now *out has been overwritten, so a failed allocation leaves null there. A failed read
    // resets it to null too, whereas results 6 and 1 come earlier and leave the caller's pointer
    // alone.
    if (record == nullptr) {
        LOG(kLogError, 7, "memory shortage.");
        return 7;
    }
    if (CHmnParser(&xmlpxd).ReadFile(path, record) != 0) {
        LOG(kLogError, 8, "failed to read HMN file.");
        // Contents first, then the block with free, matching the calloc above.
        ReleaseMediaNames(record);
        std::free(record);
        *out = nullptr;
        return 8;
    }
    return 0;
}

void pmdReleaseMediaNames(sMediaNames* names) {
    if (names == nullptr)
        return;
    ReleaseMediaNames(names);
    std::free(names);
}

uint32_t pmdModifyMediaNames(const char* path, const sMediaNames* names) {
    if (path == nullptr || names == nullptr)
        return mediaFileExportsParameterError();
    CXmlpxdWrapper xmlpxd;
    if (!initialized(xmlpxd, "failed to initiallize xmlpxd-wrapper."))
        return 1;
    // A nonzero result can come from a single item, since the file is saved only if all of them
    // succeeded; the caller gets 3003 without learning which one failed.
    if (CHmnParser(&xmlpxd).ModifyMediaNames(path, names) != 0) {
        LOG(kLogError, 3003, "failed to modify hmn file.");
        return 3003;
    }
    return 0;
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
