#pragma once

#include <string>

/// Edits a list of levels by their identifiers. An unknown identifier changes nothing.
class ILevelDataContainer {
 public:
  /// Removes the last row with that identifier.
  virtual void RemoveID(const std::string& id) = 0;
  /// Inserts a plain, enabled row with that identifier after the last one that has it.
  virtual void AddElement(const std::string& id) = 0;
  /// The position, counted from 1, of the first row with that identifier, or -1.
  virtual int FindSerial(const std::string& id) const = 0;

 protected:
  ~ILevelDataContainer() = default;
};
