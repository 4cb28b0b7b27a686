#pragma once
// The texts of the web pages in English and Russian: the game's own where the game shows the
// same thing (its statistics window, tables window and club window), the pages' own otherwise.
#include <string_view>

namespace MoxService {

enum class Language { English, Russian };

struct WebText {
    const char* english;
    const char* russian;
};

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
inline constexpr WebText StatisticSince{"This statistic is maintained since version 1.2",
                                        "Эта статистика ведется начиная с версии 1.2"};
inline constexpr WebText AllGames{"All games:", "Всего игр:"};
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
inline constexpr WebText ClubMembers{"Club members: ", "Членов клуба: "};
inline constexpr WebText Male{"Male", "Мужской"};
inline constexpr WebText Female{"Female", "Женский"};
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
inline constexpr WebText Again{"From the start", "Сначала"};
inline constexpr WebText ReplayOf{"Replay of the result", "Повтор результата"};
inline constexpr WebText NotFound{"Nothing is here.", "Здесь ничего нет."};
inline constexpr WebText NotFoundTitle{"Not found", "Не найдено"};
inline constexpr WebText Unavailable{"The service cannot read its store now. Try again later.",
                                     "Сервис сейчас не может прочитать свои данные. Попробуйте позже."};
inline constexpr WebText Photo{"Photo", "Фото"};
// The labels of the profile texts on a member's card (the game shows their icons).
inline constexpr WebText About{"About", "О себе"};
inline constexpr WebText Telephone{"Telephone", "Телефон"};
inline constexpr WebText Email{"E-Mail", "E-Mail"};
inline constexpr WebText WebSite{"Web site", "Сайт"};
inline constexpr WebText Skype{"Skype", "Skype"};
inline constexpr WebText Odnoklassniki{"OK", "Одноклассники"};
inline constexpr WebText Vkontakte{"VK", "ВКонтакте"};
inline constexpr WebText Telegram{"Telegram", "Telegram"};
inline constexpr WebText Facebook{"Facebook", "Facebook"};
inline constexpr WebText Twitter{"Twitter", "Twitter"};
inline constexpr WebText Instagram{"Instagram", "Instagram"};
inline constexpr WebText YouTube{"YouTube", "YouTube"};
} // namespace Texts

} // namespace MoxService
