// The element trees that cross to the command transport: searched and built.
#include "dp/plugin/shared/PipicoKeyValueParser.h"

#include "dp/plugin/shared/Logging.h"

#include <cstring>
#include <new>
#include <strings.h>

namespace {

constexpr char kPipicoKeyValueParserUnit[] = "PipicoKeyValueParser";
// Element trees deeper than this are not searched further (the transport
// builds none deeper).
constexpr int kMaxDepth = 256;

bool sameName(const char* a, const char* b) {
    return a != nullptr && ::strcasecmp(a, b) == 0;
}

void collectElements(const _tagXmlElemKeyValue* e, const char* name, int depth,
                     CPipicoKeyValueParser::ElementList* out) {
    if (e == nullptr || depth > kMaxDepth)
        return;
    if (sameName(e->name, name))
        out->push_back(e);
    const _tagXmlElemKeyValue* children = e->children;
    for (uint32_t i = 0; children != nullptr && i < e->childCount; ++i)
        collectElements(&children[i], name, depth + 1, out);
}

void collectAttributes(const _tagXmlElemKeyValue* e, const char* name, int depth,
                       CPipicoKeyValueParser::ElementList* out) {
    if (e == nullptr || depth > kMaxDepth)
        return;
    const _tagXmlElemKeyValue* attributes = e->attributes;
    for (uint32_t i = 0; attributes != nullptr && i < e->attributeCount; ++i)
        if (sameName(attributes[i].name, name))
            out->push_back(&attributes[i]);
    if (sameName(e->name, name))
        out->push_back(e);
    const _tagXmlElemKeyValue* children = e->children;
    for (uint32_t i = 0; children != nullptr && i < e->childCount; ++i)
        collectAttributes(&children[i], name, depth + 1, out);
}

size_t countAttributes(const _tagXmlElemKeyValue* e, const char* name, int depth) {
    if (e == nullptr || depth > kMaxDepth)
        return 0;
    size_t count = 0;
    const _tagXmlElemKeyValue* attributes = e->attributes;
    for (uint32_t i = 0; attributes != nullptr && i < e->attributeCount; ++i)
        count += sameName(attributes[i].name, name) ? 1 : 0;
    const _tagXmlElemKeyValue* children = e->children;
    for (uint32_t i = 0; children != nullptr && i < e->childCount; ++i)
        count += countAttributes(&children[i], name, depth + 1);
    return count;
}

void freeRecord(_tagXmlElemKeyValue* record) {
    delete[] record->name;
    delete[] record->value;
    CPipicoKeyValueParser parser;
    parser.DeleteNode(record->attributes, record->attributeCount);
    parser.DeleteNode(record->children, record->childCount);
}

char* copyExact(const std::string& text) {
    char* copy = new (std::nothrow) char[text.size() + 1];
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

bool needCDATA(const char* name) {
    return name != nullptr && std::strcmp(name, "ravo:job_description") == 0;
}

CPipicoKeyValueParser::ElementList CPipicoKeyValueParser::GetElement(const _tagXmlElemKeyValue* e,
                                                                     const char* name) const {
    ElementList out;
    if (name != nullptr)
        collectElements(e, name, 0, &out);
    return out;
}

CPipicoKeyValueParser::ElementList CPipicoKeyValueParser::GetAttribute(const _tagXmlElemKeyValue* e,
                                                                       const char* name) const {
    ElementList out;
    if (name != nullptr)
        collectAttributes(e, name, 0, &out);
    return out;
}

size_t CPipicoKeyValueParser::GetElementCount(const _tagXmlElemKeyValue* e,
                                              const char* name) const {
    return GetElement(e, name).size();
}

size_t CPipicoKeyValueParser::GetAttributeCount(const _tagXmlElemKeyValue* e,
                                                const char* name) const {
    return name != nullptr ? countAttributes(e, name, 0) : 0;
}

bool CPipicoKeyValueParser::IsBlankNode(const _tagXmlElemKeyValue* e) const {
    return e == nullptr || (e->childCount == 0 && e->children == nullptr &&
                            e->attributeCount == 0 && e->attributes == nullptr);
}

_tagXmlElemKeyValue* CPipicoKeyValueParser::CreateKeyValue(const ppcKeyValueList& list) const {
    if (list.empty())
        return nullptr;
    auto* records = new (std::nothrow) _tagXmlElemKeyValue[list.size()]();
    if (records == nullptr) {
        logging(kPipicoKeyValueParserUnit, __LINE__, kLogError, 0, "Can not allocate memory.");
        return nullptr;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& [name, value] = list[i];
        char* nameCopy = copyExact(name);
        char* valueCopy = copyExact(value.value);
        records[i].name = nameCopy;
        records[i].value = valueCopy;
        if (nameCopy == nullptr || valueCopy == nullptr) {
            logging(kPipicoKeyValueParserUnit, __LINE__, kLogError, 0,
                    "Can not allocate memory. keyName[0x%x] keyValue[0x%x]",
                    static_cast<unsigned>(reinterpret_cast<uintptr_t>(nameCopy)),
                    static_cast<unsigned>(reinterpret_cast<uintptr_t>(valueCopy)));
            DeleteNode(records, static_cast<uint32_t>(i + 1));
            return nullptr;
        }
        records[i].cdata = value.cdata || needCDATA(name.c_str()) ? 1 : 0;
    }
    return records;
}

_tagXmlElemKeyValue* CPipicoKeyValueParser::CreateNode(const ppcKeyValueList& list) const {
    return CreateKeyValue(list);
}

bool CPipicoKeyValueParser::SetChild(_tagXmlElemKeyValue* e, const ppcKeyValueList& list) const {
    if (e == nullptr)
        return false;
    _tagXmlElemKeyValue* children = CreateNode(list);
    if (children == nullptr && !list.empty())
        return false;
    e->children = children;
    e->childCount = static_cast<uint32_t>(list.size());
    return true;
}

bool CPipicoKeyValueParser::SetAttribute(_tagXmlElemKeyValue* e,
                                         const ppcKeyValueList& list) const {
    if (e == nullptr)
        return false;
    _tagXmlElemKeyValue* attributes = CreateKeyValue(list);
    if (attributes == nullptr && !list.empty())
        return false;
    e->attributes = attributes;
    e->attributeCount = static_cast<uint32_t>(list.size());
    return true;
}

void CPipicoKeyValueParser::DeleteNode(_tagXmlElemKeyValue* array, uint32_t count) const {
    if (array == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i)
        freeRecord(&array[i]);
    delete[] array;
}
