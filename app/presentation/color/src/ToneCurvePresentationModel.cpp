/*
 * Turns mouse and key input into edits of a tone curve, and turns its anchors back into points to
 * draw. Edits go to m_Model; the base class then refreshes the copy in m_Anchors and calls
 * onAnchorsChanged, which rebuilds the display points, the curve table and the input and output
 * values. Hit tests read m_Anchors and the table, so they rely on that refresh. Logical levels run
 * from 0 to 255 with y upwards, while display y runs downwards. A drag starts at button down, is
 * computed from the stored start position on each move, and ends at button up.
 */
#include "qmk/presentation/color/ToneCurvePresentationModel.h"

#include "sspl/ARSpline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qmk::view_model {

namespace {

constexpr int kEditorToneLevels = 256;
// Compared with a squared distance, so the grab radius is 6 levels: an offset of (4, 4) gives 32
// and hits, (5, 4) gives 41 and misses.
constexpr int kEditorGrabDistanceSquared = 36;
constexpr int kEditorInsertReach = 6;

int32_t truncatedToneLevel(double value) {
    // Rounds towards zero on both sides, so 2.9 becomes 2 and -0.9 becomes 0.
    return static_cast<int32_t>(std::trunc(value));
}

} // namespace

std::shared_ptr<ToneCurvePresentationModel> ToneCurvePresentationModel::create() {
    return qmk::createInstance<ToneCurvePresentationModel, ToneCurvePresentationModelBase>();
}

void ToneCurvePresentationModel::initialize() {
    // Gives the editor a curve and an area object of its own, before a caller supplies others.
    setModel(model::ToneCurve::create());
    setMovableDisplayArea(RectDoublePresentationModel::create());
}

// ---- coordinates ----

bool ToneCurvePresentationModel::displayArea(Area& area) const {
    const auto rect = getMovableDisplayArea();
    // Width and height are divisors in the conversions, so a missing or flat area is refused here,
    // and area is then left unset.
    if (!rect || rect->getWidth() == 0 || rect->getHeight() == 0) {
        return false;
    }
    area = {rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight()};
    return true;
}

model::Point ToneCurvePresentationModel::displayPointToLogicalPoint(double x, double y) const {
    Area a;
    if (!displayArea(a)) {
        return model::Point(0, 0);
    }
    // For an area at (0, 0) of 512 by 512, the point (256, 0) gives x = 128 and y = 511 * 256 /
    // 512 = 255.5, cut to 255; the bottom row, 511, gives y = 0. Nothing is clamped: a pointer
    // outside the area yields levels below 0 or above 255.
    return model::Point(
        truncatedToneLevel(((x - a.left) * kEditorToneLevels) / a.width),
        truncatedToneLevel((((a.height - 1) - (y - a.top)) * kEditorToneLevels) / a.height));
}

model::Point
ToneCurvePresentationModel::displayPointToLogicalPoint(const model::PointDouble& point) const {
    return displayPointToLogicalPoint(point.getX(), point.getY());
}

model::PointDouble ToneCurvePresentationModel::logicalPointToDisplayPoint(int32_t x,
                                                                          int32_t y) const {
    Area a;
    if (!displayArea(a)) {
        return model::PointDouble(0, 0);
    }
    const double scale = 1.0 / kEditorToneLevels;
    // Inverse of the conversion above, with the same height - 1 offset. In a 512 high area at top
    // 0, level 255 lands on -510 + 511 = 1, which converts back to 255.
    return model::PointDouble((a.width * x) * scale + a.left,
                              ((a.height * y) * -scale + (a.height - 1)) + a.top);
}

model::PointDouble
ToneCurvePresentationModel::logicalPointToDisplayPoint(const model::Point& point) const {
    return logicalPointToDisplayPoint(point.getX(), point.getY());
}

// ---- hit tests ----

bool ToneCurvePresentationModel::isValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(m_Anchors.size());
}

int32_t ToneCurvePresentationModel::peekX(int index) const {
    // A bad index or a null anchor reads as 0, so callers can look up positions without testing
    // first.
    return isValidIndex(index) && m_Anchors[index] ? m_Anchors[index]->getX() : 0;
}

int32_t ToneCurvePresentationModel::peekY(int index) const {
    return isValidIndex(index) && m_Anchors[index] ? m_Anchors[index]->getY() : 0;
}

// Distance is measured in levels, not pixels, so the grab zone grows with the area: 6 levels are
// 12 pixels across a 512 wide one. At equal distance the lower index wins.
int ToneCurvePresentationModel::findNearestAnchor(const model::PointDouble& point) const {
    const model::Point p = displayPointToLogicalPoint(point);
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int i = 0; i < static_cast<int>(m_Anchors.size()); ++i) {
        const long long dx = p.getX() - peekX(i);
        const long long dy = p.getY() - peekY(i);
        const long long distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best != -1 && bestDistance <= kEditorGrabDistanceSquared ? best : -1;
}

int ToneCurvePresentationModel::determineNearPoint(const model::PointDouble& point) const {
    Area a;
    const int count = static_cast<int>(m_Anchors.size());
    if (count < 2 || !displayArea(a)) {
        return -1;
    }
    const int nearest = findNearestAnchor(point);
    if (nearest != -1) {
        return nearest;
    }
    const int32_t x = displayPointToLogicalPoint(point).getX();
    // Beyond the end anchors the pointer takes hold of the nearer end at whatever height it is. As
    // hover and press ask this test first, no anchor is inserted out there.
    if (x <= peekX(0)) {
        return 0;
    }
    if (x >= peekX(count - 1)) {
        return count - 1;
    }
    return -1;
}

// Finds where a new anchor would go if the pointer is close to the drawn curve. It picks the curve
// step nearest to the pointer in x among those close enough in y, then counts the anchors to the
// left of it.
int ToneCurvePresentationModel::determineInsertIndex(const model::PointDouble& point) const {
    Area a;
    if (!m_Model || !displayArea(a)) {
        return -1;
    }
    const model::Point p = displayPointToLogicalPoint(point);
    const int x = p.getX();
    const int y = p.getY();
    int chosen = -1;
    int chosenReach = std::numeric_limits<int>::max();
    // The bounds keep both s and s + 1 inside the table: x = 100 scans 94 to 105, x = 255 scans
    // 249 to 254, and x = 300 scans nothing.
    for (int s = std::max(x, kEditorInsertReach) - kEditorInsertReach;
         s <= std::min(x, kEditorToneLevels - 1 - kEditorInsertReach) + kEditorInsertReach - 1;
         ++s) {
        const int low = std::min(curve[s], curve[s + 1]);
        const int high = std::max(curve[s], curve[s + 1]);
        // A step between levels 100 and 104 accepts y from 95 to 109. Taking the lower and higher
        // end lets falling steps work as well.
        if (low - kEditorInsertReach < y && y < high + kEditorInsertReach) {
            const int reach = std::abs(s + 1 - x);
            // The strict comparison keeps the left step on a tie: for x = 100, steps 98 and 100
            // both have reach 1 and 98 stays, unless 99 also fits with reach 0.
            if (reach < chosenReach) {
                chosenReach = reach;
                chosen = s;
            }
        }
    }
    if (chosen == -1) {
        return -1;
    }
    int index = 0;
    // Relies on the anchors being in ascending x order. With anchors at 0, 128 and 255 and chosen
    // = 99, just the first lies below 100, so the index is 1.
    while (index < static_cast<int>(m_Anchors.size()) && peekX(index) < chosen + 1) {
        ++index;
    }
    // The model has the last word on whether the curve can take another anchor at this place.
    return m_Model->canInsertAnchor(index) ? index : -1;
}

// ---- pointer ----

bool ToneCurvePresentationModel::insertAnchorToDisplayPoint(int index,
                                                            const model::PointDouble& point) {
    const model::Point p = displayPointToLogicalPoint(point);
    return m_Model && m_Model->insertAnchor(index, p.getX(), p.getY());
}

void ToneCurvePresentationModel::moveAnchorToDisplayPoint(const model::PointDouble& point) {
    Area a;
    if (!m_Model || !mousePosition || !dragAnchor || !displayArea(a)) {
        return;
    }
    // The move is the whole distance since the press added to the anchor's starting place, so an
    // anchor grabbed off its centre does not jump to the pointer. In a 512 wide area, 20 pixels to
    // the right add 10 levels. This needs dragAnchor to keep its values from the press.
    const int32_t x =
        dragAnchor->getX() +
        truncatedToneLevel(((point.getX() - mousePosition->getX()) * kEditorToneLevels) / a.width);
    // Subtracted, because display y grows downwards while levels grow upwards.
    const int32_t y =
        dragAnchor->getY() -
        truncatedToneLevel(((point.getY() - mousePosition->getY()) * kEditorToneLevels) / a.height);
    m_Model->moveAnchor(dragIndex, x, y);
}

void ToneCurvePresentationModel::hoverAt(const model::PointDouble& point) {
    // Grabbing is tested before inserting, in the same order as on a press, so the cursor
    // announces what a click would do.
    if (determineNearPoint(point) != -1) {
        setCursor(ToneCurve::Cursor::Move);
    } else if (determineInsertIndex(point) != -1) {
        setCursor(ToneCurve::Cursor::Insert);
    } else {
        setCursor(ToneCurve::Cursor::Arrow);
    }
}

void ToneCurvePresentationModel::onMouseEnter(const std::shared_ptr<model::MouseEventData>&) {
    mouseInside = true;
}

void ToneCurvePresentationModel::onMouseLeave(const std::shared_ptr<model::MouseEventData>&) {
    mouseInside = false;
    // During a drag the pointer may leave the area without the cursor changing; button up settles
    // the cursor afterwards.
    if (!leftButtonDown) {
        setCursor(ToneCurve::Cursor::Outside);
    }
}

void ToneCurvePresentationModel::onMouseLeftButtonDown(
    const std::shared_ptr<model::MouseEventData>& event) {
    if (!event || !event->getPosition()) {
        return;
    }
    const model::PointDouble& position = *event->getPosition();
    leftButtonDown = true;
    mousePosition = model::PointDouble::create(position);
    int hit = determineNearPoint(position);
    // Cleared before the early returns below, so a press that hits nothing leaves no old drag for
    // the next move to continue.
    dragIndex = -1;
    if (!m_Model) {
        return;
    }
    // With the command modifier a press removes an anchor and returns before a drag is set up.
    if ((event->getModifiers() & kCommandModifier) != 0) {
        const int selected = getSelectedAnchorIndex();
        if (m_Model->removeAnchorIndex(hit) && hit < selected) {
            setSelectedAnchorIndex(getSelectedAnchorIndex() - 1);
        }
        return;
    }
    // A press on the curve away from the anchors inserts one and then carries on as if it had been
    // hit, so the new anchor can be dragged in the same gesture.
    if (hit == -1) {
        const int index = determineInsertIndex(position);
        if (index == -1 || !insertAnchorToDisplayPoint(index, position)) {
            return;
        }
        hit = index;
    }
    if (hit >= 0 && hit < model::ToneCurve::kMaxAnchors) {
        dragIndex = hit;
        setSelectedAnchorIndex(hit);
        setCursor(ToneCurve::Cursor::Insert);
        // Asks the model rather than m_Anchors, so a freshly inserted anchor is found even if the
        // copy has not been refreshed yet.
        const auto anchors = m_Model->getAnchors();
        dragAnchor = hit < static_cast<int>(anchors.size()) ? anchors[hit] : nullptr;
    }
}

void ToneCurvePresentationModel::onMouseLeftButtonUp(
    const std::shared_ptr<model::MouseEventData>& event) {
    leftButtonDown = false;
    dragIndex = -1;
    if (mouseInside && event && event->getPosition()) {
        hoverAt(*event->getPosition());
    } else {
        setCursor(ToneCurve::Cursor::Outside);
    }
}

void ToneCurvePresentationModel::onMouseMove(const std::shared_ptr<model::MouseEventData>& event) {
    if (!event || !event->getPosition()) {
        return;
    }
    // While the button is held, moves never reach the hover test, even when the press took hold of
    // nothing.
    if (leftButtonDown) {
        if (dragIndex != -1) {
            moveAnchorToDisplayPoint(*event->getPosition());
        }
        return;
    }
    hoverAt(*event->getPosition());
}

// ---- keys ----

void ToneCurvePresentationModel::onKeyDown(const std::shared_ptr<model::KeyEventData>& event) {
    setEventHandled(event && handleKeyDown(*event));
}

bool ToneCurvePresentationModel::handleKeyDown(const model::KeyEventData& event) {
    const int selected = getSelectedAnchorIndex();
    const bool valid = m_Model && isValidIndex(selected);
    // Moves the selected anchor by one level. It reports the key as handled even with no valid
    // selection, so arrow keys are consumed either way.
    const auto nudge = [&](int dx, int dy) {
        if (valid) {
            m_Model->moveAnchor(selected, peekX(selected) + dx, peekY(selected) + dy);
        }
        return true;
    };
    switch (event.getKey()) {
    case kKeyLeft:
        return nudge(-1, 0);
    case kKeyRight:
        return nudge(1, 0);
    case kKeyDown:
        return nudge(0, -1);
    case kKeyUp:
        return nudge(0, 1);
    case kKeyTab:
        if ((event.getModifiers() & kShiftModifier) != 0) {
            selectPreviousAnchor();
        } else {
            selectNextAnchor();
        }
        return true;
    case kKeyForwardDelete:
        if (m_Model) {
            m_Model->removeAnchorIndex(selected);
        }
        return true;
    default:
        return false;
    }
}

void ToneCurvePresentationModel::selectNextAnchor() {
    const int selected = getSelectedAnchorIndex();
    // Wraps from the last anchor to the first; an invalid selection also goes to 0.
    setSelectedAnchorIndex(isValidIndex(selected) && isValidIndex(selected + 1) ? selected + 1 : 0);
}

void ToneCurvePresentationModel::selectPreviousAnchor() {
    const int selected = getSelectedAnchorIndex();
    // Wraps from the first anchor to the last. With no anchors the result is -1, which
    // isValidIndex rejects.
    setSelectedAnchorIndex(isValidIndex(selected) && isValidIndex(selected - 1)
                               ? selected - 1
                               : static_cast<int>(m_Anchors.size()) - 1);
}

// ---- input and output ----

void ToneCurvePresentationModel::updateInputAndOutput() {
    // The flag is shared with moveCurrentAnchorToInputAndOutputPoint, so neither runs inside the
    // other. Otherwise a change handler fired by setInput could move the anchor to the new input
    // while the output still belongs to the previous selection.
    if (updatingInputAndOutput) {
        return;
    }
    updatingInputAndOutput = true;
    const int selected = getSelectedAnchorIndex();
    setInput(isValidIndex(selected) ? peekX(selected) : 0);
    setOutput(isValidIndex(selected) ? peekY(selected) : 0);
    updatingInputAndOutput = false;
}

void ToneCurvePresentationModel::moveCurrentAnchorToInputAndOutputPoint() {
    if (updatingInputAndOutput) {
        return;
    }
    updatingInputAndOutput = true;
    if (m_Model) {
        m_Model->moveAnchor(getSelectedAnchorIndex(), getInput(), getOutput());
    }
    updatingInputAndOutput = false;
}

// ---- the curve ----

void ToneCurvePresentationModel::onAnchorsChanged() {
    updateDisplayAnchors();
    updateCurve();
    // The selection is brought back into range before input and output are read from it.
    if (getSelectedAnchorIndex() >= static_cast<int>(m_Anchors.size())) {
        setSelectedAnchorIndex(0);
    }
    updateInputAndOutput();
}

void ToneCurvePresentationModel::onMovableDisplayAreaChanged() {
    // The anchors keep their levels, but the displayed points depend on the area and have to be
    // made again.
    updateDisplayAnchors();
    updateCurve();
}

void ToneCurvePresentationModel::updateCurve() {
    const int count = static_cast<int>(m_Anchors.size());
    // Missing ends fall back to the corners: without anchors the curve runs from (0, 0) to (255,
    // 255), and a single anchor becomes the start, with (255, 255) as the end.
    const model::Point first = count > 0 ? model::Point(peekX(0), peekY(0)) : model::Point(0, 0);
    const model::Point last = count >= 2
                                  ? model::Point(peekX(count - 1), peekY(count - 1))
                                  : model::Point(kEditorToneLevels - 1, kEditorToneLevels - 1);
    sspl_context spline{};
    sspl_init(&spline, kEditorToneLevels, kEditorToneLevels);
    sspl_move_point(&spline, 0, first.getX(), first.getY());
    sspl_move_point(&spline, 1, last.getX(), last.getY());
    // The first and last anchors were placed above as points 0 and 1, so just the inner ones are
    // added: of four anchors, those at 1 and 2.
    for (int i = 1; i + 1 < count; ++i) {
        sspl_add_point(&spline, peekX(i), peekY(i), nullptr);
    }
    sspl_get_curve(&spline, curve.data());
    updateDisplayCurve();
}

void ToneCurvePresentationModel::updateDisplayCurve() {
    PointDoubles points;
    points.reserve(kEditorToneLevels);
    for (int x = 0; x < kEditorToneLevels; ++x) {
        // One point per level, 256 in all. Without a usable area they all come out as (0, 0).
        points.push_back(model::PointDouble::create(logicalPointToDisplayPoint(x, curve[x])));
    }
    setDisplayCurve(std::move(points));
}

void ToneCurvePresentationModel::updateDisplayAnchors() {
    PointDoubles points;
    points.reserve(m_Anchors.size());
    for (int i = 0; i < static_cast<int>(m_Anchors.size()); ++i) {
        points.push_back(
            model::PointDouble::create(logicalPointToDisplayPoint(peekX(i), peekY(i))));
    }
    setDisplayAnchors(std::move(points));
}

} // namespace qmk::view_model
