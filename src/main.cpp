// Zubly: the executable only hands the command line to the game. SDL.h
// brings SDL_main.h, which on Android renames main to SDL_main, the entry
// point SDL's activity calls in the game's library (on Linux it changes
// nothing).
#include <SDL.h>

#include "app/zubly_app.h"

int main(int argc, char** argv) { return zubly::runApp(argc, argv); }
