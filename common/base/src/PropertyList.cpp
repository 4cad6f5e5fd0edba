// The property-list parser, and its reading of libxml2 documents.
#include "qmk/base/PropertyList.h"

#include "qmk/base/XmlRead.h"

#include <libxml/tree.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

namespace qmk::base {

namespace {

// Every refusal of the parser comes through here. Callers of parsePropertyList see the exception;
// readPropertyListFile turns it into an empty result.
[[noreturn]] void parameterError() {
    throw std::invalid_argument("Parameter error.");
}

// Builds a value by recursive descent: parseElement handles one element and, for containers, goes
// through nested to parseArray or parseDictionary, which call it again for their children. depth_
// is the only state kept between the calls.
class Parser {
public:
    PlistValue parseElement(const PlistNode& node) {
        if (!node.isElement()) {
            parameterError();
        }
        const std::string name = node.name();
        PlistValue value;
        if (name == "array") {
            value.kind = PlistValue::Kind::Array;
            nested([&] { parseArray(node, value); });
        } else if (name == "dict") {
            value.kind = PlistValue::Kind::Dictionary;
            nested([&] { parseDictionary(node, value); });
        } else if (name == "string") {
            value.text = node.text();
        } else if (name == "integer") {
            // atoi's reading without its overflow: out of range saturates.
            const long long number = std::strtoll(node.text().c_str(), nullptr, 10);
            // Text without a leading number reads as 0, and what follows the digits is ignored:
            // "42abc" gives 42. "3000000000" fits a long long but not 32 bits, so it becomes
            // 2147483647.
            value.kind = PlistValue::Kind::Integer;
            value.integer = static_cast<std::int32_t>(number < INT32_MIN   ? INT32_MIN
                                                      : number > INT32_MAX ? INT32_MAX
                                                                           : number);
        } else if (name == "real") {
            value.kind = PlistValue::Kind::Real;
            value.real = std::strtod(node.text().c_str(), nullptr);
        } else if (name == "true" || name == "false") {
            // The name alone decides; any content of the element is not read.
            value.kind = PlistValue::Kind::Boolean;
            value.boolean = name == "true";
        } else {
            parameterError();
        }
        return value;
    }

private:
    // Counts the containers open around the current element, so a deeply nested document is
    // refused before the recursion can use up the stack. Simple values don't count. The depth is
    // put back on both ways out, so siblings start from the same level.
    template <typename Step> void nested(const Step& step) {
        if (depth_ >= kMaxPlistDepth) {
            parameterError();
        }
        ++depth_;
        try {
            step();
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
    }

    // Text that reaches the visitor is refused by parseElement, because it is no element. A bad
    // child ends the walk by its exception, never by returning false.
    void parseArray(const PlistNode& node, PlistValue& out) {
        node.eachChild([&](const PlistNode& child) {
            out.items.push_back(parseElement(child));
            return true;
        });
    }

    // Children must alternate between key and value. Each pair adds one entry to keys and one to
    // items, so keys[i] belongs to items[i]: a key "a" followed by the integer 1 gives keys {"a"}
    // and items {1}.
    void parseDictionary(const PlistNode& node, PlistValue& out) {
        std::unordered_set<std::string> seen;
        bool wantsValue = false;
        node.eachChild([&](const PlistNode& child) {
            if (wantsValue) {
                // A second key in the value's place is refused here too, since parseElement knows
                // no element named "key".
                out.items.push_back(parseElement(child));
                wantsValue = false;
                return true;
            }
            if (!child.isElement() || child.name() != "key") {
                parameterError();
            }
            std::string key = child.text();
            // A repeated key refuses the whole list; neither the first nor the last value wins.
            if (!seen.insert(key).second) {
                parameterError();
            }
            out.keys.push_back(std::move(key));
            wantsValue = true;
            return true;
        });
        if (wantsValue) {
            parameterError(); // a key without its value
        }
    }

    int depth_ = 0;
};

// A libxml2 node seen as the application's XML tree sees a document: blank
// text between child elements is layout and no child; comments and
// processing instructions are no children.
class LibxmlNode final : public PlistNode {
public:
    // The node is borrowed, so the document must outlive this object.
    explicit LibxmlNode(const xmlNode* node)
        : node_(node) {}

    bool isElement() const override { return node_->type == XML_ELEMENT_NODE; }
    std::string name() const override { return xml::qualifiedName(node_->name, node_->ns); }
    std::string text() const override {
        if (!isElement()) {
            return xml::textOf(node_->content);
        }
        std::string all;
        // Joins the text of all descendants in document order. A comment inside splits the text
        // into two nodes but adds nothing: "a", a comment and "b" give "ab".
        eachChild([&](const PlistNode& child) {
            all += child.text();
            return true;
        });
        return all;
    }
    void eachChild(const std::function<bool(const PlistNode&)>& visit) const override {
        if (!isElement()) {
            return;
        }
        // Blank text is dropped only beside an element. The line breaks between the entries of a
        // dict vanish, while a string element holding a single space keeps it.
        const bool structural = xml::hasElementChild(node_);
        for (const xmlNode* child = node_->children; child != nullptr; child = child->next) {
            const bool text = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
            const bool content = child->type == XML_ELEMENT_NODE ||
                                 (text && !(structural && xml::isBlank(child->content)));
            if (!content) {
                continue;
            }
            // The wrapper is a temporary that lives for this one call, so a visitor must not keep
            // a reference to it.
            if (!visit(LibxmlNode(child))) {
                return;
            }
        }
    }

private:
    const xmlNode* node_;
};

} // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    if (kind != Kind::Dictionary) {
        return nullptr;
    }
    // A linear search. The pointer returned leads into items and lasts only as long as that vector
    // is left unchanged.
    for (std::size_t i = 0; i < keys.size() && i < items.size(); ++i) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

PlistValue parsePropertyList(const PlistNode& element) {
    Parser parser;
    return parser.parseElement(element);
}

std::optional<PlistValue> readPropertyListFile(const std::string& path) {
    const xml::Document document = xml::readFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr || LibxmlNode(root).name() != "plist") {
        return std::nullopt;
    }
    const xmlNode* value = root->children;
    // Layout text and comments may stand before the value, so the walk goes on to the first
    // element.
    while (value != nullptr && value->type != XML_ELEMENT_NODE) {
        value = value->next;
    }
    if (value == nullptr) {
        return std::nullopt;
    }
    // The nodes point into document, which therefore has to live until the parse is done.
    try {
        return parsePropertyList(LibxmlNode(value));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace qmk::base
