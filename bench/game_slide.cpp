// The main window's own timings: a whole New Game on screen (deal, board picture, every figure,
// panels) by board size, and one move (the model, the 43-frame slide with its 1 ms sleep per
// frame, the lock pass and the panels), with the memory the game holds once a board of 8 x 8
// is dealt (VmRSS). Run with QT_QPA_PLATFORM=offscreen, or under a display.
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
    void endOfGame() override {}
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

// Clicks the middle of a cell.
void clicked(MainWindow& form, int column, int row)
{
    const int origin = BoardOrigin(form.game().boardSize);
    form.boardClicked(Qt::LeftButton, origin + (column - 1) * CellSize + 21, origin + (row - 1) * CellSize + 21);
    while (form.game().moveInProgress)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

// The main view on screen, without the start sequence (no champion tables beside the benchmark).
void showMainView(SilentForm& form)
{
    form.game().firstPaintPending = false;
    form.show();
    form.dismissSplash();
}

static void BM_NewGameOnScreen(benchmark::State& state)
{
    SilentForm form;
    showMainView(form);
    form.game().boardSize = int(state.range(0));
    for (auto _ : state)
        form.dealNewGame();
}
BENCHMARK(BM_NewGameOnScreen)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_MoveWithSlide(benchmark::State& state)
{
    SilentForm form;
    showMainView(form);
    form.game().boardSize = 8;
    form.dealNewGame();
    state.counters["VmRSS_kB"] = double(residentKilobytes());
    for (auto _ : state) {
        // The figure beside the empty cell slides into it: one move, 43 frames.
        int c = 0, r = 0;
        for (int x = 1; x <= 8 && !c; ++x)
            for (int y = 1; y <= 8 && !c; ++y)
                if (isFreeFigure(form.game().board(x, y)) && emptyNeighbour(form.game().board, 8, x, y) != MoveDirection::None)
                    c = x, r = y;
        if (!c) {
            state.PauseTiming();
            form.dealNewGame();
            state.ResumeTiming();
            continue;
        }
        clicked(form, c, r);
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
