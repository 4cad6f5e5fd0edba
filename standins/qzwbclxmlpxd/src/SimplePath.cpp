// The simple paths: what they are, and the walk that selects them.
#include "SimplePath.h"

#include <cstring>
#include <string_view>

namespace xmlpxd {

namespace {

// Plain range tests, so the locale has no say and a byte outside ASCII is never a name character.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A colon is not accepted, so in "p:item" the name stops after "p" and parseSimplePath refuses the
// rest.
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A plain ASCII name at text; its length, 0 for none. The operator names
// are left to libxml2, which reads them by their place in the expression.
size_t nameAt(std::string_view text) {
    if (text.empty() || !isNameStart(text[0]))
        return 0;
    size_t n = 1;
    while (n < text.size() && isNameChar(text[n]))
        ++n;
    const std::string_view name = text.substr(0, n);
    // The whole name is compared, so "divider" is still a name while "div" gives 0 and the path is
    // not a simple one.
    if (name == "and" || name == "or" || name == "div" || name == "mod")
        return 0;
    return n;
}

// "*[name()='q']" or with double quotes; its length, 0 for another form.
size_t writtenNameStepAt(std::string_view text, std::string* name) {
    constexpr std::string_view head = "*[name()=";
    // The 3 stands for two quotes and the bracket, the least that must follow the head. It also
    // keeps the read of the quote below in range.
    if (text.substr(0, head.size()) != head || text.size() < head.size() + 3)
        return 0;
    const char quote = text[head.size()];
    if (quote != '\'' && quote != '"')
        return 0;
    const size_t end = text.find(quote, head.size() + 1);
    if (end == std::string_view::npos || end + 1 >= text.size() || text[end + 1] != ']')
        return 0;
    *name = std::string(text.substr(head.size() + 1, end - head.size() - 1));
    // For "*[name()='q']" the head takes 9 characters, the closing quote is at 11, and 13 is the
    // full length.
    return end + 2;
}

// The name XPath's name() gives an element: the name as written.
bool hasWrittenName(const xmlNode* element, const std::string& name) {
    const char* local = reinterpret_cast<const char*>(element->name);
    // A name that begins with a space counts as empty, so only an empty asked name matches it.
    if (local[0] == ' ')
        return name.empty();
    if (element->ns == nullptr || element->ns->prefix == nullptr)
        return name == local;
    const std::string_view prefix = reinterpret_cast<const char*>(element->ns->prefix);
    // The length is compared first, which keeps the index of the colon in range. For "a:x" it is 1
    // + 1 + 1.
    return name.size() == prefix.size() + 1 + std::strlen(local) &&
           std::string_view(name).substr(0, prefix.size()) == prefix &&
           name[prefix.size()] == ':' &&
           name.compare(prefix.size() + 1, std::string::npos, local) == 0;
}

// Undecided ends the whole selection, not just the test of one node.
enum class Match { No, Yes, Undecided };

// A written name is settled by its prefix and local part, so it is never Undecided. A plain name
// is, once the local name agrees and the element has a namespace.
Match matches(const xmlNode* element, const SimplePath::Step& step) {
    if (step.byWrittenName)
        return hasWrittenName(element, step.name) ? Match::Yes : Match::No;
    if (step.name != reinterpret_cast<const char*>(element->name))
        return Match::No;
    return element->ns == nullptr ? Match::Yes : Match::Undecided;
}

} // namespace

// Takes one step per round and cuts it off the front. "a/@id" gives step "a", then "@id" fills the
// attribute and ends the parse.
std::optional<SimplePath> parseSimplePath(const char* xpath) {
    if (xpath == nullptr)
        return std::nullopt;
    std::string_view text = xpath;
    SimplePath path;
    if (text.substr(0, 2) == "//") {
        path.absolute = true;
        path.anyDepth = true;
        text.remove_prefix(2);
    } else if (text.substr(0, 1) == "/") {
        path.absolute = true;
        text.remove_prefix(1);
    }
    while (true) {
        if (text.substr(0, 1) == "@") {
            const size_t n = nameAt(text.substr(1));
            // The attribute must end the text and follow at least one step, so "/@id" and "//@id"
            // give none.
            if (n == 0 || n + 1 != text.size() || path.steps.empty())
                return std::nullopt;
            path.attribute = std::string(text.substr(1, n));
            return path;
        }
        SimplePath::Step step;
        size_t n = nameAt(text);
        if (n != 0) {
            step.name = std::string(text.substr(0, n));
        } else if ((n = writtenNameStepAt(text, &step.name)) != 0) {
            step.byWrittenName = true;
        } else {
            return std::nullopt;
        }
        path.steps.push_back(std::move(step));
        text.remove_prefix(n);
        if (text.empty())
            break;
        // One step after "//", or its matches could nest out of document order.
        if (text[0] != '/' || path.anyDepth || text.size() == 1 || text[1] == '/')
            return std::nullopt;
        text.remove_prefix(1);
    }
    return path;
}

// Matches are gathered in local lists and reach found only at the end, so a false return leaves it
// untouched. With anyDepth set, steps must not be empty.
bool selectSimplePath(const SimplePath& path, xmlDoc* doc, xmlNode* context, SimpleFound* found) {
    std::vector<xmlNode*> current;
    std::vector<xmlNode*> next;
    // libxml2 documents and nodes begin with the same fields, so children can be read through the
    // cast.
    xmlNode* const start = path.absolute ? reinterpret_cast<xmlNode*>(doc) : context;
    size_t first = 0;
    if (path.anyDepth) {
        // Every element below the document node, in document order.
        const SimplePath::Step& step = path.steps.front();
        xmlNode* node = start->children;
        while (node != nullptr) {
            if (node->type == XML_ELEMENT_NODE) {
                const Match match = matches(node, step);
                if (match == Match::Undecided)
                    return false;
                if (match == Match::Yes)
                    current.push_back(node);
                // Goes down before going on to a sibling, which gives document order without
                // recursion, however deep the tree. Only elements are entered.
                if (node->children != nullptr) {
                    node = node->children;
                    continue;
                }
            }
            // Climbs to the nearest ancestor with a next sibling. Reaching the document node again
            // ends the walk.
            while (node != nullptr && node->next == nullptr) {
                node = node->parent;
                if (node == start)
                    node = nullptr;
            }
            if (node != nullptr)
                node = node->next;
        }
        first = 1;
    } else {
        current.push_back(start);
    }
    // The child steps: each node's children in order keep document order,
    // as no node has two parents.
    for (size_t i = first; i < path.steps.size(); ++i) {
        // After the swap below, next still holds the level before, so it must be emptied.
        next.clear();
        for (xmlNode* node : current) {
            for (xmlNode* child = node->children; child != nullptr; child = child->next) {
                if (child->type != XML_ELEMENT_NODE)
                    continue;
                const Match match = matches(child, path.steps[i]);
                if (match == Match::Undecided)
                    return false;
                if (match == Match::Yes)
                    next.push_back(child);
            }
        }
        current.swap(next);
    }
    if (path.attribute.empty()) {
        for (xmlNode* node : current)
            found->emplace_back(node, nullptr);
        return true;
    }
    // Kept apart from found, as an attribute in a namespace may turn up only at a later element.
    SimpleFound attributes;
    // An attribute path has a step, so current holds only elements here and properties can be
    // read.
    for (xmlNode* node : current) {
        for (xmlAttr* attribute = node->properties; attribute != nullptr;
             attribute = attribute->next) {
            if (path.attribute != reinterpret_cast<const char*>(attribute->name))
                continue;
            if (attribute->ns != nullptr)
                return false;
            attributes.emplace_back(node, attribute);
        }
    }
    found->insert(found->end(), attributes.begin(), attributes.end());
    return true;
}

} // namespace xmlpxd
