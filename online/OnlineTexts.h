#pragma once
// The text pairs of the online windows: the Darad Aru Vad tables and result windows, the
// statistics window and the top row of the main window (English first, Russian second).
#include "common/Texts.h"

namespace tp {
// Darad Aru Vad tables
inline constexpr TextPair AllGames = {"All games:", "Всего игр:"};
// The tables and statistics windows while their read is under way.
inline constexpr TextPair WaitingForService = {"Waiting for the service...", "Жду ответа сервиса..."};
// Result window
inline constexpr TextPair Country = {"Country:", "Страна:"};
inline constexpr TextPair Town = {"Town:", "Город:"};
inline constexpr TextPair Sex = {"Sex:", "Пол:"};
inline constexpr TextPair Send = {"Send", "Отправить"};
inline constexpr TextPair Close = {"Close", "Закрыть"};
inline constexpr TextPair Male = {"Male", "Мужской"};
inline constexpr TextPair Female = {"Female", "Женский"};
inline constexpr TextPair YourScore = {"Your score:", "Ваш счёт:"};
inline constexpr TextPair YourPlace = {"Your place:", "Ваше место:"};
inline constexpr TextPair CannotWriteResult = {"Unable to write the result of the game!",
                                               "Не удалось записать результат игры!"};
// In place of Send, for a game dealt without the service's ticket (offline).
inline constexpr TextPair ResultCannotBeSent = {"Dealt offline: the result cannot be sent.",
                                                "Сдано без сети: результат не отправить."};
// Statistics window
inline constexpr TextPair StatisticsSince = {"This statistic is maintained since version 1.2",
                                             "Эта статистика ведется начиная с версии 1.2"};
inline constexpr TextPair ILikeThisGame = {"I like this game!", "Мне нравится эта игра!"};
inline constexpr TextPair NumberOfStarts = {"Number of starts", "Число запусков"};
inline constexpr TextPair NumberOfUniqueStarts = {"Number of unique starts", "Число уникальных запусков"};
inline constexpr TextPair Likes = {"Likes", "Лайки"};
inline constexpr TextPair LastLike = {"Last Like", "Последний Лайк"};
inline constexpr TextPair StartedGames = {"Started games", "Начатых игр"};
inline constexpr TextPair Nick = {"Nick", "Ник"};
} // namespace tp

namespace tl {
inline constexpr const char* DARADARUVAD = "DARAD ARU VAD";
inline constexpr const char* NoConnect = "No Connect";
inline constexpr const char* NickLabel = "Nick:";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* WORLDSTATS = "WORLD STATS";
inline constexpr const char* GooglePlay = "Google Play";
} // namespace tl
