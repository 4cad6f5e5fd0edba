// The HMI media table file: the extended record (_tagHMI_DATA_EX, C
// allocator, freed by CHmiSweeper), the basic record (hmiData, array new),
// the writer of a basic record into an existing file and the lookup of the
// default print quality.
#pragma once

#include "MediaFileParser.h"
#include "dp/media/MediaRecords.h"

#include <cstdint>
#include <string>

namespace media {

class CHmiParser : public CMediaFileParser {
public:
    explicit CHmiParser(CXmlpxdWrapper* wrapper)
        : CMediaFileParser(wrapper) {}

    // Extended reader: 0, 6 (null argument), 7 (memory) or 8 (unreadable or
    // malformed file). The record is written only on success.
    unsigned int GetDataFromFileEx(const char* path, _tagHMI_DATA_EX* data) const;

    // Basic reader: 0, or 4 when an element was absent (the record then
    // holds what was read); 1 (file, conversion or memory) and 2 (null
    // argument) leave the record empty.
    unsigned int GetDataFromFile(const char* path, hmiData* data) const;
    // Writes the record into the existing file at path: 0, 1, 6 or 8.
    unsigned int WriteDataToFile(const char* path, const hmiData* data) const;
    // The RGB default quality of one colour mode, borderless mode and
    // purpose: 0, 1, 6, 8, 10 (not available), 11 (empty default), 3001
    // (file not readable).
    unsigned int GetDefaultPrintQuality(const char* path, uint16_t colorMode, uint16_t borderless,
                                        uint16_t purpose, uint16_t* quality) const;
    // True for a decimal text; out is its low byte.
    static bool ConvertMediumCategory(const char* text, uint8_t* out);

    unsigned int ParseStringList(const void* element, _tagPM_STRING_LIST* list,
                                 bool allowUnconstrained) const;
    unsigned int ParsePrintColorModeEx(const void* element, _tagPRINT_COLOR_MODE_EX* entry) const;
    unsigned int ParseBorderlessPrintEx(const void* element, _tagBORDERLESS_PRINT_EX* entry) const;
    unsigned int ParsePrintPurposeEx(const void* element, _tagPRINT_PURPOSE_EX* entry) const;
    unsigned int ParsePrintQualityList(const void* element, const char* qualityName,
                                       const char* availableName,
                                       _tagPM_PRINTQUALITY_LIST* list) const;
    unsigned int ParsePrintQualityEx(const void* element, _tagPRINT_QUALITY_EX* entry) const;

    unsigned int ParsePrintColorMode(const void* element, printColorMode* entry) const;
    unsigned int ParseBorderlessPrint(const void* element, borderlessPrint* entry) const;
    unsigned int ParsePrintPurpose(const void* element, printPurpose* entry) const;
    unsigned int ParsePrintQuality(const void* element, printQuality* entry) const;

    unsigned int WritePrintColorMode(void* medium, const printColorMode* entries,
                                     uint32_t count) const;
    unsigned int WriteBorderlessPrint(void* element, const borderlessPrint* entries,
                                      uint32_t count) const;
    unsigned int WritePrintPurpose(void* element, const printPurpose* entries,
                                   uint32_t count) const;
    unsigned int WritePrintQuality(void* element, const printQuality* entries,
                                   uint32_t count) const;
    static bool ConnectStrings(char* const* strings, uint32_t count, std::string* text);
    unsigned int GetTargetElement(const void* element, const char* listName, const char* wanted,
                                  const char* entryName, void** found) const;

private:
    unsigned int hexFlags(const void* element, const char* xpath, bool inElement,
                          uint64_t* flags) const;
    // One level of the template writer: clones a template per entry, lets
    // fill() write the clone, then swaps the old elements for the clones.
    template <typename Entry, typename Fill>
    unsigned int writeLevel(void* parent, const char* entryName, const class CHmiParam& vocabulary,
                            const Entry* entries, uint32_t count, Fill fill) const;
};

// Frees what an extended record owns; never the record itself.
class CHmiSweeper {
public:
    virtual ~CHmiSweeper() = default;
    virtual void ReleaseHmiDataEx(_tagHMI_DATA_EX* data);
    virtual void ReleasePrintColorModeEx(_tagPRINT_COLOR_MODE_EX* entry);
    virtual void ReleaseBorderlessPrintEx(_tagBORDERLESS_PRINT_EX* entry);
    virtual void ReleasePrintPurposeEx(_tagPRINT_PURPOSE_EX* entry);
    virtual void ReleasePrintQualityList(_tagPM_PRINTQUALITY_LIST* list);
    virtual void ReleasePrintQualityEx(_tagPRINT_QUALITY_EX* entry);
    virtual void ReleaseStringList(_tagPM_STRING_LIST* list);
};

// Frees what a basic record owns (array delete) and zeroes it.
void ReleaseHmiDataContents(hmiData* data);

} // namespace media
