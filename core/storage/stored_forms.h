#pragma once

#include <string>

#include "platform/locale/date_time.h"

/// How each type of saved value lies in the preferences store.
///
/// A bool is the integer 1 or 0. A double, to 15 significant digits, and a date are texts in the device's
/// culture. A text that cannot be read logs an error and gives what a missing key does: 0, or 1 January 2020.
namespace quorin::core::stored_forms {

void Write(const std::string& key, bool value);
void Write(const std::string& key, int value);
void Write(const std::string& key, float value);
void Write(const std::string& key, double value);
void Write(const std::string& key, const std::string& value);
void Write(const std::string& key, DateTime value);

void Read(const std::string& key, bool& value);
void Read(const std::string& key, int& value);
void Read(const std::string& key, float& value);
void Read(const std::string& key, double& value);
void Read(const std::string& key, std::string& value);
void Read(const std::string& key, DateTime& value);

}  // namespace quorin::core::stored_forms
