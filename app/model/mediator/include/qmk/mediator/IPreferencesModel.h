// What the preference bridges need of the main model: the current print
// setting of its printer, null while there is none. The main model
// implements it.
#pragma once

namespace qmk::model {

class IPrintSettingPreferences;

class IPreferencesModel {
public:
    virtual IPrintSettingPreferences* printSettingPreferences() const = 0;

protected:
    ~IPreferencesModel() = default;
};

} // namespace qmk::model
