#include "platform/web/page_bridge.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/automation/scene_dump.h"
#include "platform/game.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
Game* exposed = nullptr;
const Canvas* exposedCanvas = nullptr;
std::string lastAnswer;
}  // namespace

void exposeToPage(Game* game, const Canvas* canvas) {
  exposed = game;
  exposedCanvas = canvas;
}

}  // namespace engine

extern "C" {

// The scene as the automation dump writes it; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zubly_dump() {
  engine::lastAnswer =
      engine::exposed
          ? engine::dumpScene(*engine::exposed).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
          : "null";
  return engine::lastAnswer.c_str();
}

// The centre and size of the shown screen object `name` (the latest made of
// that name) as shares of the screen's width and height, from its top-left
// corner: "[x, y, w, h]", or "null"; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zubly_where(const char* name) {
  engine::lastAnswer = "null";
  if (!engine::exposed || !engine::exposedCanvas || !name) return engine::lastAnswer.c_str();
  const engine::Canvas& canvas = *engine::exposedCanvas;
  const float wide = static_cast<float>(canvas.pixelsWide()), high = static_cast<float>(canvas.pixelsHigh());
  for (engine::Object* o : engine::exposed->objects()) {
    if (o->name() != name || !o->shown() || !o->get<engine::UiRect>()) continue;
    const engine::Rect r = canvas.rectOf(*o);
    const engine::Vec2 p = canvas.toPixels({r.x, r.y});
    engine::lastAnswer =
        nlohmann::json::array({p.x / wide, p.y / high, r.w * canvas.scale() / wide, r.h * canvas.scale() / high}).dump();
  }
  return engine::lastAnswer.c_str();
}

// The page hidden (1) or back in front (0): the game hears it as a phone
// app sent to the background and back, so it pauses and, back in front,
// waits behind its resume screen.
EMSCRIPTEN_KEEPALIVE void zubly_background(int hidden) {
  SDL_Event e{};
  e.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&e);
}

// The browser's Back: the game's back key, as a phone's.
EMSCRIPTEN_KEEPALIVE void zubly_back() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
  }
}
}
