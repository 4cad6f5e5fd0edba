// Opening a capability document down to its parameter set: the root, its
// first child (the contents) and the first "ravo:param_set" in it. The
// nodes are kept here so they go before the document.
#pragma once

#include "discovery/ElementNames.h"
#include "dp/Result.h"
#include "dp/discovery/Document.h"
#include "dp/discovery/Node.h"

#include <memory>
#include <string>

namespace dp::discovery::internal {

class CapabilityDocument {
public:
    // *result (when given) gets the code of opening the file and of finding
    // the root; paramSet() is null on any failure or when there is none.
    CapabilityDocument(const std::string& path, Result* result) {
        Result code = ResultSuccess;
        document_ = Document::Create(path, &code);
        if (result != nullptr) {
            *result = code;
        }
        if (!document_) {
            return;
        }
        root_ = document_->getRootNode(&code);
        if (result != nullptr) {
            *result = code;
        }
        if (!root_) {
            return;
        }
        contents_ = root_->getFirstChild();
        paramSet_ = contents_->getFirstElementByElementName(elementName_ParamSet);
    }
    ~CapabilityDocument() {
        // Innermost first, the document last.
        paramSet_.reset();
        contents_.reset();
        root_.reset();
        document_.reset();
    }
    CapabilityDocument(const CapabilityDocument&) = delete;
    CapabilityDocument& operator=(const CapabilityDocument&) = delete;

    const Node* paramSet() const { return paramSet_.get(); }

private:
    std::unique_ptr<Document> document_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> contents_;
    std::unique_ptr<Node> paramSet_;
};

} // namespace dp::discovery::internal
