// The print setting manager's settings and its setting table: a row per
// PrintSettingID, in id order, naming the member that holds the id's setting,
// what the setting is evaluated from, whether getStatus reports it, the ids
// that depend on it, how a saved set's value reaches it and which comparisons
// take it in. The manager's per-id members read these rows; nothing else in
// the manager lists the ids.
#pragma once

#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingManager.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace dp::print {

// The settings of one manager, in the order they are built (and, reversed,
// destroyed). Each holds the same printer spec as the manager.
struct PrintSettingManager::Impl {
    explicit Impl(const std::shared_ptr<PrinterSpec>& spec)
        : printerSpec(spec)
        , jobExecutionMode(spec)
        , jobExecutionTiming(spec)
        , jobBoxNumber(spec)
        , jobName(spec)
        , jobCopies(spec)
        , jobCollatePrint(spec)
        , jobCreatePerPage(spec)
        , paperSizeDetection(spec)
        , media(spec)
        , paperSize(spec)
        , colorMode(spec)
        , inputBin(spec)
        , borderlessPrint(spec)
        , fitRoll(spec)
        , printPurpose(spec)
        , printQuality(spec)
        , printColorModeIntent(spec)
        , grayscaleThroughMode(spec)
        , paperSizeCustomSize(spec)
        , paperSizeSize(spec)
        , rollMediaWidth(spec)
        , rollMediaWidthSize(spec)
        , rollPaperTopMargin(spec)
        , cuttingType(spec)
        , cutSpeed(spec)
        , paperSave(spec)
        , mediaCenter(spec)
        , clearCoat(spec)
        , appFilterID(spec)
        , iccProfile(spec)
        , dryingtimeBetweenPages(spec)
        , dryingtimeBetweenScans(spec)
        , calibration(spec)
        , printHeadWay(spec)
        , printArea(spec)
        , printSettingBitDepth(spec)
        , rotate90Angle(spec) {}

    std::shared_ptr<PrinterSpec> printerSpec;
    JobExecutionModeSettingData jobExecutionMode;
    JobExecutionTimmingSettingData jobExecutionTiming;
    JobBoxNumberSettingData jobBoxNumber;
    JobNameSettingData jobName;
    JobCopiesSettingData jobCopies;
    JobCollatePrintSettingData jobCollatePrint;
    JobCreatePerPageData jobCreatePerPage;
    PaperSizeDetectionSettingData paperSizeDetection;
    MediaSettingData media;
    PaperSizeSettingData paperSize;
    ColorModeSettingData colorMode;
    InputBinSettingData inputBin;
    BorderlessPrintSettingData borderlessPrint;
    FitRollSettingData fitRoll;
    PrintPurposeSettingData printPurpose;
    PrintQualitySettingData printQuality;
    PrintColorModeIntentSettingData printColorModeIntent;
    GrayscaleThroughModeSettingData grayscaleThroughMode;
    PaperSizeCustomSizeSettingData paperSizeCustomSize;
    PaperSizeSizeSettingData paperSizeSize;
    // All bits set (no level) until the constructor stores its argument.
    MarginBorderlessLevel marginBorderlessLevel = static_cast<MarginBorderlessLevel>(-1);
    RollMediaWidthSettingData rollMediaWidth;
    RollMediaWidthSizeSettingData rollMediaWidthSize;
    RollPaperTopMarginSettingData rollPaperTopMargin;
    CuttingTypeSettingData cuttingType;
    CutSpeedSettingData cutSpeed;
    PaperSaveSettingData paperSave;
    MediaCenterSettingData mediaCenter;
    ClearCoatSettingData clearCoat;
    AppFilterIDSettingData appFilterID;
    IccProfileSettingData iccProfile;
    DryingtimeBetweenPagesSettingData dryingtimeBetweenPages;
    DryingtimeBetweenScansSettingData dryingtimeBetweenScans;
    CalibrationSettingData calibration;
    PrintHeadWaySettingData printHeadWay;
    PrintAreaSettingData printArea;
    PrintSettingBitDepthSettingData printSettingBitDepth;
    Rotate90AngleSettingData rotate90Angle;

    bool borderlessApplies() const { return borderlessPrint.isApplyBorderlessPrint(); }
};

struct PrintSettingManager::Table {
    using ID = PrintSettingID;

    // A column a row leaves empty: no member, no inputs, no step.
    struct None {};

    // The initialise step: the setting's initialize with its inputs, then
    // (WithPrevious) a copy of the previous manager's setting, made for the
    // call (null without a previous manager). A setting that needs more has
    // a step of its own, called with the setting, that copy, the previous
    // manager (or null) and the inputs.
    enum class Initialize { WithPrevious, InputsOnly };
    // FromInputs: a change of an input re-evaluates the setting, its
    // updateByPriority with the inputs.
    enum class Update { Never, FromInputs };
    // Reported: getStatus gives the setting's status (else NoStatus).
    enum class Status { NotReported, Reported };
    // Which comparisons take the current value in: that of two managers
    // (Values), and also that against the setting's default.
    enum class Compared { Never, Values, ValuesAndDefault };
    // What a saved set's value came to; NotCounted is neither accepted nor
    // refused.
    enum class Saved { Accepted, Refused, NotCounted };

    // The ids re-evaluated when an id changes, in table order.
    class Dependants {
    public:
        constexpr Dependants() = default;
        // More ids than the longest row (the input bin's) do not compile.
        constexpr Dependants(std::initializer_list<ID> ids) {
            for (const ID id : ids) {
                ids_.at(count_++) = id;
            }
        }
        constexpr const ID* begin() const { return ids_.data(); }
        constexpr const ID* end() const { return ids_.data() + count_; }

    private:
        std::array<ID, 11> ids_{};
        std::size_t count_ = 0;
    };

    // One row. inputs(settings, step) calls step with the settings, or their
    // values, the setting is evaluated from, in the order its initialize and
    // updateByPriority take them. saved(manager, set) applies the set's
    // value for the id, which the set has recorded.
    template <typename Member = None, typename Inputs = None, typename InitializeStep = None,
              typename SavedStep = None>
    struct Row {
        ID id;
        Member member{};
        Inputs inputs{};
        InitializeStep initialize{};
        Update update = Update::Never;
        Status status = Status::NotReported;
        Dependants dependants{};
        SavedStep saved{};
        Compared compared = Compared::Never;
    };

    static constexpr auto rows();

    // The row at an index, known at compile time.
    template <std::size_t I> static constexpr auto rowAt(std::integral_constant<std::size_t, I>);
    // Calls f with the index (a std::integral_constant) of the id's row; an
    // id without a row (negative, or from PrintSettingIDCount on) calls
    // nothing.
    template <typename F> static void forRow(ID id, F&& f);
    // Calls f with the index of every row, in id order.
    template <typename F> static void forEachRow(F&& f);
    // Calls step with the row's inputs, or with none.
    template <typename R, typename Step>
    static void withInputs(const R& row, const Impl& settings, Step&& step);
    // Whether an initialise step is handed a copy of the previous manager's
    // setting: a step of its own always is.
    static constexpr bool takesPrevious(None) { return false; }
    static constexpr bool takesPrevious(Initialize step) {
        return step == Initialize::WithPrevious;
    }
    static constexpr bool takesPrevious(const auto&) { return true; }

    static void initialize(ID id, Impl& settings, const Impl* previous);
    static void update(ID id, Impl& settings);
    static PrintSettingStatus status(ID id, const Impl& settings);
    static std::vector<ID> dependants(ID id);
    // NotCounted for an id whose saved values are not applied.
    static Saved applySaved(ID id, PrintSettingManager& manager, const AllPrintSetting& saved);
    static bool sameValues(const Impl& a, const Impl& b);
    static bool valuesAreDefault(const Impl& settings);

    // The setting of an id, and the common setter: offer the value, and when
    // the setting takes it, re-evaluate from the id.
    template <ID Id> static auto& setting(Impl& settings);
    template <ID Id, typename T> static bool offer(PrintSettingManager& manager, const T& value);

    static constexpr Saved counted(bool accepted) {
        return accepted ? Saved::Accepted : Saved::Refused;
    }

    // Every id has its row, at the index of its value.
    static constexpr bool coversEveryID();
    // Every dependant is larger than its id: the table has no cycle and an
    // id is never among its own dependants.
    static constexpr bool dependantsFollowTheirID();
};

constexpr auto PrintSettingManager::Table::rows() {
    // Inputs several settings share.
    constexpr auto theInputBin = [](const Impl& s, auto&& step) { step(s.inputBin); };
    constexpr auto theQualityEntry = [](const Impl& s, auto&& step) {
        step(s.media, s.colorMode, s.borderlessPrint, s.printPurpose, s.printQuality);
    };

    return std::tuple{
        Row{.id = ID::JobExecutionMode,
            .member = &Impl::jobExecutionMode,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::JobExecutionTiming,
            .member = &Impl::jobExecutionTiming,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::JobBoxNumber,
            .member = &Impl::jobBoxNumber,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::JobName, .member = &Impl::jobName, .initialize = Initialize::WithPrevious},
        Row{.id = ID::JobCopies,
            .member = &Impl::jobCopies,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::PaperSizeDetection,
            .member = &Impl::paperSizeDetection,
            .initialize = Initialize::InputsOnly},
        Row{.id = ID::GrayscaleThroughMode,
            .member = &Impl::grayscaleThroughMode,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::DryingtimeBetweenPages,
            .member = &Impl::dryingtimeBetweenPages,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::DryingtimeBetweenScans,
            .member = &Impl::dryingtimeBetweenScans,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::Calibration,
            .member = &Impl::calibration,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::JobCreatePerPage,
            .member = &Impl::jobCreatePerPage,
            .initialize = Initialize::WithPrevious},
        Row{.id = ID::PrintHeadWay,
            .member = &Impl::printHeadWay,
            .initialize = Initialize::WithPrevious,
            .status = Status::Reported},
        // No setting.
        Row{.id = ID::Reserved},
        Row{.id = ID::Media,
            .member = &Impl::media,
            .initialize = Initialize::WithPrevious,
            .status = Status::Reported,
            .dependants = {ID::PaperSize, ID::ColorMode, ID::InputBin, ID::PrintSettingBitDepth},
            .saved = [](PrintSettingManager& m,
                        const AllPrintSetting& all) { return counted(m.setMedia(all.mediaID())); },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::PaperSize,
            .member = &Impl::paperSize,
            .inputs = [](const Impl& s, auto&& step) { step(s.media.currentValue()); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::InputBin, ID::BorderlessPrint, ID::PaperSizeCustomSize,
                           ID::PaperSizeSize, ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setPaperSize(all.paperSizeID()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::ColorMode,
            .member = &Impl::colorMode,
            .inputs = [](const Impl& s, auto&& step) { step(s.media.currentValue()); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .dependants = {ID::BorderlessPrint, ID::PrintColorModeIntent},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setColorMode(all.printColorMode()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::InputBin,
            .member = &Impl::inputBin,
            .inputs = [](const Impl& s,
                         auto&& step) { step(s.media.currentValue(), s.paperSize.currentValue()); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::BorderlessPrint, ID::FitRoll, ID::RollMediaWidth,
                           ID::RollPaperTopMargin, ID::CuttingType, ID::CutSpeed, ID::PaperSave,
                           ID::PaperSizeCustomSize, ID::Rotate90Angle, ID::PaperSizeSize,
                           ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setInputBin(all.inputBinID()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::BorderlessPrint,
            .member = &Impl::borderlessPrint,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.media.currentValue(), s.colorMode.currentValue(),
                         s.inputBin.currentValue(), s.paperSize.currentValue());
                },
            // The previous printer's spec comes too (none without a previous
            // manager).
            .initialize =
                [](auto& self, const auto* previous, const Impl* previousManager,
                   const auto&... inputs) {
                    self.initialize(inputs..., previous,
                                    previousManager != nullptr ? previousManager->printerSpec
                                                               : nullptr);
                },
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::FitRoll, ID::PrintPurpose, ID::MarginBorderlessLevel,
                           ID::RollPaperTopMargin, ID::CuttingType, ID::MediaCenter,
                           ID::Rotate90Angle, ID::PaperSizeSize, ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setBorderlessPrint(all.borderlessPrint()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::FitRoll,
            .member = &Impl::fitRoll,
            .inputs = [](const Impl& s,
                         auto&& step) { step(s.paperSize, s.inputBin, s.borderlessPrint); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::MarginBorderlessLevel, ID::Rotate90Angle, ID::PaperSizeSize,
                           ID::PrintArea},
            // The saved mode is set, unchecked, before the flag is offered.
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    m.impl->fitRoll.setMode(all.fitRollMode());
                    return counted(m.setFitRoll(all.isFitRoll()));
                },
            .compared = Compared::Values},
        Row{.id = ID::RollMediaWidth,
            .member = &Impl::rollMediaWidth,
            .inputs = [](const Impl& s, auto&& step) { step(s.inputBin, s.rollMediaWidthSize); },
            // This manager's width size is initialised after the width, so
            // the width is handed a copy of the previous manager's.
            .initialize =
                [](auto& self, const auto* previous, const Impl* previousManager,
                   const InputBinSettingData& inputBin, const RollMediaWidthSizeSettingData&) {
                    const auto previousSize =
                        previousManager != nullptr
                            ? std::make_unique<RollMediaWidthSizeSettingData>(
                                  previousManager->rollMediaWidthSize)
                            : std::unique_ptr<RollMediaWidthSizeSettingData>();
                    self.initialize(inputBin, previous, previousSize.get());
                },
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::RollMediaWidthSize},
            // Only on a roll bin, with the saved width size.
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return m.impl->inputBin.currentIsRollType()
                               ? counted(m.setRollMediaWidth(all.rollMediaWidthID(),
                                                             all.rollMediaWidthSize()))
                               : Saved::NotCounted;
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::RollMediaWidthSize,
            .member = &Impl::rollMediaWidthSize,
            .inputs = [](const Impl& s, auto&& step) { step(s.rollMediaWidth); },
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs,
            .dependants = {ID::PaperSizeSize}},
        Row{.id = ID::PrintPurpose,
            .member = &Impl::printPurpose,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.media.currentValue(), s.colorMode.currentValue(),
                         s.borderlessPrint.currentValue());
                },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .dependants = {ID::PrintQuality},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setPrintPurpose(all.printPurpose()));
                }},
        Row{.id = ID::PrintQuality,
            .member = &Impl::printQuality,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.media.currentValue(), s.colorMode.currentValue(),
                         s.borderlessPrint.currentValue(), s.printPurpose.currentValue());
                },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::ClearCoat, ID::AppFilterID, ID::IccProfile,
                           ID::PrintSettingBitDepth},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setQuality(all.qualityID()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::PaperSizeCustomSize,
            .member = &Impl::paperSizeCustomSize,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.paperSize.currentValue(), s.inputBin.currentValue());
                },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::PaperSizeSize, ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setCustomSize(all.customPaperSize()));
                },
            .compared = Compared::Values},
        // A plain level, stored without a check; it counts neither way.
        Row{.id = ID::MarginBorderlessLevel,
            .member = &Impl::marginBorderlessLevel,
            .dependants = {ID::PaperSizeSize, ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    m.setMarginBorderlessLevel(all.marginBorderlessLevel());
                    return Saved::NotCounted;
                }},
        Row{.id = ID::Rotate90Angle,
            .member = &Impl::rotate90Angle,
            .inputs = theInputBin,
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .dependants = {ID::PaperSizeSize, ID::PrintArea},
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setRotate90Angle(all.isRotate90Angle()));
                },
            .compared = Compared::Values},
        Row{.id = ID::PaperSizeSize,
            .member = &Impl::paperSizeSize,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.paperSize, s.inputBin, s.borderlessPrint, s.fitRoll,
                         s.rollMediaWidthSize, s.paperSizeCustomSize, s.rotate90Angle,
                         s.marginBorderlessLevel);
                },
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs,
            .dependants = {ID::PrintArea}},
        Row{.id = ID::PrintArea,
            .member = &Impl::printArea,
            .inputs =
                [](const Impl& s, auto&& step) {
                    step(s.paperSize.currentValue(), s.inputBin.currentValue(),
                         s.borderlessApplies(), s.marginBorderlessLevel, s.paperSizeSize);
                },
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs},
        Row{.id = ID::PrintColorModeIntent,
            .member = &Impl::printColorModeIntent,
            .inputs = [](const Impl& s,
                         auto&& step) { step(s.colorMode.status(), s.colorMode.currentValue()); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs},
        Row{.id = ID::RollPaperTopMargin,
            .member = &Impl::rollPaperTopMargin,
            .inputs = theInputBin,
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs},
        Row{.id = ID::CuttingType,
            .member = &Impl::cuttingType,
            .inputs = [](const Impl& s, auto&& step) { step(s.borderlessApplies(), s.inputBin); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            // Only on a roll bin.
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return m.impl->inputBin.currentIsRollType()
                               ? counted(m.setCuttingType(all.cuttingTypeID()))
                               : Saved::NotCounted;
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::CutSpeed,
            .member = &Impl::cutSpeed,
            .inputs = theInputBin,
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs},
        Row{.id = ID::PaperSave,
            .member = &Impl::paperSave,
            .inputs = theInputBin,
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            // Only on a roll bin.
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return m.impl->inputBin.currentIsRollType()
                               ? counted(m.setPaperSave(all.paperSaveID()))
                               : Saved::NotCounted;
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::MediaCenter,
            .member = &Impl::mediaCenter,
            .inputs = [](const Impl& s, auto&& step) { step(s.borderlessApplies()); },
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs},
        Row{.id = ID::ClearCoat,
            .member = &Impl::clearCoat,
            .inputs = theQualityEntry,
            .initialize = Initialize::WithPrevious,
            .update = Update::FromInputs,
            .status = Status::Reported,
            .saved =
                [](PrintSettingManager& m, const AllPrintSetting& all) {
                    return counted(m.setClearCoat(all.clearCoatID()));
                },
            .compared = Compared::ValuesAndDefault},
        Row{.id = ID::AppFilterID,
            .member = &Impl::appFilterID,
            .inputs = theQualityEntry,
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs},
        Row{.id = ID::IccProfile,
            .member = &Impl::iccProfile,
            .inputs = theQualityEntry,
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs},
        // The previous setting's value comes too (false without a previous
        // manager).
        Row{.id = ID::JobCollatePrint,
            .member = &Impl::jobCollatePrint,
            .initialize =
                [](auto& self, const auto* previous, const Impl*) {
                    self.initialize(previous, previous != nullptr && previous->currentValue());
                }},
        Row{.id = ID::PrintSettingBitDepth,
            .member = &Impl::printSettingBitDepth,
            .inputs = theQualityEntry,
            .initialize = Initialize::InputsOnly,
            .update = Update::FromInputs},
    };
}

constexpr bool PrintSettingManager::Table::coversEveryID() {
    constexpr auto table = rows();
    if (std::tuple_size_v<decltype(table)> != PrintSettingIDCount) {
        return false;
    }
    return std::apply(
        [](const auto&... row) {
            std::size_t index = 0;
            return ((row.id == static_cast<ID>(index++)) && ...);
        },
        table);
}

constexpr bool PrintSettingManager::Table::dependantsFollowTheirID() {
    return std::apply(
        [](const auto&... row) {
            const auto follow = [](const auto& r) {
                for (const ID dependant : r.dependants) {
                    if (dependant <= r.id) {
                        return false;
                    }
                }
                return true;
            };
            return (follow(row) && ...);
        },
        rows());
}

template <std::size_t I>
constexpr auto PrintSettingManager::Table::rowAt(std::integral_constant<std::size_t, I>) {
    static_assert(coversEveryID(), "the setting table has a row for every id, at its value");
    static_assert(dependantsFollowTheirID(), "an id's dependants are larger than it");
    return std::get<I>(rows());
}

template <typename F> void PrintSettingManager::Table::forRow(ID id, F&& f) {
    const auto index = static_cast<std::size_t>(id);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        static_cast<void>(
            ((index == I && (f(std::integral_constant<std::size_t, I>()), true)) || ...));
    }
    (std::make_index_sequence<PrintSettingIDCount>());
}

template <typename F> void PrintSettingManager::Table::forEachRow(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>()), ...);
    }
    (std::make_index_sequence<PrintSettingIDCount>());
}

template <typename R, typename Step>
void PrintSettingManager::Table::withInputs(const R& row, const Impl& settings, Step&& step) {
    if constexpr (std::is_same_v<decltype(row.inputs), None>) {
        step();
    } else {
        row.inputs(settings, step);
    }
}

inline void PrintSettingManager::Table::initialize(ID id, Impl& settings, const Impl* previous) {
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        using Step = decltype(row.initialize);
        if constexpr (!std::is_same_v<Step, None>) {
            auto& self = settings.*row.member;
            using Setting = std::remove_cvref_t<decltype(self)>;
            if constexpr (!takesPrevious(row.initialize)) {
                withInputs(row, settings,
                           [&](const auto&... inputs) { self.initialize(inputs...); });
            } else {
                const auto copy = previous != nullptr
                                      ? std::make_unique<Setting>(previous->*row.member)
                                      : std::unique_ptr<Setting>();
                withInputs(row, settings, [&](const auto&... inputs) {
                    if constexpr (std::is_same_v<Step, Initialize>) {
                        self.initialize(inputs..., copy.get());
                    } else {
                        row.initialize(self, copy.get(), previous, inputs...);
                    }
                });
            }
        }
    });
}

inline void PrintSettingManager::Table::update(ID id, Impl& settings) {
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (row.update == Update::FromInputs) {
            auto& self = settings.*row.member;
            withInputs(row, settings,
                       [&](const auto&... inputs) { self.updateByPriority(inputs...); });
        }
    });
}

inline PrintSettingStatus PrintSettingManager::Table::status(ID id, const Impl& settings) {
    PrintSettingStatus result = PrintSettingStatus::NoStatus;
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (row.status == Status::Reported) {
            result = (settings.*row.member).status();
        }
    });
    return result;
}

inline std::vector<PrintSettingID> PrintSettingManager::Table::dependants(ID id) {
    std::vector<ID> ids;
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        ids.assign(row.dependants.begin(), row.dependants.end());
    });
    return ids;
}

inline PrintSettingManager::Table::Saved
PrintSettingManager::Table::applySaved(ID id, PrintSettingManager& manager,
                                       const AllPrintSetting& saved) {
    Saved result = Saved::NotCounted;
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (!std::is_same_v<decltype(row.saved), None>) {
            result = row.saved(manager, saved);
        }
    });
    return result;
}

inline bool PrintSettingManager::Table::sameValues(const Impl& a, const Impl& b) {
    bool same = true;
    forEachRow([&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (row.compared != Compared::Never) {
            same = same && (a.*row.member).currentValue() == (b.*row.member).currentValue();
        }
    });
    return same;
}

inline bool PrintSettingManager::Table::valuesAreDefault(const Impl& settings) {
    bool atDefault = true;
    forEachRow([&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (row.compared == Compared::ValuesAndDefault) {
            const auto& setting = settings.*row.member;
            atDefault = atDefault && setting.defaultValue() == setting.currentValue();
        }
    });
    return atDefault;
}

template <PrintSettingID Id> auto& PrintSettingManager::Table::setting(Impl& settings) {
    return settings.*
           rowAt(std::integral_constant<std::size_t, static_cast<std::size_t>(Id)>()).member;
}

template <PrintSettingID Id, typename T>
bool PrintSettingManager::Table::offer(PrintSettingManager& manager, const T& value) {
    if (!setting<Id>(*manager.impl).setCurrentValue(value)) {
        return false;
    }
    manager.updateByPriority(Id);
    return true;
}

} // namespace dp::print
