// One element of a document read through the XML component. A Node owns
// its handle and releases it when destroyed, a null one too. Texts are the
// component's bytes unchanged. The readers never fail: a failing call gives
// an empty text or an empty list.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dp::discovery {

class DP_EXPORT Node {
public:
    using TextFetch = std::function<Result(const void*, char*, unsigned long, unsigned long*)>;

    explicit Node(void* handle);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Always a node; its handle is null when the call did not reach the component.
    std::unique_ptr<Node> getFirstChild() const;
    // Every element of that qualified name the component finds below this
    // node, in its order.
    std::vector<std::unique_ptr<Node>> getElementsByElementName(const std::string& name) const;
    // The first of them, or null; no handle is taken for the others.
    std::unique_ptr<Node> getFirstElementByElementName(const std::string& name) const;

    std::string getElementName() const;
    std::string getElementValue() const;
    // The text split at the separator: adjacent separators give an empty
    // part, a trailing one none, an empty text no part; nothing is trimmed.
    std::vector<std::string> getElementValue(char separator) const;
    std::string getAttributeName(const void* attribute) const;
    std::string getAttributeValue(const void* attribute) const;

    // Asks for the length, then for the text into a buffer of length + 1;
    // the result of the last call goes to *result (7 when the buffer cannot
    // be had). Empty on any failure. result must not be null.
    std::string getTextCommon(const TextFetch& fetch, const void* handle, Result* result) const;

    // Every attribute as (name, value), in the component's order.
    std::vector<std::pair<std::string, std::string>> getAttributes() const;
    // The value of the first attribute of exactly that name (case-sensitive);
    // false, leaving *value alone, when there is none.
    bool getAttributeValueByAttributeName(const std::string& name, std::string* value) const;
    // The same value split at the separator into *values, which is replaced
    // (and left empty when the attribute is missing).
    bool getAttributeValueByAttributeName(const std::string& name, std::vector<std::string>* values,
                                          char separator) const;

private:
    void* handle;
};

} // namespace dp::discovery
