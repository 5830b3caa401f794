#pragma once
// A throwaway data folder: a new private directory under the system's
// temporary folder (made with mkdtemp, so no other file or link can be taken
// for it), removed with everything in it when the object goes.
#include <string>

namespace zubly::sim {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Empty when the folder could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zubly::sim
