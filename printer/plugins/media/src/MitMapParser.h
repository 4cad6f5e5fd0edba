// The MIT map: the layout of an MIT block as item templates (name, kind,
// size, offset), and the selection bits of the MIT parameter names.
#pragma once

#include "MediaFileParser.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace media {

enum DataItemType : int { DATA_ITEM_UNKNOWN = -1, DATA_ITEM_INTEGER = 0, DATA_ITEM_STRING = 1 };
enum ElementSigned : int { ELEMENT_SIGNED_UNKNOWN = -1, ELEMENT_SIGNED = 0, ELEMENT_UNSIGNED = 1 };
enum ElementType : int {
    ELEMENT_TYPE_UNKNOWN = -1,
    ELEMENT_TYPE_CHAR = 0,      // 1 byte
    ELEMENT_TYPE_SHORT = 1,     // 2 bytes
    ELEMENT_TYPE_LONG = 2,      // 4 bytes
    ELEMENT_TYPE_LONG_LONG = 3, // 8 bytes
};

struct tagItemTemplate {
    tagItemTemplate(std::string id, DataItemType type, uint64_t size, ElementSigned elementSigned,
                    ElementType elementType, uint64_t offset, std::string encoding)
        : id(std::move(id))
        , type(type)
        , size(size)
        , elementSigned(elementSigned)
        , elementType(elementType)
        , offset(offset)
        , encoding(std::move(encoding)) {}
    std::string id;
    DataItemType type;
    uint64_t size;
    ElementSigned elementSigned;
    ElementType elementType;
    uint64_t offset;
    std::string encoding; // empty for integer items
};

// The value of a name (any letter case), -1 for null or an unknown name.
DataItemType GetDataItemType(const char* text);
ElementSigned GetElementSigned(const char* text);
ElementType GetElementType(const char* text);

class CMitMapParser : public CMediaFileParser {
public:
    explicit CMitMapParser(CXmlpxdWrapper* wrapper)
        : CMediaFileParser(wrapper) {}
    // 0 with the map's templates in place of the vector's content; 6 (null
    // path or wrapper), 3001 (not an XML document) or 8 (no param, or an
    // invalid one) with the vector untouched.
    unsigned int GetDataFromFile(const char* path, std::vector<tagItemTemplate>& templates) const;
};

class CMitParam {
public:
    // The selection word of a parameter name (any letter case): only its
    // bit set. The first 62 names are bits of the first selection word, the
    // rest of the second; 0 for an unknown name.
    static uint64_t GetParamID(const char* name);

    struct Row {
        const char* name;
        uint64_t bit;
    };
    static const Row ms_mitParamTable[83];
};

} // namespace media
