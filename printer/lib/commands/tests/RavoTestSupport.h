// Helpers of the RAVO library tests: a handle per test and a document call
// run through the buffer protocol (sizing call, then a buffer of exactly the
// size it asked for).
#pragma once

#include "dp/RavoNamespace.h"
#include "dp/commands/RAVOLib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ravo_test {

// The documents are written out by hand with this base; the constant of the
// library must be the same.
inline constexpr std::string_view kBase = "http://ij.tenzo.test";
static_assert(kBase == std::string_view(dp::kRavoNamespaceBase));

inline const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
inline const std::string kRootCommon =
    "<cmd xmlns:ravo=\"http://ij.tenzo.test/ns/cmd/2008/07/common/\">";
inline const std::string kRootVendor =
    "<cmd xmlns:ravo=\"http://ij.tenzo.test/ns/cmd/2008/07/common/\" "
    "xmlns:vqz=\"http://ij.tenzo.test/ns/cmd/2008/07/tenzo/\">";

// A whole document: header, operation, parameter set and closing tags.
inline std::string document(bool vendor, const std::string& operation, const std::string& params) {
    return kDecl + (vendor ? kRootVendor : kRootCommon) + "<ravo:contents><ravo:operation>" +
           operation + "</ravo:operation><ravo:param_set servicetype=\"print\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

class RavoHandle {
public:
    RavoHandle() {
        tagRavoInitParam init{};
        handle_ = RAVOLibInitialize(&init);
    }
    ~RavoHandle() { RAVOLibTerminate(handle_); }
    RavoHandle(const RavoHandle&) = delete;
    RavoHandle& operator=(const RavoHandle&) = delete;

    tagRavoHandle* get() const { return handle_; }
    std::int32_t lastError() const { return RAVOLibUtilGetLastError(handle_); }

private:
    tagRavoHandle* handle_ = nullptr;
};

using DocumentCall = std::function<bool(char* buffer, std::uint32_t* size)>;

struct Written {
    bool ok = false;
    std::uint32_t need = 0; // what the sizing call asked for
    std::string text;       // the document when ok
};

// Sizes, then writes into a buffer of exactly the asked size; checks the
// protocol on the way.
inline Written write(const RavoHandle& handle, const DocumentCall& call) {
    Written result;
    std::uint32_t size = 0;
    EXPECT_FALSE(call(nullptr, &size));
    EXPECT_EQ(handle.lastError(), -1);
    result.need = size;
    // Exactly the asked size, so an overrun shows under the sanitizers.
    std::vector<char> buffer(size, '#');
    std::uint32_t length = size;
    result.ok = call(buffer.data(), &length);
    if (result.ok) {
        EXPECT_LT(length, size);
        if (length >= size)
            return result;
        EXPECT_EQ(buffer[length], '\0');
        result.text.assign(buffer.data(), length);
    }
    return result;
}

} // namespace ravo_test
