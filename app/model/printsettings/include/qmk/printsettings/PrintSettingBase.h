// Stored properties of the print settings model, one announced property
// each, so that every setting can be observed and written on its own; a
// command of the model holds the announcements back until it is done. It does
// not watch the records it holds: a change inside one (a new current index
// of the roll-paper option) is announced by that record alone.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

// Holds the state of the print settings model as separate properties and funnels their
// announcements through one queue. A setter stores its value, notifies through
// notifyPropertyChanged and then lets a change hook derive dependent values. While a hold is
// active the notification is parked with its originator, and the last release sends what has
// gathered. PrintSetting derives from this class, overrides some hooks and stores, and brackets
// its commands with holds. The hold counter and the queue are plain members without a lock, so
// writes and holds belong on one thread.
class ClearCoatInfo;
// The record types stay incomplete here, which is enough for the shared_ptr lists below. Code that
// looks inside an element must include that record's own header.
class InputBin;
class MarginBorderlessInfo;
class MediaTypeData;
class PaperSizeData;
class PrintAbility;
class PrintPurposeSetting;
class PrintQualityInfo;
class Range;
class Rect;
class RollPaperOption;
class Size;

using MediaTypeDataList = std::vector<std::shared_ptr<MediaTypeData>>;
using PaperSizeDataList = std::vector<std::shared_ptr<PaperSizeData>>;
using InputBinList = std::vector<std::shared_ptr<InputBin>>;
using PrintQualityInfoList = std::vector<std::shared_ptr<PrintQualityInfo>>;
using ClearCoatInfoList = std::vector<std::shared_ptr<ClearCoatInfo>>;
using MarginBorderlessInfoList = std::vector<std::shared_ptr<MarginBorderlessInfo>>;
using PrintPurposeSettingList = std::vector<std::shared_ptr<PrintPurposeSetting>>;

// The two properties declared with the VSTORE macro have a virtual store step, which PrintSetting
// overrides to skip a list equal by value. Index properties that start at -1 name no list entry
// yet, so test for that before using them as a subscript.
class PrintSettingBase : public Observable {
    QMK_MODEL_BASE(PrintSettingBase)
    QMK_PROPERTY(std::shared_ptr<PrintAbility>, PrintAbility, PrintSetting_PrintAbility)
    QMK_PROPERTY(MediaTypeDataList, MediaTypes, PrintSetting_MediaTypes)
    QMK_PROPERTY(std::shared_ptr<MediaTypeData>, CurrentMediaType, PrintSetting_CurrentMediaType)
    QMK_PROPERTY(PaperSizeDataList, AllPaperSizes, PrintSetting_AllPaperSizes)
    QMK_PROPERTY_VSTORE(PaperSizeDataList, AllPrinterPaperSizes, PrintSetting_AllPrinterPaperSizes)
    QMK_PROPERTY_VSTORE(PaperSizeDataList, PrinterPaperSizes, PrintSetting_PrinterPaperSizes)
    QMK_PROPERTY(PaperSizeDataList, AllCustomPaperSizes, PrintSetting_AllCustomPaperSizes)
    QMK_PROPERTY(PaperSizeDataList, CustomPaperSizes, PrintSetting_CustomPaperSizes)
    QMK_PROPERTY(std::string, DefaultPaperSizeID, PrintSetting_DefaultPaperSizeID)
    QMK_PROPERTY(std::shared_ptr<PaperSizeData>, CurrentPaperSize, PrintSetting_CurrentPaperSize)
    QMK_PROPERTY(std::shared_ptr<Size>, PaperRectSize_100mm, PrintSetting_PaperRectSize_100mm)
    QMK_PROPERTY(std::shared_ptr<Rect>, PrintableRect_100mm, PrintSetting_PrintableRect_100mm)
    QMK_PROPERTY(std::shared_ptr<Size>, LayoutPaperRectSize_100mm,
                 PrintSetting_LayoutPaperRectSize_100mm)
    QMK_PROPERTY(std::shared_ptr<Rect>, LayoutPrintableRect_100mm,
                 PrintSetting_LayoutPrintableRect_100mm)
    QMK_PROPERTY(bool, IsBorderlessPrint, PrintSetting_IsBorderlessPrint, false)
    QMK_PROPERTY(bool, CanBorderlessPrint, PrintSetting_CanBorderlessPrint, false)
    QMK_PROPERTY(InputBinList, InputBins, PrintSetting_InputBins)

public:
    // Every call announces, also with the index already stored.
    int32_t getCurrentInputBinIndex() const { return m_CurrentInputBinIndex; }
    // The null originator means that no observer is named as the source of the write.
    void setCurrentInputBinIndex(int32_t value) {
        setFromObserverCurrentInputBinIndex(value, nullptr);
    }
    // Virtual, so a derived class can intercept plain sets as well, since the setter above also
    // passes through here.
    virtual void setFromObserverCurrentInputBinIndex(int32_t value,
                                                     ::qmk::model::Observer* originator) {
        // The store has to come first: observers and the hook read the index back from the model
        // and would otherwise see the old one. There is no comparison with the stored value, so
        // setting 2 over 2 still announces and derives the bin again.
        setForSelfCurrentInputBinIndex(value);
        notifyCurrentInputBinIndexChanged(originator);
    }
    // Stores silently: no announcement and no hook, so whatever is derived from the index stays as
    // it was until notifyCurrentInputBinIndexChanged is called.
    void setForSelfCurrentInputBinIndex(int32_t value) { m_CurrentInputBinIndex = value; }
    void notifyCurrentInputBinIndexChanged(::qmk::model::Observer* originator) {
        notifyPropertyChanged(pid::PrintSetting_CurrentInputBinIndex, this, originator);
        // Runs after the announcement. Without a hold, observers hear of the new index before the
        // hook has derived anything from it; under a hold the announcement waits, and the derived
        // values are in place by the time observers hear.
        onCurrentInputBinIndexChanged();
    }

protected:
    // PrintSetting overrides this to derive the current bin from the index. An override must not
    // set the index again: with no check for an equal value, that would call the hook without end.
    virtual void onCurrentInputBinIndexChanged() {}
    // Starts at 0 while the bin list starts empty, so even the initial index can lie outside the
    // list; compare it with the list size before use.
    int32_t m_CurrentInputBinIndex = 0;

private:
    // Whoever observes the option record itself must move to the new record when another pointer
    // is stored here, because the old one no longer belongs to the settings.
    QMK_PROPERTY(std::shared_ptr<RollPaperOption>, RollPaperOption, PrintSetting_RollPaperOption)
    QMK_PROPERTY(std::shared_ptr<InputBin>, CurrentInputBin, PrintSetting_CurrentInputBin)
    QMK_PROPERTY(std::shared_ptr<InputBin>, FixedCurrentInputBin, PrintSetting_FixedCurrentInputBin)
    QMK_PROPERTY(bool, HasRollPaper, PrintSetting_HasRollPaper, false)
    QMK_PROPERTY(bool, IsSupportPrintQuality, PrintSetting_IsSupportPrintQuality, false)
    QMK_PROPERTY(bool, IsFinestQuality, PrintSetting_IsFinestQuality, false)
    QMK_PROPERTY(bool, UseCustomPrintQuality, PrintSetting_UseCustomPrintQuality, false)
    QMK_PROPERTY(PrintQualityInfoList, PrintQualities, PrintSetting_PrintQualities)
    QMK_PROPERTY(int32_t, CurrentPrintQualityIndex, PrintSetting_CurrentPrintQualityIndex, -1)
    QMK_PROPERTY(StateID, ClearCoatStatus, PrintSetting_ClearCoatStatus, StateID::Enabled)
    QMK_PROPERTY(ClearCoatInfoList, ClearCoats, PrintSetting_ClearCoats)
    QMK_PROPERTY(int32_t, CurrentClearCoatIndex, PrintSetting_CurrentClearCoatIndex, -1)
    QMK_PROPERTY(StateID, CrpStatus, PrintSetting_CrpStatus, StateID::Hidden)
    QMK_PROPERTY(SelectionStateID, UsingCRPState, PrintSetting_UsingCRPState, SelectionStateID::Off)
    QMK_PROPERTY(StateID, DrpStatus, PrintSetting_DrpStatus, StateID::Enabled)
    QMK_PROPERTY(SelectionStateID, UsingDRPState, PrintSetting_UsingDRPState, SelectionStateID::Off)
    QMK_PROPERTY(bool, IsRotate90Angle, PrintSetting_IsRotate90Angle, false)
    QMK_PROPERTY(StateID, Rotate90AngleStatus, PrintSetting_Rotate90AngleStatus, StateID::Enabled)
    QMK_PROPERTY(bool, CanRotate90Angle, PrintSetting_CanRotate90Angle, false)
    QMK_PROPERTY(std::shared_ptr<Range>, CustomPaperSizeWidthRange_100mm,
                 PrintSetting_CustomPaperSizeWidthRange_100mm)
    QMK_PROPERTY(std::shared_ptr<Range>, CustomPaperSizeHeightRange_100mm,
                 PrintSetting_CustomPaperSizeHeightRange_100mm)
    QMK_PROPERTY(bool, IsFitRoll, PrintSetting_IsFitRoll, false)
    QMK_PROPERTY(StateID, FitRollStatus, PrintSetting_FitRollStatus, StateID::Enabled)
    QMK_PROPERTY(bool, HasPosterColorModeIntent, PrintSetting_HasPosterColorModeIntent, false)
    QMK_PROPERTY(bool, HasProColorModeIntent, PrintSetting_HasProColorModeIntent, false)
    QMK_PROPERTY(MarginBorderlessLevel, MarginBorderlessLevel, PrintSetting_MarginBorderlessLevel,
                 MarginBorderlessLevel::Level0)
    QMK_PROPERTY(MarginBorderlessInfoList, MarginBorderlessLevels,
                 PrintSetting_MarginBorderlessLevels)
    QMK_PROPERTY(bool, SaveInJobBox, PrintSetting_SaveInJobBox, false)
    QMK_PROPERTY(int32_t, BoxNumber, PrintSetting_BoxNumber, 0)
    QMK_PROPERTY(std::string, SavedDataName, PrintSetting_SavedDataName)
    QMK_PROPERTY(bool, PrintAfterCompleteReception, PrintSetting_PrintAfterCompleteReception, false)
    QMK_PROPERTY(bool, PrintAfterCreatingDataByPage, PrintSetting_PrintAfterCreatingDataByPage,
                 false)
    QMK_PROPERTY(bool, Collate, PrintSetting_Collate, false)
    QMK_PROPERTY(bool, CanMonochromeTone, PrintSetting_CanMonochromeTone, false)
    QMK_PROPERTY(PaperSizeDataList, AllSlotPaperSizes, PrintSetting_AllSlotPaperSizes)
    QMK_PROPERTY(PaperSizeDataList, SlotPaperSizes, PrintSetting_SlotPaperSizes)
    QMK_PROPERTY(bool, IsPrintOneWay, PrintSetting_IsPrintOneWay, false)
    QMK_PROPERTY(bool, CanPrintOneWay, PrintSetting_CanPrintOneWay, false)
    QMK_PROPERTY(bool, IsUseEasyPrintSettings, PrintSetting_IsUseEasyPrintSettings, false)
    QMK_PROPERTY(PaperSizeDataList, SlotCustomPaperSizes, PrintSetting_SlotCustomPaperSizes)
    QMK_PROPERTY(std::vector<std::string>, SelectHistoryPaperSizeIds,
                 PrintSetting_SelectHistoryPaperSizeIds)
    QMK_PROPERTY(std::vector<std::string>, SelectHistorySlotSizeIds,
                 PrintSetting_SelectHistorySlotSizeIds)
    QMK_PROPERTY(PaperSizeDataList, SelectHistorySlotSizes, PrintSetting_SelectHistorySlotSizes)
    QMK_PROPERTY(StateID, PrintPurposeStatus, PrintSetting_PrintPurposeStatus, StateID::Enabled)
    QMK_PROPERTY(int32_t, CurrentPrintPurposeIndex, PrintSetting_CurrentPrintPurposeIndex, 0)
    QMK_PROPERTY(PrintPurposeSettingList, PrintPurposes, PrintSetting_PrintPurposes)

public:
    // While held, announcements wait: each property waits once, and the last
    // release announces them in the order they first changed. The change
    // hooks run at once either way.
    void holdAnnouncements();
    // Each call must match an earlier hold, on early exits too, or later announcements stay
    // queued. After two holds the first release sends nothing and the second sends everything. An
    // announcement carries no value, so an index that went from 1 to 3 to 2 under a hold is heard
    // once and read as 2.
    void releaseAnnouncements();

protected:
    // A new roll-paper option, through its setter.
    void initialize() override;
    // Hides Observable's: every property above announces through this one.
    void notifyPropertyChanged(PropertyId id, Observable* source, Observer* originator);

private:
    // A depth rather than a flag, so that nested holds work: an inner release must not end the
    // outer hold. At 0, announcements go out at once.
    int32_t announcementHolds_ = 0;
    // A vector keeps the order of first change. The originators are raw pointers that are not
    // owned, so an observer that writes during a hold must live until the last release. A property
    // has one entry here, hence one originator, even when several observers wrote it.
    std::vector<std::pair<PropertyId, Observer*>> heldAnnouncements_;
};

} // namespace qmk::model
