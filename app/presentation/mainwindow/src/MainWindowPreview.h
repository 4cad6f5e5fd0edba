// The main window's preview area as its collaborators use it, so that they
// need the preview's header only declared: a view point mapped back into
// the page, and the roll-paper preview shown.
#pragma once

namespace qmk::model {
class Point;
class PointDouble;
} // namespace qmk::model

namespace qmk::view_model {

class PreviewAreaPresentationModel;

// A view point mapped back into the page (1/100 mm), truncated toward zero;
// false when the preview's transform cannot map it.
bool pointOnPreviewPage(const PreviewAreaPresentationModel& preview, const model::PointDouble& view,
                        model::Point& page);

// The preview shows the roll paper.
void showRollPaperPreview(PreviewAreaPresentationModel& preview);

} // namespace qmk::view_model
