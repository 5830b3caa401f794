#pragma once
// A surface as the bytes of a PNG file, made in memory so the caller writes
// them with the checked, atomic file writer (a full disk is then an error,
// never a truncated picture reported as saved).
#include <SDL.h>

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> encodePng(SDL_Surface* surface);

}  // namespace engine
