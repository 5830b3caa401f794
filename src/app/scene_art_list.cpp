#include "app/scene_art_list.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/ahead/preparer.h"
#include "platform/game.h"
#include "platform/render/renderer.h"
#include "platform/services/desktop_services.h"
#include "scenes/scene_list.h"
#include "sound/sound_bank.h"

namespace zubly {

namespace {

class NoNetwork : public engine::HttpClient {
 public:
  engine::HttpResponse get(const engine::HttpRequest&) override { return {.error = "no network while listing"}; }
};

class NoBrowser : public engine::Browser {
 public:
  bool open(const std::string&) override { return false; }
};

// A fresh folder beside the system's temporary files holding a copy of
// `from` (nothing when `from` is empty or missing); removed with the object.
class ScratchCopy {
 public:
  explicit ScratchCopy(const std::string& from) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    // The object's address keeps two live copies in one process apart. The number covers a name
    // already taken: create_directory then returns false and the next i is tried. After 100
    // failures path_ stays empty, which sceneArtList takes as no folder.
    for (int i = 0; i < 100 && path_.empty(); ++i) {
      fs::path p = base / ("zubly-scene-list-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                           std::to_string(i));
      if (fs::create_directory(p, ec) && !ec) path_ = p.string();
    }
    if (path_.empty() || from.empty() || !fs::is_directory(from, ec)) return;
    fs::copy(from, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  }
  ~ScratchCopy() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::vector<engine::ArtSize> sceneArtList(const engine::Game& game, const std::string& scene,
                                          const engine::Canvas& canvas) {
  const engine::Services& real = game.services();
  // Declared outside the block below, so the scratch game is destroyed before the folder it works
  // in is removed.
  ScratchCopy folder(real.dataFolder ? real.dataFolder->path() : std::string());
  if (folder.path().empty()) return {};
  std::vector<engine::ArtSize> list;
  {
    engine::Services s = engine::desktopServices(std::make_shared<engine::FixedDataFolder>(folder.path()), real.assets);
    s.language = real.language;  // the same words, so the same text sizes
    s.http = std::make_shared<NoNetwork>();
    s.browser = std::make_shared<NoBrowser>();
    s.ahead = engine::makeSlicedPreparer();  // never given time: nothing it is handed runs
    engine::Game scratch(std::move(s), 1);
    addGameSounds(scratch.clips());
    registerScenes(scratch);
    if (!scratch.scenes().has(scene) || !scratch.scenes().problem(scratch, scene).empty()) return {};
    scratch.loadSceneNow(scene);
    list = engine::Renderer::artToPrepare(scratch, canvas, real.assets);
  }
  return list;
}

}  // namespace zubly
