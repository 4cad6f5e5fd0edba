// The standard preference store through Qt string keys.
#include "qmk/platform/qt/MQTPreferences.h"

#include "qmk/common/Preferences.h"

#include <string>

namespace {

using qmk::common::Preferences;

// Keys and string values both pass through here, so the store gets UTF-8; fromStdString() reads it
// back as such.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Looked up on each call rather than kept; getStandard() must give a non-null pointer.
Preferences& standard() {
    return *Preferences::getStandard();
}

} // namespace

// The second argument is the same plain false in each getter, whatever the type it reads.
bool MQTPreferencesGetBoolValue(const QString& key) {
    return standard().getBoolValue(utf8(key), false);
}
// The 8- and 16-bit getters have no setters of their own below; the narrowest integer setter takes
// 32 bits.
int8_t MQTPreferencesGetInt8Value(const QString& key) {
    return standard().getInt8Value(utf8(key), false);
}
uint8_t MQTPreferencesGetUint8Value(const QString& key) {
    return standard().getUint8Value(utf8(key), false);
}
int16_t MQTPreferencesGetInt16Value(const QString& key) {
    return standard().getInt16Value(utf8(key), false);
}
uint16_t MQTPreferencesGetUint16Value(const QString& key) {
    return standard().getUint16Value(utf8(key), false);
}
int32_t MQTPreferencesGetInt32Value(const QString& key) {
    return standard().getInt32Value(utf8(key), false);
}
uint32_t MQTPreferencesGetUint32Value(const QString& key) {
    return standard().getUint32Value(utf8(key), false);
}
int64_t MQTPreferencesGetInt64Value(const QString& key) {
    return standard().getInt64Value(utf8(key), false);
}
uint64_t MQTPreferencesGetUint64Value(const QString& key) {
    return standard().getUint64Value(utf8(key), false);
}
double MQTPreferencesGetDoubleValue(const QString& key) {
    return standard().getDoubleValue(utf8(key), false);
}
QString MQTPreferencesGetStringValue(const QString& key) {
    return QString::fromStdString(standard().getStringValue(utf8(key), false));
}

void MQTPreferencesSetBoolValue(const QString& key, bool value) {
    standard().setValue(utf8(key), value);
}
// The casts in the integer setters name a built-in type, which settles the setValue() called.
void MQTPreferencesSetInt32Value(const QString& key, int32_t value) {
    standard().setValue(utf8(key), static_cast<int>(value));
}
void MQTPreferencesSetUint32Value(const QString& key, uint32_t value) {
    standard().setValue(utf8(key), static_cast<unsigned int>(value));
}
// int64_t is long on some platforms and long long on others; the cast makes the call the same on
// both.
void MQTPreferencesSetInt64Value(const QString& key, int64_t value) {
    standard().setValue(utf8(key), static_cast<long long>(value));
}
void MQTPreferencesSetUint64Value(const QString& key, uint64_t value) {
    standard().setValue(utf8(key), static_cast<unsigned long long>(value));
}
void MQTPreferencesSetDoubleValue(const QString& key, double value) {
    standard().setValue(utf8(key), value);
}
void MQTPreferencesSetStringValue(const QString& key, const QString& value) {
    standard().setValue(utf8(key), utf8(value));
}

// Static, so it is not tied to the standard store. The setters above do not call it: a caller that
// wants its changes saved now calls it after them.
void MQTPreferencesSave() {
    Preferences::saveAll();
}
