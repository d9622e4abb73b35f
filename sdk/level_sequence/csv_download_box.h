#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"

/// One sheet of an online spreadsheet.
struct CSVDownloadData {
  std::string title;
  std::string googleID;  ///< The document's identifier.
  std::string sheetID = "0";
};

/// The tables for a content tool to download, and where to. The game does not read it.
class CSVDownloadBox final : public Asset {
 public:
  CSVDownloadBox() { name = "CSVBox"; }

  std::string baseDirectory;
  std::vector<CSVDownloadData> dataList;
};
