// The one-line input field: what it takes and what it drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/widgets.h"

TEST(InputField, HoldsOneLineOfWellFormedTextWithinItsLimit) {
  struct Case {
    const char* name;
    std::string typed;
    std::string held;
  };
  // Only the offending bytes go: "[31m" stays once its escape is dropped, and a letter after a cut
  // sequence survives. The explicit length of 14 carries the string past its inner NUL. Some
  // literals are split because a "b" straight after a hex escape would be read as another hex
  // digit. The limit counts characters, not bytes: 16 Щ take 32 bytes.
  const std::vector<Case> cases = {
      {"plain", "Zubly", "Zubly"},
      {"line breaks", "Zu\nbl\r\ny", "Zubly"},
      {"tab, escape, DEL, NUL", std::string("Z\tu\x1b[31mb\x7Fl\0y", 14), "Zu[31mbly"},
      {"C1 controls and separators",
       "Z\xC2\x85u\xC2\x9B"
       "b\xE2\x80\xA8l\xE2\x80\xA9y",
       "Zubly"},
      {"stray and cut bytes",
       "Z\x80u\xFF"
       "b\xC3l\xE2\x82y",
       "Zubly"},
      {"overlong and surrogates",
       "Z\xC0\xAFu\xED\xA0\x80"
       "b\xF4\x90\x80\x80ly",
       "Zubly"},
      {"Cyrillic and emoji kept whole", "Зубли 🎩", "Зубли 🎩"},
      {"16 characters at most", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ"},
      {"dropped characters take no room", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nabcdefghijklmnopq", "abcdefghijklmnop"},
  };
  // Typing, setting and constructing must all filter alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::InputField typed;
    typed.type(c.typed);
    EXPECT_EQ(typed.text(), c.held);
    engine::InputField set;
    set.setText(c.typed);
    EXPECT_EQ(set.text(), c.held);
    EXPECT_EQ(engine::InputField(c.typed).text(), c.held) << "the scene's first text too";
  }
}

TEST(InputField, TypingAddsToTheTextUpToTheLimitAndBackspaceTakesWholeCharacters) {
  engine::InputField f("Зубли");
  f.maxChars = 7;
  f.type("ZZZZ");
  // Five letters leave room for two of the four Z.
  EXPECT_EQ(f.text(), "ЗублиZZ");
  f.backspace();
  f.backspace();
  f.backspace();
  // Three backspaces remove both Z and the two-byte "и".
  EXPECT_EQ(f.text(), "Зубл");
  f.setText("");
  EXPECT_EQ(f.text(), "");
}
