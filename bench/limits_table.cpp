/*
 * Judges measured rows against their goals and prints them as a Markdown table. The row functions
 * reduce repeated runs with median and fill in the rows; formatTable then works out ratio, goal
 * text and verdict from each row as it prints. Rows keep the order they were added in, and their
 * notes follow the table.
 */
#include "limits_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// A missing, zero or negative limit gives no ratio, so check the result before dereferencing it.
std::optional<double> Row::ratio() const {
  if (!limit || *limit <= 0) return std::nullopt;
  return game / *limit;
}

// Without a ratio both ratio goals count as missed; ValueAtMost ignores the limit.
bool Row::met() const {
  switch (goal) {
    case Goal::RatioAtMost: return ratio() && *ratio() <= target;
    case Goal::RatioAtLeast: return ratio() && *ratio() >= target;
    case Goal::ValueAtMost: return game <= target;
  }
  return false;
}

bool Options::wants(const std::string& key) const {
  return only.empty() || std::find(only.begin(), only.end(), key) != only.end();
}

// Sorts its own copy. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; no values give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

std::string figure(double v, const std::string& unit) {
  char buf[64];
  // Fewer decimals as values grow: 9.5 prints as 9.50, 12.34 as 12.3.
  std::snprintf(buf, sizeof buf, v >= 100 ? "%.0f %s" : v >= 10 ? "%.1f %s" : "%.2f %s", v, unit.c_str());
  return buf;
}

std::string ratioText(const Row& r) {
  auto q = r.ratio();
  if (!q) return "—";
  char buf[32];
  if (r.goal == Row::Goal::RatioAtLeast)
    std::snprintf(buf, sizeof buf, "%.0f %%", *q * 100);
  else
    std::snprintf(buf, sizeof buf, "%.2f×", *q);
  return buf;
}

std::string goalText(const Row& r) {
  char buf[48];
  switch (r.goal) {
    case Row::Goal::RatioAtMost: std::snprintf(buf, sizeof buf, "≤ %.1f×", r.target); break;
    case Row::Goal::RatioAtLeast: std::snprintf(buf, sizeof buf, "≥ %.0f %%", r.target * 100); break;
    case Row::Goal::ValueAtMost: return "≤ " + figure(r.target, r.unit);
  }
  return buf;
}

}  // namespace

std::string formatTable(const std::vector<Row>& rows) {
  std::string out = "| measure | game | limit | ratio | goal | met |\n|---|---|---|---|---|---|\n";
  for (const Row& r : rows)
    out += "| " + r.measure + " | " + figure(r.game, r.unit) + " | " + (r.limit ? figure(*r.limit, r.unit) : "—") +
           " | " + ratioText(r) + " | " + goalText(r) + " | " + (r.met() ? "yes" : "no") + " |\n";
  out += "\n";
  for (const Row& r : rows)
    if (!r.note.empty()) out += "- " + r.measure + ": " + r.note + "\n";
  return out;
}

}  // namespace bench
