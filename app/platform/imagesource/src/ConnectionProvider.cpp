/*
 * Gives the optional queries their default answer: a source that does not override one reports
 * NotSupported, and whatever outputs the caller passed stay untouched.
 */
#include "qmk/imagesource/ConnectionProvider.h"

namespace qmk::model {

unsigned int ConnectionProvider::createMonitorProfile(unsigned int*,
                                                      std::shared_ptr<ColorProfileData>*) const {
    return ILResult::NotSupported;
}

unsigned int ConnectionProvider::createStringForKey(unsigned int, std::string*) const {
    return ILResult::NotSupported;
}

unsigned int ConnectionProvider::getImageProcMode(unsigned int, unsigned int*) const {
    return ILResult::NotSupported;
}

} // namespace qmk::model
