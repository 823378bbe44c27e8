// The output editor's Open, from the dialog's answer until the whole text is laid out and the window
// painted: one 256 KiB line, the largest file it accepts (short lines and one line), a 1 MB rich-text file
// of alternating bold runs, and 2 MiB of short lines (larger than it accepts: refused). Runs on Qt's
// offscreen platform.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "support/service_doubles.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("varkel_editor_bench_" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

std::string MakeFile(const std::string& name, const std::string& contents) {
    const fs::path path = Folder() / name;
    if (!fs::exists(path)) std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

std::string ShortLines(size_t bytes) {
    std::string text;
    text.reserve(bytes);
    const std::string line = "Runway Length........ 5500 ft\r\n";
    while (text.size() + line.size() <= bytes)
        text += line;
    text.append(bytes - text.size(), 'x');
    return text;
}

std::string AlternatingBold(size_t bytes) {
    std::string rtf = "{\\rtf1 ";
    while (rtf.size() < bytes)
        rtf += "\\b a\\b0 b";
    return rtf + "}";
}

double PeakResidentMB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void OpenInEditor(benchmark::State& state, const std::string& path, bool opens = true) {
    ui::TestServices services;
    AppState.CurrentPage = "none";
    FormFileSaveForm& editor = FormFileSave();
    editor.Show();
    QApplication::processEvents();
    size_t characters = 0;
    for (auto _ : state) {
        services.FileDialog.Answers.push_back(path);
        editor.Command9.Press();
        QTextEdit* box = editor.RichTextBox1.Editor();
        box->document()->documentLayout()->documentSize(); // laid out to the end
        box->viewport()->grab();                           // and painted
        QApplication::processEvents();
        characters = static_cast<size_t>(box->document()->characterCount());
    }
    const bool opened = editor.CurrentFile() == path && characters > path.size() + 10;
    if (opened != opens) state.SkipWithError(opens ? "the file did not open" : "the file was not refused");
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentMB();
    editor.Unload();
    ui::DestroyUnloadedForms();
}

void BM_OneLine_256KiB(benchmark::State& state) {
    OpenInEditor(state, MakeFile("line.txt", std::string(256 * 1024, 'w')));
}
void BM_ShortLines_2MiB_Refused(benchmark::State& state) {
    OpenInEditor(state, MakeFile("lines.txt", ShortLines(2 * 1024 * 1024)), false);
}
void BM_ShortLines_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("largest_lines.txt", ShortLines(FormFileSaveForm::MaxOpenBytes)));
}
void BM_OneLine_Largest(benchmark::State& state) {
    OpenInEditor(state, MakeFile("largest_line.txt", std::string(FormFileSaveForm::MaxOpenBytes, 'w')));
}
void BM_AlternatingBoldRtf_1MB(benchmark::State& state) {
    OpenInEditor(state, MakeFile("bold.rtf", AlternatingBold(1000000)));
}

} // namespace

BENCHMARK(BM_OneLine_256KiB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShortLines_2MiB_Refused)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShortLines_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OneLine_Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlternatingBoldRtf_1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
