/*
 * Holds the web pages' texts as WebText pairs, one string per language, and picks one with say
 * once chosenLanguage has turned a request's "lang" argument and Accept-Language header into a
 * Language. Every text is a constexpr pair of string literals, so the pointer say returns stays
 * valid for the whole run and no text is built or copied at run time. languageCode gives the
 * two-letter code back for the page's lang attribute.
 */
#pragma once
// The texts of the web pages in English and Russian: the game's own where the game shows the
// same thing (its statistics window, tables window and club window), the pages' own otherwise.
#include <string_view>

namespace MoxService {

// say and languageCode test only for Russian, so any other value falls to English in both.
enum class Language { English, Russian };

// Aggregate-initialised as {english, russian}, so every new text must list its English string
// first or the pages swap languages for that text.
struct WebText {
    const char* english;
    const char* russian;
};

// Compares with Russian alone, so the English string is what every other value gets.
inline const char* say(const WebText& text, Language language)
{
    return language == Language::Russian ? text.russian : text.english;
}

// "en" or "ru", as in the pages' lang attribute and the "lang" argument.
std::string_view languageCode(Language language);

// The "lang" argument ("en" or "ru") when it names one; otherwise the first of English and
// Russian that Accept-Language prefers (by its q values, the earlier of equals); English when
// it names neither.
Language chosenLanguage(std::string_view languageArgument, std::string_view acceptLanguage);

namespace Texts {
// The game's own.
inline constexpr WebText GameName{"Moxaline", "Моксалин"};
inline constexpr WebText Statistics{"Statistics", "Статистика"};
inline constexpr WebText NumberOfStarts{"Number of starts", "Число запусков"};
inline constexpr WebText NumberOfUniqueStarts{"Number of unique starts", "Число уникальных запусков"};
inline constexpr WebText Likes{"Likes", "Лайки"};
inline constexpr WebText LastLike{"Last Like", "Последний Лайк"};
inline constexpr WebText StartedGames{"Started games", "Начатых игр"};
// The version number is part of the literal and follows no build setting.
inline constexpr WebText StatisticSince{"This statistic is maintained since version 1.2",
                                        "Эта статистика ведется начиная с версии 1.2"};
inline constexpr WebText AllGames{"All games:", "Всего игр:"};
// The escaped quotes put the club's name in double quotes on the page, in both languages.
inline constexpr WebText ClubName{"CLUB \"ORVANE\"", "КЛУБ \"ОРВАН\""};
inline constexpr WebText TopTenTitle{"Top 10 best rated players", "Top 10 лучших игроков по рейтингу"};
inline constexpr WebText Nick{"Nick", "Ник"};
inline constexpr WebText Sex{"Sex", "Пол"};
inline constexpr WebText City{"City", "Город"};
inline constexpr WebText Country{"Country", "Страна"};
inline constexpr WebText Rating{"Rating", "Рейтинг"};
inline constexpr WebText Place{"Place", "Место"};
inline constexpr WebText Player{"Player", "Игрок"};
inline constexpr WebText PlayedGames{"Played games", "Сыграно конов"};
// Ends in a space in both languages, so the count can be written straight after it.
inline constexpr WebText ClubMembers{"Club members: ", "Членов клуба: "};
inline constexpr WebText Male{"Male", "Мужской"};
inline constexpr WebText Female{"Female", "Женский"};
// These name the two languages in the page's own language: on a Russian page English reads
// "Английский".
inline constexpr WebText English{"English", "Английский"};
inline constexpr WebText Russian{"Russian", "Русский"};
// The pages' own.
inline constexpr WebText Tournament{"Darad Aru Vad", "Darad Aru Vad"};
inline constexpr WebText Club{"Club", "Клуб"};
inline constexpr WebText Score{"Score", "Очки"};
inline constexpr WebText Date{"Date", "Дата"};
inline constexpr WebText BestScore{"Best score", "Лучший результат"};
inline constexpr WebText NoResults{"No results yet.", "Результатов пока нет."};
inline constexpr WebText NoMembers{"No rated players yet.", "Игроков с рейтингом пока нет."};
inline constexpr WebText Replay{"Replay", "Повтор игры"};
inline constexpr WebText DealtBoard{"Dealt board", "Начальная расстановка"};
inline constexpr WebText SolvedBoard{"Solved board", "Собранное поле"};
inline constexpr WebText Moves{"Moves", "Ходы"};
inline constexpr WebText Play{"Play", "Играть"};
inline constexpr WebText Pause{"Pause", "Пауза"};
inline constexpr WebText Step{"Step", "Шаг"};
// The name says Again but the text reads "From the start" in English.
inline constexpr WebText Again{"From the start", "Сначала"};
inline constexpr WebText ReplayOf{"Replay of the result", "Повтор результата"};
inline constexpr WebText NotFound{"Nothing is here.", "Здесь ничего нет."};
inline constexpr WebText NotFoundTitle{"Not found", "Не найдено"};
inline constexpr WebText Unavailable{"The service cannot read its store now. Try again later.",
                                     "Сервис сейчас не может прочитать свои данные. Попробуйте позже."};
inline constexpr WebText Photo{"Photo", "Фото"};
inline constexpr WebText WorldStats{"WORLD STATS", "МИРОВАЯ СТАТИСТИКА"};
inline constexpr WebText Members{"Members", "Члены клуба"};
inline constexpr WebText ClubMembersTitle{"Club members", "Члены клуба"};
inline constexpr WebText AllMembers{"All club members", "Все члены клуба"};
inline constexpr WebText NoMemberFound{"No member's nick begins so.", "Ни один ник так не начинается."};
inline constexpr WebText NickBegins{"Nick begins with", "Ник начинается с"};
inline constexpr WebText Find{"Find", "Найти"};
inline constexpr WebText Previous{"Previous page", "Предыдущая страница"};
inline constexpr WebText Next{"Next page", "Следующая страница"};
inline constexpr WebText PageWord{"Page", "Страница"};
inline constexpr WebText Pages{"Pages", "Страницы"};
inline constexpr WebText Board{"Board", "Поле"};
inline constexpr WebText Table{"Table", "Таблица"};
inline constexpr WebText VerifiedResults{"Results in the Darad Aru Vad", "Результаты в Darad Aru Vad"};
inline constexpr WebText RatedGames{"Rated games", "Игры на рейтинг"};
inline constexpr WebText RatedGame{"Rated game", "Игра на рейтинг"};
inline constexpr WebText AllOfThem{"All of them", "Все"};
inline constexpr WebText NoGamesYet{"None yet.", "Пока нет."};
inline constexpr WebText HomeLink{"Moxaline: the statistics", "Моксалин: статистика"};
inline constexpr WebText Back{"Back", "Назад"};
inline constexpr WebText Forward{"Forward", "Вперёд"};
inline constexpr WebText Speed{"Speed", "Скорость"};
inline constexpr WebText Slow{"Slow", "Медленно"};
inline constexpr WebText Normal{"Normal", "Обычно"};
inline constexpr WebText Fast{"Fast", "Быстро"};
inline constexpr WebText MoveList{"The moves", "Ходы игры"};
inline constexpr WebText Position{"The position", "Позиция"};
inline constexpr WebText Empty{"empty", "пусто"};
// Locked is the single cell's word ("locked", "собран") and LockedColours the plural heading
// ("Locked", "Собраны"); they differ in Russian, so neither can stand in for the other.
inline constexpr WebText Locked{"locked", "собран"};
inline constexpr WebText From{"from", "с"};
inline constexpr WebText NextMove{"Next move", "Следующий ход"};
inline constexpr WebText LockedColours{"Locked", "Собраны"};
// Lower case like Empty and From, unlike the capitalised labels around them.
inline constexpr WebText NoneWord{"none", "нет"};
inline constexpr WebText Column{"Column", "Столбец"};
inline constexpr WebText Row{"Row", "Ряд"};
// The text names keys but binds none, so a change of the replay's keys needs this text changed to
// match.
inline constexpr WebText KeysHint{"Keys: space plays or pauses, the arrows step back and forward, Home goes to the start.",
                                  "Клавиши: пробел — играть или пауза, стрелки — шаг назад и вперёд, Home — в начало."};
inline constexpr WebText ScrollHint{"The table scrolls sideways.", "Таблицу можно прокрутить вбок."};
inline constexpr WebText OnBoard{"on", "на"};
inline constexpr WebText ReplayTitle{"Moxaline replay", "повтор игры Моксалин"};
inline constexpr WebText MemberTitle{"Moxaline club member", "член клуба Моксалин"};
inline constexpr WebText StatisticsDescription{"Moxaline's world statistics: starts, likes and games started.",
                                               "Мировая статистика Моксалина: запуски, лайки и начатые игры."};
// Ends on "on the board" with no full stop in either language, so it is not a complete sentence on
// its own.
inline constexpr WebText TableDescription{"The best results of the Darad Aru Vad, Moxaline's tournament, on the board",
                                          "Лучшие результаты Darad Aru Vad, турнира Моксалина, на поле"};
inline constexpr WebText ClubDescription{"The ten best rated players of the Moxaline club ORVANE.",
                                         "Десять лучших по рейтингу игроков клуба Моксалина ОРВАН."};
inline constexpr WebText MembersDescription{"Every member of the Moxaline club ORVANE, by rating.",
                                            "Все члены клуба Моксалина ОРВАН по рейтингу."};
inline constexpr WebText ReplayDescription{"Watch the game move by move, from the dealt board to the solved one.",
                                           "Игра ход за ходом, от начальной расстановки до собранного поля."};
// The labels of the profile texts on a member's card (the game shows their icons).
inline constexpr WebText About{"About", "О себе"};
inline constexpr WebText Telephone{"Telephone", "Телефон"};
// E-Mail, Skype, Telegram, Facebook, Twitter, Instagram and YouTube are the same in both
// languages; About, Telephone, Web site, OK and VK differ.
inline constexpr WebText Email{"E-Mail", "E-Mail"};
inline constexpr WebText WebSite{"Web site", "Сайт"};
inline constexpr WebText Skype{"Skype", "Skype"};
// English shows the short forms OK and VK while Russian spells out the networks' full names.
inline constexpr WebText Odnoklassniki{"OK", "Одноклассники"};
inline constexpr WebText Vkontakte{"VK", "ВКонтакте"};
inline constexpr WebText Telegram{"Telegram", "Telegram"};
inline constexpr WebText Facebook{"Facebook", "Facebook"};
inline constexpr WebText Twitter{"Twitter", "Twitter"};
inline constexpr WebText Instagram{"Instagram", "Instagram"};
inline constexpr WebText YouTube{"YouTube", "YouTube"};
// The figures' colours 1..9, as a screen reader says them.
inline constexpr WebText ColourNames[9] = {
    {"aqua", "голубой"}, {"green", "зелёный"},   {"red", "красный"},     {"blue", "синий"}, {"yellow", "жёлтый"},
    {"violet", "фиолетовый"}, {"orange", "оранжевый"}, {"lime", "салатовый"}, {"grey", "серый"},
};
} // namespace Texts

} // namespace MoxService
