// One document loaded through the XML component; it owns the handle and
// releases it when destroyed. Keep it alive until every Node read from it
// is gone.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/Node.h"

#include <memory>
#include <string>

namespace dp::discovery {

class DP_EXPORT Document {
public:
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The document of the file, or null with the failure in *result (when
    // given): 100001 without the component, 1, 6, 9 or 31 from it.
    static std::unique_ptr<Document> Create(const std::string& path, Result* result);
    // The document element, or null with the failure in *result.
    std::unique_ptr<Node> getRootNode(Result* result);

private:
    explicit Document(void* handle)
        : handle(handle) {}

    void* handle;
};

} // namespace dp::discovery
