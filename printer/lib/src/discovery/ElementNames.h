// The element and attribute names the capability and status readers look
// for, qualified as the printer writes them.
#pragma once

namespace dp::discovery {

inline constexpr const char* elementName_ParamSet = "ravo:param_set";

// Capability.
inline constexpr const char* elementName_inputBin = "ravo:inputbin";
inline constexpr const char* elementName_inputBinId = "ravo:inputbinid";
inline constexpr const char* elementName_physicalInputBinId = "ravo:physicalinputbinid";
inline constexpr const char* attributeName_inputBin = "inputbin";
inline constexpr const char* attributeName_physicalInputBin = "physicalinputbin";
inline constexpr const char* elementName_PaperSize = "ravo:papersize";
inline constexpr const char* elementName_RollMediaWidth = "ravo:roll_media_width";
inline constexpr const char* elementName_PaperSizeSize = "ravo:papersize_size";
inline constexpr const char* elementName_PrintAreaBorder = "ravo:printarea_border";
inline constexpr const char* elementName_PrintAreaBorderless = "ravo:printarea_borderless";
inline constexpr const char* elementName_marginBorder = "ravo:margin_border";
inline constexpr const char* elementName_marginBorderless = "ravo:margin_borderless";
inline constexpr const char* elementName_PaperSizeCustomWidth = "ravo:papersize_custom_width";
inline constexpr const char* elementName_PaperSizeCustomHeight = "ravo:papersize_custom_height";
inline constexpr const char* elementName_PaperSizeCustomHeightRecommended =
    "ravo:papersize_custom_height_recommended";
inline constexpr const char* attributeName_PaperSize = "papersize";
inline constexpr const char* attributeName_Inputbin = "inputbin";
inline constexpr const char* elementName_AvailableInputBin = "ravo:availableinputbin";
inline constexpr const char* elementName_SupportDataFormat = "ravo:support_data_format";
inline constexpr const char* elementName_JobExecutionMode = "ravo:job_execution_mode";
inline constexpr const char* elementName_JobExecutionTiming = "ravo:job_execution_timing";
inline constexpr const char* elementName_Box = "ravo:box";
inline constexpr const char* elementName_JobCopies = "ravo:jobcopies";
inline constexpr const char* elementName_DateTime = "ravo:datetime";
inline constexpr const char* elementName_PaperSizeDetection = "ravo:paper_size_detection";
inline constexpr const char* elementName_PrintPurpose = "ravo:print_purpose";
inline constexpr const char* elementName_PrintColorModeIntent = "ravo:printcolormode_intent";
inline constexpr const char* attributeName_PrintColorMode = "printcolormode";
inline constexpr const char* elementName_ColorAdjustment = "ravo:color_adjustment";
inline constexpr const char* elementName_ColorAdjustmentItem = "ravo:color_adjustment_item";
inline constexpr const char* attributeName_Name = "name";
inline constexpr const char* elementName_RollFit = "ravo:rollfit";
inline constexpr const char* elementName_DryingTimeBetweenPages = "ravo:dryingtime_between_pages";
inline constexpr const char* elementName_DryingTimeBetweenScans = "ravo:dryingtime_between_scans";
inline constexpr const char* elementName_Calibration = "ravo:calibration";
inline constexpr const char* elementName_RollPaperTopMargin = "ravo:roll_paper_top_margin";
inline constexpr const char* elementName_CuttingType = "ravo:cutting_type";
inline constexpr const char* elementName_CutSpeed = "ravo:cutspeed";
inline constexpr const char* elementName_PaperSave = "ravo:paper_save";
inline constexpr const char* elementName_MediaCenter = "ravo:media_center";
inline constexpr const char* elementName_Clearcoat = "ravo:clearcoat";
inline constexpr const char* elementName_GrayscaleThroughMode = "ravo:grayscale_through_mode";
inline constexpr const char* elementName_JobDataSize = "ravo:job_datasize";
inline constexpr const char* elementName_PrintHeadWay = "ravo:printhead_way";
inline constexpr const char* elementName_HostEnvironment = "vqz:host_environment";
inline constexpr const char* elementName_PrintPreparation = "vqz:printpreparation";

// Status.
inline constexpr const char* elementName_Status = "ravo:status";
inline constexpr const char* elementName_StatusDetailList = "ravo:status_detail_list";
inline constexpr const char* elementName_InputBinStatus = "ravo:inputbin_status";
inline constexpr const char* elementName_CurrentPaperType = "ravo:currentpapertype";
inline constexpr const char* elementName_CurrentCustomPaperType = "ravo:current_custom_papertype";
inline constexpr const char* elementName_CurrentPaperSize = "ravo:currentpapersize";
inline constexpr const char* elementName_CurrentPaperSizeWidth = "ravo:current_papersize_width";
inline constexpr const char* elementName_InstalledOption = "ravo:installed_option";
inline constexpr const char* elementName_Item = "ravo:item";
inline constexpr const char* elementName_MarkerInfo = "ravo:marker_info";
inline constexpr const char* elementName_Ink = "ravo:ink";
inline constexpr const char* elementName_Wasteink = "ravo:wasteink";
inline constexpr const char* attributeName_PhysicalInputBin = "physicalinputbin";
inline constexpr const char* attributeName_Type = "type";
inline constexpr const char* elementName_Severity = "ravo:severity";
inline constexpr const char* elementName_Summary = "ravo:summary";
inline constexpr const char* elementName_ErrorCode = "ravo:error_code";
inline constexpr const char* elementName_SuffixCode = "ravo:suffix_code";
inline constexpr const char* elementName_Additional = "ravo:additional_info";
inline constexpr const char* elementName_Color = "ravo:color";
inline constexpr const char* attributeName_ID = "id";
inline constexpr const char* elementName_Model = "ravo:model";
inline constexpr const char* elementName_Icon = "ravo:icon";
inline constexpr const char* elementName_Capacity = "ravo:capacity";
inline constexpr const char* elementName_Level = "ravo:level";
inline constexpr const char* elementName_Tca = "vqz:tca";
inline constexpr const char* elementName_Order = "ravo:order";

} // namespace dp::discovery
