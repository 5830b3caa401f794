// libFuzzer target: any bytes as the content of a save file, read the ways
// the game reads one (first line, integer, integer or default, a coin
// change), as the preference store, and shown as a log value; the results
// are checked against what the readers promise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "fuzz_folder.h"
#include "platform/log.h"
#include "platform/services/desktop_services.h"
#include "state/save_files.h"

namespace {

using zubly::fuzz::FuzzFolder;

// Static, so one folder serves every input of the run and is removed when the process exits
// normally.
const std::string& dataFolder() {
  static const FuzzFolder folder("zubly-fuzz-save");
  return folder.path();
}

// Aborts rather than using assert, so a broken promise stops the run in builds with NDEBUG too.
void check(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  zubly::SaveFiles saves(dataFolder());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the reads below; trunc clears what the previous input left.
  std::ofstream(saves.pathOf(zubly::files::kNickname), std::ios::binary | std::ios::trunc) << bytes;

  const auto line = zubly::firstLineOf(bytes);
  check(saves.readFirstLine(zubly::files::kNickname) == line, "the file reads as its bytes do");
  if (line) {
    check(line->size() <= zubly::kMaxSaveValueBytes, "a value is at most the limit");
    check(line->find_first_of("\r\n") == std::string::npos, "a value holds no line end");
    check(bytes.compare(0, line->size(), *line) == 0, "a value is where the file starts");
  }
  const auto number = zubly::parseInt32(line.value_or(""));
  // With no first line the file must give no integer, whatever parseInt32 makes of the empty text.
  check(saves.readInt(zubly::files::kNickname) == (line ? number : std::nullopt), "the integer is the first line's");
  if (number) check(zubly::parseInt32(std::to_string(*number)) == number, "a number reads back as itself");
  check(saves.readIntOr(zubly::files::kNickname, 1000) == number.value_or(1000), "no number reads as the default");
  // The change follows from the input's size, so it takes both signs: size 0 gives -512000000,
  // size 4096 gives 3584012288, past the int32 maximum. The sum is kept in 64 bits so that it
  // stays exact before clamping.
  const int64_t delta = static_cast<int64_t>(size) * 1000003 - 512000000;
  const int64_t exact = static_cast<int64_t>(number.value_or(0)) + delta;
  check(zubly::saturatingAdd(number.value_or(0), delta) ==
            std::clamp<int64_t>(exact, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
        "a coin change saturates at the limits");

  const std::string shown = engine::printable(bytes);
  check(shown.size() <= engine::kMaxShownTextBytes + 3, "a shown value is short");
  // Read as unsigned char, since with a signed char the bytes from 0x80 up would be negative and
  // fail the check.
  for (unsigned char c : shown) check(c >= 0x20 && c != 0x7F, "a shown value holds no control character");

  // The same file is now read as a preference store; the result is dropped, so only a crash or
  // sanitizer report counts.
  engine::FilePreferenceStore preferences(saves.pathOf(zubly::files::kNickname));
  (void)preferences.getInt("coin");
  return 0;
}
