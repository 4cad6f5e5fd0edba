// The base of a print layout mode: one object that is the delegate of every
// model of its main model. It answers the hooks that only hand one delegate
// on to the next with itself, so that asking along the chain (mediator,
// container, print, validator, image data creator and its items, layout-info
// creator) always reaches this object; the concrete mode answers the rest.
#pragma once

#include "qmk/core/document/IContainerDelegate.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/IMainModelDelegate.h"
#include "qmk/core/print/PrintLayoutMode.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/ImageDataCreatorItem.h"
#include "qmk/layout/ILayoutDelegate.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layoutgen/ITextSettingManagerDelegate.h"
#include "qmk/layoutgen/ITextSlotContentDelegate.h"
#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"
#include "qmk/printjob/IPrintDelegate.h"
#include "qmk/printjob/IPrintMediatorDelegate.h"
#include "qmk/printjob/IPrintValidatorDelegate.h"
#include "qmk/printsettings/IPrintSettingDelegate.h"
#include "qmk/printsettings/IPrinterDelegate.h"

namespace qmk::model {

class BasePrintLayoutMode : public PrintLayoutMode,
                            public IMainModelDelegate,
                            public service::IContainerDelegate,
                            public IMainMediatorDelegate,
                            public IImageRootDelegate,
                            public ILayoutDelegate,
                            public ILayoutInfoCreatorDelegate,
                            public ILayoutInfoDelegate,
                            public IPrintDelegate,
                            public IPrinterDelegate,
                            public IPrintSettingDelegate,
                            public IPrintMediatorDelegate,
                            public IPrintValidatorDelegate,
                            public IImageDataCreatorItemDelegate,
                            public IImageProcessSettingDelegate,
                            public ITextSettingManagerDelegate,
                            public ITextSlotContentDelegate {
public:
    ~BasePrintLayoutMode() override = default;

    IImageDataCreatorItemDelegate*
    imageDataCreatorGetImageDataCreatorItemDelegate(ImageDataCreator& creator) override;
    // A mode that does not say otherwise is no pattern print.
    bool isPatternPrint() const override { return false; }

    IPrintValidatorDelegate*
    containerGetPrintValidatorDelegate(const service::Container& container) override;
    IPrintDelegate* containerGetPrintDelegate(const service::Container& container) override;
    const IPrintValidatorDelegate* printGetPrintValidatorDelegate() const override;
    ILayoutInfoDelegate*
    layoutInfoCreatorGetLayoutInfoDelegate(const LayoutInfoCreatorFrame& creator) override;
    IImageProcessSettingDelegate*
    imageDataCreatorItemGetImageProcessSettingDelegate(ImageDataCreatorItem& item) override;
    IPrintDelegate* printMediatorGetPrintDelegate(const PrintMediator& mediator) override;
    IPrintMediatorDelegate*
    mainMediatorGetPrintMediatorDelegate(const MainMediator& mediator) override;
    service::IContainerDelegate*
    mainMediatorGetContainerDelegate(const MainMediator& mediator) override;
};

} // namespace qmk::model
