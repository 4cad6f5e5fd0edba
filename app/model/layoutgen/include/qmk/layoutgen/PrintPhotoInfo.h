// One item of the photo information and whether it is printed.
#pragma once

#include "qmk/layoutgen/ImagePhotoInfo.h"
#include "qmk/layoutgen/PrintPhotoInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class PrintPhotoInfo : public PrintPhotoInfoBase {
public:
    static std::shared_ptr<PrintPhotoInfo> create();
    static std::shared_ptr<PrintPhotoInfo> create(PrintPhotoInfoType type, bool use);

    // The item's text of the image; empty when the item is not used, is
    // unknown or the image has no EXIF summary (the name excepted).
    std::string getTargetExifValueIfNeed(const ImagePhotoInfo& image) const;
};

} // namespace qmk::model
