// The board's own timings in the main window: a deal on screen (the deal, the board picture,
// every figure) by board size, and one move (the model, the slide over its 43 frames, the lock
// pass and the panels), with the memory the game holds once a board of 8 x 8 is dealt (VmRSS).
// Run with QT_QPA_PLATFORM=offscreen, or under a display.
#include "app/BoardScene.h"
#include "app/MainWindow.h"
#include "platform/ImageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

class SilentForm : public MainWindow {
protected:
    void playSound(const QString&) override {}
    void endOfGame(int) override {}
};

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Plays a cell and waits until its figure has arrived.
void played(BoardScene& scene, int column, int row)
{
    scene.playCell({std::uint8_t(column), std::uint8_t(row)});
    while (scene.busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

} // namespace

// The main view on screen, without the start sequence (no champion tables beside the benchmark).
void showMainView(SilentForm& form)
{
    form.show();
    form.dismissSplash();
}

static void BM_NewGameOnScreen(benchmark::State& state)
{
    SilentForm form;
    showMainView(form);
    std::uint64_t seed = 0;
    for (auto _ : state)
        form.scene().startNewGame(int(state.range(0)), ++seed);
}
BENCHMARK(BM_NewGameOnScreen)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_MoveWithSlide(benchmark::State& state)
{
    SilentForm form;
    showMainView(form);
    BoardScene& scene = form.scene();
    std::uint64_t seed = 0;
    scene.startNewGame(8, ++seed);
    state.counters["VmRSS_kB"] = double(residentKilobytes());
    for (auto _ : state) {
        // The figure beside the empty cell slides into it: one move, 43 frames.
        int c = 0, r = 0;
        for (int x = 1; x <= 8 && !c; ++x)
            for (int y = 1; y <= 8 && !c; ++y)
                if (isFreeFigure(scene.board()(x, y)) && emptyNeighbour(scene.board(), 8, x, y) != MoveDirection::None)
                    c = x, r = y;
        if (!c) {
            state.PauseTiming();
            scene.startNewGame(8, ++seed);
            state.ResumeTiming();
            continue;
        }
        played(scene, c, r);
    }
}
BENCHMARK(BM_MoveWithSlide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
