#pragma once
// Pictures rasterised on a worker thread before they are needed: the first
// scene's art while the window and its renderer open. The texture cache
// takes each surface when it makes that picture's texture, instead of
// rasterising it then.
#include <SDL.h>

#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/services/assets.h"

namespace engine {

// An asset picture at the pixel size its texture is made at.
struct ArtSize {
  std::string path;
  int w = 0, h = 0;
};

class ArtAhead {
 public:
  // Starts rasterising every picture at once, on a thread of its own.
  ArtAhead(Assets assets, std::vector<ArtSize> pictures);
  // Waits for the worker and frees what was not taken.
  ~ArtAhead();
  ArtAhead(const ArtAhead&) = delete;
  ArtAhead& operator=(const ArtAhead&) = delete;

  // The pixel format of the window the pictures will be drawn on, known
  // once it is made (before its renderer): the worker then keeps every
  // opaque picture in it, as the texture cache would. Until it is given
  // the worker holds what it rasterised; a take before then gets them
  // unconverted.
  void useWindowFormat(Uint32 format);

  // The picture `path` rasterised at w × h, waiting for the worker if need
  // be; the caller frees it. Null when it was not asked for, could not be
  // drawn, or was taken already.
  SDL_Surface* take(const std::string& path, int w, int h);

 private:
  using Key = std::tuple<std::string, int, int>;
  using Surfaces = std::map<Key, SDL_Surface*>;
  void join();

  std::promise<Uint32> format_;
  bool formatGiven_ = false;
  std::future<Surfaces> worker_;
  Surfaces done_;
};

}  // namespace engine
