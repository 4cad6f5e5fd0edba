// The compiled XPath expressions kept for the process.
#include "CompiledXPaths.h"

namespace xmlpxd {

CompiledXPaths& CompiledXPaths::instance() {
    // Goes with the component when it is unloaded, as nothing of it is
    // left in use then.
    static CompiledXPaths cache;
    return cache;
}

CompiledXPaths::~CompiledXPaths() {
    for (auto& [expression, copies] : idle_)
        for (xmlXPathCompExpr* compiled : copies)
            xmlXPathFreeCompExpr(compiled);
}

xmlXPathCompExpr* CompiledXPaths::take(const char* expression, xmlXPathContext* context) {
    {
        std::lock_guard guard(mutex_);
        if (const auto found = idle_.find(std::string_view(expression));
            found != idle_.end() && !found->second.empty()) {
            xmlXPathCompExpr* compiled = found->second.back();
            found->second.pop_back();
            --kept_;
            return compiled;
        }
    }
    // Compiled as xmlXPathEvalExpression compiles: the same steps, the same
    // depth limit of the context, the same refusals.
    return xmlXPathCtxtCompile(context, reinterpret_cast<const xmlChar*>(expression));
}

void CompiledXPaths::giveBack(const char* expression, xmlXPathCompExpr* compiled) {
    if (compiled == nullptr)
        return;
    {
        std::lock_guard guard(mutex_);
        auto found = idle_.find(std::string_view(expression));
        if (found == idle_.end() && idle_.size() < kMaxKept && kept_ < kMaxKept)
            found = idle_.try_emplace(expression).first;
        if (found != idle_.end() && kept_ < kMaxKept) {
            found->second.push_back(compiled);
            ++kept_;
            return;
        }
    }
    xmlXPathFreeCompExpr(compiled);
}

} // namespace xmlpxd
