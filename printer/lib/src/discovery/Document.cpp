// Loading a document through the XML component.
#include "dp/discovery/Document.h"

#include "dp/discovery/XmlpxdWrapper.h"

namespace dp::discovery {

std::unique_ptr<Document> Document::Create(const std::string& path, Result* result) {
    void* handle = nullptr;
    const Result created = XmlpxdWrapper::instance().createDocByFile(path, &handle);
    if (result != nullptr) {
        *result = created;
    }
    if (created != ResultSuccess) {
        // A handle given back together with an error is still the caller's.
        if (handle != nullptr) {
            XmlpxdWrapper::instance().deleteDoc(handle);
        }
        return nullptr;
    }
    return std::unique_ptr<Document>(new Document(handle));
}

std::unique_ptr<Node> Document::getRootNode(Result* result) {
    void* root = nullptr;
    const Result found = XmlpxdWrapper::instance().getDocumentElement(handle, &root);
    if (result != nullptr) {
        *result = found;
    }
    if (found != ResultSuccess) {
        if (root != nullptr) {
            XmlpxdWrapper::instance().deleteNode(root);
        }
        return nullptr;
    }
    return std::make_unique<Node>(root);
}

Document::~Document() {
    XmlpxdWrapper::instance().deleteDoc(handle);
}

} // namespace dp::discovery
