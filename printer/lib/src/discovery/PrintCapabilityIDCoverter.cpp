// The capability keyword tables, one per converter, and the converters.
#include "dp/discovery/PrintCapabilityIDCoverter.h"

namespace dp::discovery {

namespace {

const std::map<std::string, SupportDataFormat>& tableSupportDataFormat() {
    static const std::map<std::string, SupportDataFormat> table{
        {"none", SupportDataFormat::None},
        {"RAW", SupportDataFormat::Raw},
        {"JPEG", SupportDataFormat::Jpeg},
        {"JPEGPAGE", SupportDataFormat::JpegPage},
        {"PWGRaster", SupportDataFormat::PwgRaster},
        {"CIGARBAND", SupportDataFormat::CigarBand},
        {"CCIGAR", SupportDataFormat::CCigar},
        {"SGRaster", SupportDataFormat::SgRaster},
        {"system_binary", SupportDataFormat::SystemBinary},
    };
    return table;
}

const std::map<std::string, JobExecutionMode>& tableJobExecutionMode() {
    static const std::map<std::string, JobExecutionMode> table{
        {"not_store", JobExecutionMode::NotStore},
        {"with_store", JobExecutionMode::WithStore},
        {"store", JobExecutionMode::Store},
    };
    return table;
}

const std::map<std::string, JobExecutionTiming>& tableJobExecutionTiming() {
    static const std::map<std::string, JobExecutionTiming> table{
        {"immediate", JobExecutionTiming::Immediate},
        {"wait_script_end", JobExecutionTiming::WaitScriptEnd},
    };
    return table;
}

const std::map<std::string, PaperSizeDetection>& tablePaperSizeDetection() {
    static const std::map<std::string, PaperSizeDetection> table{
        {"auto", PaperSizeDetection::Auto},
        {"OFF", PaperSizeDetection::Off},
    };
    return table;
}

const std::map<std::string, PrintPurpose>& tablePrintPurpose() {
    static const std::map<std::string, PrintPurpose> table{
        {"photo", PrintPurpose::Photo},
        {"proof", PrintPurpose::Proof},
        {"cad", PrintPurpose::Cad},
        {"fluorescence", PrintPurpose::Fluorescence},
    };
    return table;
}

const std::map<std::string, PrintColorModeIntent>& tablePrintColorModeIntent_ElementValue() {
    static const std::map<std::string, PrintColorModeIntent> table{
        {"none", PrintColorModeIntent::None},
        {"pro", PrintColorModeIntent::Pro},
        {"poster", PrintColorModeIntent::Poster},
        {"mono", PrintColorModeIntent::Mono},
    };
    return table;
}

const std::map<std::string, PrintColorMode>& tablePrintColorModeIntent_AttributeValue() {
    static const std::map<std::string, PrintColorMode> table{
        {"color", PrintColorMode::Color},
        {"monochrome", PrintColorMode::Monochrome},
    };
    return table;
}

const std::map<std::string, ColorAdjustment>& tableColorAdjustment() {
    static const std::map<std::string, ColorAdjustment> table{
        {"cyan", ColorAdjustment::Cyan},         {"magenta", ColorAdjustment::Magenta},
        {"yellow", ColorAdjustment::Yellow},     {"brightness", ColorAdjustment::Brightness},
        {"contrast", ColorAdjustment::Contrast}, {"tone_x", ColorAdjustment::ToneX},
        {"tone_y", ColorAdjustment::ToneY},
    };
    return table;
}

const std::map<std::string, RollFit>& tableRollFit() {
    static const std::map<std::string, RollFit> table{
        {"ON", RollFit::On},
        {"OFF", RollFit::Off},
    };
    return table;
}

const std::map<std::string, RollMediaWidth>& tableRollMediaWidth() {
    static const std::map<std::string, RollMediaWidth> table{
        {"custom_tenzo_8in", RollMediaWidth::Roll8in},
        {"custom_tenzo_10in", RollMediaWidth::Roll10in},
        {"custom_tenzo_14in", RollMediaWidth::Roll14in},
        {"custom_tenzo_16in", RollMediaWidth::Roll16in},
        {"custom_tenzo_17in", RollMediaWidth::Roll17in},
        {"custom_tenzo_24in", RollMediaWidth::Roll24in},
        {"custom_tenzo_30in", RollMediaWidth::Roll30in},
        {"custom_tenzo_36in", RollMediaWidth::Roll36in},
        {"custom_tenzo_42in", RollMediaWidth::Roll42in},
        {"custom_tenzo_44in", RollMediaWidth::Roll44in},
        {"custom_tenzo_50in", RollMediaWidth::Roll50in},
        {"custom_tenzo_54in", RollMediaWidth::Roll54in},
        {"custom_tenzo_60in", RollMediaWidth::Roll60in},
        {"custom_tenzo_iso_a0_a1", RollMediaWidth::RollIsoA0A1},
        {"custom_tenzo_iso_a1_a2", RollMediaWidth::RollIsoA1A2},
        {"custom_tenzo_iso_a2_a3", RollMediaWidth::RollIsoA2A3},
        {"custom_tenzo_iso_a3_a4", RollMediaWidth::RollIsoA3A4},
        {"custom_tenzo_jis_b0_b1", RollMediaWidth::RollJisB0B1},
        {"custom_tenzo_jis_b1_b2", RollMediaWidth::RollJisB1B2},
        {"custom_tenzo_jis_b2_b3", RollMediaWidth::RollJisB2B3},
        {"custom_tenzo_jis_b4", RollMediaWidth::RollJisB4},
        {"custom_tenzo_300mm", RollMediaWidth::Roll300mm},
        {"custom_tenzo_iso_a3_plus", RollMediaWidth::RollIsoA3Plus},
        {"custom_tenzo_6in", RollMediaWidth::Roll6in},
        {"custom_tenzo_12in", RollMediaWidth::Roll12in},
        {"custom_tenzo_18in", RollMediaWidth::Roll18in},
        {"custom_tenzo_20in", RollMediaWidth::Roll20in},
        {"custom_tenzo_22in", RollMediaWidth::Roll22in},
        {"custom_tenzo_500mm", RollMediaWidth::Roll500mm},
        {"custom_tenzo_600mm", RollMediaWidth::Roll600mm},
        {"custom_tenzo_800mm", RollMediaWidth::Roll800mm},
        {"custom_tenzo_1000mm", RollMediaWidth::Roll1000mm},
        {"custom_tenzo_15in", RollMediaWidth::Roll15in},
        {"custom_tenzo_34in", RollMediaWidth::Roll34in},
        {"custom_tenzo_jis_b3_b4", RollMediaWidth::RollJisB3B4},
    };
    return table;
}

const std::map<std::string, DryingtimeBetweenPages>& tableDryingTimeBetweenPages() {
    static const std::map<std::string, DryingtimeBetweenPages> table{
        {"auto", DryingtimeBetweenPages::Auto},   {"none", DryingtimeBetweenPages::None},
        {"30sec", DryingtimeBetweenPages::Sec30}, {"1min", DryingtimeBetweenPages::Min1},
        {"3min", DryingtimeBetweenPages::Min3},   {"5min", DryingtimeBetweenPages::Min5},
        {"10min", DryingtimeBetweenPages::Min10}, {"30min", DryingtimeBetweenPages::Min30},
        {"60min", DryingtimeBetweenPages::Min60},
    };
    return table;
}

const std::map<std::string, DryingtimeBetweenScans>& tableDryingTimeBetweenScans() {
    static const std::map<std::string, DryingtimeBetweenScans> table{
        {"auto", DryingtimeBetweenScans::Auto}, {"none", DryingtimeBetweenScans::None},
        {"1sec", DryingtimeBetweenScans::Sec1}, {"3sec", DryingtimeBetweenScans::Sec3},
        {"5sec", DryingtimeBetweenScans::Sec5}, {"7sec", DryingtimeBetweenScans::Sec7},
        {"9sec", DryingtimeBetweenScans::Sec9},
    };
    return table;
}

const std::map<std::string, Calibration>& tableCalibration() {
    static const std::map<std::string, Calibration> table{
        {"auto", Calibration::Auto},
        {"ON", Calibration::On},
        {"OFF", Calibration::Off},
    };
    return table;
}

const std::map<std::string, RollPaperTopMargin>& tableRollPaperTopMargin() {
    static const std::map<std::string, RollPaperTopMargin> table{
        {"auto", RollPaperTopMargin::Auto},
        {"3mm", RollPaperTopMargin::Mm3},
        {"5mm", RollPaperTopMargin::Mm5},
        {"20mm", RollPaperTopMargin::Mm20},
    };
    return table;
}

const std::map<std::string, CuttingType>& tableCuttingType() {
    static const std::map<std::string, CuttingType> table{
        {"none", CuttingType::None},
        {"cut", CuttingType::Cut},
        {"cutline", CuttingType::CutLine},
    };
    return table;
}

const std::map<std::string, CutSpeed>& tableCutSpeed() {
    static const std::map<std::string, CutSpeed> table{
        {"auto", CutSpeed::Auto},
        {"fast", CutSpeed::Fast},
        {"standard", CutSpeed::Standard},
        {"slow", CutSpeed::Slow},
    };
    return table;
}

const std::map<std::string, PaperSave>& tablePaperSave() {
    static const std::map<std::string, PaperSave> table{
        {"ON", PaperSave::On},
        {"OFF", PaperSave::Off},
    };
    return table;
}

const std::map<std::string, MediaCenter>& tableMediaCenter() {
    static const std::map<std::string, MediaCenter> table{
        {"ON", MediaCenter::On},
        {"OFF", MediaCenter::Off},
    };
    return table;
}

const std::map<std::string, PrintHeadWay>& tablePrintHeadWay() {
    static const std::map<std::string, PrintHeadWay> table{
        {"auto", PrintHeadWay::Auto},
        {"oneway", PrintHeadWay::OneWay},
    };
    return table;
}

} // namespace

std::vector<SupportDataFormat>
PrintCapabilityIDCoverter::convertSupportDataFormat(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableSupportDataFormat());
}

std::vector<JobExecutionMode>
PrintCapabilityIDCoverter::convertJobExecutionMode(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableJobExecutionMode());
}

std::vector<JobExecutionTiming>
PrintCapabilityIDCoverter::convertJobExecutionTiming(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableJobExecutionTiming());
}

std::vector<PaperSizeDetection>
PrintCapabilityIDCoverter::convertPaperSizeDetection(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePaperSizeDetection());
}

std::vector<PrintPurpose>
PrintCapabilityIDCoverter::convertPrintPurpose(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePrintPurpose());
}

std::vector<PrintColorModeIntent>
PrintCapabilityIDCoverter::convertPrintColorModeIntent_ElementValue(
    const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePrintColorModeIntent_ElementValue());
}

std::vector<PrintColorMode> PrintCapabilityIDCoverter::convertPrintColorModeIntent_AttributeValue(
    const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePrintColorModeIntent_AttributeValue());
}

std::vector<ColorAdjustment>
PrintCapabilityIDCoverter::convertColorAdjustment(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableColorAdjustment());
}

std::vector<RollFit>
PrintCapabilityIDCoverter::convertRollFit(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableRollFit());
}

std::vector<RollMediaWidth>
PrintCapabilityIDCoverter::convertRollMediaWidth(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableRollMediaWidth());
}

std::vector<DryingtimeBetweenPages>
PrintCapabilityIDCoverter::convertDryingTimeBetweenPages(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableDryingTimeBetweenPages());
}

std::vector<DryingtimeBetweenScans>
PrintCapabilityIDCoverter::convertDryingTimeBetweenScans(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableDryingTimeBetweenScans());
}

std::vector<Calibration>
PrintCapabilityIDCoverter::convertCalibration(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableCalibration());
}

std::vector<RollPaperTopMargin>
PrintCapabilityIDCoverter::convertRollPaperTopMargin(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableRollPaperTopMargin());
}

std::vector<CuttingType>
PrintCapabilityIDCoverter::convertCuttingType(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableCuttingType());
}

std::vector<CutSpeed>
PrintCapabilityIDCoverter::convertCutSpeed(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableCutSpeed());
}

std::vector<PaperSave>
PrintCapabilityIDCoverter::convertPaperSave(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePaperSave());
}

std::vector<MediaCenter>
PrintCapabilityIDCoverter::convertMediaCenter(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tableMediaCenter());
}

std::vector<PrintHeadWay>
PrintCapabilityIDCoverter::convertPrintHeadWay(const std::vector<std::string>& ids) {
    return convertCapabilityID(ids, tablePrintHeadWay());
}

} // namespace dp::discovery
