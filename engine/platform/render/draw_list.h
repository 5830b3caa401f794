#pragma once
// One frame's drawing as a list of commands, handed to SDL as a whole at
// the end. Two frames whose lists are equal (the same commands on the same
// textures) draw the same pixels, so a frame like the one on screen need
// not be drawn or presented again: a still scene costs no drawing at all.
#include <SDL.h>

#include <vector>

namespace engine {

class DrawList {
 public:
  void reset() { commands_.clear(); }
  // The whole target in one colour.
  void clearTo(SDL_Color colour);
  // An opaque rectangle.
  void fill(const SDL_Rect& rect, SDL_Color colour);
  // The texture stretched over `rect`, turned `angle` degrees clockwise on
  // screen and flipped, its colours multiplied by `mod` (alpha too), blended
  // with `blend`.
  void copy(SDL_Texture* texture, const SDL_FRect& rect, float angle, SDL_RendererFlip flip, SDL_Color mod,
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // What follows is clipped to `rect`, or, with null, no longer clipped.
  void clip(const SDL_Rect* rect);

  // Hands the list to SDL. Whatever an unblended, unturned, unclipped copy
  // over the whole target paints over is skipped: on a screen-filling
  // opaque backdrop the clear and anything below it cost nothing.
  void submit(SDL_Renderer* sdl) const;
  // The first command that shows on a `w` × `h` target: the last unblended
  // copy covering all of it, or 0.
  size_t firstShown(int w, int h) const;
  void swap(DrawList& other) { commands_.swap(other.commands_); }
  size_t size() const { return commands_.size(); }
  bool operator==(const DrawList& other) const { return commands_ == other.commands_; }

 private:
  struct Command {
    enum Kind : uint8_t { Clear, Fill, Copy, Clip, Unclip } kind;
    SDL_Texture* texture = nullptr;
    SDL_FRect rect{};
    float angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color colour{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    bool operator==(const Command& o) const;
  };
  // An unturned, unflipped copy on a `w` × `h` target; `crop`: cut to what
  // shows when it reaches past the target and is scaled.
  static void copyPlain(SDL_Renderer* sdl, const Command& c, bool crop, int w, int h);
  std::vector<Command> commands_;
};

}  // namespace engine
