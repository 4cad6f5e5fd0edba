// The types the preview's interfaces name that other parts of the
// application define: the main model and its mediator, the main window, the
// preview's menu controller and mouse handlers, and the paper-size
// presentation models. Declared here so the interfaces stand on their own.
#pragma once

namespace qmk::model {
class IDragOperationInfoAccessor;
class IGalleryWrapAccessor;
class IGWFrameSetAccessor;
class IGWFrameSettingAccessor;
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IOtherSettingDataAccessor;
class IPrintSettingAccessor;
class MainMediator;
class MainModel;
class PaperSizeInfo;
} // namespace qmk::model

namespace qmk::view_model {
class IPreviewDragDropOwner;
class MainWindowPresentationModel;
class MenuControllerPresentationModel;
class MouseCursorPresentationModel;
class MouseEventHandler;
class PaperSizeDataPresentationModel;
} // namespace qmk::view_model
