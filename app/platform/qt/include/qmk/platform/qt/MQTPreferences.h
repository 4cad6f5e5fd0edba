// The standard preference store for the user interface's window
// controllers, keyed by Qt strings: each function turns the key into UTF-8
// and reads or writes the store's current value (never its registered
// default) through qmk::common::Preferences::getStandard(). A key the store
// does not hold reads false, 0, 0.0 or ""; a setter stores only what the
// store holds a key for; nothing reaches a file before MQTPreferencesSave.
//
// The standard store is registered at start-up, before any window exists
// (std::out_of_range otherwise). Main thread only.
#pragma once

#include <QString>

#include <cstdint>

bool MQTPreferencesGetBoolValue(const QString& key);
int8_t MQTPreferencesGetInt8Value(const QString& key);
uint8_t MQTPreferencesGetUint8Value(const QString& key);
int16_t MQTPreferencesGetInt16Value(const QString& key);
uint16_t MQTPreferencesGetUint16Value(const QString& key);
int32_t MQTPreferencesGetInt32Value(const QString& key);
uint32_t MQTPreferencesGetUint32Value(const QString& key);
int64_t MQTPreferencesGetInt64Value(const QString& key);
uint64_t MQTPreferencesGetUint64Value(const QString& key);
double MQTPreferencesGetDoubleValue(const QString& key);
QString MQTPreferencesGetStringValue(const QString& key);

// Stored as "true" or "false".
void MQTPreferencesSetBoolValue(const QString& key, bool value);
void MQTPreferencesSetInt32Value(const QString& key, int32_t value);
void MQTPreferencesSetUint32Value(const QString& key, uint32_t value);
void MQTPreferencesSetInt64Value(const QString& key, int64_t value);
void MQTPreferencesSetUint64Value(const QString& key, uint64_t value);
void MQTPreferencesSetDoubleValue(const QString& key, double value);
void MQTPreferencesSetStringValue(const QString& key, const QString& value);

// Writes every registered store to its file.
void MQTPreferencesSave();
