// One member's whole conversation with the service, byte for byte: each call's body exactly as
// the game puts it on the wire (field lists with "&&", prepared bodies in Windows-1251, the
// result body ended by "*") and the exact answer it gets. Written out by hand, not built by
// the shared encoders, so that a change in an encoder or in an answer shows here.
#include "ServiceFixture.h"

namespace {

struct Exchange {
    const char* path;
    const char* body;
    const char* answer; // Windows-1251
};

// The town is Тверь: %D2%E2%E5%F0%FC in a prepared body, \xD2\xE2\xE5\xF0\xFC in answers.
constexpr Exchange Transcript[] = {
    // CreateAccount, LoginAccount, ReadMembersCount
    {"/club",
     "nick=Vasya&pw=secret1&city=%D2%E2%E5%F0%FC&country1=Russia&country2=1-001&sex=M&email=vasya%40mail.ru"
     "&dater=15.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0",
     "ok*"},
    {"/club", "nick=Vasya&&pw=secret1&&label0=0",
     "$\xD2\xE2\xE5\xF0\xFC Russia 1-001 M vasya@mail.ru 15.12.2026 xxx xxx xxx 0 0 0$"},
    {"/club", "label1=0", "$1*"},
    // ReadGame and ReadGameBest before any rated game, ReadTop10 without ranked members
    {"/club", "nick=Vasya&&pw=secret1&&anymxbest4=0", "$0 0 0 0 0 0 0 0 #$"},
    {"/club", "nick=Vasya&&pw=secret1&&anymxbest=0", "$0 0 0 0 0 0 0 #$"},
    {"/club", "anymxkon=0", "*"},
    // A rated game: registration, then the won game's result (4x4, 1150 points)
    {"/club",
     "nick=Vasya&pw=secret1&anymxkon=1&anymxbest4=0&anymxbest5=0&anymxbest6=0&anymxbest7=0&anymxbest8=0"
     "&anymxrating=1&anymxR1=0&anymxR2=%23",
     "ok*"},
    {"/club",
     "nick=Vasya&pw=secret1&anymxkon=1&anymxbest4=1150&anymxbest5=0&anymxbest6=0&anymxbest7=0&anymxbest8=0"
     "&anymxrating=1151&anymxR1=0&anymxR2=%23",
     "ok*"},
    {"/club", "nick=Vasya&&pw=secret1&&anymxbest4=0", "$1 1150 0 0 0 0 1151 0 #$"},
    {"/club", "nick=Vasya&&pw=secret1&&anymxbest=0", "$1 1150 1151 1 1 1150 0 #$"},
    {"/club", "anymxkon=0", "$1 Vasya \xD2\xE2\xE5\xF0\xFC Russia 1-001 M 1151*"},
    {"/club", "anymxrating=1151", "$1*"},
    // The game's Darad Aru Vad result, then its reward and the balance
    {"/wt", "gid=72&nick=Vasya&city=%D2%E2%E5%F0%FC&country=1-001&score=1150&R7=M&R8=1.5&R9=4&R10=%23*", "$1*"},
    {"/wt", "gid=72", "$1 72 1150 Vasya 1-001 \xD2\xE2\xE5\xF0\xFC M 1.5 4 #*"},
    {"/wt", "rgid=72", "$1*"},
    {"/wt", "gid=172", "*"},
    {"/club", "nick=Vasya&pw=secret1&labelzorsave=0&R04=25", "ok*"},
    {"/club", "nick=Vasya&&pw=secret1&&labelzorread=0", "$25$"},
    // SaveInfo and ReadInfo (web site before skype in both)
    {"/club",
     "nick=Vasya&pw=secret1&labelinfosave=0&namei=%C2%E0%F1%FF&name2=Pupkin&about=I+like+puzzles&telephone="
     "&emailo=v%40p.ru&website=vasya.example&skype=vasya.skype&ok=&vk=&telegram=%40vasya&facebook=&twitter="
     "&instagramm=&youtube=",
     "ok*"},
    {"/club", "nick=Vasya&&labelinforead=0",
     "$\xC2\xE0\xF1\xFF~Pupkin~I like puzzles~~v@p.ru~vasya.example~vasya.skype~~~@vasya~~~~$"},
    // Statistics: starts, a like, a dealt game, the totals
    {"/stat", "gid=72&stat1=1&stat2=1", "$ ok#"},
    {"/stat", "gid=72&stat3=1&stat4=%C2%E0%F1%FF", "$ ok#"},
    {"/stat", "gid=72&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", "$ ok#"},
    {"/stat", "gid=72", "$1 1 1 \xC2\xE0\xF1\xFF 1 0 0 0 0 0 0 0 0 0 0 0 0 #*"},
};

} // namespace

TEST_F(ServiceTest, EveryCallGetsItsExactAnswer)
{
    const ServiceClient client = serviceClient();
    for (const Exchange& e : Transcript) {
        const auto answer = client.postRaw(e.path, e.body);
        ASSERT_TRUE(answer) << e.body;
        EXPECT_EQ(answer->status, 200) << e.body;
        EXPECT_EQ(answer->body, e.answer) << e.path << " " << e.body;
    }
}
