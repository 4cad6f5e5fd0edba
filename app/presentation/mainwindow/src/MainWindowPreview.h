// The main window's preview area as the window and its collaborators use
// it, so that they need the preview's header only declared: the area made
// and bound to the main model, a view point mapped back into the page, the
// roll-paper preview shown and the preview's kind.
#pragma once

#include <cstdint>
#include <memory>

namespace qmk::model {
class Point;
class PointDouble;
} // namespace qmk::model

namespace qmk::view_model {

class ILayoutSettingsAreaPreviewArea;
class MainWindowPresentationModel;
class MainWindowPresentationModelBase;
class PreviewAreaPresentationModel;

// The window's one preview area, made at initialisation, with the window as
// its owner and drag-and-drop owner.
void createPreviewArea(MainWindowPresentationModel& window);
// The preview follows the window's main model.
void bindPreviewArea(const MainWindowPresentationModelBase& window);
// The preview's kind again after a category change; its images again after
// a monitor profile change.
void updatePreviewType(PreviewAreaPresentationModel& preview);
void updatePreviewImages(PreviewAreaPresentationModel& preview);
// The preview as the layout settings area reads it, and its kind (1 the
// index preview).
std::shared_ptr<ILayoutSettingsAreaPreviewArea>
asLayoutSettingsAreaPreview(const std::shared_ptr<PreviewAreaPresentationModel>& preview);
uint32_t currentPreviewType(const PreviewAreaPresentationModel& preview);

// A view point mapped back into the page (1/100 mm), truncated toward zero;
// false when the preview's transform cannot map it.
bool pointOnPreviewPage(const PreviewAreaPresentationModel& preview, const model::PointDouble& view,
                        model::Point& page);

// The preview shows the roll paper.
void showRollPaperPreview(PreviewAreaPresentationModel& preview);

} // namespace qmk::view_model
