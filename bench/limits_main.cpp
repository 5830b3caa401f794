// zubly_limits: the game measured against its limits, each in the same run
// (see limits_table.h), printed as a Markdown table.
//   zubly_limits [--runs N] [--battles N] [--seed N] [--only KEY,KEY...]
// Keys: physics, pile, startup, idle, memory, window. The startup and window rows need a
// display (scripts/bench.sh gives them a virtual one when there is none).
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "limits_table.h"

namespace {

int usage() {
  std::fprintf(
      stderr,
      "usage: zubly_limits [--runs N] [--battles N] [--seed N] [--only physics,pile,startup,idle,memory,window]\n");
  return 2;
}

bool positive(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v <= 0 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options o;
  o.zubly = ZUBLY_BINARY;
  o.firstFrame = ZUBLY_FIRST_FRAME_BINARY;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    const char* v = argv[++i];
    int n = 0;
    if (a == "--runs" && positive(v, n)) {
      o.runs = n;
    } else if (a == "--battles" && positive(v, n)) {
      o.battles = n;
    } else if (a == "--seed" && positive(v, n)) {
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--only") {
      std::stringstream keys(v);
      for (std::string k; std::getline(keys, k, ',');) o.only.push_back(k);
    } else {
      return usage();
    }
  }
  std::vector<bench::Row> rows;
  if (o.wants("physics")) bench::physicsRows(o, rows);
  if (o.wants("pile")) bench::pileRows(o, rows);
  bench::processRows(o, rows);
  if (o.wants("window")) bench::windowRows(o, rows);
  std::printf("Medians of %d runs.\n\n%s", o.runs, bench::formatTable(rows).c_str());
  return 0;
}
