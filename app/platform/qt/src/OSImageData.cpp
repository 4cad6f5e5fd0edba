/*
 * Holds a Qt image behind an impl pointer, converted from model pixels or handed over ready-made.
 */
#include "qmk/platform/qt/OSImageData.h"

#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"

namespace qmk::view_model {

OSImageData::OSImageData(const model::IImageData& image)
    : impl_(std::make_unique<common::OSImageDataImpl>(
          platform::QMKImageDataConverter::imageWithImageData(image, false))) {}

OSImageData::OSImageData(std::unique_ptr<common::OSImageDataImpl> impl)
    : impl_(std::move(impl)) {}

// Defaulted here, where OSImageDataImpl is complete, as unique_ptr needs to delete it.
OSImageData::~OSImageData() = default;

} // namespace qmk::view_model
