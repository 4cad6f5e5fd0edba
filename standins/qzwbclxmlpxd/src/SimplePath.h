// The XPath expressions the callers ask most, walked over the tree at once
// instead of through libxml2's XPath machine: a path of child steps by
// plain name, from the context node or from the document ("operationflag",
// "availableresolution/@default", "/medium/printarea"), with an attribute
// at its end, and the search for every element of a name or of a written
// qualified name ("//format_version", "//*[name()='ravo:param_set']").
// They select exactly what XPath 1.0 selects, in document order; anything
// the walk does not decide for certain is left to libxml2.
#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xmlpxd {

struct SimplePath {
    struct Step {
        std::string name;
        // "*[name()='name']": any element whose name as written (prefix and
        // all) is the name; else an element of no namespace of that name.
        bool byWrittenName = false;
    };

    // From the document node, not from the context node.
    bool absolute = false;
    // "//": the first step finds elements at any depth below the document
    // node; it is then the only step.
    bool anyDepth = false;
    std::vector<Step> steps;
    // The attribute of no namespace selected at the end; empty for none.
    std::string attribute;
};

// The expression as a simple path; none when it is of another form.
std::optional<SimplePath> parseSimplePath(const char* xpath);

using SimpleFound = std::vector<std::pair<xmlNode*, xmlAttr*>>;

// Appends what the path selects from the context node, in document order,
// elements as (element, null) and attributes as (element, attribute).
// False, appending nothing, when the tree holds a node the walk leaves to
// libxml2: an element or attribute in a namespace with a name a plain step
// asks for.
bool selectSimplePath(const SimplePath& path, xmlDoc* doc, xmlNode* context, SimpleFound* found);

} // namespace xmlpxd
