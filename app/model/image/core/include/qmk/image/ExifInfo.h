// The photo information of one image as the application shows and prints
// it: ten display texts, empty where the image does not say.
#pragma once

#include <string>

namespace qmk::model {

struct ExifInfo {
    std::string date; // "YYYY/MM/DD hh:mm:ss"
    std::string model;
    std::string lens;
    std::string mode;
    std::string timeValue;
    std::string apertureValue;
    std::string exposureValue;
    std::string iso;
    std::string whiteBalance;
    std::string pictureStyle;
};

} // namespace qmk::model
