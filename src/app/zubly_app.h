#pragma once
// Starts the game from the command line; returns the process exit code:
// 0 normal end, 2 usage error, 3 failed automation script.
namespace zubly {
int runApp(int argc, const char* const* argv);
}
