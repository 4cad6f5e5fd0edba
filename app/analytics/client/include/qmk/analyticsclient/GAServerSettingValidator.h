// Asks the maker's configuration file whether usage reporting must be
// switched off for this user: by region, by operating-system major version
// and up to an application version. One validator serves one check.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qmk::common {

class GAServerSettingValidator {
public:
    // Time allowed for connecting and for the whole exchange.
    static constexpr std::chrono::milliseconds kRequestTimeout{2000};
    // The check answers within this time after the validator is made.
    static constexpr std::chrono::nanoseconds kDeadline{2'100'000'000};
    // A rule file is a few hundred bytes: a longer body is refused.
    static constexpr std::size_t kMaxBodySize = 64 * 1024;
    // The rule file's layout nests its containers seven deep (root, "type",
    // its entry, "disableUsageSurvey", "macos", a rule, a rule's list): a
    // deeper one is refused.
    static constexpr int kMaxRuleFileDepth = 7;

    GAServerSettingValidator();
    ~GAServerSettingValidator();
    GAServerSettingValidator(const GAServerSettingValidator&) = delete;
    GAServerSettingValidator& operator=(const GAServerSettingValidator&) = delete;

    // True when a rule of the file at `address` covers a user of `region`
    // (a two-letter country code, or empty), of the operating-system major
    // version and of the application version (major.minor.patch). False when
    // none does, and on every failure: no answer before the deadline, a
    // status other than 200, a body that is no JSON or not laid out as a
    // rule file. The address must be https (plain http only to a loopback
    // host); any other address is a failure without a request.
    bool needDisableUsageSurvey(const std::string& address, const std::string& region,
                                float osMajorVersion, const std::string& appVersion);
    // Whether the last check fetched, read and evaluated the file.
    bool isSuccessfulLastServerAccess() const { return isSuccessfulLastServerAccess_; }

    // What a check answers for a body the server sent: whether a rule
    // covers the user; nothing when the body is not a rule file (too long,
    // too deep, no JSON, not laid out as one, a value of the wrong kind).
    static std::optional<bool> checkRuleFile(std::string_view body, const std::string& region,
                                             float osMajorVersion, const std::string& appVersion);

    // The region a country code stands for in the rules: the code itself
    // when the region table has it, else "other" (the empty code included).
    static std::string getRegionName(const std::string& code);

private:
    bool getDisableUsageSurveyInfo(const std::string& address);
    bool parseDisableUsageSurveyInfo();
    // The "macos" rule list of a rule file's body; null when the body is
    // not a rule file.
    static std::unique_ptr<nlohmann::json> readRuleFile(std::string_view body);
    bool containsDisableConditions(const std::string& region, float osMajorVersion,
                                   const std::string& appVersion) const;

    std::chrono::steady_clock::time_point deadline_;
    bool isConnectionSuccessed_ = false;
    bool isSuccessfulLastServerAccess_ = false;
    std::string receivedData_;
    std::unique_ptr<nlohmann::json> disableUsageSurveyInfoForMac_;
};

} // namespace qmk::common
