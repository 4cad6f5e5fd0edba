// What the core needs of the platform it runs on, gathered in one record: XML
// files, the main thread's call queue, the file system, the clock, the
// application's folders, the display, the message box and file dialogs
// of the user interface, the user's custom paper sizes and registered
// layout files, and the renderers of the print bands.
//
// A program installs its set once at start-up, before it starts any other
// thread (on Linux: qmk::platform::installLinuxPlatformServices). A test
// program installs the Linux set, or doubles of the services its tests
// exercise, between tests. The core reaches the services only through the
// façades XmlLoader (and XmlDocument), ThreadUtil (and the task controllers),
// FileSystemUtils, PathUtil, localtime_s / gmtime_s, DateTimeUtil::now,
// ApplicationDataPath, DisplayProfile, Screen::getPrimaryScreen,
// MQTViewInfoUtils, CustomPaperReaderWriter and the layout's
// RegisteredLayoutFileParser; a façade whose service is missing throws
// std::logic_error naming it. The message box and the file dialogs are
// reached through the presentation framework's MessageBox and FileDialog,
// which answer without the user while none is installed (the user interface
// installs them; the Linux set leaves them empty).
#pragma once

#include "qmk/common/IAppFolders.h"
#include "qmk/common/IClock.h"
#include "qmk/common/ICustomPaperFile.h"
#include "qmk/common/IDisplay.h"
#include "qmk/common/IFileDialog.h"
#include "qmk/common/IFileSystem.h"
#include "qmk/common/IMainThread.h"
#include "qmk/common/IMessageBox.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/IRegisteredLayoutFiles.h"
#include "qmk/common/IXmlFileService.h"

#include <memory>

namespace qmk::common {

struct PlatformServices {
    std::shared_ptr<IXmlFileService> xmlFiles;
    std::shared_ptr<IMainThread> mainThread;
    std::shared_ptr<IFileSystem> fileSystem;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IAppFolders> folders;
    std::shared_ptr<IDisplay> display;
    std::shared_ptr<IMessageBox> messageBox;
    std::shared_ptr<IFileDialog> fileDialog;
    std::shared_ptr<ICustomPaperFile> customPaperFile;
    std::shared_ptr<IRegisteredLayoutFiles> registeredLayoutFiles;
    // The renderers of the print bands; the Qt layer installs them
    // (qmk::platform::QtPrintRenderFactory::install).
    std::shared_ptr<IPrintRenderFactory> printRenders;
};

// Replaces the whole set; a service left null is missing.
void installPlatformServices(const PlatformServices& services);
const PlatformServices& platformServices();

} // namespace qmk::common
