/*
 * Holds the club's fixed texts as TextPair constants, English first and Russian second, grouped by
 * the part of the window that shows them. A few single-language strings sit apart in tl::club. The
 * pairs are inline constexpr, so each is one object shared by every file that includes the header.
 */
#pragma once
// The club's text pairs (English first, Russian second): the club window, its tabs and the
// profile editor.
#include "common/Texts.h"

namespace tp::club {
inline constexpr TextPair ClubName = {"CLUB \"ORVANE\"", "КЛУБ \"ОРВАН\""};
inline constexpr TextPair MyAccount = {"My account", "Мой аккаунт"};
inline constexpr TextPair MyResults = {"My results", "Мои результаты"};
// Both sides are the same text, so this tab label stays the same in either language.
inline constexpr TextPair Top10 = {"Top 10", "Top 10"};
// Zors has the same text on both sides, unlike ZorsWord below.
inline constexpr TextPair Zors = {"Zors", "Zors"};
inline constexpr TextPair AboutMe = {"About me", "Обо мне"};
inline constexpr TextPair Chairman = {"The chairman", "Председатель"};
inline constexpr TextPair AccountTitle = {"Your account information", "Информация о Вашем аккаунте"};
inline constexpr TextPair Nick = {"Nick", "Ник"};
inline constexpr TextPair Password = {"Password", "Пароль"};
inline constexpr TextPair Country = {"Country", "Страна"};
inline constexpr TextPair City = {"City", "Город"};
inline constexpr TextPair Sex = {"Sex", "Пол"};
inline constexpr TextPair Registration = {"Registration", "Регистрация"};
inline constexpr TextPair HidePassword = {"Hide password", "Скрыть пароль"};
inline constexpr TextPair PlayGlobalRating = {"Play global rating", "Играть на глобальный рейтинг"};
// Ends in a space so the members count can follow it directly.
inline constexpr TextPair ClubMembers = {"Club members: ", "Членов клуба: "};
inline constexpr TextPair CreateAccount = {"Create an account", "Создать аккаунт"};
inline constexpr TextPair LoginToAccount = {"Login to account", "Войти в аккаунт"};
inline constexpr TextPair SignOut = {"Sign out", "Выйти из аккаунта"};
inline constexpr TextPair Save = {"Save", "Сохранить"};
inline constexpr TextPair Delete = {"Delete", "Удалить"};
inline constexpr TextPair Male = {"Male", "Мужской"};
inline constexpr TextPair Female = {"Female", "Женский"};
inline constexpr TextPair AccountCreated = {"Your account has been successfully created!", "Ваш аккаунт успешно создан!"};
inline constexpr TextPair NickTaken = {"The club already has a player with the same Nick!",
                                       "В клубе уже есть игрок с таким же Ником!"};
inline constexpr TextPair CouldNotCreate = {"Could not create account!", "Не удалось создать аккаунт!"};
inline constexpr TextPair LoginFailed = {"Login failed!", "Не удалось войти в аккаунт!"};
// Results and top ten
inline constexpr TextPair ResultsTitle = {"Information about your games", "Информация о Ваших играх"};
// Game, Player, Rating, Place and PlayedGames label rows of the results tab; the painter adds the
// colon after each.
inline constexpr TextPair Game = {"Game", "Игра"};
inline constexpr TextPair Player = {"Player", "Игрок"};
inline constexpr TextPair Rating = {"Rating", "Рейтинг"};
inline constexpr TextPair Place = {"Place", "Место"};
inline constexpr TextPair PlayedGames = {"Played games", "Сыграно конов"};
// The painter appends a board size, such as " (4x4):", turning this one pair into the five
// best-score labels.
inline constexpr TextPair MyBestScore = {"My best score", "Мой лучший результат"};
// The title PaintTop10Tab draws over the table.
inline constexpr TextPair Top10Title = {"Top 10 best rated players", "Top 10 лучших игроков по рейтингу"};
// Zors
inline constexpr TextPair AddZors = {"Add Zors to Your account", "Пополнить свой счёт"};
inline constexpr TextPair TransferZors = {"Transfer Zors", "Перевести Зоры"};
inline constexpr TextPair Transfer = {"Transfer", "Перевод"};
inline constexpr TextPair TransferAmount = {"Transfer amount", "Сумма перевода"};
inline constexpr TextPair TransferNickHint = {"Nick of the club member you want to transfer to",
                                              "Ник члена клуба, которому Вы хотите совершить перевод"};
// In English this matches Zors, but on the Russian side the text differs from Zors.
inline constexpr TextPair ZorsWord = {"Zors", "Зоров"};
inline constexpr TextPair ReallyTransfer = {"Do you really want to transfer to a club member",
                                            "Вы действительно хотите перевести члену клуба"};
inline constexpr TextPair TransferDone = {"Transfer is successful!", "Перевод успешен!"};
inline constexpr TextPair NotEnoughZors = {"You do not have enough Zors to transfer!",
                                           "У Вас недостаточно Зоров для перевода!"};
inline constexpr TextPair EmptyTransfer = {"I can not make an empty transfer!", "Не могу совершить пустой перевод!"};
inline constexpr TextPair NoSuchMember = {"There is no club member with that nick!",
                                          "Не существует члена клуба с таким ником!"};
inline constexpr TextPair RefillComment = {"Refill", "Пополнение счёта"};
inline constexpr TextPair RefillNotice = {"Add a comment when you pay, simply by inserting it from the clipboard!",
                                          "Добавьте при оплате комментарий, просто вставив его из буфера обмена!"};
inline constexpr TextPair RefillNoticeLine2 = {
    "In case of payment, Zors will be credited to the account within 24 hours.",
    "В случае оплаты Зоры поступят на счет в течение суток."};
// About me and the chairman
inline constexpr TextPair ChairmanTitle = {"Chairman of the club \"ORVANE\" on the game",
                                           "Председатель клуба \"ОРВАН\" по игре"};
inline constexpr TextPair Copied = {"Copied to clipboard!", "Скопировано в буфер обмена!"};
inline constexpr TextPair Refresh = {"Refresh", "Обновить"};
// Profile editor
inline constexpr TextPair ProfileNotice = {"This information may be visible to other club members.",
                                           "Эта информация может быть видна другим членам клуба"};
inline constexpr TextPair UpdateInfo = {"Update info", "Обновить информацию"};
inline constexpr TextPair RefreshPhoto = {"Refresh photo", "Обновить фото"};
inline constexpr TextPair PhotoRefused = {"The photo must be in jpg format 200x250 pixels in size!",
                                          "Фотография должна быть в формате jpg размером 200x250 пикселей!"};
inline constexpr TextPair UploadFailed = {"Failed to upload photo to server!", "Не удалось загрузить фото на сервер!"};
// The profile editor's save was not taken (the texts stay, Update info may be pressed again)
inline constexpr TextPair InfoNotSaved = {"Failed to save the information: try again.",
                                          "Не удалось сохранить информацию: попробуйте ещё раз."};
// Waiting for the club
inline constexpr TextPair Waiting = {"Waiting for the club...", "Жду ответа клуба..."};
inline constexpr TextPair OutcomeUnknown = {"Not known yet: it will be checked", "Пока неизвестно: будет проверено"};
} // namespace tp::club

namespace tl::club {
// tl::club holds plain char strings with one text for both languages.
inline constexpr const char* EMail = "E-Mail:";
// Fills the empty cells of the results and top-ten tabs; the painter reads it with
// QString::fromLatin1.
inline constexpr const char* NoConnect = "No Connect";
inline constexpr const char* NoConnectMark = "No Connect!";
inline constexpr const char* Close = "Закрыть";
inline constexpr const char* Ok = "Ok";
} // namespace tl::club
