// How long each online call blocks the window: every call of the tournament and the
// statistics through the game's request frame and service client, against the reference
// service on loopback, against a port that refuses connections, and against an unreachable
// one (a listener whose queue is full, so a connection attempt gets no answer until the
// client's connect time-out).
#include "bench/SilentListener.h"
#include "tests/service/ServiceProcess.h"

#include "online/StatisticsCalls.h"
#include "online/TournamentCalls.h"
#include "platform/Http.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

using namespace MoxOnline;

namespace {

enum Mode { Loopback, Refusing, Unreachable };

// The base address of the service in each mode: the reference service, a port it has left,
// a silent port.
struct ServiceFor {
    explicit ServiceFor(Mode mode)
    {
        if (mode == Unreachable) {
            silent = std::make_unique<SilentListener>();
            base = "http://127.0.0.1:" + std::to_string(silent->port());
            return;
        }
        service = std::make_unique<ServiceProcess>(folder.path());
        service->start();
        base = service->baseUrl();
        if (mode == Refusing)
            service->stop();
    }
    TempFolder folder;
    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<SilentListener> silent;
    std::string base;
};

using Call = std::function<void(RequestFrame&, const QString& wt, const QString& stat)>;

void runCall(benchmark::State& state, const Call& call)
{
    const ServiceFor service(Mode(state.range(0)));
    auto http = makeServiceClient();
    RequestFrame frame(*http, QStringLiteral("MoxalineClient/1.5 (Linux)"));
    const QString wt = QString::fromStdString(service.base + "/wt");
    const QString stat = QString::fromStdString(service.base + "/stat");
    for (auto _ : state)
        call(frame, wt, stat);
}

void BM_ReadTopTen(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString& wt, const QString&) {
        TopTen rows;
        ReadTopTen(frame, wt, 4, TablePlatform::Windows, rows);
    });
}
void BM_ReadGamesCount(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString& wt, const QString&) {
        ReadGamesCount(frame, wt, 4, TablePlatform::Windows);
    });
}
void BM_WriteResult(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString& wt, const QString&) {
        WriteResult(frame, wt, {"Anna", "Omsk", "1-001", 1100, "W", 4});
    });
}
void BM_ReadStat(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString&, const QString& stat) {
        StatisticsTotals totals;
        ReadStat(frame, stat, totals);
    });
}
void BM_SendStarts(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString&, const QString& stat) { SendStarts(frame, stat, false); });
}
void BM_SendLike(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString&, const QString& stat) { SendLike(frame, stat, "Anna"); });
}
void BM_SendGameStart(benchmark::State& state)
{
    runCall(state, [](RequestFrame& frame, const QString&, const QString& stat) { SendGameStart(frame, stat); });
}

// Loopback and refusing are quick and get more rounds; an unreachable service costs the
// connect time-out each time.
void modes(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(2);
    b->Arg(Loopback)->Arg(Refusing)->Arg(Unreachable);
}

} // namespace

BENCHMARK(BM_ReadTopTen)->Apply(modes);
BENCHMARK(BM_ReadGamesCount)->Apply(modes);
BENCHMARK(BM_WriteResult)->Apply(modes);
BENCHMARK(BM_ReadStat)->Apply(modes);
BENCHMARK(BM_SendStarts)->Apply(modes);
BENCHMARK(BM_SendLike)->Apply(modes);
BENCHMARK(BM_SendGameStart)->Apply(modes);
BENCHMARK_MAIN();
