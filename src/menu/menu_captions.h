#pragma once
// The menu's captions in English and Russian and the hero's speech lines,
// and the switch that puts the whole menu into one language. Two scripts
// carry the switch, the menu controller (menucamera) and the settings panel
// (savesetting); the settings panel's copy differs from the controller's in
// four captions and two speech lines, so which copy ran last decides what
// the menu shows. Rank titles are not captions (rank_ladder.h).
#include <array>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "state/language.h"

namespace engine {
class Random;
}

namespace zubly {

// The caption labels, held under these field names by both scripts.
struct CaptionLabels {
  engine::ObjectRef fortunename, firsttextfortune, nik, yaz1, follow, hats, ranktext, nocoinshop, zvan1, zvan2,
      newzvanzag, newzvanopis, nocoin, takecoin, quit, opismode, stat, nametop, textad, btntextad;
  engine::ObjectRef zublytext;  // the hero's speech bubble
};

// Which script's copy of the switch.
enum class CaptionCopy { Menu, Settings };

namespace captions {

struct Row {
  engine::ObjectRef CaptionLabels::*label;
  const char* name;  // the field's name, which its scene object bears
  const char* english;
  const char* russian;
};

// The menu controller's captions.
inline constexpr std::array<Row, 20> kRows{{
    {&CaptionLabels::fortunename, "fortunename", "Lucky spin", "фортуна"},
    {&CaptionLabels::firsttextfortune, "firsttextfortune", "Spin it and try your luck", "Крути колесо и забирай монеты"},
    {&CaptionLabels::nik, "nik", "nickname", "твой ник"},
    {&CaptionLabels::yaz1, "yaz1", "language", "Язык"},
    {&CaptionLabels::follow, "follow", "Music", "Музыка"},
    {&CaptionLabels::hats, "hats", "Zubly loves to be stylish", "Зубли любит быть стильным"},
    {&CaptionLabels::ranktext, "ranktext", "Come on, upgrade Zubly and unlock new battle modes",
     "Ну же, прокачай Зубли и открой новые режимы боя"},
    {&CaptionLabels::nocoinshop, "nocoinshop", "Not enough coins. Use a lucky spin to get more coins",
     "Сорян, не хватает монет для звания. Чекни фортуну"},
    {&CaptionLabels::zvan1, "zvan1", "your rank", "текущее звание"},
    {&CaptionLabels::zvan2, "zvan2", "next rank", "следующее звание"},
    {&CaptionLabels::newzvanzag, "newzvanzag", "new rank", "новое звание"},
    {&CaptionLabels::newzvanopis, "newzvanopis", "You opened a new rank. Congratulations!",
     "Ты открыл новое звание. Конгратулейшн!"},
    {&CaptionLabels::nocoin, "nocoin", "Not enough coins. Use a lucky spin to get more coins",
     "Сорян, не хватает монет. Чекни фортуну"},
    {&CaptionLabels::takecoin, "takecoin", "Congratulations", "ты выиграл"},
    {&CaptionLabels::quit, "quit", "do you leave, dude?", "Уже уходишь, милаш?"},
    {&CaptionLabels::opismode, "opismode", "Find the portal, take the gun and kill all players",
     "Найди портал, возьми пушку и замочи всех игроков"},
    {&CaptionLabels::stat, "stat", "Statistics", "Статистика"},
    {&CaptionLabels::nametop, "nametop", "Your rating:", "Твой рейтинг:"},
    {&CaptionLabels::textad, "textad", "Give beautiful hats to Zubly just looking ad",
     "Подари красивые шляпки Зубли всего лишь посмотрев рекламу"},
    {&CaptionLabels::btntextad, "btntextad", "get free", "Открыть"},
}};

// Where the settings panel's copy says otherwise.
struct Change {
  engine::ObjectRef CaptionLabels::*label;
  Language language;
  const char* text;
};
inline constexpr std::array<Change, 5> kSettingsChanges{{
    {&CaptionLabels::firsttextfortune, Language::Russian, "Крути колесо. Испытай удачу!"},
    {&CaptionLabels::hats, Language::English, "Zubly loves a lot of hats"},
    {&CaptionLabels::hats, Language::Russian, "Зубли нравятся крутые шляпки"},
    {&CaptionLabels::ranktext, Language::English, "Come on, upgrade yourself and unlock new battle modes"},
    {&CaptionLabels::nocoin, Language::Russian, "Не хватает монет. Крути фортуну, чтобы заработать монеты"},
}};

// The hero's ten speech lines, as the menu controller has them.
using Lines = std::array<const char*, 10>;
inline constexpr Lines kSpeechEnglish = {
    "I'm sure I can do better. Trust me, baby",
    "By the way, I love spaghetti with cheese. Om-Nom-nom",
    "I like you. Let's play?",
    "I want to fight right now! Are you with me?",
    "If you get into the TOP100, I will tell you my secret",
    "The more coins, the higher our rating",
    "My big dream is to be in the TOP100 one day",
    "They say that a high rating opens up new levels",
    "What is your mood? Are you ready to fight?",
    "Quorrel is my creator. And who created you?",
};
inline constexpr Lines kSpeechRussian = {
    "Я уверен, что смогу лучше, верь мне",
    "Кстати, я обожаю спагетти с сыром. Ням-ням",
    "Ты мне нравишься. Давай играть?",
    "Уверен, что следующий бой мы возьмем на изи",
    "Если войдешь в ТОП100, я тебе расскажу секрет",
    "Чем больше монет, тем выше наш рейтинг",
    "Моя большая мечта - однажды оказаться в ТОП100",
    "Говорят, что высокий рейтинг открывает новые уровни",
    "Я готов беспощадно ворваться в бой. Ты со мной?",
    "Меня создал Кворрел. А тебя кто?",
};

// The settings panel's lines 4 and 9 (numbered from 1).
struct LineChange {
  int line;
  const char* english;
  const char* russian;
};
inline constexpr std::array<LineChange, 2> kSettingsSpeechChanges{{
    {4, "Let's kick ass these cheaters? Are you with me?", "Давай нагнем этих засранцев? Ты со мной?"},
    {9, "I'm ready to kick ass everyone right now", "Я готов безпощадно надирать всем задницы"},
}};

// One caption in one language of one copy.
const char* text(const Row& row, Language language, CaptionCopy copy);
// The ten speech lines of one copy in one language.
std::vector<std::string> speech(CaptionCopy copy, Language language);

}  // namespace captions

// The caption switch (toenglish / torussian): every caption label of
// `labels` gets its text in `language` from `copy`, and the speech bubble one
// of `dialog`'s lines, each equally likely. Writes labels only.
void applyCaptions(const CaptionLabels& labels, Language language, CaptionCopy copy,
                   const std::vector<std::string>& dialog, engine::Random& random);

}  // namespace zubly
