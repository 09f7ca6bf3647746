// Cost of one paint of a button face: every paint builds its buffer and transparency anew, so
// this is what each change of look costs. Run: build/bench/controls/button_paint_bench
#include "controls/FacePainter.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The small square in the top-left corner becomes the key colour, so those 36 pixels stay
// transparent and every other pixel is drawn.
PictureRef keyed(QSize size, const QColor& fill) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    QPainter(&img).fillRect(QRect(0, 0, 6, 6), QColor(255, 0, 255));
    return MakeBitmapPicture(img);
}

// Style 48 sets bits 16 and 32, so no edge is drawn in any look. The range argument picks the
// look: state 1 draws the hover picture, and state 2 shifts everything by 2 pixels.
FaceInput gameButton(int state) {
    FaceInput in;
    in.size = QSizeF(86, 54);
    in.buttonState = state;
    in.style = 48;
    in.hAlign = 2;
    in.picture = keyed({86, 54}, QColor(200, 60, 60));
    in.hovPicture = keyed({86, 54}, QColor(60, 170, 60));
    in.backColor = 0x00D4F5F5;
    return in;
}

void BM_GameButtonFace(benchmark::State& state) {
    const FaceInput in = gameButton(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintFace(in));
}
BENCHMARK(BM_GameButtonFace)->Arg(0)->Arg(1)->Arg(2);

void BM_CaptionedButtonFace(benchmark::State& state) {
    FaceInput in;
    in.size = QSizeF(120, 32);
    in.style = 0;
    in.caption = "&Solve";
    in.font = QFont(QApplication::font().family(), 10);
    in.imageOffset = 6;
    in.borderOffset = 8;
    in.picture = keyed({16, 16}, QColor(40, 90, 200));
    in.hasFocus = true;
    in.foreColor = 0x80000007;
    in.backColor = 0x8000000F;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintFace(in));
}
BENCHMARK(BM_CaptionedButtonFace);

} // namespace

int main(int argc, char** argv) {
    // Offscreen lets fonts and painting run without a display unless the caller chose a platform.
    // The application must exist before a benchmark reads QApplication::font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
