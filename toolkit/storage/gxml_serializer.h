#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/console.h"
#include "platform/storage/files.h"
#include "toolkit/storage/xml_form.h"

/// Objects as XML files in the folder "SerializedStorage" of the data folder, or as XML texts.
///
/// A type is serializable when it lists its members (see `Describe`). Files are ASCII and hold any letter.
/// Trouble with the disk or with a file's content throws, and a failed save leaves the earlier file whole.
///
/// A file name may name a subfolder, but one that would lead out of the storage folder, being absolute or
/// holding "..", is refused with an error: only `Save_FullPath` writes elsewhere.
class GXMLSerializer {
 public:
  /// The storage folder, which is created if need be.
  static std::string root();

  /// Looks the folder up now, so that other threads can save and load without asking the engine for it.
  static void InitializeRootForThreading();

  /// Whether there is a file, not a folder, of that name.
  static bool FileExistsInGXMLRoot(const std::string& filename);

  template <class T>
  static void Save(const T& dataObject, const std::string& filename) {
    if (const auto path = PathOf(filename)) Save_FullPath(dataObject, *path, true);
  }

  template <class T>
  static void Save_FullPath(const T& dataObject, const std::string& fullFilePath, bool overwrite) {
    const std::string document = ToDocument(dataObject, "us-ascii");
    if (document.empty()) return;
    if (!overwrite && files::Exists(fullFilePath)) {
      console::Error("File already exists");
      return;
    }
    files::Write(fullFilePath, document);
  }

  /// Logs an error and gives nothing when there is no such file or `T` is not serializable.
  template <class T>
  static std::optional<T> Load(const std::string& filename) {
    const auto path = PathOf(filename);
    if (!path) return std::nullopt;
    if (!IsFile(*path)) {
      console::Error("File wasn't found!!");
      return std::nullopt;
    }
    return FromDocument<T>(files::Read(*path));
  }

  /// Logs an error and gives an empty text when `T` is not serializable.
  template <class T>
  static std::string GetXMLString(const T& dataObject) {
    return ToDocument(dataObject, "utf-16");
  }

  /// Logs any error and gives nothing.
  template <class T>
  static std::optional<T> GetObjectFromXML(std::string_view xmlString) {
    std::optional<T> object;
    console::Guarded([&] { object = FromDocument<T>(xmlString); });
    return object;
  }

 private:
  /// Nothing, with an error, for a name that leads out of the storage folder.
  static std::optional<std::string> PathOf(const std::string& filename);
  static bool IsFile(const std::string& path);
  static std::string WriteRoot(xml::Element element, const std::string& encoding);
  static xml::Element ParseRoot(std::string_view document, std::string_view expectedName);

  template <class T>
  static std::string ToDocument(const T& object, const std::string& encoding) {
    if constexpr (xml_form::IsSerializable<T>()) {
      return WriteRoot(xml_form::Write(xml_form::TypeName<T>(), object), encoding);
    } else {
      console::Error("Data Object passed on GXMLSerializer is not serializable");
      return "";
    }
  }

  template <class T>
  static std::optional<T> FromDocument(std::string_view document) {
    if constexpr (xml_form::IsSerializable<T>()) {
      T object{};
      xml_form::Read(ParseRoot(document, xml_form::TypeName<T>()), object);
      return object;
    } else {
      console::Error("Loading Failed, cause the type is not serializble!!");
      return std::nullopt;
    }
  }
};
