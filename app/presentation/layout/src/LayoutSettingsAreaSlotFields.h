// The current slot's fields of the layout settings area as the turned
// preview shows them: the position, size and margins with their lower and
// upper limits and limit texts, each committed field one slot edit through
// the services, the continuous edits of the spin buttons, and whether the
// alignment buttons are swapped. The area owns it and tells it of every
// change of the values it reads.
#pragma once

#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel;
class LayoutSettingsAreaRectInfo;

class LayoutSettingsAreaSlotFields {
public:
    enum class Edge { Left, Top, Width, Height };
    enum class Side { Left, Top, Right, Bottom };

    explicit LayoutSettingsAreaSlotFields(LayoutSettingsAreaPresentationModel& area);
    ~LayoutSettingsAreaSlotFields();

    // Takes the mapping of the preview's upside angle.
    void resetRectInfo();
    // A turned preview: every field and limit again, and the alignment buttons.
    void showTurned();

    void updateCurrentRect();
    void updateCurrentMargin();
    void updateMinMargin();
    void updateMaxMargin();
    void updateMinRect();
    void updateMaxRect();
    void updateMarginLimitTexts();
    void updateRectLimitTexts();

    // A committed position, size or margin field: one slot edit when its text
    // could be read and the value differs from the one shown.
    void correctRect(Edge edge);
    void correctMargin(Side side);

    // The spin buttons' continuous edits of the slot's size or margins.
    void startContinuous(bool margin);
    void endContinuous(bool margin);

private:
    void clearMarginLimitTexts();
    void clearRectLimitTexts();

    LayoutSettingsAreaPresentationModel& m_area;
    std::shared_ptr<LayoutSettingsAreaRectInfo> m_rectInfo;
};

} // namespace qmk::view_model
