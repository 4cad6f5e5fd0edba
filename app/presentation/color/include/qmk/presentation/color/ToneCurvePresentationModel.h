// The tone-curve editor: maps the logical 0..255 square onto its display
// area, decides what a press, a drag, a hover or a key does to the anchors of
// its curve (grab, insert, drag, remove, select, nudge), keeps the input and
// output fields of the selected anchor and recomputes the curve through the
// tone-curve spline after every change. A display area of zero width or
// height counts as none: every conversion gives (0, 0), and no press grabs
// or inserts. Main thread only.
#pragma once

#include "qmk/presentation/color/ToneCurvePresentationModelBase.h"

#include <array>
#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ToneCurvePresentationModel : public ToneCurvePresentationModelBase {
public:
    // The modifier bits and key codes the editor understands.
    static constexpr model::ModifierKeys kShiftModifier = 1u << 17;
    static constexpr model::ModifierKeys kCommandModifier = 1u << 20;
    static constexpr model::Key kKeyLeft = 123;
    static constexpr model::Key kKeyRight = 124;
    static constexpr model::Key kKeyDown = 125;
    static constexpr model::Key kKeyUp = 126;
    static constexpr model::Key kKeyTab = 48;
    static constexpr model::Key kKeyForwardDelete = 117;

    static std::shared_ptr<ToneCurvePresentationModel> create();
    // A new curve with the two default anchors and an empty display area.
    void initialize() override;

    model::Point displayPointToLogicalPoint(const model::PointDouble& point) const;
    model::Point displayPointToLogicalPoint(double x, double y) const;
    model::PointDouble logicalPointToDisplayPoint(const model::Point& point) const;
    model::PointDouble logicalPointToDisplayPoint(int32_t x, int32_t y) const;

    // The first anchor within a squared logical distance of 36, or -1.
    int findNearestAnchor(const model::PointDouble& point) const;
    // The nearest anchor, else an end anchor when the pointer lies beyond
    // it, else -1; -1 with fewer than two anchors or without an area.
    int determineNearPoint(const model::PointDouble& point) const;
    // Where an anchor may be inserted on the curve near the pointer, or -1.
    int determineInsertIndex(const model::PointDouble& point) const;
    // An anchor or 0 for an index beyond the list.
    int32_t peekX(int index) const;
    int32_t peekY(int index) const;

protected:
    void onAnchorsChanged() override;
    void onMovableDisplayAreaChanged() override;
    void onSelectedAnchorIndexChanged() override { updateInputAndOutput(); }
    void onInputChanged() override { moveCurrentAnchorToInputAndOutputPoint(); }
    void onOutputChanged() override { moveCurrentAnchorToInputAndOutputPoint(); }
    void onMouseEnter(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseLeftButtonDown(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseLeftButtonUp(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseMove(const std::shared_ptr<model::MouseEventData>& event) override;
    void onKeyDown(const std::shared_ptr<model::KeyEventData>& event) override;
    void onCorrectInputAndOutputValues() override { updateInputAndOutput(); }

private:
    struct Area {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };
    // False without a rectangle or with a width or height of zero.
    bool displayArea(Area& area) const;
    bool isValidIndex(int index) const;
    bool insertAnchorToDisplayPoint(int index, const model::PointDouble& point);
    void moveAnchorToDisplayPoint(const model::PointDouble& point);
    void hoverAt(const model::PointDouble& point);
    bool handleKeyDown(const model::KeyEventData& event);
    void selectPreviousAnchor();
    void selectNextAnchor();
    void updateInputAndOutput();
    void moveCurrentAnchorToInputAndOutputPoint();
    void updateCurve();
    void updateDisplayCurve();
    void updateDisplayAnchors();

    std::shared_ptr<model::PointDouble> mousePosition;
    std::shared_ptr<model::Point> dragAnchor;
    int dragIndex = -1;
    std::array<int32_t, 256> curve{};
    bool leftButtonDown = false;
    bool mouseInside = false;
    bool updatingInputAndOutput = false;
};

} // namespace qmk::view_model
