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
    // Each setting receives the same shared spec, and none is handed another setting, so the order
    // of this list carries no dependency. The inputs and the previous manager's values come later,
    // through Table::initialize, one id at a time. marginBorderlessLevel is absent because its
    // member initialiser covers it.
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

    // Shared with the settings below. The next manager reads it too: the BorderlessPrint row's
    // initialise step passes the previous manager's spec alongside the copy of its setting.
    std::shared_ptr<PrinterSpec> printerSpec;
    // The members from here on are reached through the pointers in the table's rows, so their
    // order need not match the ids. jobCollatePrint, for example, is the sixth setting here while
    // its row is the last but one.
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
    // Has the longest input list in the table, eight members of this struct, and itself feeds only
    // printArea.
    PaperSizeSizeSettingData paperSizeSize;
    // All bits set (no level) until the constructor stores its argument.
    MarginBorderlessLevel marginBorderlessLevel = static_cast<MarginBorderlessLevel>(-1);
    // This and rollMediaWidthSize are each an input of the other. The table breaks the loop by
    // listing the size as a dependant of the width but not the width as a dependant of the size.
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

    // Asks the setting whether borderless printing applies, rather than handing out its current
    // value. The PrintArea, CuttingType and MediaCenter rows take this bool as an input, while
    // rows such as PrintPurpose take currentValue().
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
        // Leaves count_ at 0, so begin() equals end() and a row that names no dependants yields an
        // empty range.
        constexpr Dependants() = default;
        // More ids than the longest row (the input bin's) do not compile.
        constexpr Dependants(std::initializer_list<ID> ids) {
            for (const ID id : ids) {
                // at() throws on a twelfth id, and a throw cannot happen during constant
                // evaluation, which is how an overlong list stops the build. Raise the array's
                // size together with the longest row.
                ids_.at(count_++) = id;
            }
        }
        constexpr const ID* begin() const { return ids_.data(); }
        // Stops at count_, not at the end of the array. The unused slots are value-initialised to
        // 0, which is the id of the first row, so running on would report JobExecutionMode as a
        // dependant.
        constexpr const ID* end() const { return ids_.data() + count_; }

    private:
        // The pointers given out by begin() and end() point into this array, so they are valid
        // only as long as the Dependants object, and hence the row holding it, exists.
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
        // The order of these fields matters twice. Designated initialisers in rows() must name
        // them in declaration order, and the with... functions rebuild a row positionally, so a
        // field added or moved here has to be added or moved in all four of them.
        ID id;
        // A pointer to a member of Impl, applied as settings.*member, so one constant row serves
        // any manager's settings. It stays None for Reserved, and code that needs the member must
        // then be discarded at compile time.
        Member member{};
        Inputs inputs{};
        InitializeStep initialize{};
        // The defaults from here on describe an id that takes no part: never re-evaluated, no
        // status, no dependants, never compared. A row states only where it differs, so a
        // forgotten field compiles and silently leaves the id out.
        Update update = Update::Never;
        Status status = Status::NotReported;
        Dependants dependants{};
        SavedStep saved{};
        Compared compared = Compared::Never;

        // The row with one more step of its own. Rows are written as the
        // plain fields in braces followed by these: an aggregate's template
        // arguments deduced from designated initializers need a newer
        // compiler than the fuzz build's clang.
        template <typename M> constexpr auto withMember(M value) const {
            // The member's type is a template argument, so filling the column cannot modify the
            // row in place; it yields a row of another type with the remaining fields copied. The
            // calls can therefore be chained in any order.
            return Row<M, Inputs, InitializeStep, SavedStep>{
                id, value, inputs, initialize, update, status, dependants, saved, compared};
        }
        template <typename I> constexpr auto withInputs(I value) const {
            return Row<Member, I, InitializeStep, SavedStep>{
                id, member, value, initialize, update, status, dependants, saved, compared};
        }
        // S is either the Initialize enum, for the common step, or the type of a lambda.
        // Table::initialize tells the two apart by this type alone.
        template <typename S> constexpr auto withInitialize(S value) const {
            return Row<Member, Inputs, S, SavedStep>{id,     member,     inputs, value,   update,
                                                     status, dependants, saved,  compared};
        }
        template <typename S> constexpr auto withSaved(S value) const {
            return Row<Member, Inputs, InitializeStep, S>{
                id, member, inputs, initialize, update, status, dependants, value, compared};
        }
    };

    // The return type is deduced, so the function can be used only after its definition has been
    // seen. That is why the two checks and rowAt are defined below rows().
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
    // For the enum the answer lies in the value: WithPrevious gives true and InputsOnly false. As
    // a plain function it is preferred to the generic overload below, which would otherwise also
    // accept an Initialize and answer true.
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

    // Turns a manager setter's answer into a counted result. A step that must stay out of the
    // count returns Saved::NotCounted itself instead of calling this.
    static constexpr Saved counted(bool accepted) {
        return accepted ? Saved::Accepted : Saved::Refused;
    }

    // Every id has its row, at the index of its value.
    static constexpr bool coversEveryID();
    // Every dependant is larger than its id: the table has no cycle and an
    // id is never among its own dependants.
    static constexpr bool dependantsFollowTheirID();
};

// To add an id, place its row at the index equal to its value and list it as a dependant of what
// it is evaluated from. Initialising in id order works because inputs come from earlier rows; the
// one exception is RollMediaWidth, which reads the size from the row after it and has a step of
// its own for that reason.
constexpr auto PrintSettingManager::Table::rows() {
    // Inputs several settings share.
    constexpr auto theInputBin = [](const Impl& s, auto&& step) { step(s.inputBin); };
    // Passes the setting objects themselves, not their current values. ClearCoat, AppFilterID,
    // IccProfile and PrintSettingBitDepth share it, so a change to this list changes the arguments
    // of initialize and updateByPriority for all four settings.
    constexpr auto theQualityEntry = [](const Impl& s, auto&& step) {
        step(s.media, s.colorMode, s.borderlessPrint, s.printPurpose, s.printQuality);
    };

    // A tuple rather than an array, because each combination of member, inputs and steps makes a
    // Row of a different type. The element's position is its index: Media is the fourteenth row,
    // so its id must be 13.
    return std::tuple{
        Row<>{.id = ID::JobExecutionMode}
            .withMember(&Impl::jobExecutionMode)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::JobExecutionTiming}
            .withMember(&Impl::jobExecutionTiming)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::JobBoxNumber}
            .withMember(&Impl::jobBoxNumber)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::JobName}
            .withMember(&Impl::jobName)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::JobCopies}
            .withMember(&Impl::jobCopies)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::PaperSizeDetection}
            .withMember(&Impl::paperSizeDetection)
            .withInitialize(Initialize::InputsOnly),
        Row<>{.id = ID::GrayscaleThroughMode}
            .withMember(&Impl::grayscaleThroughMode)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::DryingtimeBetweenPages}
            .withMember(&Impl::dryingtimeBetweenPages)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::DryingtimeBetweenScans}
            .withMember(&Impl::dryingtimeBetweenScans)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::Calibration}
            .withMember(&Impl::calibration)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::JobCreatePerPage}
            .withMember(&Impl::jobCreatePerPage)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::PrintHeadWay, .status = Status::Reported}
            .withMember(&Impl::printHeadWay)
            .withInitialize(Initialize::WithPrevious),
        // No setting.
        Row<>{.id = ID::Reserved},
        Row<>{.id = ID::Media,
              .status = Status::Reported,
              .dependants = {ID::PaperSize, ID::ColorMode, ID::InputBin, ID::PrintSettingBitDepth},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::media)
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                // The saved value goes through the manager's setter and not straight into the
                // member, so its answer decides between Accepted and Refused. The other rows that
                // count a saved value do the same.
                return counted(m.setMedia(all.mediaID()));
            }),
        Row<>{.id = ID::PaperSize,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::InputBin, ID::BorderlessPrint, ID::PaperSizeCustomSize,
                             ID::PaperSizeSize, ID::PrintArea},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::paperSize)
            .withInputs([](const Impl& s, auto&& step) { step(s.media.currentValue()); })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setPaperSize(all.paperSizeID()));
            }),
        Row<>{.id = ID::ColorMode,
              .update = Update::FromInputs,
              .dependants = {ID::BorderlessPrint, ID::PrintColorModeIntent},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::colorMode)
            .withInputs([](const Impl& s, auto&& step) { step(s.media.currentValue()); })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setColorMode(all.printColorMode()));
            }),
        Row<>{.id = ID::InputBin,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::BorderlessPrint, ID::FitRoll, ID::RollMediaWidth,
                             ID::RollPaperTopMargin, ID::CuttingType, ID::CutSpeed, ID::PaperSave,
                             ID::PaperSizeCustomSize, ID::Rotate90Angle, ID::PaperSizeSize,
                             ID::PrintArea},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::inputBin)
            .withInputs([](const Impl& s, auto&& step) {
                // The argument order is a contract with the setting's functions: media first, then
                // paper size. PaperSize has the smaller id, so a pass in id order has settled it
                // before the bin is evaluated.
                step(s.media.currentValue(), s.paperSize.currentValue());
            })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setInputBin(all.inputBinID()));
            }),
        Row<>{.id = ID::BorderlessPrint,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::FitRoll, ID::PrintPurpose, ID::MarginBorderlessLevel,
                             ID::RollPaperTopMargin, ID::CuttingType, ID::MediaCenter,
                             ID::Rotate90Angle, ID::PaperSizeSize, ID::PrintArea},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::borderlessPrint)
            .withInputs([](const Impl& s, auto&& step) {
                // The bin goes before the paper size here, unlike the order of their ids. Follow
                // the parameter order of the setting's initialize and updateByPriority, not the
                // table's, when editing this list.
                step(s.media.currentValue(), s.colorMode.currentValue(), s.inputBin.currentValue(),
                     s.paperSize.currentValue());
            })
            // The previous printer's spec comes too (none without a previous

            // manager).
            .withInitialize([](auto& self, const auto* previous, const Impl* previousManager,
                               const auto&... inputs) {
                // The inputs come first, then the copy of the previous setting, then the previous
                // printer's spec: four values and two pointers in all. With no previous manager
                // both pointers are null, and the test keeps previousManager from being
                // dereferenced.
                self.initialize(inputs..., previous,
                                previousManager != nullptr ? previousManager->printerSpec
                                                           : nullptr);
            })
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setBorderlessPrint(all.borderlessPrint()));
            }),
        Row<>{.id = ID::FitRoll,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::MarginBorderlessLevel, ID::Rotate90Angle, ID::PaperSizeSize,
                             ID::PrintArea},
              .compared = Compared::Values}
            .withMember(&Impl::fitRoll)
            .withInputs([](const Impl& s, auto&& step) {
                // FitRoll takes the three settings whole, where BorderlessPrint above takes
                // current values. The choice follows what the setting's functions accept as
                // parameters.
                step(s.paperSize, s.inputBin, s.borderlessPrint);
            })
            .withInitialize(Initialize::WithPrevious)
            // The saved mode is set, unchecked, before the flag is offered.
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                // setFitRoll is given the flag alone, so the mode goes to the setting directly.
                // This line runs whatever answer the flag then gets, and only that answer is
                // counted.
                m.impl->fitRoll.setMode(all.fitRollMode());
                return counted(m.setFitRoll(all.isFitRoll()));
            }),
        Row<>{.id = ID::RollMediaWidth,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::RollMediaWidthSize},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::rollMediaWidth)
            .withInputs([](const Impl& s, auto&& step) { step(s.inputBin, s.rollMediaWidthSize); })
            // This manager's width size is initialised after the width, so

            // the width is handed a copy of the previous manager's.
            .withInitialize([](auto& self, const auto* previous, const Impl* previousManager,
                               const InputBinSettingData& inputBin,
                               const RollMediaWidthSizeSettingData&) {
                // The step ignores this manager's own size, its unnamed last parameter, because at
                // this point in id order that size has not been initialised. The unique_ptr owns
                // the copy until the step returns, so the pointer passed on is valid only during
                // the call.
                const auto previousSize = previousManager != nullptr
                                              ? std::make_unique<RollMediaWidthSizeSettingData>(
                                                    previousManager->rollMediaWidthSize)
                                              : std::unique_ptr<RollMediaWidthSizeSettingData>();
                // The argument list differs from the one used on an update. Here it is the bin,
                // the previous width and the previous size; updateByPriority gets the bin and this
                // manager's current size.
                self.initialize(inputBin, previous, previousSize.get());
            })
            // Only on a roll bin, with the saved width size.
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                // The test reads the bin the manager has now, not the one in the saved set. A
                // saved roll bin therefore has to be applied before this id, which id order
                // provides: InputBin is 16 and RollMediaWidth is 19. On another bin the setter is
                // not called.
                return m.impl->inputBin.currentIsRollType()
                           ? counted(m.setRollMediaWidth(all.rollMediaWidthID(),
                                                         all.rollMediaWidthSize()))
                           : Saved::NotCounted;
            }),
        Row<>{.id = ID::RollMediaWidthSize,
              .update = Update::FromInputs,
              .dependants = {ID::PaperSizeSize}}
            .withMember(&Impl::rollMediaWidthSize)
            .withInputs([](const Impl& s, auto&& step) { step(s.rollMediaWidth); })
            .withInitialize(Initialize::InputsOnly),
        Row<>{
            .id = ID::PrintPurpose, .update = Update::FromInputs, .dependants = {ID::PrintQuality}}
            .withMember(&Impl::printPurpose)
            .withInputs([](const Impl& s, auto&& step) {
                // ColorMode does not list PrintPurpose as a dependant although its value is read
                // here. The link runs through BorderlessPrint, which depends on ColorMode and
                // lists PrintPurpose; removing that entry would cut both paths.
                step(s.media.currentValue(), s.colorMode.currentValue(),
                     s.borderlessPrint.currentValue());
            })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setPrintPurpose(all.printPurpose()));
            }),
        Row<>{.id = ID::PrintQuality,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::ClearCoat, ID::AppFilterID, ID::IccProfile,
                             ID::PrintSettingBitDepth},
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::printQuality)
            .withInputs([](const Impl& s, auto&& step) {
                // The inputs of PrintPurpose plus the purpose itself, so the purpose must be
                // settled first. Its row lists PrintQuality as its single dependant.
                step(s.media.currentValue(), s.colorMode.currentValue(),
                     s.borderlessPrint.currentValue(), s.printPurpose.currentValue());
            })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setQuality(all.qualityID()));
            }),
        Row<>{.id = ID::PaperSizeCustomSize,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::PaperSizeSize, ID::PrintArea},
              .compared = Compared::Values}
            .withMember(&Impl::paperSizeCustomSize)
            .withInputs([](const Impl& s, auto&& step) {
                step(s.paperSize.currentValue(), s.inputBin.currentValue());
            })
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setCustomSize(all.customPaperSize()));
            }),
        // A plain level, stored without a check; it counts neither way.
        Row<>{.id = ID::MarginBorderlessLevel, .dependants = {ID::PaperSizeSize, ID::PrintArea}}
            .withMember(&Impl::marginBorderlessLevel)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                // The member is a plain level without status(), currentValue() or
                // updateByPriority(). That is why the row leaves update, status and compared at
                // their defaults: switching one on would instantiate a call the level does not
                // have.
                m.setMarginBorderlessLevel(all.marginBorderlessLevel());
                return Saved::NotCounted;
            }),
        Row<>{.id = ID::Rotate90Angle,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .dependants = {ID::PaperSizeSize, ID::PrintArea},
              .compared = Compared::Values}
            .withMember(&Impl::rotate90Angle)
            .withInputs(theInputBin)
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setRotate90Angle(all.isRotate90Angle()));
            }),
        Row<>{.id = ID::PaperSizeSize, .update = Update::FromInputs, .dependants = {ID::PrintArea}}
            .withMember(&Impl::paperSizeSize)
            .withInputs([](const Impl& s, auto&& step) {
                // Rows for all eight inputs stand before this one, and each of them lists
                // PaperSizeSize as a dependant. An input added here needs the same entry in its
                // own row, or a change to it would not lead to this setting.
                step(s.paperSize, s.inputBin, s.borderlessPrint, s.fitRoll, s.rollMediaWidthSize,
                     s.paperSizeCustomSize, s.rotate90Angle, s.marginBorderlessLevel);
            })
            .withInitialize(Initialize::InputsOnly),
        Row<>{.id = ID::PrintArea, .update = Update::FromInputs}
            .withMember(&Impl::printArea)
            .withInputs([](const Impl& s, auto&& step) {
                // A mix of current values, the borderless answer, the plain level and one whole
                // setting. PaperSizeSize is the row just before, so in id order the size is up to
                // date when the area is computed.
                step(s.paperSize.currentValue(), s.inputBin.currentValue(), s.borderlessApplies(),
                     s.marginBorderlessLevel, s.paperSizeSize);
            })
            .withInitialize(Initialize::InputsOnly),
        Row<>{.id = ID::PrintColorModeIntent, .update = Update::FromInputs}
            .withMember(&Impl::printColorModeIntent)
            .withInputs([](const Impl& s, auto&& step) {
                // Reads the colour mode's status directly from the setting. The ColorMode row does
                // not report a status, but that affects only Table::status, not this input.
                step(s.colorMode.status(), s.colorMode.currentValue());
            })
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::RollPaperTopMargin, .update = Update::FromInputs}
            .withMember(&Impl::rollPaperTopMargin)
            .withInputs(theInputBin)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::CuttingType,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::cuttingType)
            .withInputs([](const Impl& s, auto&& step) { step(s.borderlessApplies(), s.inputBin); })
            .withInitialize(Initialize::WithPrevious)
            // Only on a roll bin.
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                // Same gate as for the roll width: the manager's current bin decides, so the saved
                // bin must already be in place. A cutting type saved for a roll is passed over,
                // not refused, when the bin is of another kind.
                return m.impl->inputBin.currentIsRollType()
                           ? counted(m.setCuttingType(all.cuttingTypeID()))
                           : Saved::NotCounted;
            }),
        Row<>{.id = ID::CutSpeed, .update = Update::FromInputs}
            .withMember(&Impl::cutSpeed)
            .withInputs(theInputBin)
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::PaperSave,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::paperSave)
            .withInputs(theInputBin)
            .withInitialize(Initialize::WithPrevious)
            // Only on a roll bin.
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return m.impl->inputBin.currentIsRollType()
                           ? counted(m.setPaperSave(all.paperSaveID()))
                           : Saved::NotCounted;
            }),
        Row<>{.id = ID::MediaCenter, .update = Update::FromInputs}
            .withMember(&Impl::mediaCenter)
            .withInputs([](const Impl& s, auto&& step) { step(s.borderlessApplies()); })
            .withInitialize(Initialize::WithPrevious),
        Row<>{.id = ID::ClearCoat,
              .update = Update::FromInputs,
              .status = Status::Reported,
              .compared = Compared::ValuesAndDefault}
            .withMember(&Impl::clearCoat)
            .withInputs(theQualityEntry)
            .withInitialize(Initialize::WithPrevious)
            .withSaved([](PrintSettingManager& m, const AllPrintSetting& all) {
                return counted(m.setClearCoat(all.clearCoatID()));
            }),
        Row<>{.id = ID::AppFilterID, .update = Update::FromInputs}
            .withMember(&Impl::appFilterID)
            .withInputs(theQualityEntry)
            .withInitialize(Initialize::InputsOnly),
        Row<>{.id = ID::IccProfile, .update = Update::FromInputs}
            .withMember(&Impl::iccProfile)
            .withInputs(theQualityEntry)
            .withInitialize(Initialize::InputsOnly),
        // The previous setting's value comes too (false without a previous
        // manager).
        Row<>{.id = ID::JobCollatePrint}
            .withMember(&Impl::jobCollatePrint)
            .withInitialize([](auto& self, const auto* previous, const Impl*) {
                // The null test comes first, so previous is never dereferenced without a previous
                // manager. The row has no inputs, which is why the step takes no further
                // parameters.
                self.initialize(previous, previous != nullptr && previous->currentValue());
            }),
        Row<>{.id = ID::PrintSettingBitDepth, .update = Update::FromInputs}
            .withMember(&Impl::printSettingBitDepth)
            .withInputs(theQualityEntry)
            .withInitialize(Initialize::InputsOnly),
    };
}

constexpr bool PrintSettingManager::Table::coversEveryID() {
    constexpr auto table = rows();
    // The count is compared first. The index check below would accept a table that merely stops
    // early, since the rows present would still match their positions.
    if (std::tuple_size_v<decltype(table)> != PrintSettingIDCount) {
        return false;
    }
    return std::apply(
        [](const auto&... row) {
            std::size_t index = 0;
            // The fold over && runs left to right, so index counts in step with the rows and stops
            // at the first mismatch. If Media and PaperSize swapped places, the row at index 13
            // would carry id 14 and the result would be false.
            return ((row.id == static_cast<ID>(index++)) && ...);
        },
        table);
}

constexpr bool PrintSettingManager::Table::dependantsFollowTheirID() {
    return std::apply(
        [](const auto&... row) {
            const auto follow = [](const auto& r) {
                for (const ID dependant : r.dependants) {
                    // Each dependant is compared with the row's own id, not with its neighbours,
                    // so a list need not be sorted: the input bin's has PaperSave (32) ahead of
                    // PaperSizeCustomSize (23), and both pass against 16. The equal case is
                    // refused as well, which rules out an id that depends on itself.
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
    // The checks sit here because table lookups by index pass through this function and both
    // checks are defined by now. A misplaced row or a backward dependant thus fails the build
    // instead of picking the wrong setting at run time.
    static_assert(coversEveryID(), "the setting table has a row for every id, at its value");
    static_assert(dependantsFollowTheirID(), "an id's dependants are larger than it");
    // rows() returns a temporary tuple; the auto return type copies the row out of it, so nothing
    // refers to the tuple afterwards.
    return std::get<I>(rows());
}

template <typename F> void PrintSettingManager::Table::forRow(ID id, F&& f) {
    // The conversion to an unsigned type makes a negative id a huge number: -1 becomes the largest
    // std::size_t, which equals no index. One comparison thus covers both ends of the range.
    const auto index = static_cast<std::size_t>(id);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        // Turns a run-time id into a compile-time index by testing each index in turn. The comma
        // gives true after f has run, even when f returns void, so the || fold stops at the match
        // and f is called at most once.
        static_cast<void>(
            ((index == I && (f(std::integral_constant<std::size_t, I>()), true)) || ...));
    }
    (std::make_index_sequence<PrintSettingIDCount>());
}

template <typename F> void PrintSettingManager::Table::forEachRow(F&& f) {
    // The comma fold calls f for the indexes from left to right and has no early exit. A caller
    // that has its answer must skip the work itself, as sameValues does with its && chain.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>()), ...);
    }
    (std::make_index_sequence<PrintSettingIDCount>());
}

template <typename R, typename Step>
void PrintSettingManager::Table::withInputs(const R& row, const Impl& settings, Step&& step) {
    // decltype of a plain member access gives the declared type, without the constness of row.
    // Extra parentheses would give a const reference, which never equals None, and the other
    // branch would then try to call an empty struct.
    if constexpr (std::is_same_v<decltype(row.inputs), None>) {
        // A row without inputs still runs its step. PaperSizeDetection then has initialize()
        // called with no arguments, and JobName has it called with the previous copy alone.
        step();
    } else {
        row.inputs(settings, step);
    }
}

// Initialises one id and nothing that depends on it. The caller has to go through the ids in
// ascending order so that the inputs read here are already initialised. Ids whose row has no step,
// Reserved and MarginBorderlessLevel, are passed over.
inline void PrintSettingManager::Table::initialize(ID id, Impl& settings, const Impl* previous) {
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        using Step = decltype(row.initialize);
        if constexpr (!std::is_same_v<Step, None>) {
            auto& self = settings.*row.member;
            using Setting = std::remove_cvref_t<decltype(self)>;
            // Settled at compile time, so the branch not chosen is not instantiated. A setting
            // whose initialize takes no previous pointer compiles for that reason, and no copy is
            // made for it.
            if constexpr (!takesPrevious(row.initialize)) {
                withInputs(row, settings,
                           [&](const auto&... inputs) { self.initialize(inputs...); });
            } else {
                // The copy belongs to this scope and is destroyed once the step has returned, so
                // the pointer must not be kept beyond the call. Without a previous manager the
                // pointer is null, and settings initialised this way have to accept that.
                const auto copy = previous != nullptr
                                      ? std::make_unique<Setting>(previous->*row.member)
                                      : std::unique_ptr<Setting>();
                withInputs(row, settings, [&](const auto&... inputs) {
                    if constexpr (std::is_same_v<Step, Initialize>) {
                        self.initialize(inputs..., copy.get());
                    } else {
                        // A step of its own gets the previous manager's whole Impl too, since the
                        // copy holds just this one setting. The inputs come last here, while the
                        // common step puts them first.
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
            // This is the setting's own updateByPriority, not the manager's function of the same
            // name that offer calls. It re-evaluates this id alone; which ids come next is
            // answered by dependants().
            withInputs(row, settings,
                       [&](const auto&... inputs) { self.updateByPriority(inputs...); });
        }
    });
}

inline PrintSettingStatus PrintSettingManager::Table::status(ID id, const Impl& settings) {
    // This value stands for both an id without a row and a row that is not Reported, so callers
    // cannot tell the two apart.
    PrintSettingStatus result = PrintSettingStatus::NoStatus;
    forRow(id, [&](auto index) {
        constexpr auto row = rowAt(index);
        // The discarded branch is not instantiated, which lets this compile for Reserved, with no
        // member at all, and for the plain borderless level, which has no status().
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
        // Copies the ids out while the row, a local of this lambda, still exists. For Media the
        // result is PaperSize, ColorMode, InputBin and PrintSettingBitDepth; for PrintArea or an
        // unknown id it is empty.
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
            // The step changes the manager through its setters, so later calls see its effects:
            // the roll-only ids test the bin that an earlier call may have set. Applying the ids
            // in another order can therefore change the results.
            result = row.saved(manager, saved);
        }
    });
    return result;
}

// Equality here covers the thirteen rows marked Values or ValuesAndDefault. Two managers that
// differ only in job name, copies or print purpose count as having the same values.
inline bool PrintSettingManager::Table::sameValues(const Impl& a, const Impl& b) {
    bool same = true;
    forEachRow([&](auto index) {
        constexpr auto row = rowAt(index);
        if constexpr (row.compared != Compared::Never) {
            // Once same is false, the && skips the remaining comparisons, although the later rows
            // are still visited. Both sides must offer currentValue(), so a row marked for
            // comparison needs a setting as its member and not a plain value.
            same = same && (a.*row.member).currentValue() == (b.*row.member).currentValue();
        }
    });
    return same;
}

inline bool PrintSettingManager::Table::valuesAreDefault(const Impl& settings) {
    bool atDefault = true;
    forEachRow([&](auto index) {
        constexpr auto row = rowAt(index);
        // Narrower than the test in sameValues: FitRoll, PaperSizeCustomSize and Rotate90Angle are
        // marked Values and are left out. A manager with fit roll switched on can thus still be at
        // its defaults by this measure.
        if constexpr (row.compared == Compared::ValuesAndDefault) {
            const auto& setting = settings.*row.member;
            atDefault = atDefault && setting.defaultValue() == setting.currentValue();
        }
    });
    return atDefault;
}

// The id is a template argument, so the return type is the setting's exact class and the row is
// found at compile time. Reserved has no member to point at, so asking for it does not compile.
template <PrintSettingID Id> auto& PrintSettingManager::Table::setting(Impl& settings) {
    return settings.*
           rowAt(std::integral_constant<std::size_t, static_cast<std::size_t>(Id)>()).member;
}

template <PrintSettingID Id, typename T>
bool PrintSettingManager::Table::offer(PrintSettingManager& manager, const T& value) {
    // A refused value ends here: false goes back to the caller and no other setting is
    // re-evaluated.
    if (!setting<Id>(*manager.impl).setCurrentValue(value)) {
        return false;
    }
    // Runs after the new value is stored, because the dependants' inputs are read from the
    // settings at that moment. Calling it earlier would evaluate them against the old value.
    manager.updateByPriority(Id);
    return true;
}

} // namespace dp::print
