// The information pairs that describe an image's slot on an ordinary layout
// page: its position and size as the preview shows them (turned with the
// preview's angle), in the environment's unit, and whether the layout uses
// registration marks.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>
#include <string>

namespace qmk::model {
class ILayoutAccessor;
class ImageSlotInfo;
class Rect;
} // namespace qmk::model

namespace qmk::view_model {

class ItemContentPresentationModel;

class LayoutInformationFactory {
public:
    // The accessor is not owned and must outlive the factory.
    LayoutInformationFactory(const model::ILayoutAccessor& layout, Rotate previewAngle);
    virtual ~LayoutInformationFactory() = default;

    static std::shared_ptr<LayoutInformationFactory> create(const model::ILayoutAccessor& layout,
                                                            Rotate previewAngle);

    // Null when no slot holds the image item.
    std::shared_ptr<ItemContentPresentationModel>
    createSlotPosition(const std::string& label, const model::ImageID& id, int itemID) const;
    std::shared_ptr<ItemContentPresentationModel>
    createSlotSize(const std::string& label, const model::ImageID& id, int itemID) const;
    // Always a pair: "IDS_USE_VALUE" or "IDS_DISREGARD_VALUE".
    std::shared_ptr<ItemContentPresentationModel>
    createRegistrationMarks(const std::string& label) const;
    // The slot's rectangle as the preview angle shows it (1/100 mm): at 90
    // degrees the left is the paper height less the slot's bottom and the top
    // the image margin's left, at 270 degrees the left is the slot's top and
    // the top the margin's right; both turned angles swap width and height.
    std::shared_ptr<model::Rect>
    calcSlotRect(const std::shared_ptr<model::ImageSlotInfo>& slot) const;

private:
    const model::ILayoutAccessor& m_layout;
    Rotate m_previewAngle;
};

} // namespace qmk::view_model
