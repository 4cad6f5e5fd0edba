// The interface files of the main window's areas and panels, registered in
// the program's UiFactory with the shell's own: the thumbnail strip
// ("ThumbnailArea"), the layout settings area ("LayoutSettingsArea"), the
// print settings area ("PrintSettingsArea"), the basic settings panel with
// its other areas and the preview area ("PreviewArea") with its information
// strip. The settings areas and the basic settings panel are tables of rows
// (AreaRows) made by the rows' builder (InterfaceRows); the strip and the
// preview are views of their own. Builders only; main thread only.
#pragma once

#include <memory>

class QWidget;

namespace qmk::ui {

class UiFactory;

class AreaInterfaces {
public:
    // The dynamic property naming the identifier of a press-and-hold
    // control, which the area controllers read in countStart and countEnd.
    static constexpr const char* kIdentifierProperty = "mqtIdentifier";

    static void registerInterfaces(UiFactory& factory);

    static std::unique_ptr<QWidget> buildThumbnailArea();
    static std::unique_ptr<QWidget> buildLayoutSettingsArea();
    static std::unique_ptr<QWidget> buildPrintSettingsArea();

    // The preview area ("PreviewArea": the preview's display area and the
    // container of its information strip) and the strip itself
    // ("PreviewInformationArea": the left and right texts).
    static std::unique_ptr<QWidget> buildPreviewArea();
    static std::unique_ptr<QWidget> buildPreviewInformationArea();
    // The basic settings panel ("BasicSettingsPanelUserControl": a container
    // per area) and its colour management ("ColorManagementSettingsArea"),
    // gallery-wrap frame ("GWFrameSettingsArea") and text settings
    // ("TextSettingsArea") areas.
    static std::unique_ptr<QWidget> buildBasicSettingsPanelUserControl();
    static std::unique_ptr<QWidget> buildColorManagementSettingsArea();
    static std::unique_ptr<QWidget> buildGWFrameSettingsArea();
    static std::unique_ptr<QWidget> buildTextSettingsArea();
};

} // namespace qmk::ui
