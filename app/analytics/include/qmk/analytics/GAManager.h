// The usage-analytics manager every area reports to: screen views, events,
// timings and parameter reports collected per named report. The analytics
// client installs its own manager when the program starts; until then, and
// in every program without it, the silent manager built in here drops
// everything.
#pragma once

#include "qmk/analytics/GAVocabulary.h"

#include <cstdint>
#include <string>

namespace qmk::common {

class GAManager {
public:
    virtual ~GAManager() = default;

    // The installed manager, or the silent one when none is installed.
    static GAManager& instance();
    // Installs another manager (not owned); null restores the silent one.
    static void setInstance(GAManager* manager);

    // One screen-view report.
    virtual void recordScreenInfo(const std::string& screenName);
    // One event; category, label and value follow from the action (a table
    // may replace the label and value given). EVENT_VALUE_NODATA: no value.
    virtual void recordEventInfo(const std::string& action, const std::string& label,
                                 std::int64_t value);
    // One timing in milliseconds; its label follows from category and name.
    virtual void recordTimingInfo(const std::string& category, const std::string& name,
                                  std::int64_t milliseconds);

    // Parameters of the report being collected under `event` ("PrintSetting",
    // "FileLoad" or "DPL"; other names are ignored). A key set twice keeps
    // the later value.
    virtual void setParamString(const std::string& event, const std::string& key,
                                const std::string& value);
    virtual void setParamNumber(const std::string& event, const std::string& key,
                                std::int64_t value);
    virtual void setParamBoolean(const std::string& event, const std::string& key, bool value);
    // Sends the report collected under `event` when it holds any parameter,
    // then starts a new one; without parameters nothing is sent.
    virtual void recordParameterInfo(const std::string& event);

    // The user's answer to the consent question.
    virtual void setLicenseAgreement(bool agreed);
    // Reporting is off because of the user's region; consent is then not asked.
    virtual bool isDisabledTrackingForLocale() const;
    // Reporting is off by the maker's server setting.
    virtual bool isDisabledTrackingForServerSetting() const;
    // The action of the start-up operating-system event ("Mac").
    virtual std::string osName() const;
    // The operating-system version as major.minor.patch.
    virtual std::string osVersion() const;

    // Events completed and sent later, at most one per action.
    virtual void addEventInfoCache(const std::string& action, const std::string& label,
                                   std::int64_t value);
    virtual void updateEventInfoCacheValue(const std::string& action, std::int64_t value);
    // Sends the cached event of the action and forgets it; false when none.
    virtual bool recordEventInfoCache(const std::string& action);
};

} // namespace qmk::common
