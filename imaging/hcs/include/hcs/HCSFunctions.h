// The list of every function of the HCS colour-management interface, written
// once and expanded wherever the interface is declared, forwarded or
// implemented.
//
// Before including this file define the macros that the includer needs:
//
//   HCS_BOTH(Name, (params), (args))  a function with a plain twin HCSName
//                                     (params) and a context twin HCS_Name
//                                     (hcsContext context, params)
//   HCS_PLAIN(Name, (params), (args)) a function that exists only as HCSName
//   HCS_CONTEXT(Name, (params), (args))
//                                     a function that exists only as HCS_Name;
//                                     its params are given in full (the
//                                     context first where it has one)
//   HCS_CONTEXT_CXX(Name, (params), (args))
//                                     like HCS_CONTEXT, exported with C++
//                                     linkage
//
// Macros left undefined expand to nothing. The file undefines all four at its
// end, so it can be included several times. Parameter lists are parenthesised;
// HCS_WITH_CONTEXT turns a plain list into the context twin's list.
//
// Status: every function returns a 32-bit status; 0 is success. The records
// and handles are the colour-matching module's (see HCS.h).

#ifndef HCS_BOTH
#define HCS_BOTH(name, params, args)
#endif
#ifndef HCS_PLAIN
#define HCS_PLAIN(name, params, args)
#endif
#ifndef HCS_CONTEXT
#define HCS_CONTEXT(name, params, args)
#endif
#ifndef HCS_CONTEXT_CXX
#define HCS_CONTEXT_CXX(name, params, args)
#endif

// clang-format off

// Start and end of use. HCS_Initialize returns the context through its last
// argument; every other HCS_ function takes it first.
HCS_PLAIN(Initialize, (const hcsInitInfo* info), (info))
HCS_CONTEXT(Initialize, (const hcsInitInfo* info, hcsUserContext* user, hcsContext* context),
            (info, user, context))
HCS_BOTH(Terminate, (), ())

// Profiles.
HCS_BOTH(OpenProfile, (const hcsProfileDescriptor* descriptor, hcsProfileRef* profile, int32_t mode),
         (descriptor, profile, mode))
HCS_BOTH(CloseProfile, (hcsProfileRef profile), (profile))
HCS_BOTH(SaveProfile, (hcsProfileRef profile), (profile))
HCS_BOTH(SaveProfileAs, (hcsProfileRef profile, const hcsProfileDescriptor* target), (profile, target))
HCS_BOTH(DeleteProfile, (const hcsProfileDescriptor* descriptor), (descriptor))
HCS_BOTH(ValidateProfile, (hcsProfileRef profile, uint8_t* valid), (profile, valid))
HCS_BOTH(CreateTemplateProfile, (const hcsProfileInfo* header, hcsProfileRef* profile), (header, profile))
HCS_BOTH(CreateVirtualRGBBasedICCProfile,
         (const hcsXYZfColor* whiteAndPrimaries, uint32_t count, double gamma, hcsProfileRef* profile),
         (whiteAndPrimaries, count, gamma, profile))
HCS_BOTH(OpenWCSProfiles,
         (const hcsProfileDescriptor* device, const hcsProfileDescriptor* appearance,
          const hcsProfileDescriptor* gamutMap, hcsProfileRef* profile),
         (device, appearance, gamutMap, profile))
HCS_BOTH(OpenWCSProfilesExt,
         (const hcsProfileDescriptor* device, const hcsProfileDescriptor* appearance,
          const hcsProfileDescriptor* gamutMap, hcsProfileRef* profile, int32_t mode),
         (device, appearance, gamutMap, profile, mode))
HCS_BOTH(GetProfileInfo, (hcsProfileRef profile, hcsProfileInfo* info), (profile, info))
HCS_BOTH(SetProfileInfo, (hcsProfileRef profile, const hcsProfileInfo* info), (profile, info))
HCS_BOTH(GetNamedProfileInfo, (hcsProfileRef profile, hcsNamedProfileInfo* info), (profile, info))
HCS_BOTH(GetProfileSpecificDescriptor, (hcsProfileRef profile, hcsProfileDescriptor* descriptor),
         (profile, descriptor))
HCS_BOTH(GetProfileSpecificDescriptorExt,
         (hcsProfileRef profile, uint32_t selector, hcsProfileDescriptor* descriptor),
         (profile, selector, descriptor))

// Tags.
HCS_BOTH(GetTagText,
         (hcsProfileRef profile, uint32_t tag, int32_t mode, uint32_t* size, uint32_t* length, char* text),
         (profile, tag, mode, size, length, text))
HCS_BOTH(GetProfileTag, (hcsProfileRef profile, uint32_t tag, void* buffer, uint32_t* size),
         (profile, tag, buffer, size))
HCS_BOTH(SetProfileTag, (hcsProfileRef profile, uint32_t tag, const void* data, uint32_t size),
         (profile, tag, data, size))
HCS_BOTH(GetPartialProfileTag,
         (hcsProfileRef profile, uint32_t tag, uint32_t offset, void* buffer, uint32_t* size),
         (profile, tag, offset, buffer, size))
HCS_BOTH(SetPartialProfileTag,
         (hcsProfileRef profile, uint32_t tag, uint32_t offset, const void* data, uint32_t size),
         (profile, tag, offset, data, size))
HCS_BOTH(GetIndexProfileTag, (hcsProfileRef profile, uint32_t index, uint32_t* tag, uint32_t* size),
         (profile, index, tag, size))
HCS_BOTH(SetProfileTagReference, (hcsProfileRef profile, uint32_t tag, uint32_t referencedTag),
         (profile, tag, referencedTag))
HCS_BOTH(RemoveProfileTag, (hcsProfileRef profile, uint32_t tag), (profile, tag))

// Named colours.
HCS_BOTH(ConvertColorNameToIndex, (hcsProfileRef profile, const hcsColorName* name, uint32_t* index),
         (profile, name, index))
HCS_BOTH(ConvertIndexToColorName, (hcsProfileRef profile, uint32_t index, hcsColorName* name),
         (profile, index, name))
HCS_BOTH(GetNamedColorValue,
         (hcsProfileRef profile, const hcsColorName* name, hcsColor16* device, hcsColor16* pcs),
         (profile, name, device, pcs))
HCS_BOTH(GetNamedColorValueExt,
         (hcsProfileRef profile, const hcsColorName* name, hcsExColor16* device, hcsExColor16* pcs),
         (profile, name, device, pcs))
HCS_BOTH(GetIndexNamedColorValue,
         (hcsProfileRef profile, uint32_t index, hcsColor16* device, hcsColor16* pcs),
         (profile, index, device, pcs))
HCS_BOTH(GetIndexNamedColorValueExt,
         (hcsProfileRef profile, uint32_t index, hcsExColor16* device, hcsExColor16* pcs),
         (profile, index, device, pcs))

// Profile folders and system profiles.
HCS_BOTH(GetProfileEnumerator, (hcsProfileEnumerator* enumerator, const char* folder), (enumerator, folder))
HCS_BOTH(GetProfileDescriptor,
         (hcsProfileEnumerator enumerator, uint32_t* index, hcsProfileDescriptor* descriptor),
         (enumerator, index, descriptor))
HCS_BOTH(DisposeProfileEnumerator, (hcsProfileEnumerator enumerator), (enumerator))
HCS_BOTH(GetSysProfilePath, (char* path, uint32_t size), (path, size))
HCS_BOTH(GetSystemProfileDescriptor, (hcsProfileDescriptor** descriptor), (descriptor))
HCS_BOTH(SetSystemProfileDescriptor, (const hcsProfileDescriptor* descriptor), (descriptor))
HCS_BOTH(DisposeSystemProfileDescriptor, (hcsProfileDescriptor* descriptor), (descriptor))
HCS_BOTH(GetGenericMonitorProfileDescriptor, (hcsProfileDescriptor* descriptor), (descriptor))

// Transforms.
HCS_BOTH(CreateColorMatchingXform,
         (const hcsProfileDescriptor* source, const hcsProfileDescriptor* destination,
          const hcsProfileDescriptor* third, hcsXform* xform, hcsProgressProc progress,
          int32_t progressData, uint32_t options, uint16_t intent),
         (source, destination, third, xform, progress, progressData, options, intent))
HCS_BOTH(CreateColorMatchingXformFromProfileHandles,
         (hcsProfileRef source, hcsProfileRef destination, hcsProfileRef third, hcsXform* xform,
          hcsProgressProc progress, int32_t progressData, uint32_t options, uint16_t intent),
         (source, destination, third, xform, progress, progressData, options, intent))
HCS_BOTH(CreateColorMatchingXformWithBlackPoint,
         (const hcsProfileDescriptor* source, const hcsProfileDescriptor* destination,
          const hcsProfileDescriptor* third, const hcsXYZfColor* blackPoint, hcsXform* xform,
          hcsProgressProc progress, int32_t progressData, uint32_t options, uint16_t intent),
         (source, destination, third, blackPoint, xform, progress, progressData, options, intent))
HCS_BOTH(CreateColorimetricToDeviceColorsXform,
         (const hcsProfileDescriptor* device, const hcsColorDataType* colorimetric, hcsXform* xform,
          uint32_t options, uint16_t intent),
         (device, colorimetric, xform, options, intent))
HCS_BOTH(CreateColorimetricToDeviceGamutCheckingXform,
         (const hcsProfileDescriptor* device, const hcsColorDataType* colorimetric, hcsXform* xform,
          uint32_t options, uint16_t intent),
         (device, colorimetric, xform, options, intent))
HCS_BOTH(CreateDeviceToColorimetricColorsXform,
         (const hcsProfileDescriptor* device, const hcsColorDataType* colorimetric, hcsXform* xform,
          uint32_t options, uint16_t intent),
         (device, colorimetric, xform, options, intent))
HCS_BOTH(CreateGamutCheckingXform,
         (const hcsProfileDescriptor* source, const hcsProfileDescriptor* destination,
          hcsXform* xform, hcsProgressProc progress, int32_t progressData, uint32_t options,
          uint16_t intent),
         (source, destination, xform, progress, progressData, options, intent))
HCS_BOTH(CreateGamutCheckingXformFromProfileHandles,
         (hcsProfileRef source, hcsProfileRef destination, hcsXform* xform,
          hcsProgressProc progress, int32_t progressData, uint32_t options, uint16_t intent),
         (source, destination, xform, progress, progressData, options, intent))
HCS_BOTH(CreateXform, (const hcsProfileSelector* profiles, uint32_t count, hcsXform* xform),
         (profiles, count, xform))
HCS_BOTH(CreateXformExt,
         (const hcsProfileSelector* profiles, uint32_t count, const hcsViewingCondition* viewing,
          hcsXform* xform),
         (profiles, count, viewing, xform))
HCS_BOTH(CreateLinkProfile,
         (const hcsProfileDescriptor* const* profiles, uint32_t count,
          const hcsProfileDescriptor* target, uint32_t options, uint16_t intent),
         (profiles, count, target, options, intent))
HCS_BOTH(CreateLinkProfileHandle,
         (const hcsProfileDescriptor* const* profiles, uint32_t count, hcsProfileRef* link,
          uint32_t options, uint16_t intent),
         (profiles, count, link, options, intent))
HCS_BOTH(XformToProfile, (hcsXform xform, const hcsProfileDescriptor* target), (xform, target))
HCS_BOTH(GetXformInfo, (hcsXform xform, hcsXformInfo* info), (xform, info))
HCS_BOTH(GetOperationInfo, (hcsXform xform, hcsOperationTag* operation), (xform, operation))
HCS_BOTH(GetOperationParms,
         (hcsXform xform, hcsOperationTag* operation, void* parameters, uint32_t* size),
         (xform, operation, parameters, size))
HCS_BOTH(DisposeXform, (hcsXform xform), (xform))
HCS_BOTH(ActivateDeviceCache, (hcsXform xform, int32_t active), (xform, active))
HCS_BOTH(ActivatePartialAdaptedViewingConditions, (hcsXform xform, int32_t active), (xform, active))
HCS_BOTH(ActivatePredictedMeasurements, (hcsXform xform, int32_t active), (xform, active))
HCS_BOTH(SetBlackPoint, (hcsXform xform, const hcsXYZfColor* blackPoint), (xform, blackPoint))
HCS_BOTH(AdjustBlackPoint, (hcsProfileRef profile, const hcsXYZfColor* blackPoint), (profile, blackPoint))
HCS_BOTH(GetMappingFromProfile, (hcsProfileRef profile, hcsMapping* mapping), (profile, mapping))
HCS_BOTH(DisposeMapping, (hcsMapping mapping), (mapping))
HCS_BOTH(GetGamutBoundaryDescription,
         (hcsProfileRef profile, hcsGamutBoundaryDescription** description), (profile, description))
HCS_BOTH(DisposeGamutBoundaryDescription, (hcsGamutBoundaryDescription* description), (description))

// Matching and checking colours and pixel maps.
HCS_BOTH(MatchColors, (hcsXform xform, const hcsColor16* source, hcsColor16* destination, uint32_t count),
         (xform, source, destination, count))
HCS_BOTH(MatchColorsExt,
         (hcsXform xform, const hcsExColor16* source, hcsExColor16* destination, uint32_t count),
         (xform, source, destination, count))
HCS_BOTH(MatchExColors,
         (hcsXform xform, const hcsExColor16* source, hcsExColor16* destination, uint32_t count),
         (xform, source, destination, count))
HCS_BOTH(MatchPixmap,
         (hcsXform xform, const hcsPixmap* source, hcsPixmap* destination, hcsProgressProc progress,
          int32_t progressData),
         (xform, source, destination, progress, progressData))
HCS_BOTH(MatchPixmapExt,
         (hcsXform xform, const hcsExPixmap* source, hcsExPixmap* destination,
          hcsProgressProc progress, int32_t progressData),
         (xform, source, destination, progress, progressData))
HCS_BOTH(CheckColors, (hcsXform xform, const hcsColor16* colors, uint32_t count, uint8_t* result),
         (xform, colors, count, result))
HCS_BOTH(CheckColorsExt, (hcsXform xform, const hcsExColor16* colors, uint32_t count, uint8_t* result),
         (xform, colors, count, result))
HCS_BOTH(CheckExColors, (hcsXform xform, const hcsExColor16* colors, uint32_t count, uint8_t* result),
         (xform, colors, count, result))
HCS_BOTH(CheckPixmap,
         (hcsXform xform, const hcsPixmap* source, hcsBitmap* result, hcsProgressProc progress,
          int32_t progressData),
         (xform, source, result, progress, progressData))
HCS_BOTH(CheckPixmapExt,
         (hcsXform xform, const hcsExPixmap* source, hcsBitmap* result, hcsProgressProc progress,
          int32_t progressData),
         (xform, source, result, progress, progressData))
HCS_CONTEXT_CXX(CheckColorimetricToDeviceColors,
                (hcsContext context, hcsXform xform, const hcsXYZfColor* colors, uint32_t count,
                 uint8_t* result),
                (context, xform, colors, count, result))
HCS_CONTEXT_CXX(MatchColorimetricToDeviceColors,
                (hcsContext context, hcsXform xform, const hcsXYZfColor* source,
                 hcsColor16* destination, uint32_t count),
                (context, xform, source, destination, count))
HCS_CONTEXT_CXX(MatchDeviceToColorimetricColors,
                (hcsContext context, hcsXform xform, const hcsColor16* source,
                 hcsXYZfColor* destination, uint32_t count),
                (context, xform, source, destination, count))

// PostScript.
HCS_BOTH(GetPS2ColorSpace, (hcsProfileRef profile, void* buffer, uint32_t* size), (profile, buffer, size))
HCS_BOTH(GetPS2ColorRendering,
         (hcsProfileRef source, hcsProfileRef destination, void* buffer, uint32_t* size),
         (source, destination, buffer, size))
HCS_BOTH(GetPS2ColorRenderingIntent, (hcsProfileRef profile, uint16_t* intent), (profile, intent))

// The module's private profile data.
HCS_BOTH(GetPITable, (hcsProfileRef profile, void* table, uint32_t* size), (profile, table, size))
HCS_BOTH(SetPITable, (hcsProfileRef profile, const void* table, uint32_t size), (profile, table, size))
HCS_BOTH(GetMS00CAMInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetMS00CAMInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetMS00DeviceInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetMS00DeviceInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetMS00GMAInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetMS00GMAInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetPrivateCAMInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetPrivateCAMInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetPrivateDeviceInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetPrivateDeviceInfo, (hcsProfileRef profile, const void* data, uint32_t size),
         (profile, data, size))
HCS_BOTH(GetPrivateGMAInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetPrivateGMAInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetPrivateInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetPrivateInfo, (hcsProfileRef profile, const void* data, uint32_t size), (profile, data, size))
HCS_BOTH(GetPrivateData, (hcsProfileRef profile, uint32_t id, void* data, uint32_t* size),
         (profile, id, data, size))
HCS_BOTH(SetPrivateData, (hcsProfileRef profile, uint32_t id, const void* data, uint32_t size),
         (profile, id, data, size))
HCS_BOTH(GetPrivateSequence, (hcsProfileRef profile, hcsSequenceTag* sequence), (profile, sequence))
HCS_BOTH(SetPrivateSequence, (hcsProfileRef profile, const hcsSequenceTag* sequence), (profile, sequence))
HCS_BOTH(GetPrivateSequenceInfo, (hcsProfileRef profile, void* data, uint32_t* size), (profile, data, size))
HCS_BOTH(SetPrivateIlluminantInfo, (hcsProfileRef profile, const hcsXYZfColor* illuminant),
         (profile, illuminant))
HCS_BOTH(SetPrivateIlluminantInfoWithColorTemp,
         (hcsProfileRef profile, const hcsXYZfColor* illuminant, double kelvin),
         (profile, illuminant, kelvin))
HCS_BOTH(EncryptPrivateData, (const void* input, uint32_t inputSize, void* output, uint32_t* outputSize),
         (input, inputSize, output, outputSize))
HCS_BOTH(DecryptPrivateData, (const void* input, uint32_t inputSize, void* output, uint32_t* outputSize),
         (input, inputSize, output, outputSize))

// Module settings.
HCS_BOTH(GetHCCMSInfo, (hcsInfo* info), (info))
HCS_BOTH(EnableCache, (), ())
HCS_BOTH(DisableCache, (), ())
HCS_BOTH(SetLogLevel, (const hcsLogLevel* level, const hcsLogInfo* info), (level, info))
HCS_BOTH(OverridePlugIns, (const char* folder), (folder))
HCS_BOTH(OverridePlugInsExt, (const char* folder, uint32_t options), (folder, options))
HCS_PLAIN(EnableHiddenAPI, (uint32_t key), (key))
HCS_PLAIN(DisableHiddenAPI, (), ())

// clang-format on

#undef HCS_BOTH
#undef HCS_PLAIN
#undef HCS_CONTEXT
#undef HCS_CONTEXT_CXX
