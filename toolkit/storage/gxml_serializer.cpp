/*
 * Keeps the path of the storage folder, checks file names against it, and wraps and unwraps the
 * root element of a document. Every lookup by file name goes through `PathOf`, which refuses names
 * that lead outside and calls `root`, and that fills `subRoot` on first use.
 */
#include "toolkit/storage/gxml_serializer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"

namespace {

/// Other threads read this, and the engine's state is for the main thread alone.
std::string subRoot;

/// Lets `subRoot` end with the engine all the same.
struct SubRootLifetime {
  ~SubRootLifetime() { subRoot.clear(); }
};

}  // namespace

std::string GXMLSerializer::root() {
  if (subRoot.empty()) InitializeRootForThreading();
  // The trailing slash makes the storage folder itself the folder part of the path, rather than
  // its parent.
  files::CreateFolderOf(subRoot + '/');
  return subRoot;
}

void GXMLSerializer::InitializeRootForThreading() {
  EngineState<SubRootLifetime>();
  subRoot = Device::Current().dataFolder + "/SerializedStorage";
}

bool GXMLSerializer::FileExistsInGXMLRoot(const std::string& filename) {
  const auto path = PathOf(filename);
  return path && IsFile(*path);
}

std::optional<std::string> GXMLSerializer::PathOf(const std::string& filename) {
  const std::filesystem::path name(filename);
  // Parts are compared whole, so "a/../b" is refused while "a..b" passes.
  if (name.has_root_path() || std::ranges::any_of(name, [](const auto& part) { return part == ".."; })) {
    console::Error("The file name \"{}\" leads out of the storage folder", filename);
    return std::nullopt;
  }
  return root() + '/' + filename;
}

bool GXMLSerializer::IsFile(const std::string& path) {
  std::error_code ignored;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  return std::filesystem::is_regular_file(path, ignored);
}

std::string GXMLSerializer::WriteRoot(xml::Element element, const std::string& encoding) {
  element.attributes = {{"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"},
                        {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}};
  return xml::Write(element, encoding);
}

xml::Element GXMLSerializer::ParseRoot(std::string_view document, std::string_view expectedName) {
  xml::Element element = xml::Parse(document);
  // Reading skips unknown elements, so without this check a document of another type could pass as
  // an object with default fields.
  if (element.name != expectedName) {
    throw std::runtime_error(fmt::format("The XML holds <{}>, not <{}>", element.name, expectedName));
  }
  return element;
}
