#pragma once
// The tournament, the statistics and the club on the web: server-made HTML pages under /web/,
// readable without script, in English and Russian, with the files they load (the stylesheet,
// the replay's script, the game's pictures).
//
// GET /web/ (and /web/stats)              the world statistics
// GET /web/tables/<4..8>/<windows|android> a Darad Aru Vad table (no Android table of 8 x 8)
// GET /web/club                           the club's top ten by rating
// GET /web/members                        every member by rating; "nick" finds the nicks that
//                                         begin with it
// GET /web/members/<nick>                 a member's card, the nick in UTF-8, with the newest
//                                         replayed results and rated games
// GET /web/members/<nick>/results         all of them, newest first
// GET /web/members/<nick>/games           all the member's replayed rated games
// GET /web/members/<nick>/games/<number>  the replay of a rated game
// GET /web/results/<id>                   the replay of a result the service replayed
// GET /web/photos/<nick>.jpg              a member's confirmed photo (HttpService.cpp)
// GET /web/style.css, /web/replay.js, /web/pictures/<name>.png|.webp, /web/flags/<name>.png
// GET /robots.txt, /sitemap.xml           for search engines
// A long list comes in pages of 25 rows ("page", from 1). Every page names itself to search
// engines and link previews (title, description, Open Graph) and names its other language.
//
// Pages are kept in the answer cache of their store generation and carry an ETag of their
// bytes; a page that is not kept is made on a worker. Every answer carries a strict
// Content-Security-Policy and sets no cookie.
#include "service/HttpServer.h"
#include "service/WebFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace MoxService {

struct ServiceSetup;

// The headers every answer under /web/ carries.
std::vector<std::pair<std::string, std::string>> webHeaders();

class WebPages {
public:
    WebPages();

    // The answer to a GET or HEAD under /web/ (the photos excepted): at once for a file or a
    // kept page, else work for the worker pool.
    HttpReply answer(const ServiceSetup& setup, const HttpRequest& request) const;

private:
    static HttpAnswer pageAnswer(std::string html, const std::string& knownTag);

    WebFileShelf files_;
};

} // namespace MoxService
