// The output editor's Print with no printer installed, from the press of Print until the PDF file the
// user named is written whole: the largest worksheet (the weight-and-balance sheet with every station in
// use), and the largest text the editor holds (sheet lines up to its byte bound, 129 pages). Reports
// the PDF's size and the peak resident memory of the process: run each alone
// (--benchmark_filter='^BM_Print_Worksheet/'). Runs on Qt's offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/worksheets.h"
#include "support/service_doubles.h"
#include "ui/services_qt.h"
#include "window_bench_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    return BenchFolder("varkel_print_bench_");
}

// The program's printer service on a computer with no printer installed: every print goes into a PDF file.
class NoPrinterInstalled : public ui::QtPrinter {
  public:
    std::vector<std::string> Printers() override { return {}; }
};

// Sheet lines up to the editor's byte bound.
std::string LargestText() {
    const std::string line = "Runway Length........ 5500 ft\r\n";
    std::string text;
    while (text.size() + line.size() <= FormFileSaveForm::MaxOpenBytes)
        text += line;
    return text;
}

void PrintFromEditor(benchmark::State& state, const std::string& text) {
    ui::TestServices services;
    NoPrinterInstalled printer;
    ui::Services().Printer = &printer;
    AppState.CurrentPage = "none";
    FormFileSaveForm& editor = FormFileSave();
    editor.Show();
    editor.RichTextBox1.SetText(text);
    QApplication::processEvents();
    const std::string pdf = (Folder() / "print.pdf").string();
    for (auto _ : state) {
        services.FileDialog.Answers.push_back(pdf);
        editor.Command5.Press();
    }
    if (!services.MessageBox.Calls.empty() || !fs::exists(pdf)) state.SkipWithError("the print failed");
    const std::string bytes = ReadWholeFile(pdf).value_or("");
    state.counters["pdf_MB"] = static_cast<double>(bytes.size()) / 1e6;
    // Each page is one object of type /Page (the page tree is /Pages).
    size_t pages = 0;
    for (size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
        ++pages;
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    editor.Unload();
    ui::DestroyUnloadedForms();
}

void BM_Print_Worksheet(benchmark::State& state) {
    PrintFromEditor(state, FullWorksheet());
}
void BM_Print_LargestText(benchmark::State& state) {
    PrintFromEditor(state, LargestText());
}

} // namespace

BENCHMARK(BM_Print_Worksheet)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Print_LargestText)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "varkel_print_bench_");
}
