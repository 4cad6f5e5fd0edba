// The usage-analytics manager: parameter reports collected per named event,
// and timings. The analytics client replaces the instance when it starts;
// until then everything is dropped.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::common {

// Events, keys and timings the image pipeline reports.
inline constexpr char PARAMETER_EVENT_NAME_FILELOAD[] = "FileLoad";
inline constexpr char PARAMETER_KEY_FORMAT[] = "Format";
inline constexpr char PARAMETER_KEY_PIXSIZE[] = "PixSize";
inline constexpr char PARAMETER_KEY_DPI[] = "dpi";
inline constexpr char PARAMETER_KEY_COLORSPACE[] = "ColorSpace";
inline constexpr char PARAMETER_KEY_CAMERANAME[] = "CameraName";
inline constexpr char PARAMETER_EVENT_NAME_PRINTSETTING[] = "PrintSetting";
inline constexpr char PARAMETER_KEY_IMAGEPROCCESING[] = "ImageProccesing";
inline constexpr char TIMING_CATEROGY_FILELOAD[] = "FileLoad";
inline constexpr char TIMING_NAME_FILELOAD[] = "FileLoad";

// The event of a launch after a run that did not end normally.
inline constexpr char EVENT_ACTION_FATAL[] = "Fatal";
inline constexpr char EVENT_LABEL_CRUSH[] = "Crush";
// An event without a value.
inline constexpr std::int64_t EVENT_VALUE_NODATA = -1;

class GAManager {
public:
    virtual ~GAManager() = default;

    // The installed manager, or the silent one when none is installed.
    static GAManager& instance();
    // Installs another manager (not owned); null restores the silent one.
    static void setInstance(GAManager* manager);

    // Sets a string parameter on the report being collected for the event.
    virtual void setParamString(const std::string& event, const std::string& key,
                                const std::string& value);
    // Sends the report collected for the event when it holds any parameter,
    // then discards it.
    virtual void recordParameterInfo(const std::string& event);
    // Records one event; EVENT_VALUE_NODATA for an event without a value.
    virtual void recordEventInfo(const std::string& action, const std::string& label,
                                 std::int64_t value);
    // Records one timing in milliseconds.
    virtual void recordTimingInfo(const std::string& category, const std::string& name,
                                  std::int64_t milliseconds);
};

} // namespace qmk::common
