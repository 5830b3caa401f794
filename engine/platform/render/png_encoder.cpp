/*
 * Runs SDL_image's PNG writer against a hand-built SDL_RWops whose callbacks append to a string
 * local to encodePng, so the encoded picture is collected in memory.
 */
#include "platform/render/png_encoder.h"

#include <SDL_image.h>

namespace engine {

namespace {

std::string& sinkOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// Returns the number of items, not bytes, as SDL's write callback must: a smaller count would read
// as a failed write.
size_t SDLCALL appendTo(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  sinkOf(rw).append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 SDLCALL sizeOf(SDL_RWops* rw) { return static_cast<Sint64>(sinkOf(rw).size()); }

// The encoder only appends; asking where it stands is all the seeking it needs.
Sint64 SDLCALL seekIn(SDL_RWops* rw, Sint64 offset, int whence) {
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return sizeOf(rw);
  return SDL_SetError("PNG memory sink cannot seek");
}

size_t SDLCALL readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int SDLCALL closeSink(SDL_RWops* rw) {
  // Frees only the SDL_RWops; the string behind it belongs to encodePng and outlives it.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::optional<std::string> encodePng(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return std::nullopt;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->write = appendTo;
  rw->size = sizeOf;
  rw->seek = seekIn;
  rw->read = readNothing;
  rw->close = closeSink;
  // The final 1 has SDL_image close the stream, which frees it through closeSink, so rw must not
  // be used afterwards.
  bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace engine
