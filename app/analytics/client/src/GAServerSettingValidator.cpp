/*
 * Decides whether a downloaded rule file switches usage reporting off for a region, a system
 * version and an application version. needDisableUsageSurvey fetches the body with libcurl, takes
 * the array at type[0].disableUsageSurvey.macos out of it and tries the rules in turn until one
 * matches. Its false answer means either that no rule matched or that the check failed, and
 * isSuccessfulLastServerAccess_ tells the two apart. checkRuleFile runs the same parsing and
 * matching on a body handed to it, with no network, and returns nullopt for a file it can't use.
 */
#include "qmk/analyticsclient/GAServerSettingValidator.h"

#include "qmk/common/ApplicationVersion.h"

#include <tallymeter/CurlLibrary.h>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qmk::common {

namespace {

using nlohmann::json;

// The regions the rules name by their own code; every other code is "other".
constexpr std::string_view kAreaCodes[] = {
    "AR", "BR", "CA", "CL", "MX", "PA", "US", "AT", "BE", "BG", "HR", "CZ", "DK", "EE",
    "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "NL", "NO", "PL", "PT",
    "RO", "RU", "SK", "SI", "ZA", "ES", "SE", "CH", "TR", "GB", "CN", "HK", "IN", "ID",
    "JP", "KR", "MO", "MY", "PH", "SG", "TW", "TH", "VN", "AU", "NZ", "IR", "SY", "KP",
};
constexpr char kOtherRegion[] = "other";
constexpr char kWorldWide[] = "WW";

// A body longer than a rule file can be ends the exchange (a short count
// makes curl fail it).
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    // Tested before the append, so the buffer never grows past the limit; a body of exactly
    // kMaxBodySize still passes.
    if (body->size() + size * count > GAServerSettingValidator::kMaxBodySize) {
        return 0;
    }
    body->append(data, size * count);
    return size * count;
}

// https, or plain http to a loopback host (the tests' collector).
bool isAllowedAddress(const tallymeter::CurlLibrary& curl, const std::string& address) {
    CURLU* url = curl.url();
    if (url == nullptr) {
        return false;
    }
    bool allowed = false;
    char* scheme = nullptr;
    char* host = nullptr;
    // Curl's own parser splits the address, so this check sees the scheme and host as the transfer
    // will. With no flags given, an address without a scheme is refused rather than guessed.
    if (curl.url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl.url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view s(scheme);
        const std::string_view h(host);
        const bool loopback =
            h == "localhost" || h == "[::1]" || (h.substr(0, 4) == "127." && h.size() > 4);
        allowed = s == "https" || (s == "http" && loopback);
    }
    // Either pointer may still be null when an earlier step failed, which curl_free accepts.
    curl.free(scheme);
    curl.free(host);
    curl.url_cleanup(url);
    return allowed;
}

// The member of an object, or null when it is absent.
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An absent list matches no region, while an empty one matches all of them. Entries are compared
// with the name from getRegionName, so a code outside kAreaCodes matches the entry "other". When
// WW is reached, worldWide tells the caller that the rule applies without its other members.
bool isExcludedRegion(const std::string& region, const json* regions, bool& worldWide) {
    worldWide = false;
    if (regions == nullptr) {
        return false;
    }
    if (regions->empty()) {
        return true;
    }
    const std::string name = GAServerSettingValidator::getRegionName(region);
    for (const json& entry : *regions) {
        // get_ref throws a json exception for an entry that is not text, and the public methods
        // turn that into a failed check.
        const auto& text = entry.get_ref<const std::string&>();
        if (text == kWorldWide) {
            worldWide = true;
            return true;
        }
        if (text == name) {
            return true;
        }
    }
    return false;
}

// Rule files may write a version as 14 or "14"; both give 14. A text that starts with no number
// gives 0, and null, an array or an object throws, which fails the whole check and not just this
// rule.
float versionNumber(const json& entry) {
    if (entry.is_string()) {
        return std::strtof(entry.get_ref<const std::string&>().c_str(), nullptr);
    }
    if (entry.is_boolean()) {
        return entry.get<bool>() ? 1.0f : 0.0f;
    }
    if (!entry.is_number()) {
        throw json::type_error::create(302, "a version is a number or a numeric text", &entry);
    }
    return entry.get<float>();
}

bool isExcludedOSVersion(float osMajorVersion, const json* versions) {
    if (versions == nullptr) {
        return false;
    }
    if (versions->empty()) {
        return true;
    }
    for (const json& entry : *versions) {
        // Text and number are both narrowed to float, so "10.15" and 10.15 meet at the same value.
        // Floats of 1 or more lie at least FLT_EPSILON apart, so for real versions this amounts to
        // equality.
        if (std::fabs(versionNumber(entry) - osMajorVersion) < FLT_EPSILON) {
            return true;
        }
    }
    return false;
}

bool isExcludedMQTVersion(const std::string& appVersion, const json* maxAppVersion) {
    // This test comes before the one for an empty maximum, so an unknown application version is
    // never covered, even by a rule that covers all versions.
    if (maxAppVersion == nullptr || appVersion.empty()) {
        return false;
    }
    const auto& maximum = maxAppVersion->get_ref<const std::string&>();
    if (maximum.empty()) {
        return true;
    }
    const ApplicationVersion max(maximum);
    return max.isNewerVersion(appVersion) || max.isCurrentVersion(appVersion);
}

// An absent member, a list of no entries or the empty text.
bool isBlank(const json* value) {
    return value == nullptr ||
           (value->is_string() ? value->get_ref<const std::string&>().empty() : value->empty());
}

} // namespace

// The time budget starts at construction and not at the first request, so a validator built long
// before its use may have none left.
GAServerSettingValidator::GAServerSettingValidator()
    : deadline_(std::chrono::steady_clock::now() + kDeadline) {}

GAServerSettingValidator::~GAServerSettingValidator() = default;

std::string GAServerSettingValidator::getRegionName(const std::string& code) {
    // The comparison is exact: "US" comes back unchanged, while "us" and an empty code both become
    // "other".
    const auto* found = std::find(std::begin(kAreaCodes), std::end(kAreaCodes), code);
    return found == std::end(kAreaCodes) ? std::string(kOtherRegion) : code;
}

bool GAServerSettingValidator::needDisableUsageSurvey(const std::string& address,
                                                      const std::string& region,
                                                      float osMajorVersion,
                                                      const std::string& appVersion) {
    // Cleared first and set only once the rules have been evaluated, so a failed download, a
    // refused body or an exception from a rule all leave it false.
    isSuccessfulLastServerAccess_ = false;
    try {
        if (!getDisableUsageSurveyInfo(address) || !parseDisableUsageSurveyInfo()) {
            return false;
        }
        const bool answer = containsDisableConditions(region, osMajorVersion, appVersion);
        isSuccessfulLastServerAccess_ = true;
        return answer;
    } catch (const json::exception&) {
        // A value of an unexpected kind inside the file.
        return false;
    }
}

bool GAServerSettingValidator::getDisableUsageSurveyInfo(const std::string& address) {
    // appendBody adds to this buffer, so what an earlier call received has to go first.
    receivedData_.clear();
    isConnectionSuccessed_ = false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    // Loaded and initialised with the first exchange of the process.
    const tallymeter::CurlLibrary* curl = tallymeter::curlLibrary();
    if (left.count() <= 0 || curl == nullptr || !isAllowedAddress(*curl, address)) {
        return false;
    }
    CURL* easy = curl->easy_init();
    if (easy == nullptr) {
        return false;
    }
    // At least 1 ms is left here. Curl takes a timeout of 0 as no limit or as its own default,
    // which is why a spent deadline is turned away above. With 800 ms left and a longer
    // kRequestTimeout, the request gets 800.
    const long total = static_cast<long>(std::min(left, kRequestTimeout).count());
    curl->easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, total);
    curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
    // Keeps curl from using signals for its timeouts, which would disturb a process with several
    // threads.
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An error status ends the exchange at once; any status but 200 fails.
    curl->easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &receivedData_);
    // Never a copy from a cache on the way.
    curl_slist* headers = curl->slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl->slist_append(headers, "Pragma: no-cache");
    curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    const CURLcode result = curl->easy_perform(easy);
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl->easy_cleanup(easy);
    // Curl keeps a pointer to this list and no copy, so it has to live until the transfer is over.
    curl->slist_free_all(headers);
    // CURLE_OK alone is not enough. Curl does not follow redirects unless told to, and FAILONERROR
    // acts from 400 upwards, so a 302 ends as CURLE_OK and is refused by its status.
    isConnectionSuccessed_ = result == CURLE_OK && status == 200;
    return isConnectionSuccessed_;
}

bool GAServerSettingValidator::parseDisableUsageSurveyInfo() {
    // A refused body replaces earlier rules with null. containsDisableConditions dereferences the
    // pointer, so it may run only after this returned true.
    disableUsageSurveyInfoForMac_ = readRuleFile(receivedData_);
    return disableUsageSurveyInfoForMac_ != nullptr;
}

// Returns the macos array, or null when the body is not JSON of the expected layout. An empty
// array is a valid result: the check succeeds and matches nobody. The rules themselves are not
// looked at until containsDisableConditions runs.
std::unique_ptr<nlohmann::json> GAServerSettingValidator::readRuleFile(std::string_view body) {
    if (body.empty() || body.size() > kMaxBodySize) {
        return nullptr;
    }
    // A container deeper than the layout is dropped as it opens, so the tree
    // never holds one; the file is then refused.
    bool tooDeep = false;
    const json::parser_callback_t bounded = [&tooDeep](int depth, json::parse_event_t event,
                                                       json&) {
        // The root object opens at depth 0. Counting inwards through type, its first element,
        // disableUsageSurvey, macos and a rule, a list such as region opens at depth 6, so the
        // limit has to lie above that.
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= kMaxRuleFileDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    // The last argument turns a syntax error into a discarded value instead of an exception, so
    // bad JSON ends in the null return below.
    json root = json::parse(body, bounded, false);
    if (tooDeep || root.is_discarded() || !root.is_object()) {
        return nullptr;
    }
    json* type = nullptr;
    if (const auto it = root.find("type"); it != root.end()) {
        type = &*it;
    }
    if (type == nullptr || !type->is_array() || type->empty()) {
        return nullptr;
    }
    // Later elements of type are ignored.
    json& first = type->front();
    if (!first.is_object()) {
        return nullptr;
    }
    const auto rules = first.find("disableUsageSurvey");
    if (rules == first.end() || !rules->is_object()) {
        return nullptr;
    }
    const auto mac = rules->find("macos");
    if (mac == rules->end() || !mac->is_array()) {
        return nullptr;
    }
    // Moved out because the rest of the tree dies with this function.
    return std::make_unique<json>(std::move(*mac));
}

std::optional<bool> GAServerSettingValidator::checkRuleFile(std::string_view body,
                                                            const std::string& region,
                                                            float osMajorVersion,
                                                            const std::string& appVersion) {
    // A temporary validator holds the rules, so both entry points share one matching method; its
    // deadline plays no part here.
    GAServerSettingValidator validator;
    validator.disableUsageSurveyInfoForMac_ = readRuleFile(body);
    if (!validator.disableUsageSurveyInfoForMac_) {
        return std::nullopt;
    }
    try {
        return validator.containsDisableConditions(region, osMajorVersion, appVersion);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

bool GAServerSettingValidator::containsDisableConditions(const std::string& region,
                                                         float osMajorVersion,
                                                         const std::string& appVersion) const {
    // The rules are alternatives and the first match ends the loop, so a malformed rule behind it
    // goes unnoticed. A malformed rule ahead of it throws and fails the check.
    for (const json& rule : *disableUsageSurveyInfoForMac_) {
        if (!rule.is_object()) {
            throw json::type_error::create(302, "a rule is an object", &rule);
        }
        const json* regions = member(rule, "region");
        const json* versions = member(rule, "osMajorVersion");
        const json* maximum = member(rule, "maxVersionName");
        for (const json* list : {regions, versions}) {
            if (list != nullptr && !list->is_array()) {
                throw json::type_error::create(302, "a rule's list is an array", list);
            }
        }
        if (maximum != nullptr && !maximum->is_string()) {
            throw json::type_error::create(302, "a rule's version is a text", maximum);
        }
        // Each empty member matches everyone, so without this skip a rule of
        // {"region":[],"osMajorVersion":[],"maxVersionName":""} would switch reporting off for all
        // users.
        if (isBlank(regions) && isBlank(versions) && isBlank(maximum)) {
            continue;
        }
        bool worldWide = false;
        const bool regionMatch = isExcludedRegion(region, regions, worldWide);
        // A worldwide rule is decided before its versions are read, so {"region":["WW"]} is enough
        // on its own.
        if (worldWide) {
            return true;
        }
        // Every member is read, so a bad one fails the check whatever the region.
        const bool versionMatch = isExcludedOSVersion(osMajorVersion, versions);
        const bool appMatch = isExcludedMQTVersion(appVersion, maximum);
        // An absent member counts as no match and an empty one as a match. {"region":["US"]} alone
        // matches nobody; with "osMajorVersion":[] and "maxVersionName":"" added it matches every
        // known application version in US.
        if (regionMatch && versionMatch && appMatch) {
            return true;
        }
    }
    return false;
}

} // namespace qmk::common
