#include "PropertyList.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <mutex>

namespace admlog {

namespace {

constexpr int kMaxDepth = 32;

void silent(void*, const char*, ...) {}

bool named(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && node->ns == nullptr &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string textOf(const xmlNode* node) {
    std::string text;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

bool convert(const xmlNode* node, int depth, PlistValue* out) {
    if (depth > kMaxDepth)
        return false;
    if (named(node, "string")) {
        out->kind = PlistValue::Kind::String;
        out->text = textOf(node);
        return true;
    }
    if (!named(node, "dict")) {
        out->kind = PlistValue::Kind::Other;
        return true;
    }
    out->kind = PlistValue::Kind::Dictionary;
    const xmlNode* key = nullptr;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (key == nullptr) {
            if (!named(child, "key"))
                return false;
            key = child;
            continue;
        }
        auto value = std::make_shared<PlistValue>();
        if (!convert(child, depth + 1, value.get()))
            return false;
        out->entries[textOf(key)] = std::move(value);
        key = nullptr;
    }
    return key == nullptr;
}

} // namespace

std::optional<PlistValue> readPropertyList(const std::string& path) {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    xmlSetGenericErrorFunc(nullptr, silent);
    xmlDoc* doc = xmlReadFile(path.c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr)
        return std::nullopt;
    std::optional<PlistValue> result;
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (root != nullptr && named(root, "plist")) {
        for (const xmlNode* child = root->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            PlistValue value;
            if (convert(child, 0, &value))
                result = std::move(value);
            break;
        }
    }
    xmlFreeDoc(doc);
    return result;
}

const PlistValue* getObjectValueFromDictionary(const PlistValue& dictionary, const char* key) {
    if (key == nullptr || dictionary.kind != PlistValue::Kind::Dictionary)
        return nullptr;
    const auto found = dictionary.entries.find(key);
    return found == dictionary.entries.end() ? nullptr : found->second.get();
}

} // namespace admlog
