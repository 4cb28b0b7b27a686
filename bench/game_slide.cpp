// The main window's own timings: a whole New Game on screen (deal, board picture, every figure,
// panels) by board size, and one move (the model, the 43-frame slide with its 1 ms sleep per
// frame, the lock pass and the panels), with the memory the game holds once a board of 8 x 8
// is dealt (VmRSS). Run with QT_QPA_PLATFORM=offscreen, or under a display.
#include "app/Unit1.h"
#include "platform/ImageBox.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

class SilentForm : public TForm1 {
protected:
    void PlaySound(const QString&) override {}
    void EndOfGame() override {}
};

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Clicks the middle of a cell.
void Click(TForm1& form, int column, int row)
{
    const int origin = BoardOrigin(Unit1::BoardSize);
    form.Image1MouseUp(Qt::LeftButton, origin + (column - 1) * CellSize + 21, origin + (row - 1) * CellSize + 21);
}

} // namespace

// The main view on screen, without the start sequence (no champion tables beside the benchmark).
void ShowMainView(SilentForm& form)
{
    Unit1::FirstPaintPending = false;
    form.show();
    form.ImageZClick();
}

static void BM_NewGameOnScreen(benchmark::State& state)
{
    SilentForm form;
    ShowMainView(form);
    Unit1::BoardSize = int(state.range(0));
    for (auto _ : state)
        form.NewGame();
}
BENCHMARK(BM_NewGameOnScreen)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_MoveWithSlide(benchmark::State& state)
{
    SilentForm form;
    ShowMainView(form);
    Unit1::BoardSize = 8;
    form.NewGame();
    state.counters["VmRSS_kB"] = double(ResidentKilobytes());
    for (auto _ : state) {
        // The figure beside the empty cell slides into it: one move, 43 frames.
        int c = 0, r = 0;
        for (int x = 1; x <= 8 && !c; ++x)
            for (int y = 1; y <= 8 && !c; ++y)
                if (IsFreeFigure(Unit1::Board(x, y)) && EmptyNeighbour(Unit1::Board, 8, x, y) != MoveDirection::None)
                    c = x, r = y;
        if (!c) {
            state.PauseTiming();
            form.NewGame();
            state.ResumeTiming();
            continue;
        }
        Click(form, c, r);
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
