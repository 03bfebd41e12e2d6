// The screen hook of the INI file layer.
#include "inifile/status_line.h"

#include "inifile/ini_file.h"

namespace zel {
namespace {
ScreenWriter screenWriter = nullptr;
}  // namespace

void SetIniScreenWriter(ScreenWriter writer) { screenWriter = writer; }

void ShowStatusText(int column, std::string_view text) {
  if (screenWriter != nullptr) {
    screenWriter(column, StatusRow, text, StatusAttribute);
  }
}

}  // namespace zel
