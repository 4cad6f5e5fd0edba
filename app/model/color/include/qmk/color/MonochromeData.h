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
