// The help viewer's showing of a document, from the button until the whole text is laid out (wrapped) and
// the window painted: the shipped quick start, and hostile files at the largest size the viewer loads (one
// word of 64 KiB, alternating bold runs, paragraphs of many runs) and beyond it (a 990 KB file of bold
// runs, refused). Runs on Qt's offscreen platform.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "base/shared_state.h"
#include "shell/help_viewer_form.h"
#include "support/service_doubles.h"
#include "window_bench_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    return BenchFolder("varkel_help_bench_");
}

std::string AlternatingBold(size_t bytes, int runsPerParagraph) {
    std::string rtf = "{\\rtf1 ";
    int runs = 0;
    while (rtf.size() + 16 < bytes) {
        rtf += "\\b a\\b0 b";
        if (runsPerParagraph > 0 && (runs += 2) % runsPerParagraph == 0) rtf += "\\par ";
    }
    return rtf + "}";
}

// Shows the document as dvbh02.hlp (the TAKEOFF button); contents empty: the shipped document.
void ShowHelp(benchmark::State& state, const std::string& contents, bool shown) {
    ui::TestServices services;
    const fs::path document = Folder() / "dvbh02.hlp";
    if (contents.empty()) {
        fs::copy_file(fs::path(VARKEL_SOURCE_DIR) / "data" / "dvbh02.hlp", document,
                      fs::copy_options::overwrite_existing);
    } else {
        std::ofstream(document, std::ios::binary | std::ios::trunc) << contents;
    }
    if (!fs::exists(document) || fs::file_size(document) == 0) {
        state.SkipWithError("no help document to show");
        return;
    }
    AppState.AppFolder = Folder().string();
    FormHelp1Form& viewer = FormHelp1();
    viewer.Show();
    QApplication::processEvents();
    for (auto _ : state) {
        viewer.Command2.Press();
        QTextEdit* box = viewer.RTBox1.Editor();
        box->document()->documentLayout()->documentSize(); // laid out to the end
        box->viewport()->grab();                           // and painted
        QApplication::processEvents();
    }
    if ((viewer.ShownDocument() == "dvbh02.hlp") != shown)
        state.SkipWithError(shown ? "the document was not shown" : "the document was not refused");
    state.counters["file_KB"] = static_cast<double>(fs::file_size(document)) / 1e3;
    viewer.Unload();
    ui::DestroyUnloadedForms();
}

void BM_Shipped(benchmark::State& state) {
    ShowHelp(state, "", true);
}
void BM_OneWord_Largest(benchmark::State& state) {
    ShowHelp(state, "{\\rtf1 " + std::string(FormHelp1Form::MaxDocumentBytes - 8, 'w') + "}", true);
}
void BM_AlternatingBold_Largest(benchmark::State& state) {
    ShowHelp(state, AlternatingBold(FormHelp1Form::MaxDocumentBytes, 0), true);
}
void BM_ParagraphsOf2000Runs_Largest(benchmark::State& state) {
    ShowHelp(state, AlternatingBold(FormHelp1Form::MaxDocumentBytes, 2000), true);
}
void BM_AlternatingBold_990KB_Refused(benchmark::State& state) {
    ShowHelp(state, AlternatingBold(990000, 0), false);
}

} // namespace

BENCHMARK(BM_Shipped)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OneWord_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlternatingBold_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParagraphsOf2000Runs_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlternatingBold_990KB_Refused)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "varkel_help_bench_");
}
