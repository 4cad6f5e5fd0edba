// The job and document records from the print settings.
#include "dp/print/JobDataCreator.h"

#include "dp/UUID.h"
#include "dp/print/PrinterManager.h"
#include "dp/rasterprint/ComDumpParamConverter.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/utility/UnitConverter.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <pwd.h>
#include <vector>

namespace dp::print {

namespace JobDataCreatorUtility {

// Fills a job record and a document record from the print settings, with mask bits telling which
// of their fields apply. The constructor zeroes both records, then fills the job and the document;
// without settings they stay zeroed. The utility functions supply fixed values, host details and
// text copying, and the enumerated and flag helpers write a field together with its bit. The two
// steps are not separate: the job step sets a bit in the document's mask, and the document step
// sets bits in the job's send mask.
std::uint16_t ProjectType() {
    return 0;
}

std::uint32_t JobID() {
    return 2;
}

bool IsBidi() {
    return false;
}

std::string UserName() {
    // sysconf returns -1 when the system states no limit, and the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user id has no entry, so the return value
    // alone is not enough.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_name == nullptr) {
        return {};
    }
    // pw_name points into the local buffer; the returned string copies it before the buffer goes.
    return found->pw_name;
}

std::string ComputerName() {
    // The array starts as zeros and the call is given one byte less, so the name is terminated
    // even if gethostname cuts it without a terminator.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) {
        return {};
    }
    return name;
}

std::string JobDescription() {
    return dp::UUID().stringValue();
}

std::uint32_t JobCreatorID() {
    return 0x4D515441; // "MQTA"
}

std::string PaperType() {
    return "custom-media-type-tenzo-custom";
}

std::uint16_t SendFormat() {
    return 6;
}

std::uint16_t CompressType() {
    return 1;
}

bool IsWhiteLine() {
    return true;
}

std::uint16_t HostEnvironment() {
    return 1;
}

// Gives local time, written straight into the caller's structure instead of the shared one that
// localtime uses.
bool DateTime(std::tm& time) {
    const std::time_t now = std::time(nullptr);
    ::localtime_r(&now, &time);
    return true;
}

std::int32_t LengthToPixels(std::int64_t lengthMm100, std::uint32_t resolution) {
    return utility::UnitConverter::mm100ToPixel(lengthMm100, static_cast<int>(resolution));
}

// The size counts the terminating zero, so a field of 8 holds at most 7 bytes of text. A field of
// size 0 is left alone.
void CopyText(const std::string& text, char* field, std::size_t size, bool wholeCharacters) {
    if (size == 0) {
        return;
    }
    std::size_t length = std::min(text.size(), size - 1);
    if (wholeCharacters && length < text.size()) {
        // Back to the first byte of the character the cut falls into.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;
        }
    }
    std::memcpy(field, text.data(), length);
    // Zeroes the whole remainder, at least one byte, so nothing of a longer earlier text stays in
    // the field.
    std::memset(field + length, 0, size - length);
}

} // namespace JobDataCreatorUtility

namespace {

namespace util = JobDataCreatorUtility;

constexpr std::uint32_t bit32(int n) {
    return std::uint32_t{1} << n;
}

// Needed for bits 32 and above, which the document's mask uses; shifting a 32-bit one that far is
// undefined.
constexpr std::uint64_t bit64(int n) {
    return std::uint64_t{1} << n;
}

bool applies(PrintSettingStatus status) {
    return status == PrintSettingStatus::Available;
}

// An enumerated setting: when it applies the bit is set and the value is
// its table row, or -1 without one; otherwise -1 and no bit.
template <class Out, class Field, class Setting, class Mask>
void enumerated(const Setting& setting, Field* field, Mask* mask, int bit) {
    *field = static_cast<Field>(-1);
    // The -1 stored above stays in place; in an unsigned field it reads as the largest value.
    if (!applies(setting.status())) {
        return;
    }
    *mask |= static_cast<Mask>(Mask{1} << bit);
    Out converted{};
    if (DPParamToComDumpParam(setting.currentValue(), &converted)) {
        *field = static_cast<Field>(converted);
    }
}

// A two-valued setting: when it applies the bit is set and the field tells
// whether the value is the given one; otherwise 0 and no bit.
template <class Setting, class Value>
void flag(const Setting& setting, Value on, std::uint8_t* field, std::uint64_t* mask, int bit) {
    *field = 0;
    // Only the field is reset here: a bit already set in the mask would stay, so the masks must
    // start out clear.
    if (!applies(setting.status())) {
        return;
    }
    *mask |= bit64(bit);
    *field = setting.currentValue() == on ? 1 : 0;
}

} // namespace

JobDataCreator::JobDataCreator()
    : JobDataCreator(PrinterManager::instance().currentPrinter()) {}

JobDataCreator::JobDataCreator(std::shared_ptr<const PrintSettingManager> settings)
    : settings_(std::move(settings)) {
    // Done before the null check, so the destructor finds a null accountInfo even without
    // settings. The later steps only add bits to most masks and rely on this zero start.
    std::memset(&comdmpInfoJob, 0, sizeof(comdmpInfoJob));
    std::memset(&comdmpInfoDoc, 0, sizeof(comdmpInfoDoc));
    if (!settings_) {
        return;
    }
    initializeJobInfo();
    initializeDocInfo();
}

// The record owns accountInfo, so an array placed there must come from new[]; deleting null does
// nothing.
JobDataCreator::~JobDataCreator() {
    delete[] comdmpInfoJob.accountInfo;
}

// Can be called again after the job name changes, leaving the other fields as they are. The text
// and bit 5 are cleared first, so a name that no longer applies does not linger.
void JobDataCreator::updateJobName() {
    if (!settings_) {
        return;
    }
    ComdmpInfoJob& job = comdmpInfoJob;
    std::memset(job.jobName, 0, sizeof(job.jobName));
    job.startJobMask &= ~bit32(5);
    const auto name = settings_->jobName();
    if (applies(name.status())) {
        util::CopyText(name.currentValue(), job.jobName, sizeof(job.jobName), false);
        job.startJobMask |= bit32(5);
    }
}

// Needs no settings, unlike updateJobName, and replaces any description already in the record.
void JobDataCreator::setJobDescription() {
    util::CopyText(util::JobDescription(), comdmpInfoJob.jobDescription,
                   sizeof(comdmpInfoJob.jobDescription), false);
    comdmpInfoJob.startJobMask |= bit32(8);
}

void JobDataCreator::initializeJobInfo() {
    const PrintSettingManager& s = *settings_;
    ComdmpInfoJob& job = comdmpInfoJob;

    job.dumpType = util::ProjectType();
    job.jobId = util::JobID();
    // Bit 0 is set in these five masks whatever the settings hold, the last of them in the
    // document record.
    job.startJobMask |= bit32(0);
    job.jobConfigMask |= bit32(0);
    job.sendMask |= bit32(0);
    job.endJobMask |= bit32(0);
    comdmpInfoDoc.configMask |= bit64(0);

    updateJobName();
    // User and computer names are cut between whole characters. Their bits are set even when the
    // lookup gave an empty name.
    util::CopyText(util::UserName(), job.userName, sizeof(job.userName), true);
    job.startJobMask |= bit32(6);
    util::CopyText(util::ComputerName(), job.computerName, sizeof(job.computerName), true);
    job.startJobMask |= bit32(7);

    job.unitHdd = s.isUnitHDDEnabled() ? 1 : 0;
    const auto box = s.jobBoxNumber();
    // Otherwise the box number keeps the zero from the constructor and bit 4 stays clear.
    if (applies(box.status())) {
        job.hddBoxNumber = box.currentValue();
        job.startJobMask |= bit32(4);
    }
    const auto copies = s.jobCopies();
    // The count is stored in either case; bit 1 is added only if the settings report support for
    // job copies at the printer.
    job.copies = copies.currentValue();
    if (copies.isSupportJobCopyAtPrinter()) {
        job.jobConfigMask |= bit32(1);
    }
    job.bidi = util::IsBidi() ? 1 : 0;
    job.startJobMask |= bit32(1);
    enumerated<COMDUMP_JOB_EXE_MODE>(s.jobExecutionMode(), &job.jobExecutionMode, &job.startJobMask,
                                     2);
    enumerated<COMDUMP_JOB_EXE_TIMING>(s.jobExecutionTimming(), &job.jobExecutionTiming,
                                       &job.startJobMask, 3);
    setJobDescription();
    job.jobCreatorId = util::JobCreatorID();
    job.startJobMask |= bit32(9);
    enumerated<COMDUMP_PAPER_SIZE_DETECTION>(s.paperSizeDetection(), &job.paperSizeDetection,
                                             &job.jobConfigMask, 5);
    job.sendFormat = util::SendFormat();
    job.sendMask |= bit32(1);
    job.accountInfoCount = 0;
    job.accountInfo = nullptr;
    // Only the bit is set here; no time is written to the record.
    if (s.isDateTimeEnabled()) {
        job.jobConfigMask |= bit32(4);
    }
    job.endJobMask |= bit32(1);
    if (s.isDataSizeEnabled()) {
        job.endJobMask |= bit32(2);
    }
    const auto bins = s.getInputBinTypeCapabilities();
    // A printer that lists a roll bin gets neither the value nor bit 12, even if the setting is
    // enabled.
    if (s.isHostEnvironmentEnabled() && bins.find(InputBinType::Roll) == bins.end()) {
        job.hostEnvironment = util::HostEnvironment();
        job.startJobMask |= bit32(12);
    }
}

// Reads doc.resolution for its pixel conversions, so initializeDocInfo must set that first.
void JobDataCreator::setGeometry() {
    const PrintSettingManager& s = *settings_;
    ComdmpInfoDoc& doc = comdmpInfoDoc;
    const std::uint32_t resolution = doc.resolution;
    const auto px = [resolution](std::int64_t length) {
        return util::LengthToPixels(length, resolution);
    };

    // The margins come from the values the settings hold, whether they apply or not.
    const auto area = s.printArea();
    const auto areaValue = area.currentValue();
    const auto paper = s.paperSizeSize();
    const auto paperValue = paper.currentValue();
    // Widened to 64 bits so that the margin subtractions below are done in that width.
    const std::int64_t paperWidth = paperValue.width();
    const std::int64_t paperHeight = paperValue.height();
    doc.marginMm100.left = areaValue.x;
    doc.marginMm100.top = areaValue.y;
    // What remains of the paper after the left margin and the area: 21000 wide, with the area at
    // 500 and 20000 wide, leaves 500.
    doc.marginMm100.right = static_cast<std::int32_t>(paperWidth - areaValue.x -
                                                      static_cast<std::int64_t>(areaValue.width));
    doc.marginMm100.bottom = static_cast<std::int32_t>(paperHeight - areaValue.y -
                                                       static_cast<std::int64_t>(areaValue.height));
    // Each margin is converted on its own, so margins and area in pixels need not add up exactly
    // to the paper in pixels.
    doc.marginPx = {px(doc.marginMm100.left), px(doc.marginMm100.top), px(doc.marginMm100.right),
                    px(doc.marginMm100.bottom)};
    doc.configMask |= bit64(15) | bit64(16);

    if (applies(area.status())) {
        doc.printAreaMm100 = {areaValue.width, areaValue.height};
        doc.printAreaPx = {px(areaValue.width), px(areaValue.height)};
        doc.configMask |= bit64(17) | bit64(18);
    }
    const std::string paperId = s.paperSizeIDForPrint();
    if (applies(paper.status())) {
        doc.paperSizeMm100 = {static_cast<std::int32_t>(paperValue.width()),
                              static_cast<std::int32_t>(paperValue.height())};
        doc.paperSizePx = {px(paperWidth), px(paperHeight)};
        // The size is stored for any paper that applies, but only a custom one sets bits 13 and
        // 14; the others are told by their id below.
        if (PrintSettingUtility::IsCustomPaper(paperId)) {
            doc.configMask |= bit64(13) | bit64(14);
        }
    }
    // Stays -1 when the id has no table row, and bit 11 may then still be set.
    doc.paperId = -1;
    if (applies(s.papersize().status())) {
        doc.configMask |= bit64(11);
        COMDUMP_PAPERSIZE row{};
        if (DPParamToComDumpParam(paperId, &row)) {
            doc.paperId = static_cast<std::int16_t>(row);
        }
    }
}

void JobDataCreator::initializeDocInfo() {
    const PrintSettingManager& s = *settings_;
    ComdmpInfoDoc& doc = comdmpInfoDoc;
    std::uint64_t& mask = doc.configMask;

    COMDUMP_COLORFORMAT format{};
    // 0xFFFF stands for a bit depth without a table row; no mask bit goes with this field.
    doc.srcColorFormat = DPParamToComDumpParam(s.printSettingBitDepth().currentValue(), &format)
                             ? static_cast<std::uint16_t>(format)
                             : 0xFFFF;
    doc.whiteLine = util::IsWhiteLine() ? 1 : 0;
    comdmpInfoJob.sendMask |= bit32(2) | bit32(5);
    enumerated<COMDUMP_PRINTQUALITY>(s.printQuality(), &doc.printQuality, &mask, 6);
    // Has to come before setGeometry, which would otherwise convert lengths with the zero left by
    // the constructor.
    doc.resolution = s.resolutionByPrintQuality();
    doc.compressType = util::CompressType();
    setGeometry();

    const auto bin = s.inputBin();
    // Set without looking at the bin's status, so a bin without a table row goes out as -1 with
    // its bit on. The status matters only for the preparation bit further down.
    mask |= bit64(3);
    doc.inputBin = -1;
    COMDUMP_INPUTBIN binRow{};
    if (DPParamToComDumpParam(bin.currentValueStr(), &binRow)) {
        doc.inputBin = static_cast<std::int32_t>(binRow);
    }
    if (applies(bin.status()) && s.isPrintPreparationEnabled(bin.currentValue())) {
        doc.pageVendorMask |= bit32(3);
    }
    flag(s.borderlessPrint(), BorderlessPrint::On, &doc.borderless, &mask, 20);
    // When colour adjustment applies, the record carries zeros with bit 10 set.
    if (applies(s.colorAdjustmentStatus())) {
        mask |= bit64(10);
        std::memset(doc.colorAdjustment, 0, sizeof(doc.colorAdjustment));
    }
    // This name is a fixed text; the media chosen in the settings goes into customMediaName, with
    // bit 5.
    util::CopyText(util::PaperType(), doc.mediaName, sizeof(doc.mediaName), false);
    mask |= bit64(4);
    const auto media = s.media();
    if (applies(media.status())) {
        util::CopyText(media.currentValue(), doc.customMediaName, sizeof(doc.customMediaName),
                       true);
        mask |= bit64(5);
    }
    enumerated<COMDUMP_COLOR_INTENT>(s.printColorModeIntent(), &doc.colorIntent, &mask, 9);
    enumerated<COMDUMP_CALIBRATION>(s.calibration(), &doc.calibration, &mask, 27);
    enumerated<COMDUMP_CLEARCOAT>(s.clearCoat(), &doc.clearCoat, &mask, 32);
    flag(s.grayscaleThroughMode(), GrayscaleThroughMode::On, &doc.grayscaleThrough, &mask, 33);
    flag(s.colorMode(), PrintColorMode::Color, &doc.colorMode, &mask, 8);
    // Reuses the variable from the source format. Its old value cannot slip through, because it is
    // read only after a successful conversion.
    doc.dstColorFormat = DPParamToComDumpParam(s.renderColorFormat(), &format)
                             ? static_cast<std::uint16_t>(format)
                             : 0xFFFF;
    bool applyFit = false;
    bool fitValue = false;
    // Gives two answers: whether the command applies, and its value. A value of false with the
    // first true still sets bit 19, with rollFit at 0.
    s.fitRollCommand(&applyFit, &fitValue);
    doc.rollFit = 0;
    if (applyFit) {
        mask |= bit64(19);
        doc.rollFit = fitValue ? 1 : 0;
    }
    enumerated<COMDUMP_DRYINGTIME_PAGES>(s.dryingtimeBetweenPages(), &doc.pageDryTime, &mask, 22);
    enumerated<COMDUMP_DRYINGTIME_SCANS>(s.dryingtimeBetweenScans(), &doc.scanDryTime, &mask, 23);
    enumerated<COMDUMP_ROLL_MARGIN>(s.rollPaperTopMargin(), &doc.rollTopMargin, &mask, 24);
    enumerated<COMDUMP_CUTTING_TYPE>(s.cuttingType(), &doc.cuttingType, &mask, 25);
    enumerated<COMDUMP_CUTSPEED>(s.cutSpeed(), &doc.cutSpeed, &mask, 26);
    flag(s.paperSave(), PaperSave::On, &doc.savePaper, &mask, 28);
    flag(s.mediaCenter(), MediaCenter::On, &doc.centering, &mask, 30);
    enumerated<COMDUMP_PRINT_PURPOSE>(s.printPurpose(), &doc.printPurpose, &mask, 7);
    // The sense is reversed: the setting being on stores 0, and off stores 1.
    doc.forcePaperOut = s.forcePaperOutSetting() ? 0 : 1;
    const auto headWay = s.printHeadWay();
    doc.printHeadWay = 0;
    // Without this the field stays 0 rather than -1. Once inside, enumerated takes over and may
    // still store -1 if the setting's status does not apply.
    if (headWay.isApplyPrintHeadWay()) {
        enumerated<COMDUMP_PRINTHEAD>(headWay, &doc.printHeadWay, &mask, 21);
    }
}

} // namespace dp::print
