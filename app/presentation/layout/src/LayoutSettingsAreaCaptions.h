// The layout settings area's captions and centring choices by layout
// category: the position and size captions (outside the standard
// category's slot position types) and the centring choices with the
// gallery wrap's names, the current choice kept.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel;

class LayoutSettingsAreaCaptions {
public:
    explicit LayoutSettingsAreaCaptions(LayoutSettingsAreaPresentationModel& area)
        : m_area(area) {}

    void updateLabels();
    void offerCenterAlignments(model::TypeID category);

private:
    LayoutSettingsAreaPresentationModel& m_area;
};

} // namespace qmk::view_model
