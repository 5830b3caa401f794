// The smallest SDL2 program that does what the game's start does on screen:
// opens the same window (title, size, flags and hints as the game's front
// end), makes the same renderer, clears it to the game's background colour
// and presents once, then ends. The start-up row compares the game with it.
//   bench_first_frame [--frames N]
// With --frames it goes on clearing and presenting, N frames paced at
// 60 Hz as the game paces its own, the limit of the idle menu's CPU share.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  long frames = argc == 3 && std::strcmp(argv[1], "--frames") == 0 ? std::strtol(argv[2], nullptr, 10) : 1;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Zubly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  const Uint64 perFrame = SDL_GetPerformanceFrequency() / 60;
  Uint64 next = SDL_GetPerformanceCounter();
  for (long i = 0; i < frames; ++i) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    next += perFrame;
    Uint64 now = SDL_GetPerformanceCounter();
    if (i + 1 < frames && next > now)
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
