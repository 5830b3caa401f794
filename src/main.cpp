// Zubly: the executable only hands the command line to the game.
#include "app/zubly_app.h"

int main(int argc, char** argv) { return zubly::runApp(argc, argv); }
