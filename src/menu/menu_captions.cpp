/*
 * Both copies of the captions come from one base table, with the settings panel's differences laid
 * over it when a text is asked for.
 */
#include "menu/menu_captions.h"

#include "platform/random.h"
#include "ui/refs.h"

namespace zubly {

namespace captions {

const char* text(const Row& row, Language language, CaptionCopy copy) {
  // For the settings panel, hats in English is found here, while firsttextfortune in English has
  // no entry and falls through to the base row.
  if (copy == CaptionCopy::Settings)
    for (const Change& c : kSettingsChanges)
      if (c.label == row.label && c.language == language) return c.text;
  return language == Language::English ? row.english : row.russian;
}

std::vector<std::string> speech(CaptionCopy copy, Language language) {
  const Lines& lines = language == Language::English ? kSpeechEnglish : kSpeechRussian;
  std::vector<std::string> out(lines.begin(), lines.end());
  if (copy == CaptionCopy::Settings)
    for (const LineChange& c : kSettingsSpeechChanges)
      out[static_cast<size_t>(c.line - 1)] = language == Language::English ? c.english : c.russian;
  return out;
}

}  // namespace captions

void applyCaptions(const CaptionLabels& labels, Language language, CaptionCopy copy,
                   const std::vector<std::string>& dialog, engine::Random& random) {
  for (const captions::Row& row : captions::kRows) setLabel(labels.*row.label, captions::text(row, language, copy));
  // The range includes both ends: ten lines draw 0 to 9. An empty dialog would ask for 0 to -1, so
  // the bubble keeps its text.
  if (!dialog.empty())
    setLabel(labels.zublytext, dialog[static_cast<size_t>(random.range(0, static_cast<int>(dialog.size()) - 1))]);
}

}  // namespace zubly
