// The HMN media names file: the media's name in up to 22 languages, with
// an optional shorter name per language, read into three record shapes;
// names rewritten in an existing file.
#pragma once

#include "MediaFileParser.h"
#include "dp/media/MediaRecords.h"

#include <cstdint>

namespace media {

// The language's bit, 0 for an unknown code (any letter case).
uint32_t GetLanguageID(const char* code);
// The slot of a language bit; false and null for any other value.
bool GetMediaName(const hmnData* data, uint32_t bit, char** name);

class CHmnParser : public CMediaFileParser {
public:
    explicit CHmnParser(CXmlpxdWrapper* wrapper)
        : CMediaFileParser(wrapper) {}

    // Every name (C allocator): 0, 1 (language code longer than 7
    // characters, memory), 2 (null argument) or the component's status; on
    // failure the record is left empty.
    virtual unsigned int ReadFile(const char* path, sMediaNames* names) const;
    // The names by language slot: 0, 1 (unopenable, no medianame_item,
    // memory), 2, or the component's status.
    unsigned int GetDataFromFile(const char* path, hmnData* data) const;
    // The first 32 names; results as ReadFile.
    unsigned int GetDataFromFile2(const char* path, hmnData2* data) const;
    // Writes the names of the languages in *languages (bits) into the file;
    // *languages then holds the bits written. 0, 2 or the component's status.
    unsigned int WriteDataToFile(const char* path, const hmnData* data, uint32_t* languages) const;
    // Replaces the long and the short name of each item's language; the file
    // is saved only when every item succeeded.
    unsigned int ModifyMediaNames(const char* path, const sMediaNames* names) const;

    unsigned int SetMediaNames(void* const* elements, unsigned long count, hmnData* data) const;
    // Stores a copy of name in the slot of code, freeing the earlier one;
    // false only for memory. Unknown codes are ignored.
    bool SetMediaName(const char* name, const char* code, hmnData* data) const;
    // The short name of code, cut to limit bytes at a character boundary.
    unsigned int modifyShortName(void* document, CXmlpxdWrapper* wrapper, const char* code,
                                 const char* name, size_t limit) const;

private:
    template <typename Fill>
    unsigned int readItems(const char* path, Fill fill, char*& formatVersion,
                           bool arrayNewVersion) const;
};

// Free what the records own and zero them (not the records themselves).
void ReleaseHmnDataContents(hmnData* data);
void ReleaseHmnData2Contents(hmnData2* data);
void ReleaseMediaNames(sMediaNames* names);

} // namespace media
