// One printer ICC profile of the colour management.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"

#include <memory>
#include <string>

namespace qmk::model {

class ProfileDataBase : public Observable {
    QMK_MODEL_BASE(ProfileDataBase)
    QMK_PROPERTY(bool, IsAuto, ProfileData_IsAuto, false)
    QMK_PROPERTY(std::string, FileName, ProfileData_FileName)
    QMK_PROPERTY(std::string, FilePath, ProfileData_FilePath)
    QMK_PROPERTY(std::string, Description, ProfileData_Description)
};

class ProfileData : public ProfileDataBase {
public:
    static std::shared_ptr<ProfileData> create(const std::string& fileName,
                                               const std::string& filePath,
                                               const std::string& description, bool isAuto);
    // File name, path and description of other with the given automatic flag.
    static std::shared_ptr<ProfileData> create(const ProfileData& other, bool isAuto);
};

} // namespace qmk::model
