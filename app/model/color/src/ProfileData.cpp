// One printer ICC profile of the colour management.
#include "qmk/color/ProfileData.h"

namespace qmk::model {

std::shared_ptr<ProfileData> ProfileData::create(const std::string& fileName,
                                                 const std::string& filePath,
                                                 const std::string& description, bool isAuto) {
    auto profile = createInstance<ProfileData, ProfileDataBase>();
    profile->setFileName(fileName);
    profile->setFilePath(filePath);
    profile->setDescription(description);
    profile->setIsAuto(isAuto);
    return profile;
}

// Takes the three strings from the other profile but the automatic flag from the argument, so an
// ordinary profile can serve as the source of an automatic entry and the reverse. The result is a
// separate object.
std::shared_ptr<ProfileData> ProfileData::create(const ProfileData& other, bool isAuto) {
    return create(other.getFileName(), other.getFilePath(), other.getDescription(), isAuto);
}

} // namespace qmk::model
