// Reading elements, texts and attributes through the XML component.
#include "dp/discovery/Node.h"

#include "dp/XmlpxdInterface.h"
#include "dp/discovery/XmlpxdWrapper.h"
#include "dp/utility/String.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace dp::discovery {

namespace {

// A buffer of count handles from the C allocator; null when it cannot be had.
void** allocateHandles(unsigned long count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(void*)) {
        return nullptr;
    }
    return static_cast<void**>(std::calloc(count, sizeof(void*)));
}

// The handles of a list call, handed to take in order. Most lists are
// short: a first call into a buffer on the stack gives them all at once, and
// only a longer one is counted and fetched again into a buffer of its size
// (the first call's handles released). The result codes are not examined: a
// failing call simply gives fewer handles.
template <typename ListCall, typename Take> void fetchHandles(ListCall call, Take take) {
    constexpr unsigned long kFirstCapacity = 32;
    void* first[kFirstCapacity] = {};
    unsigned long written = 0;
    unsigned long total = 0;
    call(first, kFirstCapacity, &written, &total);
    if (total <= kFirstCapacity) {
        // Never more than the buffer holds, whatever the component says.
        const unsigned long count = written < total ? written : total;
        for (unsigned long i = 0; i < count; ++i) {
            take(first[i]);
        }
        return;
    }
    for (unsigned long i = 0; i < written && i < kFirstCapacity; ++i) {
        XmlpxdWrapper::instance().deleteNode(first[i]);
    }
    void** handles = allocateHandles(total);
    if (handles == nullptr) {
        return;
    }
    written = 0;
    call(handles, total, &written, &total);
    const unsigned long count = written < total ? written : total;
    for (unsigned long i = 0; i < count; ++i) {
        take(handles[i]);
    }
    std::free(handles);
}

using TextCall = Result (XmlpxdWrapper::*)(const void*, char*, unsigned long, unsigned long*);

Node::TextFetch boundFetch(TextCall call) {
    return [call](const void* handle, char* buffer, unsigned long size, unsigned long* length) {
        return (XmlpxdWrapper::instance().*call)(handle, buffer, size, length);
    };
}

// A text of the component: read into a buffer on the stack in one call
// when it fits, else with getTextCommon's two calls. The same text either
// way; empty on any failure.
std::string readText(const Node& node, TextCall call, const void* handle) {
    char buffer[256];
    unsigned long length = 0;
    const Result result = (XmlpxdWrapper::instance().*call)(handle, buffer, sizeof buffer, &length);
    if (result == ResultSuccess) {
        return std::string(buffer, ::strnlen(buffer, sizeof buffer));
    }
    if (result != ConvertXmlpxdErrorCodeToDplResult(xmlpxd::kSmallBuffer)) {
        return {};
    }
    Result ignored = ResultSuccess;
    return node.getTextCommon(boundFetch(call), handle, &ignored);
}

} // namespace

Node::Node(void* handle)
    : handle(handle) {}

Node::~Node() {
    XmlpxdWrapper::instance().deleteNode(handle);
}

std::unique_ptr<Node> Node::getFirstChild() const {
    void* child = nullptr;
    XmlpxdWrapper::instance().getFirstChild(handle, &child);
    return std::make_unique<Node>(child);
}

std::vector<std::unique_ptr<Node>> Node::getElementsByElementName(const std::string& name) const {
    std::vector<std::unique_ptr<Node>> nodes;
    fetchHandles(
        [this, &name](void** handles, unsigned long capacity, unsigned long* written,
                      unsigned long* total) {
            return XmlpxdWrapper::instance().getElementsByElementName(handle, name.c_str(), handles,
                                                                      capacity, written, total);
        },
        [&nodes](void* element) { nodes.push_back(std::make_unique<Node>(element)); });
    return nodes;
}

std::unique_ptr<Node> Node::getFirstElementByElementName(const std::string& name) const {
    // A handle for the first only: the others are never handed out.
    void* first = nullptr;
    unsigned long written = 0;
    unsigned long total = 0;
    XmlpxdWrapper::instance().getElementsByElementName(handle, name.c_str(), &first, 1, &written,
                                                       &total);
    if (written == 0 || total == 0) {
        return nullptr;
    }
    return std::make_unique<Node>(first);
}

std::string Node::getTextCommon(const TextFetch& fetch, const void* textHandle,
                                Result* result) const {
    unsigned long length = 0;
    *result = fetch(textHandle, nullptr, 0, &length);
    if (*result != ResultSuccess || length == 0) {
        return {};
    }
    if (length == std::numeric_limits<unsigned long>::max()) {
        *result = ResultNoMemory;
        return {};
    }
    char* buffer = static_cast<char*>(std::malloc(length + 1));
    if (buffer == nullptr) {
        *result = ResultNoMemory;
        return {};
    }
    unsigned long written = length;
    *result = fetch(textHandle, buffer, length + 1, &written);
    if (*result != ResultSuccess) {
        std::free(buffer);
        return {};
    }
    // Up to the first NUL within the buffer, whatever length was reported.
    const std::size_t size = ::strnlen(buffer, length + 1);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string Node::getElementName() const {
    return readText(*this, &XmlpxdWrapper::getElementName, handle);
}

std::string Node::getElementValue() const {
    return readText(*this, &XmlpxdWrapper::getElementValue, handle);
}

std::vector<std::string> Node::getElementValue(char separator) const {
    return utility::String::getComponentsSeparatedByString(getElementValue(), separator);
}

std::string Node::getAttributeName(const void* attribute) const {
    return readText(*this, &XmlpxdWrapper::getAttributeName, attribute);
}

std::string Node::getAttributeValue(const void* attribute) const {
    return readText(*this, &XmlpxdWrapper::getAttributeValue, attribute);
}

std::vector<std::pair<std::string, std::string>> Node::getAttributes() const {
    std::vector<std::pair<std::string, std::string>> attributes;
    fetchHandles(
        [this](void** handles, unsigned long capacity, unsigned long* written,
               unsigned long* total) {
            return XmlpxdWrapper::instance().getAttributes(handle, handles, capacity, written,
                                                           total);
        },
        [this, &attributes](void* attribute) {
            attributes.emplace_back(getAttributeName(attribute), getAttributeValue(attribute));
            XmlpxdWrapper::instance().deleteNode(attribute);
        });
    return attributes;
}

bool Node::getAttributeValueByAttributeName(const std::string& name, std::string* value) const {
    // The names only, and the value of the first that matches.
    bool found = false;
    fetchHandles(
        [this](void** handles, unsigned long capacity, unsigned long* written,
               unsigned long* total) {
            return XmlpxdWrapper::instance().getAttributes(handle, handles, capacity, written,
                                                           total);
        },
        [this, &name, value, &found](void* attribute) {
            if (!found && getAttributeName(attribute) == name) {
                *value = getAttributeValue(attribute);
                found = true;
            }
            XmlpxdWrapper::instance().deleteNode(attribute);
        });
    return found;
}

bool Node::getAttributeValueByAttributeName(const std::string& name,
                                            std::vector<std::string>* values,
                                            char separator) const {
    std::string value;
    const bool found = getAttributeValueByAttributeName(name, &value);
    *values = utility::String::getComponentsSeparatedByString(value, separator);
    return found;
}

} // namespace dp::discovery
