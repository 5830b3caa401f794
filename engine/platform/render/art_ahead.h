#pragma once
// Pictures rasterised before they are needed, as work prepared ahead (on a
// worker thread on the desktop, between frames on the web): the first
// scene's art while the window and its renderer open. The texture cache
// takes each surface when it makes that picture's texture, instead of
// rasterising it then.
#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ahead/preparer.h"
#include "platform/services/assets.h"

namespace engine {

// An asset picture at the pixel size its texture is made at.
struct ArtSize {
  std::string path;
  int w = 0, h = 0;
};

class ArtAhead {
 public:
  // Starts rasterising every picture at once, one picture a step, split
  // over `parts` pieces of work (run side by side where the preparer has
  // threads), the pictures dealt to them in turn.
  ArtAhead(Preparer& preparer, Assets assets, std::vector<ArtSize> pictures, int parts = 1);
  // Stops the work and frees what was not taken.
  ~ArtAhead();
  ArtAhead(const ArtAhead&) = delete;
  ArtAhead& operator=(const ArtAhead&) = delete;

  // The pixel format of the window the pictures will be drawn on, known
  // once it is made (before its renderer): every opaque picture is then
  // kept in it, as the texture cache would, by the work when it is given in
  // time and by take otherwise. Until it is given, pictures are held as
  // rasterised; a take before then gets them unconverted.
  void useWindowFormat(Uint32 format);

  // The picture `path` rasterised at w × h, completing the work first if
  // need be; the caller frees it. Null when it was not asked for, could not
  // be drawn, or was taken already.
  SDL_Surface* take(const std::string& path, int w, int h);

 private:
  class Work;
  std::vector<std::shared_ptr<Work>> works_;
  std::vector<std::unique_ptr<AheadJob>> jobs_;
  std::map<std::tuple<std::string, int, int>, size_t> partOf_;
};

}  // namespace engine
