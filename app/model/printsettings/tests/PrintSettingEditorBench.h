// The print settings' editors built on a context of the test's own: the
// stored properties of a model that is never started, the recording manager
// and a layout category. printer() gives the context the recording manager's
// printer (two bins, A4, A3 and a square paper, a 329 mm roll).
#pragma once

#include "RecordingObserver.h"
#include "RecordingPrintSettingManager.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"
#include "qmk/printsettings/PrintSettingFavoriteEditor.h"
#include "qmk/printsettings/PrintSettingLayoutModeEditor.h"
#include "qmk/printsettings/PrintSettingPaperSizeListEditor.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

#include <memory>

namespace qmk::model::testing {

struct PrintSettingEditorBench {
    std::shared_ptr<PrintSetting> model = PrintSetting::create();
    std::shared_ptr<RecordingPrintSettingManager> manager =
        std::make_shared<RecordingPrintSettingManager>();
    fakes::FakeCategory category;
    PrintSettingContext context;
    PrintSettingPaperSourceEditor paperSources{context};
    PrintSettingCustomSizeEditor customSizes{context, paperSources};
    PrintSettingPaperSizeListEditor paperSizes{context, customSizes};
    PrintSettingDerivedStateEditor derivedStates{context, customSizes, paperSources};
    PrintSettingLayoutModeEditor layoutModes{context, paperSources, paperSizes, derivedStates};
    PrintSettingFavoriteEditor favorites{context, paperSources, layoutModes, derivedStates};

    PrintSettingEditorBench() {
        context.properties = model.get();
        context.model = model.get();
        context.manager = manager;
        context.category = &category;
    }

    PrintSettingBase& properties() { return *model; }

    // The recording manager's printer, with the cut-sheet bin current.
    void printer() {
        context.customPaperSizeLimits = {{"Sheet", {Range(8900, 32900), Range(12700, 48300)}},
                                         {"Roll", {Range(20300, 32900), Range(12700, 1800000)}}};
        model->setCustomPaperSizeWidthRange_100mm(Range::create(8900, 32900));
        model->setCustomPaperSizeHeightRange_100mm(Range::create(12700, 1800000));
        model->setHasRollPaper(true);
        auto option = RollPaperOption::create();
        auto roll = RollPaperInfo::create();
        roll->setId(static_cast<dp::RollMediaWidth>(1));
        roll->setWidth_100mm(32900);
        option->setRollPaperOptions({roll});
        option->setCurrentRollPaperIndex(0);
        model->setRollPaperOption(option);
        paperSources.setDefaultInputBin(manager->sheet);
        paperSources.setAllInputBins({manager->sheet, manager->roll_}, 0);
        model->setAllPrinterPaperSizes({manager->a4, manager->a3, manager->square});
        model->setDefaultPaperSizeID("A4");
        paperSizes.updateAllPaperSizes();
        model->setCurrentPaperSize(paperSizes.getPaperSizeByID("A4"));
        manager->calls.clear();
    }
};

} // namespace qmk::model::testing
