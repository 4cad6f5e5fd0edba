// The monochrome presets of the corrections: a tone (id, shown name, point
// on the tone plane) and a contrast (id, shown name).
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Point.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>

namespace qmk::model {

// The monochrome tones.
namespace monochrome_tone {
constexpr MonochromeID ColorTone = 1;  // the preset left of neutral
constexpr MonochromeID BlackWhite = 2; // neutral
constexpr MonochromeID WarmTone = 3;
constexpr MonochromeID Custom = 4; // any other point
} // namespace monochrome_tone

// The monochrome contrasts, softest first.
namespace monochrome_contrasty {
constexpr MonochromeContrastyID Soft = -3;
constexpr MonochromeContrastyID Normal = -2;
constexpr MonochromeContrastyID WeakContrasty = -1;
constexpr MonochromeContrastyID Contrasty = 0;
constexpr MonochromeContrastyID StrongContrasty = 1;
} // namespace monochrome_contrasty

class MonochroToneDataBase : public Observable {
    QMK_MODEL_BASE(MonochroToneDataBase)
    QMK_PROPERTY(MonochromeID, Id, MonochroToneData_Id, 0)
    QMK_PROPERTY(std::string, Name, MonochroToneData_Name)
    QMK_PROPERTY(std::shared_ptr<Point>, Point, MonochroToneData_Point)
};

class MonochroToneData : public MonochroToneDataBase {
public:
    static std::shared_ptr<MonochroToneData> create() {
        return createInstance<MonochroToneData, MonochroToneDataBase>();
    }
    // Same id and name, points equal by value (both missing counts as equal).
    bool isEqual(const MonochroToneData& other) const;
};

class MonochromeContrastyDataBase : public Observable {
    QMK_MODEL_BASE(MonochromeContrastyDataBase)
    QMK_PROPERTY(MonochromeContrastyID, Id, MonochromeContrastyData_Id, 0)
    QMK_PROPERTY(std::string, Name, MonochromeContrastyData_Name)
};

class MonochromeContrastyData : public MonochromeContrastyDataBase {
public:
    static std::shared_ptr<MonochromeContrastyData> create() {
        return createInstance<MonochromeContrastyData, MonochromeContrastyDataBase>();
    }
    bool isEqual(const MonochromeContrastyData& other) const {
        return getId() == other.getId() && getName() == other.getName();
    }
};

} // namespace qmk::model
