// Bringing images into the image root: files imported within the limits,
// and the making of one new image of the host or of a file with its usage
// report, which the start-up images use too.
#pragma once

#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/imagemodel/ImageRootContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IImageRootObserver;
class ImportFileData;

class ImageRootImportEditor {
public:
    // The context outlives the editor.
    explicit ImageRootImportEditor(const ImageRootContext& context)
        : context_(context) {}

    // Told after an import added images; not owned, null for none.
    void setObserver(IImageRootObserver* observer) { observer_ = observer; }

    // True when count more images stay within 100.
    bool canAddImageFiles(unsigned int count) const;
    // Appends an image per file that can be described, each with
    // itemsPerImage items, in one change of the master list, then tells the
    // observer. Every file left out is noted on the request with why
    // (ImportFileData::leftOutFiles). 0 (also when no file could be
    // described); 2 when the files
    // would take the root beyond 100 images; 5 for no files or more than 100
    // items. ids and sets may be null; they get the new images' identifiers
    // and one set per new item.
    MQTResult importFiles(const ImportFileData& files, unsigned itemsPerImage,
                          std::vector<ImageID>* ids,
                          std::vector<std::shared_ptr<ImageIDSet>>* sets) const;

    // A new image of the host (empty path) or of a file, with a new number;
    // null when a file cannot be described (a folder, no image manager, an
    // unreadable file, a JPEG cut short), with the loader's result code in
    // *refusal when refusal is not null. A host image that cannot be described, or whose
    // processing mode the RAW host cannot give, is made invalid. A described
    // image reports its format, pixel size, resolution and colour space as
    // "FileLoad"; every image made sends the report.
    std::shared_ptr<Image> createImage(unsigned int sourceIndex, const std::string& name,
                                       const std::string& fullPath,
                                       unsigned int* refusal = nullptr) const;
    // The source type of the launch kind: RAW host 1, Lightroom 2, Photoshop
    // 0, files 3.
    static ImageSourceType imageSourceTypeForAppType();
    // 0 and the colour-space name of the spec's profile, else 3 with *name
    // untouched.
    static int getColorSpace(const ImageDataSpec& spec, std::string* name);

private:
    const ImageRootContext& context_;
    IImageRootObserver* observer_ = nullptr;
};

} // namespace qmk::model
