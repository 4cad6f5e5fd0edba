// The component's compiled XPath expressions, kept for the process: the
// callers ask the same few expressions again and again, of every document
// they open, and compiling one costs more than most of their evaluations.
// An expression compiles the same whatever the document (prefixes and
// functions are looked up when it is evaluated), so one compiled copy
// serves every document.
#pragma once

#include <libxml/xpath.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xmlpxd {

class CompiledXPaths {
public:
    // Expressions, and copies, kept at most; an expression past them is
    // compiled, evaluated and freed as before.
    static constexpr std::size_t kMaxKept = 512;

    static CompiledXPaths& instance();

    CompiledXPaths() = default;
    ~CompiledXPaths();
    CompiledXPaths(const CompiledXPaths&) = delete;
    CompiledXPaths& operator=(const CompiledXPaths&) = delete;

    // A compiled copy of the expression, the caller's alone until it gives
    // it back (an evaluation writes into it, so no two evaluate one copy at
    // once): a kept one, or one compiled now with the context, which sets
    // libxml2's limits. Null when the expression does not compile.
    xmlXPathCompExpr* take(const char* expression, xmlXPathContext* context);
    // Keeps the copy for the next caller, or frees it when enough are kept.
    void giveBack(const char* expression, xmlXPathCompExpr* compiled);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };

    std::mutex mutex_;
    // By expression, its copies not in use; an expression keeps its entry
    // when all are in use, so taking and giving back allocate nothing.
    std::unordered_map<std::string, std::vector<xmlXPathCompExpr*>, Hash, std::equal_to<>> idle_;
    std::size_t kept_ = 0;
};

} // namespace xmlpxd
