// The base utilities every printer plug-in carries: text to number, text
// pieces, bounded copies, GUIDs and time stamps, small file-system questions,
// files beside the plug-in, and cross-process named locks. Stateless, safe on
// any thread, never throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The plug-ins' character type: UTF-8 bytes.
using char_t = char;

// A heap copy of text without leading and trailing blanks, or null when
// nothing had to be removed (or text is null). The caller frees it with free().
char_t* trim(const char_t* text);
// Removes the last path component in place; true when the text became shorter.
bool PathRemoveFileSpec(char_t* path);
// The length written, or -1 when formatting failed or the text did not fit
// (the buffer then holds the truncated text).
int snprintfMac(char_t* buffer, size_t size, const char_t* format, ...)
    __attribute__((format(printf, 3, 4)));

namespace admbase {

// Conversions: false for a null text or output, a range error, no digit, or
// anything after the number (blanks around it are ignored). The output is
// written only on success. Base 16 accepts an optional "0x".
bool string10_to_uint32(const char_t* text, uint32_t* out);
bool string10_to_int32(const char_t* text, int32_t* out);
bool string10_to_uint64(const char_t* text, uint64_t* out);
bool string10_to_int64(const char_t* text, int64_t* out);
bool string16_to_uint32(const char_t* text, uint32_t* out);
bool string16_to_int32(const char_t* text, int32_t* out);
bool string16_to_uint64(const char_t* text, uint64_t* out);
bool string16_to_int64(const char_t* text, int64_t* out);
// Exactly one of the two outputs is given.
bool string_to_any32(const char_t* text, int base, uint32_t* unsignedOut, int32_t* signedOut);
bool string_to_any64(const char_t* text, int base, uint64_t* unsignedOut, int64_t* signedOut);

// Removes trailing, then leading blanks in place.
void trim(char_t* buffer);
// Appends every piece between separators, empty ones too, to list (not
// cleared); the piece after the last separator always: "" gives one piece.
void split(const char_t* text, char_t separator, std::vector<std::string>* list);
// 0 when the whole source fit, -1 when it was cut (the destination is always
// terminated when size > 0).
int widecharcpy(char_t* destination, size_t size, const char_t* source);
// A new GUID as 36 upper-case hexadecimal characters (8-4-4-4-12). False for
// a null buffer or size <= 36 (buffer untouched), or when no random bytes
// could be had (the buffer then holds the zero GUID).
bool generateGUID(char_t* buffer, size_t size);
// The first occurrence of pattern ignoring letter case; text for an empty
// pattern; null when absent or for a null argument.
const char_t* findStringIgnoreCase(const char_t* text, const char_t* pattern);
// Local time as "%Y%m%d%H%M%S", empty when it does not fit; a null buffer or
// size 0 comes back untouched.
char_t* getRavoLocalTimeString(char_t* buffer, size_t size);

// The low 32 bits of the file size; 0 for a null path or a missing file.
uint32_t getFileSize(const char_t* path);
bool pathExists(const char_t* path);
bool directoryExists(const char_t* path);
// Keeps the folder part in place, "." when none is left; false for a null or
// empty path.
bool extractDirectory(char_t* path);
// path is a 1024-byte buffer; true when path + "/" + component fits.
bool PathAppend(char_t* path, const char_t* component);

// The path of a file beside the module that carries this code (the plug-in);
// programs that link these modules directly (tests) name the folder in
// MQT_PLUGIN_DIR. size at least 1024. The file's existence is not checked.
bool getLibPath(const char_t* name, char_t* buffer, size_t size);
bool createFilePathFromModulePath(const char_t* name, char_t* buffer, size_t size);
// The user's private temporary folder ($XDG_CACHE_HOME/marquetta/tmp, mode
// 0700), or null when it does not fit or cannot be had.
char_t* getTemporaryDirectoryPath(char_t* buffer, size_t size);
// The program's file name; null when it does not fit.
char_t* getBundleId(char_t* buffer, size_t size);

} // namespace admbase
