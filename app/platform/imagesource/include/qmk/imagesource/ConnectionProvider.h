// The base of the image sources: both faces the application takes from its
// launching host, the settings (first base) and the image loader (second
// base). Its defaults for the monitor profile, the strings and the
// processing mode answer "not supported" (4) and touch no output; every
// other operation is the source's own.
#pragma once

#include "qmk/image/IAppSettings.h"
#include "qmk/image/IImageLoader.h"

namespace qmk::model {

class ConnectionProvider : public IAppSettings, public IImageLoader {
public:
    ~ConnectionProvider() override = default;

    unsigned int createMonitorProfile(unsigned int* selector,
                                      std::shared_ptr<ColorProfileData>* profile) const override;
    unsigned int createStringForKey(unsigned int key, std::string* value) const override;
    unsigned int getImageProcMode(unsigned int index, unsigned int* mode) const override;
};

} // namespace qmk::model
