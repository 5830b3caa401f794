#pragma once
// A fresh folder of its own under the system's temporary folder, removed with
// all it holds when the object goes. It serves as a game's data folder too.
#include <filesystem>
#include <string>

#include "platform/services/device_services.h"

namespace zubly::test {

class TempFolder : public engine::DataFolder {
 public:
  // Throws when the folder cannot be made, so the test fails where it starts
  // instead of writing to a path that is not there.
  explicit TempFolder(const std::string& prefix = "zubly");
  ~TempFolder() override;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const override { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Writes `content` to the file named `file` ("/hat.txt": joined as the save files are).
  void write(const std::string& file, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zubly::test
