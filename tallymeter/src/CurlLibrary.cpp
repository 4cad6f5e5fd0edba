// libcurl loaded on first use.
#include <tallymeter/CurlLibrary.h>

#include <dlfcn.h>

namespace tallymeter {

namespace {

// The soname of the libcurl whose headers the tree is built with.
constexpr const char* kCurlSoname = "libcurl.so.4";

// Looks up one symbol and casts it to the pointer type of the entry it fills, so the caller needs
// no cast. A missing symbol leaves the entry null and returns false.
template <typename F> bool resolve(void* module, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(module, name));
    return entry != nullptr;
}

// Fills the static table once and hands it out only when it is whole. A missing library, a missing
// symbol or a failed global start all end in null.
const CurlLibrary* load() {
    static CurlLibrary library;
    // Never unloaded: libcurl's TLS back end keeps state until the process
    // ends.
    void* module = ::dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    CurlLibrary& l = library;
    decltype(&::curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing symbol, leaving later entries null; the table is then
    // withheld, so users of a non-null result need not test single entries.
    const bool complete =
        resolve(module, "curl_global_init", globalInit) &&
        resolve(module, "curl_easy_init", l.easy_init) &&
        resolve(module, "curl_easy_setopt", l.easy_setopt) &&
        resolve(module, "curl_easy_perform", l.easy_perform) &&
        resolve(module, "curl_easy_getinfo", l.easy_getinfo) &&
        resolve(module, "curl_easy_cleanup", l.easy_cleanup) &&
        resolve(module, "curl_easy_strerror", l.easy_strerror) &&
        resolve(module, "curl_slist_append", l.slist_append) &&
        resolve(module, "curl_slist_free_all", l.slist_free_all) &&
        resolve(module, "curl_multi_init", l.multi_init) &&
        resolve(module, "curl_multi_add_handle", l.multi_add_handle) &&
        resolve(module, "curl_multi_remove_handle", l.multi_remove_handle) &&
        resolve(module, "curl_multi_perform", l.multi_perform) &&
        resolve(module, "curl_multi_info_read", l.multi_info_read) &&
        resolve(module, "curl_multi_poll", l.multi_poll) &&
        resolve(module, "curl_multi_wakeup", l.multi_wakeup) &&
        resolve(module, "curl_multi_cleanup", l.multi_cleanup) &&
        resolve(module, "curl_url", l.url) && resolve(module, "curl_url_set", l.url_set) &&
        resolve(module, "curl_url_get", l.url_get) &&
        resolve(module, "curl_url_cleanup", l.url_cleanup) && resolve(module, "curl_free", l.free);
    // The order matters: globalInit may be null unless complete is true. It runs here, before the
    // table is handed out, because libcurl wants its global start ahead of other calls.
    if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return nullptr;
    }
    return &library;
}

} // namespace

const CurlLibrary* curlLibrary() {
    // The static makes load run once, even when several threads arrive together. A null result is
    // kept as well, so a failed load is not tried again in this process.
    static const CurlLibrary* const library = load();
    return library;
}

} // namespace tallymeter
