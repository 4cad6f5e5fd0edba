// The main window's edit commands: the slot commands, undo and redo, the
// thumbnail's deletion and the zoom presets, with the flags that say which
// of them can run now. One per window, acting on that window's mediator,
// layout and child areas. Main thread only.
#pragma once

#include <cstdint>

namespace qmk::view_model {

class MainWindowPresentationModel;

class MainWindowEditCommands {
public:
    // The zoom presets a change of category asks for.
    static constexpr int32_t kZoomFitWidth = 0;
    static constexpr int32_t kZoomShowAll = 1;

    explicit MainWindowEditCommands(MainWindowPresentationModel& window)
        : window_(window) {}

    // Recomputes the slot commands' flags from the layout, the copy service
    // and the current category; without a mediator or layout every flag is
    // false.
    void changeEditEnable();
    // The thumbnails' menu is offered when the program runs on its own and
    // the category is not gallery wrap.
    void updateIsVisibleThumbnailContextMenu();

    // The zoom preset last asked for (0 fit width, 1 show all, ...); -1 before.
    int32_t getRequestedZoomPreset() const { return requestedZoomPreset_; }
    // Announced to the tool bar even when it holds the preset already, so
    // that a fit preset asked again fits the preview again.
    void updateZoomPreset(int32_t preset);

    void copySlot();
    // Beside the current slot, or at the paper's centre without one.
    void pasteSlot();
    void deleteSlot();
    void rotateSlotRight();
    void rotateSlotLeft();
    void bingToFront();
    void sendToBack();
    void createImageSlot();
    void alignSlotCenter();
    void alignSlotVerticalCenter();
    void alignSlotHorizontalCenter();
    void selectAllSlot();
    void deselectAllSlot();
    // The shown cursor stays during the step; the arrow is set after it.
    void undoAction();
    void redoAction();
    // Handed to the thumbnail strip while it exists; the paste flag follows.
    void deleteThumbnail();

private:
    MainWindowPresentationModel& window_;
    int32_t requestedZoomPreset_ = -1;
};

} // namespace qmk::view_model
