// The namespace base of the printer command documents: scheme and host in
// front of the common and the vendor namespace paths. Every document the
// system writes and every printer it talks to uses this one base; its length
// enters the sizes of the command documents, so it stays 20 characters.
#pragma once

#include <cstddef>
#include <string_view>

// The base as a literal, for building constant texts by concatenation.
#define DP_RAVO_NAMESPACE_BASE "http://ij.tenzo.test"

namespace dp {

inline constexpr char kRavoNamespaceBase[] = DP_RAVO_NAMESPACE_BASE;
inline constexpr std::size_t kRavoNamespaceBaseLength = sizeof(kRavoNamespaceBase) - 1;
static_assert(kRavoNamespaceBaseLength == 20,
              "the command documents are sized for a 20-character base");

// Prefixes and full namespace names of the two command namespaces.
inline constexpr char kRavoCommonPrefix[] = "ravo";
inline constexpr char kRavoVendorPrefix[] = "vqz";
inline constexpr char kRavoCommonNamespacePath[] = "/ns/cmd/2008/07/common/";
inline constexpr char kRavoVendorNamespacePath[] = "/ns/cmd/2008/07/tenzo/";
inline constexpr char kRavoCommonNamespace[] = DP_RAVO_NAMESPACE_BASE "/ns/cmd/2008/07/common/";
inline constexpr char kRavoVendorNamespace[] = DP_RAVO_NAMESPACE_BASE "/ns/cmd/2008/07/tenzo/";

} // namespace dp
