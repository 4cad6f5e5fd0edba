// The image root's start-up images: another owner's through the delegate
// (the pattern print's root), else the host's through the image manager,
// each host image made by the import editor.
#pragma once

#include "qmk/imagemodel/ImageRootContext.h"

#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class IImageRootDelegate;
class ImageRoot;
class ImageRootImportEditor;

class ImageRootStartUpEditor {
public:
    // root is the one handed to the delegate; the context, the import editor
    // and the root outlive the editor.
    ImageRootStartUpEditor(const ImageRootContext& context, const ImageRootImportEditor& import,
                           ImageRoot& root)
        : context_(context)
        , import_(import)
        , root_(root) {}

    // Not owned; null for none.
    void setDelegate(IImageRootDelegate* delegate) { delegate_ = delegate; }

    // The delegate's images, or when it declines (and the launch is not
    // stand-alone) or there is none, the host's. True when the images could
    // be set up; the master list is set when its length differs.
    bool setupImages(bool standAlone, bool currentImageOnly);
    // The files of a folder hand-off that could not be read: left out of
    // the images, named here (the folder's files by name) until taken.
    std::vector<std::string> takeFilesLeftOut() { return std::exchange(leftOut_, {}); }

private:
    // Appends the host's images, skipping those without a name; with
    // currentImageOnly only the host's current image gets an item, else
    // every valid one. False when the host cannot say how many there are or
    // which is current, or there is no image manager.
    bool setupHostImages(bool currentImageOnly, ImageList& images) const;

    const ImageRootContext& context_;
    const ImageRootImportEditor& import_;
    ImageRoot& root_;
    IImageRootDelegate* delegate_ = nullptr;
    mutable std::vector<std::string> leftOut_;
};

} // namespace qmk::model
