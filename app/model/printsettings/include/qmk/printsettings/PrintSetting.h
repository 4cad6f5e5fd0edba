// The one observable model of the current printer's print settings. It never
// talks to the printer library itself: every change request goes to its
// manager, which applies it and writes the printer's answer back through the
// stored properties. Its own logic (the lists shown to the user, the size
// histories, the layout modes, the derived states, the favourite record) is
// done by small editors over one context; the public bases below each hold
// one area's members. A command holds the announcements back until the
// outermost one is done, then announces each changed property once; the
// change hooks only derive (the current bin from its index, the DRP state,
// the slot size table).
#pragma once

#include "qmk/color/IClearCoatInfoProvider.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingChangeCommands.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/printsettings/PrintSettingCustomSizeCommands.h"
#include "qmk/printsettings/PrintSettingDerivedStateCommands.h"
#include "qmk/printsettings/PrintSettingFavoriteCommands.h"
#include "qmk/printsettings/PrintSettingLayoutModeCommands.h"
#include "qmk/printsettings/PrintSettingPaperSizeCommands.h"
#include "qmk/printsettings/PrintSettingPaperSourceCommands.h"
#include "qmk/printsettings/PrintSettingQueries.h"

#include <memory>
#include <string>

namespace qmk::model {

class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintSettingDelegate;
class IPrintSettingManager;
class PrintSettingCustomSizeEditor;
class PrintSettingDerivedStateEditor;
class PrintSettingFavoriteEditor;
class PrintSettingLayoutModeEditor;
class PrintSettingPaperSizeListEditor;
class PrintSettingPaperSourceEditor;

class PrintSetting : private IPrintSettingCommandHost,
                     public PrintSettingBase,
                     // the interfaces it is held by, virtual bases of the commands too
                     public virtual IPrintSettingAccessor,
                     public virtual IPrintSettingModifier,
                     public virtual IClearCoatInfoProvider,
                     // what it can do
                     public PrintSettingQueries,             // the settings as they are
                     public PrintSettingChangeCommands,      // requests passed to the manager
                     public PrintSettingPaperSizeCommands,   // paper size menus and histories
                     public PrintSettingCustomSizeCommands,  // size rules, custom sizes, geometry
                     public PrintSettingPaperSourceCommands, // bins, media, roll paper
                     public PrintSettingLayoutModeCommands, // nesting, gallery wrap, printer change
                     public PrintSettingDerivedStateCommands, // fit to roll, turn, DRP, clear coat
                     public PrintSettingFavoriteCommands {    // favourites and the defaults
public:
    static std::shared_ptr<PrintSetting> create();
    PrintSetting();
    ~PrintSetting() override;
    PrintSetting(const PrintSetting&) = delete;
    PrintSetting& operator=(const PrintSetting&) = delete;

    // A new model with this one's printer values and the same manager; the
    // histories, the print purposes, the accessors but the category, the
    // delegate, the gallery-wrap mode and the bit depth start afresh. No
    // observer is told.
    std::shared_ptr<PrintSetting> clone() const;

    // ---- start-up
    // Takes the manager, reads the custom sizes, applies the CRP
    // availability, the fit-roll mode of the category, the stored margin
    // level and the finest-quality choice, and builds the slot size table.
    void initializeAtStartup(std::unique_ptr<IPrintSettingManager> manager, bool isCrpAvailable,
                             bool useFinestQuality, MarginBorderlessLevel level,
                             const std::string& language, IImageRootAccessor* imageRoot,
                             const ILayoutAccessor* layout,
                             const ILayoutCategoryAccessor* category);
    // Not owned; installed before the start-up.
    void setDelegate(IPrintSettingDelegate* delegate);
    // What the editors share.
    const PrintSettingContext& context() const { return context_; }

    // Named by two bases each, answered by one.
    using PrintSettingPaperSourceCommands::getCurrentInputBin;
    using PrintSettingQueries::getPrintPurposeStatus;

protected:
    // ---- the hooks: they only derive
    void onCurrentInputBinIndexChanged() override;
    void onHasRollPaperChanged() override;
    void onCrpStatusChanged() override;
    void onUsingCRPStateChanged() override;
    // Ignored unless CRP is available.
    void setFromObserverCrpStatus(StateID value, Observer* originator) override;
    // Store only a list that differs by value.
    void setForSelfAllPrinterPaperSizes(PaperSizeDataList value) override;
    void setForSelfPrinterPaperSizes(PaperSizeDataList value) override;

private:
    bool printSettingCommandBegins() override;
    void printSettingCommandEnds() override;

    // The editors and the context they share (PrintSetting.cpp). They are
    // built before the command bases, which hold them, and only store what
    // they are handed.
    struct Editors;
    explicit PrintSetting(std::unique_ptr<Editors> editors);

    // The editors' context, held in their block (bound before it moves in).
    PrintSettingContext& context_;
    std::unique_ptr<Editors> editors_;
    PrintSettingPaperSourceEditor& paperSources_;
    PrintSettingCustomSizeEditor& customSizes_;
    PrintSettingPaperSizeListEditor& paperSizes_;
    PrintSettingDerivedStateEditor& derivedStates_;
    PrintSettingLayoutModeEditor& layoutModes_;
    PrintSettingFavoriteEditor& favorites_;
    int commandDepth_ = 0;
};

} // namespace qmk::model
