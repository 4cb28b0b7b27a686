#pragma once
// The interface language and the text pairs every caption, hint and message is taken from.
// A pair holds the English text first and the Russian second; a text is always shown as
// pair[languageIndex], read at the moment it is set, so a language switch shows everywhere
// a text is set afterwards. Pairs are named after their English text.
#include <QString>
#include <array>
#include <cstdint>

using TextPair = std::array<const char*, 2>;

namespace Texts {
// 0 = English, 1 = Russian. Kept in the settings file; changed only by the options dialog.
inline std::uint8_t languageIndex = 0;
} // namespace Texts

// The text of the pair in the current interface language.
QString Tx(const TextPair& pair);
// The text of the pair in the given language (0 English, any other value Russian).
QString TxIn(const TextPair& pair, int language);

namespace tp {
// Main window
inline constexpr TextPair Moxaline = {"Moxaline", "Моксалин"};
inline constexpr TextPair MOXALINE = {"MOXALINE", "МОКСАЛИН"};
inline constexpr TextPair NewGame = {"New Game", "Новая игра"};
inline constexpr TextPair Champions = {"Champions", "Чемпионы"};
inline constexpr TextPair Options = {"Options", "Настройки"};
inline constexpr TextPair About = {"About", "О программе"};
inline constexpr TextPair Exit = {"Exit", "Выход"};
inline constexpr TextPair Rules = {"Rules", "Правила"};
inline constexpr TextPair Help = {"Help", "Помощь"};
inline constexpr TextPair Statistics = {"Statistics", "Статистика"};
inline constexpr TextPair Download = {"Download", "Скачать"};
inline constexpr TextPair Downloading = {"Downloading...", "Загрузка..."};
inline constexpr TextPair Cancel = {"Cancel", "Отмена"};
inline constexpr TextPair DownloadFailed = {"The download failed:", "Загрузка не удалась:"};
inline constexpr TextPair On = {" on ", " на "};
inline constexpr TextPair GooglePlayUnavailable = {"Google Play are temporarily unavailable!",
                                                   "Google Play временно недоступны!"};
inline constexpr TextPair InApkUnavailable = {"in Apk are temporarily unavailable!",
                                              "в формате Apk временно недоступны!"};
inline constexpr TextPair TournamentUnavailable = {"Darad Aru Vad Tournament is temporarily unavailable",
                                                   "Турнир Darad Aru Vad временно недоступен!"};
// Options dialog
inline constexpr TextPair Field = {"Field", "Поле"};
inline constexpr TextPair Language = {"Language", "Язык"};
inline constexpr TextPair English = {"English", "Английский"};
inline constexpr TextPair Russian = {"Russian", "Русский"};
// Winner's name dialog
inline constexpr TextPair Congratulations = {"Congratulations!", "Поздравляем!"};
// Rated games and the account icon
inline constexpr TextPair CouldNotConnect = {"Could not connect to server!",
                                             "Не удалось установить связь с сервером!"};
inline constexpr TextPair Repeat = {"Repeat?", "Повторить?"};
inline constexpr TextPair GameOnRating = {"There is a game on the rating!", "Идет игра на рейтинг!"};
inline constexpr TextPair ReallyStartNewGame = {"Do you really want to start a new game?",
                                                "Вы действительно хотите начать новую игру?"};
inline constexpr TextPair GameNotOnRating = {"The game is not on the rating!", "Игра не на рейтинг!"};
inline constexpr TextPair NotLoggedIn = {"You are not logged in to your account!",
                                         "Вы не вошли в свой аккаунт!"};
inline constexpr TextPair YouGet = {"You get", "Вы заработали"};
// Champion files
inline constexpr TextPair CantFindFile = {"Can`t find file", "Не могу найти файл"};
inline constexpr TextPair InvalidFile = {"Invalid file", "Неверный файл"};
inline constexpr TextPair File = {"File", "Файл"};
inline constexpr TextPair HasInvalidAttributes = {
    "has invalid attributes!\n\rThe work of the programm would be incorrect!",
    "имеет неверные атрибуты!\n\rРабота программы будет некорректной!"};
inline constexpr TextPair CantWriteFile = {"Can`t write file!", "Не могу записать файл!"};
// Splash
inline constexpr TextPair ReleaseDate = {"9 May, 2020", "9 Мая, 2020"};
// Short enough to fit between the two logos (211 pixels at 24 pixels high).
inline constexpr TextPair SplashCredit = {"The Moxaline team", "Команда игры"};
} // namespace tp

// Texts that read the same in both languages.
namespace tl {
inline constexpr const char* DaradAruVad = "Darad Aru Vad";
inline constexpr const char* Version = "V 1.5";
inline constexpr const char* Zors = " Zors!!!";
} // namespace tl
